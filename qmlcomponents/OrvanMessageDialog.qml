import QtQuick 2.15
import "qrc:/qmlcomponents"

// The generic message box of TMessageDialogController: a caption, the
// message, an optional check box and the buttons the controller hands over.
// It keeps the keyboard focus and passes every key to the controller.
// "caption" is the frame's.
OrvanDialogFrame {
    id: dialog

    property string message: ""
    property string checkBoxText: ""
    property bool checkBoxIsChecked: false
    property var buttons: []
    property QtObject controller: null
    property bool textCentered: false
    readonly property int messageTextFormat: controller ? controller.messageDialogTextFormat : 0

    readonly property int minimumWidth: 300
    readonly property int maximumWidth: OrvanStyle.minimumClientWindowWidth * 3 / 4

    function qtTextFormat(format) {
        switch (format) {
        case 1: return Text.StyledText
        case 2: return Text.RichText
        case 3: return Text.MarkdownText
        default: return Text.PlainText
        }
    }

    // Grows with the longest unwrapped line, within its bounds.
    width: Math.max(minimumWidth,
                    Math.min(maximumWidth,
                             Math.max(unwrappedMessage.implicitWidth, captionImplicitWidth) + 2 * margin))
    captionSpacing: spacing
    activeFocusOnTab: false
    // Every key goes to the controller, Return and Escape included.
    returnAccepts: false
    escapeRejects: false
    focusOnPress: true

    Keys.onPressed: {
        if (!controller)
            return
        event.accepted = true
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            controller.onDialogReturnKeyPressed()
        else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Cancel)
            controller.onDialogEscapeKeyPressed()
        else
            controller.onDialogKeyPressed(event.key, event.modifiers)
    }

    Text {
        id: unwrappedMessage
        visible: false
        text: dialog.message
        textFormat: dialog.qtTextFormat(dialog.messageTextFormat)
        wrapMode: Text.NoWrap
        font.pixelSize: 13
    }

    Text {
        id: messageText
        objectName: "message"
        width: parent.width
        text: dialog.message
        textFormat: dialog.qtTextFormat(dialog.messageTextFormat)
        wrapMode: Text.Wrap
        horizontalAlignment: dialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
        color: OrvanStyle.bodyTextColor
        linkColor: "#8fc4ff"
        font.pixelSize: 13
        onLinkActivated: if (dialog.controller) dialog.controller.onDialogLinkActivated(link)
    }

    Item {
        id: checkBox
        objectName: "checkBox"
        readonly property bool checked: dialog.checkBoxIsChecked
        visible: dialog.checkBoxText.length > 0
        width: checkBoxRow.width
        height: checkBoxRow.height
        Row {
            id: checkBoxRow
            spacing: 6
            Rectangle {
                width: 14
                height: 14
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    color: "#d0d0d0"
                    visible: checkBox.checked
                }
            }
            Text {
                text: dialog.checkBoxText
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 13
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.checkBoxIsChecked = !dialog.checkBoxIsChecked
        }
    }

    dialogButtons: Repeater {
        model: dialog.buttons
        delegate: Rectangle {
            objectName: "button_" + index
            width: Math.max(80, buttonLabel.implicitWidth + 20)
            height: 26
            radius: 2
            color: buttonArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
            border.color: OrvanStyle.borderColor
            Text {
                id: buttonLabel
                anchors.centerIn: parent
                text: modelData ? modelData.label : ""
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            MouseArea {
                id: buttonArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (dialog.controller && modelData)
                               dialog.controller.onDialogButtonClicked(modelData.identifier,
                                                                       checkBox.checked)
            }
        }
    }
}
