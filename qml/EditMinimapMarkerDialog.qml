import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Creates or edits a minimap marker: a description of at most 100
// characters and one of 20 symbols. OK (and Return) stores it, cancel (and
// Escape) leaves the marker as it was.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property string text: ""
    property int symbolID: 0

    function confirm() { if (controller) controller.onOkClicked(descriptionInput.text, dialog.symbolID) }
    function abort() { if (controller) controller.onCancelClicked() }

    width: 285
    caption: qsTrId("editminimapmark_caption")

    onRejected: abort()
    onAccepted: confirm()

    initialFocusItem: descriptionInput

    Text {
        width: parent.width
        text: qsTrId("editminimapmark_description")
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Rectangle {
        width: parent.width
        height: 22
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        TextInput {
            id: descriptionInput
            objectName: "descriptionInput"
            anchors.fill: parent
            anchors.margins: 4
            text: dialog.text
            maximumLength: 100
            color: OrvanStyle.textColor
            font.pixelSize: 13
            clip: true
            onTextChanged: dialog.text = text
        }
    }

    Text {
        width: parent.width
        text: qsTrId("editminimapmark_select_type")
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Grid {
        objectName: "symbolGrid"
        columns: 10
        spacing: 4
        Repeater {
            model: 20
            Rectangle {
                objectName: "symbol" + index
                width: 19
                height: 19
                color: dialog.symbolID === index ? OrvanStyle.borderColor : OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Image {
                    anchors.centerIn: parent
                    source: "image://minimap-markers/" + index
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.symbolID = index
                }
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "confirmButton"
            label: qsTrId("ok")
            highlighted: true
            onClicked: dialog.confirm()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: dialog.abort()
        }
    ]
}
