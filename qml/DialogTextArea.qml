import QtQuick 2.15
import "qrc:/qmlcomponents"

// A framed, wrapping plain-text area of the game dialogs. "maximumLength"
// (0: none) is enforced as the player types: a longer text is cut back, so
// no more characters can be entered.
Rectangle {
    id: area

    property alias text: edit.text
    property alias readOnly: edit.readOnly
    property alias edit: edit
    property int maximumLength: 0
    readonly property int remaining: maximumLength > 0 ? maximumLength - edit.length : -1

    height: 80
    color: OrvanStyle.fieldBackgroundColor
    border.color: edit.activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor
    clip: true

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 4
        contentWidth: width
        contentHeight: edit.paintedHeight
        clip: true
        function ensureVisible(r) {
            if (contentY >= r.y)
                contentY = r.y
            else if (contentY + height <= r.y + r.height)
                contentY = r.y + r.height - height
        }

        TextEdit {
            id: edit
            width: flick.width
            height: Math.max(flick.height, paintedHeight)
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: OrvanStyle.textColor
            selectionColor: OrvanStyle.highlightColor
            selectByMouse: true
            font.pixelSize: 13
            onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
            // The last text within the limit: a key that would pass the
            // limit is undone, a longer text from outside is cut.
            property string acceptedText: ""
            onTextChanged: {
                if (area.maximumLength > 0 && length > area.maximumLength) {
                    var position = Math.max(0, cursorPosition - (length - acceptedText.length))
                    text = acceptedText.length > 0 ? acceptedText : text.substring(0, area.maximumLength)
                    cursorPosition = Math.min(position, length)
                    return
                }
                acceptedText = text
            }
        }
    }
}
