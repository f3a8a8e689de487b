import QtQuick 2.15
import "qrc:/qmlcomponents"

// A drag source, three object drop areas (one inside a loader that a test
// unloads mid-drag), a drop area with another key, and the drag icon. Every
// drop-area signal goes to the context object "recorder".
Item {
    id: root
    width: 400
    height: 200

    MouseArea {
        objectName: "source"
        x: 0; y: 0; width: 80; height: 80
    }

    component RecordingDropArea: OrvanObjectDropArea {
        onEntered: recorder.record("enter", objectName, drag.x, drag.y)
        onPositionChanged: recorder.record("move", objectName, drag.x, drag.y)
        onExited: recorder.record("leave", objectName, 0, 0)
        onDropped: recorder.dropped(this, drop.x, drop.y)
    }

    RecordingDropArea {
        objectName: "areaA"
        x: 100; y: 0; width: 80; height: 80
    }

    RecordingDropArea {
        objectName: "areaB"
        x: 200; y: 0; width: 80; height: 80
    }

    Loader {
        objectName: "doomedLoader"
        x: 300; y: 0; width: 80; height: 80
        sourceComponent: RecordingDropArea {
            objectName: "doomed"
            width: 80; height: 80
        }
    }

    DropArea {
        objectName: "foreign"
        keys: ["text/plain"]
        x: 0; y: 100; width: 80; height: 80
        onEntered: recorder.record("enter", objectName, drag.x, drag.y)
    }

    Item {
        objectName: "dragApperanceInstanceIcon"
        property int typeid: 0
        property int cumulativeCount: 0
        property int liquidType: 0
        property int hookDirection: 0
        width: 32; height: 32
        visible: false
    }
}
