import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The drawn skill wheel: 36 ring slices in four quarters around the centre,
// the four corners with their large perk and vessel, hover and selection.
// Hit testing works on the slice table below: radius from the centre and the
// angle clockwise from the right.
Item {
    id: wheel
    objectName: "skillWheel"

    property bool useBlending: true
    property int vocation: 0
    property var skillParameters: []
    property var cornerParameters: []
    property var hoveredSkillId: null
    property var selectedSkillId: null
    property var hoveredLargePerkQuarter: null
    property var selectedLargePerkQuarter: null
    property var hoveredVesselQuarter: null
    property var selectedVesselQuarter: null

    signal skillRightClicked(int skillId, int keyboardModifiers)

    readonly property int tileWidth: 50
    readonly property int lineWidth: OrvanStyle.skillWheelLineWidth
    readonly property real centre: width / 2

    // tile id -> [ring, start angle, end angle, quarter]
    readonly property var slices: ({
        14: [0, 180, 270, 0], 13: [1, 180, 225, 0], 8: [1, 225, 270, 0], 12: [2, 180, 210, 0],
        7: [2, 210, 240, 0], 2: [2, 240, 270, 0], 6: [3, 195, 225, 0], 1: [3, 225, 255, 0], 0: [4, 195, 255, 0],
        15: [0, 270, 360, 1], 9: [1, 270, 315, 1], 16: [1, 315, 360, 1], 3: [2, 270, 300, 1],
        10: [2, 300, 330, 1], 17: [2, 330, 360, 1], 4: [3, 285, 315, 1], 11: [3, 315, 345, 1], 5: [4, 285, 345, 1],
        20: [0, 90, 180, 2], 26: [1, 90, 135, 2], 19: [1, 135, 180, 2], 32: [2, 90, 120, 2],
        25: [2, 120, 150, 2], 18: [2, 150, 180, 2], 31: [3, 105, 135, 2], 24: [3, 135, 165, 2], 30: [4, 105, 165, 2],
        21: [0, 0, 90, 3], 22: [1, 0, 45, 3], 27: [1, 45, 90, 3], 23: [2, 0, 30, 3],
        28: [2, 30, 60, 3], 33: [2, 60, 90, 3], 29: [3, 15, 45, 3], 34: [3, 45, 75, 3], 35: [4, 15, 75, 3]
    })
    readonly property var sliceOrder: [14, 13, 8, 12, 7, 2, 6, 1, 0, 15, 9, 16, 3, 10, 17, 4, 11, 5,
                                       20, 26, 19, 32, 25, 18, 31, 24, 30, 21, 22, 27, 23, 28, 33, 29, 34, 35]
    // Base angle of each corner: top left, top right, bottom left, bottom right.
    readonly property var cornerBaseAngles: [180, 270, 90, 0]

    function innerRadius(ring) { return ring * (tileWidth + lineWidth) + 1 }
    function outerRadius(ring) { return innerRadius(ring) + tileWidth }
    function toRadians(degrees) { return degrees * Math.PI / 180 }

    function angleOf(x, y) {
        // Straight above the centre is 270, as the slices count it (the
        // arctangent alone gives -90 there, which no slice covers).
        if (x === 0)
            return y < 0 ? 270 : 90
        var angle = Math.atan(y / x) * 180 / Math.PI
        if (x < 0)
            angle += 180
        else if (x > 0 && y < 0)
            angle += 360
        return angle
    }

    // The tile under a point of the wheel item, or null.
    function sliceAt(px, py) {
        var x = px - centre, y = py - centre
        var radius = Math.sqrt(x * x + y * y)
        var angle = angleOf(x, y)
        for (var i = 0; i < sliceOrder.length; ++i) {
            var s = slices[sliceOrder[i]]
            if (radius >= innerRadius(s[0]) - lineWidth / 2 && radius <= outerRadius(s[0]) + lineWidth / 2
                    && angle >= s[1] && angle < s[2])
                return sliceOrder[i]
        }
        return null
    }

    function circleCentre(angle, distance) {
        return Qt.point(centre + distance * Math.cos(toRadians(angle)), centre + distance * Math.sin(toRadians(angle)))
    }
    function largePerkCentre(quarter) { return circleCentre(cornerBaseAngles[quarter] + 45, 311) }
    function vesselCentre(quarter) {
        var offset = (quarter === 1 || quarter === 2) ? -11.3 : 11.3
        return circleCentre(cornerBaseAngles[quarter] + 45 + offset, 287)
    }
    function within(px, py, point, radius) {
        return (px - point.x) * (px - point.x) + (py - point.y) * (py - point.y) <= radius * radius
    }
    function largePerkAt(px, py) {
        for (var q = 0; q < 4; ++q)
            if (within(px, py, largePerkCentre(q), 25))
                return q
        return null
    }
    function vesselAt(px, py) {
        for (var q = 0; q < 4; ++q)
            if (within(px, py, vesselCentre(q), 17))
                return q
        return null
    }
    function tileInfo(id) {
        for (var i = 0; i < skillParameters.length; ++i)
            if (skillParameters[i].id === id)
                return skillParameters[i]
        return null
    }
    function slicePath(ctx, s, from, to) {
        ctx.beginPath()
        ctx.arc(centre, centre, to, toRadians(s[1]), toRadians(s[2]), false)
        ctx.arc(centre, centre, from, toRadians(s[2]), toRadians(s[1]), true)
        ctx.closePath()
    }

    width: 522
    height: 522

    onSkillParametersChanged: sliceCanvas.requestPaint()
    onUseBlendingChanged: sliceCanvas.requestPaint()
    onHoveredSkillIdChanged: hoverCanvas.requestPaint()
    onSelectedSkillIdChanged: selectionCanvas.requestPaint()

    // The backdrop and the slices; blended additively onto the backdrop when
    // the renderer supports it, drawn over it directly otherwise.
    Canvas {
        id: sliceCanvas
        objectName: "sliceCanvas"
        anchors.fill: parent
        property string backdrop: "qrc:/images/skillwheel/backdrop_skillwheel.png"
        property string compositeUsed: ""
        Component.onCompleted: loadImage(backdrop)
        onImageLoaded: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (isImageLoaded(backdrop))
                ctx.drawImage(backdrop, 0, 0, width, height)
            compositeUsed = wheel.useBlending ? "lighter" : "source-over"
            ctx.globalCompositeOperation = compositeUsed
            for (var i = 0; i < wheel.skillParameters.length; ++i) {
                var info = wheel.skillParameters[i]
                var s = wheel.slices[info.id]
                if (!s)
                    continue
                var inner = wheel.innerRadius(s[0]), outer = wheel.outerRadius(s[0])
                if (info.unlocked) {
                    ctx.fillStyle = OrvanStyle.skillWheelBaseColors[s[3]]
                    wheel.slicePath(ctx, s, inner, outer)
                    ctx.fill()
                }
                if (info.fillPercent > 0) {
                    var depth = info.fillPercent * (outer - inner)
                    depth = info.fillPercent < 0.5 ? Math.ceil(depth) : Math.floor(depth)
                    ctx.fillStyle = OrvanStyle.skillWheelFillColors[s[3]]
                    wheel.slicePath(ctx, s, inner, inner + depth)
                    ctx.fill()
                }
            }
        }
    }

    Canvas {
        id: hoverCanvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var s = wheel.hoveredSkillId === null ? null : wheel.slices[wheel.hoveredSkillId]
            if (!s)
                return
            ctx.fillStyle = OrvanStyle.skillWheelHoverColor
            wheel.slicePath(ctx, s, wheel.innerRadius(s[0]), wheel.outerRadius(s[0]))
            ctx.fill()
        }
    }

    Repeater {
        model: wheel.skillParameters
        delegate: Item {
            readonly property var slice: wheel.slices[modelData.id]
            readonly property real meanRadius: slice ? (wheel.innerRadius(slice[0]) + wheel.outerRadius(slice[0])) / 2
                                                       + (slice[0] === 0 ? 2 : 0) : 0
            readonly property real meanAngle: slice ? (slice[1] + slice[2]) / 2 : 0
            objectName: "tile_" + modelData.id
            width: 32
            height: 32
            x: wheel.centre + meanRadius * Math.cos(wheel.toRadians(meanAngle)) - width / 2
            y: wheel.centre + meanRadius * Math.sin(wheel.toRadians(meanAngle)) - height / 2
            Image {
                anchors.fill: parent
                source: modelData.largeImage
            }
            Image {
                width: 14
                height: 14
                x: -3
                y: parent.height - height + 3
                source: "image://icons-skillwheel-smallperks/" + modelData.smallPerkId
            }
            Image {
                visible: modelData.modType !== 0
                x: -1
                y: modelData.modType === 1 ? -1 : 4
                source: modelData.modType === 1 ? "qrc:/images/skillwheel/icon-skillwheel-vesselresonance-basic.png"
                                                : "qrc:/images/skillwheel/icon-skillwheel-vesselresonance-supreme.png"
            }
        }
    }

    Repeater {
        model: wheel.cornerParameters
        delegate: SkillWheelCorner {
            corner: modelData
            quarter: index
            wheelItem: wheel
            useBlending: wheel.useBlending
            largePerkHovered: wheel.hoveredLargePerkQuarter === index
            vesselHovered: wheel.hoveredVesselQuarter === index
            largePerkSelected: wheel.selectedLargePerkQuarter === index
            vesselSelected: wheel.selectedVesselQuarter === index
        }
    }

    Image {
        objectName: "wheelOutline"
        anchors.centerIn: parent
        width: 480
        height: 480
        source: "qrc:/images/skillwheel/backdrop_skillwheel_front.png"
        rotation: [0, 90, 270, 180, 0][Math.max(0, Math.min(4, wheel.vocation))]
    }

    Canvas {
        id: selectionCanvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var s = wheel.selectedSkillId === null ? null : wheel.slices[wheel.selectedSkillId]
            if (!s)
                return
            ctx.strokeStyle = "white"
            ctx.lineWidth = wheel.lineWidth
            wheel.slicePath(ctx, s, wheel.innerRadius(s[0]) - wheel.lineWidth / 2,
                            wheel.outerRadius(s[0]) + wheel.lineWidth / 2)
            ctx.stroke()
        }
    }

    MouseArea {
        id: mouse
        objectName: "wheelMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        function hoverAt(x, y) {
            wheel.hoveredSkillId = wheel.sliceAt(x, y)
            wheel.hoveredLargePerkQuarter = wheel.largePerkAt(x, y)
            wheel.hoveredVesselQuarter = wheel.vesselAt(x, y)
        }
        // Entering reports no position change: without this, a wheel that
        // opens under a resting mouse, or a mouse that jumps onto it, shows
        // no hover until the next move.
        onEntered: hoverAt(mouseX, mouseY)
        onPositionChanged: hoverAt(mouse.x, mouse.y)
        onExited: {
            wheel.hoveredSkillId = null
            wheel.hoveredLargePerkQuarter = null
            wheel.hoveredVesselQuarter = null
        }
        onClicked: {
            var tile = wheel.sliceAt(mouse.x, mouse.y)
            wheel.selectedSkillId = tile
            wheel.selectedLargePerkQuarter = wheel.largePerkAt(mouse.x, mouse.y)
            wheel.selectedVesselQuarter = wheel.vesselAt(mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton && tile !== null)
                wheel.skillRightClicked(tile, mouse.modifiers)
        }
    }
}
