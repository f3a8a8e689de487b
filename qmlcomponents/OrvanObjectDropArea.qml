import QtQuick 2.15
import "qrc:/qmlcomponents"

// A place that takes dragged game objects: the drag-and-drop controller sends
// its drag events only to drop areas with this key. Users forward onDropped
// to their controller, which takes the move action from the controller.
DropArea {
    keys: [OrvanStyle.dragKeyMoveOrvanObject]
}
