import QtQuick 2.15
import "qrc:/qmlcomponents"

// One filled bar of the status bar with its values as text. As a double bar
// it splits across its thickness: the first fill above (or left of) the
// second, as the mana and the mana shield share one bar.
Rectangle {
    id: bar

    property real fraction: 0
    property color barColor: "red"
    property string label: ""
    // A picture and a closing text after the label, such as the mana
    // shield's icon and ")".
    property string labelIcon: ""
    property string labelSuffix: ""
    property bool fromRight: false
    property bool vertical: false
    property bool doubleBar: false
    property real secondFraction: 0
    property color secondColor: "transparent"

    readonly property real length: vertical ? height : width
    readonly property real thickness: vertical ? width : height

    function filled(value) {
        return Math.round(length * Math.max(0, Math.min(1, value)))
    }

    color: "#202020"
    clip: true
    border.color: "#505050"
    Rectangle {
        objectName: "fill"
        readonly property real span: bar.filled(bar.fraction)
        readonly property real across: bar.doubleBar ? Math.ceil(bar.thickness / 2) : bar.thickness
        x: bar.vertical ? 0 : (bar.fromRight ? bar.width - span : 0)
        y: bar.vertical ? bar.height - span : 0
        width: bar.vertical ? across : span
        height: bar.vertical ? span : across
        color: bar.barColor
    }
    Rectangle {
        objectName: "secondFill"
        visible: bar.doubleBar
        readonly property real span: bar.filled(bar.secondFraction)
        readonly property real across: Math.floor(bar.thickness / 2)
        x: bar.vertical ? bar.width - across : (bar.fromRight ? bar.width - span : 0)
        y: bar.vertical ? bar.height - span : bar.height - across
        width: bar.vertical ? across : span
        height: bar.vertical ? span : across
        color: bar.secondColor
    }
    // A narrow bar sets its values smaller rather than past its ends.
    Row {
        id: labelRow
        readonly property real available: Math.max(0, bar.length - 4)
        readonly property int pixelSize: Math.max(8, Math.min(11, bar.thickness - 2))
        anchors.centerIn: parent
        rotation: bar.vertical ? -90 : 0
        Text {
            objectName: "valueText"
            width: Math.max(0, Math.min(implicitWidth, labelRow.available - icon.width - suffix.width))
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            elide: Text.ElideRight
            text: bar.label
            color: OrvanStyle.textColor
            font.pixelSize: labelRow.pixelSize
        }
        Image {
            id: icon
            objectName: "valueIcon"
            visible: bar.labelIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 9 : 0
            height: 9
            source: bar.labelIcon
            smooth: false
        }
        Text {
            id: suffix
            visible: bar.labelSuffix !== ""
            width: visible ? implicitWidth : 0
            text: bar.labelSuffix
            color: OrvanStyle.textColor
            font.pixelSize: labelRow.pixelSize
        }
    }
}
