import QtQuick 2.15
import QtQuick.Controls 2.15

// An amount slider for large ranges: linear up to 50 over the first half of
// its width, exponential above (a quarter of the width past the middle
// reaches a tenth of the rest); amounts snap to coarser steps as they grow.
// "amount" is what it shows; setAmount moves it without a "moved".
Slider {
    id: slider

    property int minimumAmount: 0
    property int maximumAmount: 0
    // An amount set from outside is shown as it is until the player moves
    // the slider, even where it lies between two steps.
    property int _setAmount: -1
    readonly property int amount: _setAmount >= 0 ? _setAmount : amountAt(position)
    // Emitted only for a change the player made.
    signal amountMoved(int amount)

    readonly property int linearLimit: 50
    readonly property real exponentialBase: 81

    function stepFor(value) {
        if (value > 2000) return 1000
        if (value > 500) return 100
        if (value > 200) return 25
        if (value > 100) return 10
        if (value > 50) return 5
        return 1
    }
    function snapped(value) {
        var step = stepFor(value)
        var result = Math.round(value / step) * step
        return Math.max(minimumAmount, Math.min(maximumAmount, result))
    }
    function amountAt(p) {
        if (maximumAmount <= minimumAmount)
            return maximumAmount
        if (p >= 1)
            return maximumAmount
        if (maximumAmount <= linearLimit)
            return Math.round(minimumAmount + p * (maximumAmount - minimumAmount))
        if (p <= 0.5)
            return Math.round(minimumAmount + p / 0.5 * (linearLimit - minimumAmount))
        var t = (p - 0.5) / 0.5
        return snapped(linearLimit + (maximumAmount - linearLimit) * (Math.pow(exponentialBase, t) - 1)
                       / (exponentialBase - 1))
    }
    function positionOf(value) {
        if (maximumAmount <= minimumAmount)
            return value >= maximumAmount ? 1 : 0
        value = Math.max(minimumAmount, Math.min(maximumAmount, value))
        if (maximumAmount <= linearLimit)
            return (value - minimumAmount) / (maximumAmount - minimumAmount)
        if (value <= linearLimit)
            return 0.5 * (value - minimumAmount) / Math.max(1, linearLimit - minimumAmount)
        var share = (value - linearLimit) / (maximumAmount - linearLimit)
        return 0.5 + 0.5 * Math.log(1 + share * (exponentialBase - 1)) / Math.log(exponentialBase)
    }
    function setAmount(value) {
        _setAmount = Math.max(minimumAmount, Math.min(maximumAmount, value))
        slider.value = positionOf(_setAmount)
    }

    from: 0
    to: 1
    stepSize: 0
    live: true
    onMoved: {
        _setAmount = -1
        amountMoved(amount)
    }
    onMaximumAmountChanged: if (_setAmount > maximumAmount) _setAmount = maximumAmount
}
