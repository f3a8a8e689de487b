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
            Text {
                objectName: "notificationText"
                width: parent.width - 20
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
