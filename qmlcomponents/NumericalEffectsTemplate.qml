import QtQuick 2.15

// The floating numbers of one field, made by the numerical-effect overlay:
// the newest number centred on the anchor, older ones to its right, each
// rising over its display time and kept inside the overlay ("outerParent").
// Text items are reused from one change to the next.
Item {
    id: root

    property QtObject controller: null
    property Item outerParent: null

    readonly property int maximumLeftOfLastElement: 48
    readonly property int maximumVerticalOffset: 20
    readonly property int gapBetweenElements: 2
    property var textItems: []

    function relayout() {
        if (!controller)
            return
        var count = controller.itemCount
        var runningWidth = 0
        var shown = 0
        var previousRight = 0
        for (var i = 0; i < count && runningWidth < maximumLeftOfLastElement; ++i) {
            var item
            if (shown < textItems.length) {
                item = textItems[shown]
            } else {
                item = numberComponent.createObject(root)
                textItems.push(item)
            }
            item.text = controller.getTextForIndex(i)
            item.color = controller.getColorForIndex(i)
            var w = item.implicitWidth
            var h = item.implicitHeight
            var x = shown === 0 ? -w / 2 : previousRight + gapBetweenElements
            var y = -Math.round(controller.getEffectPercentForIndex(i) * maximumVerticalOffset)
            previousRight = x + w
            runningWidth += w + gapBetweenElements
            if (outerParent) {
                var mapped = root.mapToItem(outerParent, x, y)
                var cx = Math.min(outerParent.width - w, Math.max(0, mapped.x))
                var cy = Math.min(outerParent.height - h, Math.max(0, mapped.y))
                var back = root.mapFromItem(outerParent, cx, cy)
                x = back.x
                y = back.y
            }
            item.x = x
            item.y = y
            ++shown
        }
        while (textItems.length > shown)
            textItems.pop().destroy()
    }

    Component {
        id: numberComponent
        Text {
            objectName: "numericalEffectText"
            font.pixelSize: 11
            font.bold: true
            style: Text.Outline
            styleColor: "black"
            textFormat: Text.PlainText
        }
    }

    Connections {
        target: root.controller
        function onItemsChanged() {
            root.relayout()
        }
    }
}
