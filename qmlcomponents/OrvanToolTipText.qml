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
    // Narrower where a page has less room or a narrow kind of tooltip.
    property real maxWidth: OrvanStyle.tooltipReadingWidth
    property alias font: label.font

    implicitWidth: Math.min(label.implicitWidth, maxWidth)
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "toolTipText"
        width: box.width
        text: box.text
        textFormat: TextHelper.tooltipTextFormat(box.text, box.textFormat)
        wrapMode: Text.Wrap
        color: OrvanStyle.tooltipTextColor
    }
}
