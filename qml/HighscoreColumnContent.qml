import QtQuick 2.15
import "qrc:/qmlcomponents"

// One cell of the highscore table: the own character's rows in the VIPs'
// online colour; texts with the multi-string separator as plain text.
Item {
    id: cell

    property string text: ""
    property bool ownCharacter: false
    property int alignment: Text.AlignLeft

    height: 18

    Text {
        anchors { left: parent.left; right: separator.left; leftMargin: 3; rightMargin: 3
                  verticalCenter: parent.verticalCenter }
        text: cell.text
        textFormat: cell.text.indexOf("\u009C") >= 0 ? Text.PlainText : Text.StyledText
        horizontalAlignment: cell.alignment
        elide: Text.ElideRight
        color: cell.ownCharacter ? OrvanStyle.vipOnlineColor : OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }
    Rectangle {
        id: separator
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: OrvanStyle.borderColor
    }
}
