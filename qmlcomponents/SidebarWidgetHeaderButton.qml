import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A small button of a sidebar widget's header: a picture (or a glyph), a
// second picture while pressed when it has one, and a hover text.
Rectangle {
    id: button

    property string glyph: ""
    property url source: ""
    property url pressedSource: ""
    property string tooltip: ""
    signal clicked()

    width: 11
    height: 11
    radius: 2
    color: area.pressed ? "#506070" : (area.containsMouse ? "#3c4c5c" : OrvanStyle.widgetButtonColor)
    border.color: OrvanStyle.borderColor

    Image {
        anchors.fill: parent
        source: area.pressed && button.pressedSource != "" ? button.pressedSource : button.source
        visible: button.source != ""
    }
    Text {
        anchors.centerIn: parent
        visible: button.source == ""
        text: button.glyph
        color: OrvanStyle.textColor
        font.pixelSize: 9
    }
    PointerHoverArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
    ToolTip.visible: area.pointerOver && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500
}
