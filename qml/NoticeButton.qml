import QtQuick 2.15

// A labelled push button of the login notices and prompts. "highlighted"
// marks the default button.
Rectangle {
    id: button

    property string label: ""
    property bool highlighted: false
    signal clicked()

    width: Math.max(80, labelText.implicitWidth + 20)
    height: 26
    color: area.containsMouse ? (highlighted ? "#3f7a3f" : "#3d5673")
                              : (highlighted ? "#2f5f2f" : "#2c4158")
    border.color: highlighted ? "#a9e0a9" : "#6f8aa6"

    Text {
        id: labelText
        anchors.centerIn: parent
        text: button.label
        textFormat: Text.PlainText
        color: "#f0f0f0"
        font.pixelSize: 13
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
