import QtQuick 2.15
import "qrc:/qmlcomponents"

// The picture dialog of TTutorialHintDialogController (hints 1 and 3 to 10):
// the hint's caption over its picture and an OK button; OK, Return and
// Escape close it. It centres itself on the map window.
OrvanDialogFrame {
    id: dialog
    objectName: "tutorialHintDialog"

    property QtObject controller: null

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

    width: Math.max(picture.width, captionImplicitWidth) + 2 * margin
    anchors.centerIn: undefined
    caption: dialog.controller ? dialog.controller.caption : ""
    captionObjectName: "tutorialHintCaption"
    captionAlignment: Text.AlignHCenter
    spacing: dialog.marginUnrelated
    captionSpacing: spacing
    separatorAboveButtons: true
    focusOnPress: true

    onWidthChanged: recentre()
    onHeightChanged: recentre()
    onControllerChanged: recentre()
    onVisibleChanged: if (visible) recentre()
    Component.onCompleted: recentre()

    // A window resized while the dialog is open keeps it inside.
    Connections {
        target: dialog.parent
        function onWidthChanged() { dialog.recentre() }
        function onHeightChanged() { dialog.recentre() }
    }

    onAccepted: close()
    onRejected: close()

    Image {
        id: picture
        objectName: "tutorialHintPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        source: dialog.controller && dialog.controller.imagePath.length > 0
                ? "qrc:" + dialog.controller.imagePath : ""
    }

    dialogButtons: NoticeButton {
        objectName: "tutorialHintOkButton"
        label: qsTrId("ok")
        highlighted: true
        onClicked: dialog.close()
    }
}
