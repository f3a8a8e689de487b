import QtQuick 2.15
import "qrc:/qmlcomponents"

// The framed layout of one hunting-task slot: a caption, the main area, the
// buttons and the reward box, top to bottom.
Rectangle {
    id: layout

    property alias caption: captionText.text
    property alias mainArea: mainItem.data
    property alias buttonArea: buttonItem.data
    property alias rewardArea: rewardItem.data

    width: 220
    height: 420
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor

    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6
        Text {
            id: captionText
            objectName: "huntingTaskCaption"
            width: parent.width
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Item { id: mainItem; width: parent.width; height: 220 }
        Item { id: buttonItem; width: parent.width; height: 90 }
        Item { id: rewardItem; width: parent.width; height: 60 }
    }
}
