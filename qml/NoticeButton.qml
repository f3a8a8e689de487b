import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A labelled push button of the login notices and prompts. "highlighted"
// marks the default button.
Rectangle {
    id: button

    property string label: ""
    property bool highlighted: false
    // The store's buying buttons are blue.
    property bool blue: false
    // A state the button shows as held down (the label's tick).
    property bool checked: false
    readonly property bool hovered: area.containsMouse
    signal clicked()

    // The width the label asks for; a row short of room may give less, and
    // the label then ends in an ellipsis with the whole text in a tooltip.
    readonly property int naturalWidth: Math.max(80, labelText.implicitWidth + 20)

    width: naturalWidth
    // A two-line caption makes the button taller instead of being cut.
    height: Math.max(26, labelText.implicitHeight + 8)
    color: blue ? (area.containsMouse ? "#3a6cc0" : "#2050a0")
         : area.containsMouse ? (highlighted ? "#3f7a3f" : OrvanStyle.highlightColor)
                              : (highlighted ? "#2f5f2f" : OrvanStyle.buttonColor)
    border.color: blue ? "#a9c4f0" : highlighted ? "#a9e0a9" : OrvanStyle.borderColor
    // A button that cannot be pressed looks so.
    opacity: enabled ? 1 : 0.45

    Text {
        id: labelText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.max(0, button.width - 6))
        elide: Text.ElideRight
        text: button.checked ? "\u2713 " + button.label : button.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }

    PointerHoverArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
    ToolTip.visible: area.pointerOver && labelText.truncated
    ToolTip.text: label
}
