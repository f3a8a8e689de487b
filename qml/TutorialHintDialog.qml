import QtQuick 2.15

// The picture dialog of TTutorialHintDialogController (hints 1 and 3 to 10):
// the hint's caption over its picture and an OK button; OK, Return and
// Escape close it. It centres itself on the map window.
FocusScope {
    id: dialog
    objectName: "tutorialHintDialog"

    property QtObject controller: null

    readonly property int borderMargin: 12
    readonly property int marginUnrelated: 10

    function close() {
        if (controller)
            controller.requestClose()
    }
    function recentre() {
        if (!parent)
            return
        const pane = controller ? controller.mapWindowPane() : null
        let left = Math.round((parent.width - width) / 2)
        let top = Math.round((parent.height - height) / 2)
        if (pane) {
            const centre = pane.mapToItem(parent, pane.width / 2, pane.height / 2)
            left = Math.round(centre.x - width / 2)
            top = Math.round(centre.y - height / 2)
        }
        // Kept inside the window, the top edge first.
        x = Math.max(0, Math.min(left, parent.width - width))
        y = Math.max(0, Math.min(top, parent.height - height))
    }

    width: Math.max(picture.width, captionText.implicitWidth) + 2 * borderMargin
    height: frame.height
    focus: true

    onWidthChanged: recentre()
    onHeightChanged: recentre()
    onControllerChanged: recentre()
    onVisibleChanged: if (visible) { recentre(); forceActiveFocus() }
    Component.onCompleted: { recentre(); forceActiveFocus() }

    // A window resized while the dialog is open keeps it inside.
    Connections {
        target: dialog.parent
        function onWidthChanged() { dialog.recentre() }
        function onHeightChanged() { dialog.recentre() }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape) {
            event.accepted = true
            dialog.close()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: dialog.forceActiveFocus()
    }

    Rectangle {
        id: frame
        width: parent.width
        height: column.height + 2 * dialog.borderMargin
        color: "#1b2a3a"
        border.color: "#6f8aa6"
        radius: 2

        Column {
            id: column
            x: dialog.borderMargin
            y: dialog.borderMargin
            width: parent.width - 2 * dialog.borderMargin
            spacing: dialog.marginUnrelated

            Text {
                id: captionText
                objectName: "tutorialHintCaption"
                width: parent.width
                text: dialog.controller ? dialog.controller.caption : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: "#f0f0f0"
                font.pixelSize: 14
                font.bold: true
            }
            Image {
                id: picture
                objectName: "tutorialHintPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                source: dialog.controller && dialog.controller.imagePath.length > 0
                        ? "qrc:" + dialog.controller.imagePath : ""
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#6f8aa6"
            }
            NoticeButton {
                objectName: "tutorialHintOkButton"
                anchors.right: parent.right
                label: qsTrId("ok")
                highlighted: true
                onClicked: dialog.close()
            }
        }
    }
}
