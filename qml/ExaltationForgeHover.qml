import QtQuick 2.15

// An area of a forge page that writes its hover text into the page's
// information frame while the mouse is over it; clicks pass through.
MouseArea {
    property Item targetPage: null
    property string text: ""

    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    onEntered: if (targetPage) targetPage.hoverText = text
    onExited: if (targetPage) targetPage.hoverText = ""
}
