import QtQuick 2.15
import "qrc:/qmlcomponents"

// The dialog of TWaitDialogController: caption, text, a red bar that fills
// while the wait runs out, the remaining time, and "abort" (or Escape).
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    function abortWait() {
        if (controller)
            controller.abortWait()
    }

    width: 250
    caption: dialog.controller ? dialog.controller.dialogCaption : ""
    spacing: 8
    captionSpacing: spacing

    separatorAboveButtons: true
    returnAccepts: false
    initialFocusItem: abortButton

    onRejected: abortWait()

    Text {
        objectName: "text"
        width: parent.width
        text: dialog.controller ? dialog.controller.dialogText : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Rectangle {
        objectName: "progressBar"
        width: parent.width
        height: 12
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Rectangle {
            objectName: "progressFill"
            x: 1
            y: 1
            height: parent.height - 2
            width: (parent.width - 2)
                   * Math.max(0, Math.min(1, dialog.controller ? dialog.controller.fillPercentage : 0))
            color: "#c02020"
        }
    }

    Text {
        objectName: "waitText"
        width: parent.width
        text: dialog.controller ? dialog.controller.waitTextWithRemainingDuration : qsTrId("please_wait")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }

    dialogButtons: Rectangle {
        id: abortButton
        objectName: "abortButton"
        width: Math.max(80, abortLabel.implicitWidth + 20)
        height: 26
        color: abortArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
        border.color: activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor
        focus: true
        Keys.onEscapePressed: dialog.abortWait()
        Keys.onReturnPressed: dialog.abortWait()
        Keys.onSpacePressed: dialog.abortWait()
        Text {
            id: abortLabel
            anchors.centerIn: parent
            text: qsTrId("abort")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        MouseArea {
            id: abortArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: dialog.abortWait()
        }
    }
}
