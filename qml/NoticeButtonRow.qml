import QtQuick 2.15

// A row of NoticeButtons kept within "maximumWidth". While their natural
// widths do not fit, the widest give way first: the room left beside the
// narrower ones is shared equally, and a label that no longer fits ends in
// an ellipsis with the whole text in its tooltip.
Row {
    id: row

    property real maximumWidth: parent ? parent.width : 0

    spacing: 6

    // The width a shown button of the given natural width gets.
    function allotted(naturalWidth) {
        var widths = []
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            if (child.visible && child.naturalWidth !== undefined)
                widths.push(child.naturalWidth)
        }
        widths.sort(function (a, b) { return a - b })
        var room = maximumWidth - spacing * Math.max(0, widths.length - 1)
        for (var j = 0; j < widths.length; ++j) {
            var share = room / (widths.length - j)
            if (widths[j] > share)
                return Math.max(0, Math.floor(Math.min(naturalWidth, share)))
            room -= widths[j]
        }
        return naturalWidth
    }
    function bindWidth(button) {
        button.width = Qt.binding(function () { return row.allotted(button.naturalWidth) })
    }
    function bindButtons() {
        for (var i = 0; i < children.length; ++i)
            if (children[i].naturalWidth !== undefined)
                bindWidth(children[i])
    }

    onChildrenChanged: bindButtons()
    Component.onCompleted: bindButtons()
}
