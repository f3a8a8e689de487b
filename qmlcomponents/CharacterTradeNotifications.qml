import QtQuick 2.15
import "qrc:/qmlcomponents"

// A list of notifications with a status icon each (yes, no, warning) and
// the step's hint below. The texts come escaped, with colour markup only.
Column {
    id: root

    property var model: null
    property string hint: ""

    spacing: 6
    ListView {
        objectName: "notificationList"
        width: root.width
        height: root.height - hintText.height - root.spacing
        clip: true
        model: root.model
        delegate: Row {
            spacing: 6
            width: ListView.view ? ListView.view.width : 0
            Image {
                width: 12
                height: 12
                // The row's role, not the image's own status.
                source: model.status === 0 ? "qrc:/images/icon-yes.png"
                                           : model.status === 1 ? "qrc:/images/icon-no.png"
                                                                : "qrc:/images/icon-exclamationmark.png"
            }
            // Met or not met in words, not only by the icon's colour.
            Text {
                id: statusWord
                objectName: "notificationStatus"
                width: 28
                visible: model.status === 0 || model.status === 1
                text: model.status === 0 ? qsTrId("yes") : model.status === 1 ? qsTrId("no") : ""
                textFormat: Text.PlainText
                color: model.status === 0 ? OrvanStyle.textColor : OrvanStyle.warningTextColor
                font.pixelSize: 12
                font.bold: true
            }
            Text {
                objectName: "notificationText"
                width: parent.width - 20 - (statusWord.visible ? statusWord.width + 6 : 0)
                text: model.notification
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
        }
    }
    CharacterTradeHintText {
        id: hintText
        width: root.width
        text: root.hint
    }
}
