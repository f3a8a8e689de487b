import QtQuick 2.15

// The own character's hit-point arc (left) and mana arc (right) around it,
// with the mana shield as a thin arc inside the mana arc; drawn on a canvas.
Item {
    id: arcHud

    property real fillRateHitpoints: 1.0
    property color hitpointsBaseColor: "#00c000"
    property bool hitpointsHudVisible: true
    property real fillRateMana: 1.0
    property color manaBaseColor: "#3050ff"
    property bool manaHudVisible: true
    property real fillRateManaShield: 0.0
    property color manaShieldBaseColor: "#a040ff"
    property bool manaShieldVisible: false
    property real scaleFactor: 1.0
    property int arcBaseWidth: 10
    property real horizontalArcDistancePercent: 1.0

    width: Math.max(1, height * 0.75 * horizontalArcDistancePercent)
    height: 60

    onFillRateHitpointsChanged: canvas.requestPaint()
    onFillRateManaChanged: canvas.requestPaint()
    onFillRateManaShieldChanged: canvas.requestPaint()
    onHitpointsBaseColorChanged: canvas.requestPaint()
    onHitpointsHudVisibleChanged: canvas.requestPaint()
    onManaHudVisibleChanged: canvas.requestPaint()
    onManaShieldVisibleChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            var context = getContext("2d")
            context.reset()
            var lineWidth = Math.max(1, arcHud.arcBaseWidth * arcHud.scaleFactor / 2)
            var radius = Math.max(1, height / 2 - lineWidth)
            var centreY = height / 2
            function arc(centreX, from, to, colour, rate, width) {
                context.lineWidth = width
                context.strokeStyle = Qt.rgba(0, 0, 0, 0.6)
                context.beginPath()
                context.arc(centreX, centreY, radius, from, to, false)
                context.stroke()
                context.strokeStyle = colour
                context.beginPath()
                context.arc(centreX, centreY, radius, to - (to - from) * Math.max(0, Math.min(1, rate)), to, false)
                context.stroke()
            }
            if (arcHud.hitpointsHudVisible)
                arc(width / 2 + radius, Math.PI * 0.75, Math.PI * 1.25, arcHud.hitpointsBaseColor,
                    arcHud.fillRateHitpoints, lineWidth)
            if (arcHud.manaHudVisible)
                arc(width / 2 - radius, -Math.PI * 0.25, Math.PI * 0.25, arcHud.manaBaseColor, arcHud.fillRateMana,
                    lineWidth)
            if (arcHud.manaShieldVisible)
                arc(width / 2 - radius + lineWidth, -Math.PI * 0.25, Math.PI * 0.25, arcHud.manaShieldBaseColor,
                    arcHud.fillRateManaShield, Math.max(1, lineWidth / 2))
        }
    }
}
