import QtQuick 2.15

// The scrolling frame of an options page; the page's column goes inside.
Flickable {
    id: frame

    default property alias content: holder.data

    clip: true
    contentWidth: width
    contentHeight: holder.childrenRect.height
    boundsBehavior: Flickable.StopAtBounds

    Item {
        id: holder
        width: frame.width
        height: childrenRect.height
    }
}
