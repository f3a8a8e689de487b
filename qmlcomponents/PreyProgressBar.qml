import QtQuick 2.15
import "qrc:/qmlcomponents"

// A labelled bar filled to "progress" (0 to 1; more is full), with a fill
// picture ("fillSource") revealed up to the progress, or a flat colour.
Item {
    id: bar

    property real progress: 0
    property color fillColor: "#d08020"
    property string fillSource: ""
    property string label: ""
    readonly property bool hovered: area.containsMouse

    height: 12

    Rectangle { anchors.fill: parent; color: "#101010"; border.color: OrvanStyle.borderColor }
    Item {
        objectName: "progressFill"
        x: 1
        y: 1
        height: parent.height - 2
        width: Math.max(0, Math.min(1, bar.progress)) * (parent.width - 2)
        clip: true
        Rectangle {
            anchors.fill: parent
            visible: bar.fillSource === ""
            color: bar.fillColor
        }
        Image {
            objectName: "progressFillImage"
            visible: bar.fillSource !== ""
            width: bar.width - 2
            height: parent.height
            fillMode: Image.Stretch
            source: bar.fillSource
        }
    }
    // The label lies over the fill and the empty part alike: an outline
    // keeps it readable on a light fill.
    Text {
        anchors.centerIn: parent
        text: bar.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        style: Text.Outline
        styleColor: "#000000"
        font.pixelSize: 9
        elide: Text.ElideRight
        width: parent.width - 4
        horizontalAlignment: Text.AlignHCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
