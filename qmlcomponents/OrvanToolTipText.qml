import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The text of a Controls tooltip in the client's look. It asks for no more
// than the reading width, so a popup sized to it wraps its text there
// instead of running across the window. Detected markup is drawn as rich
// text, tables as rows.
Item {
    id: box

    property string text: ""
    property int textFormat: Text.AutoText

    implicitWidth: Math.min(label.implicitWidth, OrvanStyle.tooltipReadingWidth)
    implicitHeight: label.implicitHeight

    Text {
        id: label
        width: box.width
        text: box.text
        textFormat: TextHelper.tooltipTextFormat(box.text, box.textFormat)
        wrapMode: Text.Wrap
        color: OrvanStyle.tooltipTextColor
    }
}
