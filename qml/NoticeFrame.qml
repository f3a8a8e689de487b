import QtQuick 2.15

// The frame of a login notice: a caption over the content, which the page
// places into "content" (a column), centred in its parent.
FocusScope {
    id: frame

    property string caption: ""
    property int margin: 12
    default property alias content: column.data

    height: background.height
    anchors.centerIn: parent
    focus: true

    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: forceActiveFocus()

    // Clicks on the frame never reach what lies below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Rectangle {
        id: background
        width: parent.width
        height: captionText.height + column.height + 3 * frame.margin
        color: "#1b2a3a"
        border.color: "#6f8aa6"
        radius: 2

        Text {
            id: captionText
            objectName: "caption"
            x: frame.margin
            y: frame.margin
            width: parent.width - 2 * frame.margin
            text: frame.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#f0f0f0"
            font.pixelSize: 14
            font.bold: true
        }

        Column {
            id: column
            x: frame.margin
            y: captionText.y + captionText.height + frame.margin
            width: parent.width - 2 * frame.margin
            spacing: 10
        }
    }
}
