import QtQuick 2.15
import "qrc:/qml"

// The game window's sidebar places in small: the right and the left sidebar
// areas with their buttons, and a full-size item for drags.
Item {
    id: scene
    anchors.fill: parent

    Row {
        id: rightPlaceholder
        objectName: "rightSidebarPlaceholder"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        layoutDirection: Qt.RightToLeft
    }
    SidebarManager {
        objectName: "rightSidebarManager"
        position: "right"
        anchors { right: rightPlaceholder.left; top: parent.top }
    }
    Row {
        id: leftPlaceholder
        objectName: "leftSidebarPlaceholder"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
    }
    SidebarManager {
        objectName: "leftSidebarManager"
        position: "left"
        anchors { left: leftPlaceholder.right; top: parent.top }
    }
    Item {
        objectName: "dialogPlaceholder"
        anchors.fill: parent
    }
}
