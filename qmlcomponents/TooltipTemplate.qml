import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The text tooltip: a bordered box around one wrapping text, sized to it.
// The text's width is the smaller of the window's and tooltipMaxWidth, less
// the margins; below 0 (the default) that is the style's reading width, 0
// sets no limit. Without useRichText the format is detected, which
// suits only the client's own texts: pages escape server and player text.
// Detected markup is drawn as rich text, tables as rows.
Rectangle {
    id: tooltip

    property string text: ""
    property int tooltipMaxWidth: -1
    property bool useRichText: false

    readonly property int margin: OrvanStyle.tooltipMargin
    readonly property real widthLimit: {
        var limit = parent ? parent.width : label.implicitWidth + 2 * margin;
        var maxWidth = tooltipMaxWidth < 0 ? OrvanStyle.tooltipReadingWidth : tooltipMaxWidth;
        if (maxWidth > 0)
            limit = Math.min(limit, maxWidth);
        return Math.max(limit - 2 * margin, 1);
    }

    width: label.width + 2 * margin
    height: label.height + 2 * margin
    color: OrvanStyle.tooltipBackgroundColor
    border.color: OrvanStyle.tooltipBorderColor
    border.width: 1

    Text {
        id: label
        x: tooltip.margin
        y: tooltip.margin
        width: Math.min(implicitWidth, tooltip.widthLimit)
        text: tooltip.text
        color: OrvanStyle.tooltipTextColor
        wrapMode: Text.Wrap
        textFormat: tooltip.useRichText ? Text.RichText : TextHelper.tooltipTextFormat(tooltip.text, Text.AutoText)
    }
}
