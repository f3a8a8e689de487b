import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One corner of the wheel: the large perk's progress and level, its icon, and
// the vessel with the socketed gem and its bezel.
Item {
    id: root
    objectName: "skillWheelCorner_" + quarter

    property var corner: null
    property int quarter: 0
    property Item wheelItem: null
    property bool useBlending: true
    property bool largePerkHovered: false
    property bool vesselHovered: false
    property bool largePerkSelected: false
    property bool vesselSelected: false

    readonly property var suffixes: ["_TL.png", "_TR.png", "_BL.png", "_BR.png"]
    readonly property string suffix: suffixes[quarter]
    readonly property bool isRight: quarter === 1 || quarter === 3
    readonly property bool isBottom: quarter === 2 || quarter === 3
    readonly property color quarterColor: OrvanStyle.skillWheelFillColors[quarter]
    readonly property bool hasBezel: corner !== null && String(corner.socketBezelSource) !== ""

    width: 120
    height: 120
    x: isRight ? wheelItem.width - width : 0
    y: isBottom ? wheelItem.height - height : 0

    function toLocal(point) { return Qt.point(point.x - x, point.y - y) }

    onCornerChanged: progress.requestPaint()

    Image {
        anchors.fill: parent
        source: "qrc:/images/skillwheel/backdrop_skillwheel_largebonus" + (root.hasBezel ? "_socketenabled"
                                                                                          : "_socketdisabled")
                + root.suffix
    }

    Canvas {
        id: progress
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (!root.corner || !root.wheelItem)
                return
            var c = root.toLocal(root.wheelItem.largePerkCentre(root.quarter))
            ctx.fillStyle = root.quarterColor
            ctx.beginPath()
            ctx.moveTo(c.x, c.y)
            ctx.arc(c.x, c.y, 25, -Math.PI / 2, -Math.PI / 2 + root.corner.fillPercent * 2 * Math.PI, false)
            ctx.closePath()
            ctx.fill()
            ctx.globalAlpha = 0.3
            ctx.beginPath()
            ctx.arc(c.x, c.y, 25, 0, 2 * Math.PI, false)
            ctx.fill()
            // The band around the wheel towards the corner.
            var w = root.toLocal(Qt.point(root.wheelItem.centre, root.wheelItem.centre))
            var base = root.wheelItem.cornerBaseAngles[root.quarter]
            ctx.beginPath()
            ctx.arc(w.x, w.y, 285, root.wheelItem.toRadians(base + 40), root.wheelItem.toRadians(base + 50), false)
            ctx.arc(w.x, w.y, 270, root.wheelItem.toRadians(base + 50), root.wheelItem.toRadians(base + 40), true)
            ctx.closePath()
            ctx.fill()
        }
    }

    Rectangle {
        readonly property point centre: root.wheelItem ? root.toLocal(root.wheelItem.largePerkCentre(root.quarter))
                                                         : Qt.point(0, 0)
        visible: root.largePerkHovered
        x: centre.x - 25
        y: centre.y - 25
        width: 50
        height: 50
        radius: 25
        color: OrvanStyle.skillWheelHoverColor
    }
    Rectangle {
        readonly property point centre: root.wheelItem ? root.toLocal(root.wheelItem.vesselCentre(root.quarter))
                                                         : Qt.point(0, 0)
        visible: root.vesselHovered
        x: centre.x - 17
        y: centre.y - 17
        width: 34
        height: 34
        radius: 17
        color: OrvanStyle.skillWheelHoverColor
    }

    Image {
        objectName: "cornerLight"
        anchors.fill: parent
        source: "qrc:/images/skillwheel/backdrop_skillwheel_largebonus_light" + root.suffix
        opacity: root.useBlending ? 1.0 : 0.4
    }
    Image {
        anchors.fill: parent
        source: "qrc:/images/skillwheel/backdrop_skillwheel_largebonus_front"
                + (root.corner && root.corner.level >= 0 && root.corner.level <= 3 ? root.corner.level : 0)
                + root.suffix
    }
    Image {
        readonly property point centre: root.wheelItem ? root.toLocal(root.wheelItem.largePerkCentre(root.quarter))
                                                         : Qt.point(0, 0)
        x: centre.x - 26
        y: centre.y - 26
        width: 52
        height: 52
        source: root.corner ? "image://icons-skillwheel-largeperks/" + root.corner.largePerkId : ""
    }
    // Drawn for the top-left corner: turned over for the right and the
    // bottom quarters, so it faces the wheel from each.
    Image {
        id: largePerkMarker
        objectName: "largePerkMarker"
        visible: root.largePerkSelected
        x: (root.isRight ? root.width - 41 : 41) - width / 2
        y: (root.isBottom ? root.height - 41 : 41) - height / 2
        source: "qrc:/images/skillwheel/marker_largeperk.png"
        transform: Scale {
            origin.x: largePerkMarker.width / 2
            origin.y: largePerkMarker.height / 2
            xScale: root.isRight ? -1 : 1
            yScale: root.isBottom ? -1 : 1
        }
    }
    Item {
        readonly property point centre: root.wheelItem ? root.toLocal(root.wheelItem.vesselCentre(root.quarter))
                                                         : Qt.point(0, 0)
        x: centre.x - 17
        y: centre.y - 17
        width: 34
        height: 34
        Image {
            anchors.centerIn: parent
            visible: root.vesselSelected
            source: "qrc:/images/skillwheel/marker_skillwheelsocket.png"
        }
        Image {
            objectName: "cornerGem"
            anchors.centerIn: parent
            source: root.corner ? root.corner.gemImageSource : ""
        }
        Image {
            objectName: "cornerBezel"
            anchors.centerIn: parent
            source: root.corner ? root.corner.socketBezelSource : ""
        }
    }
}
