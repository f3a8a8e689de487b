import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0

// A background that counts the mouse events reaching it, and one selectable
// area at a fractional place, so that mapped positions have fractions to cut.
Item {
    id: scene
    anchors.fill: parent

    property int backgroundPresses: 0
    property int backgroundReleases: 0
    property point lastSelection: Qt.point(-1, -1)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: scene.backgroundPresses++
        onReleased: scene.backgroundReleases++
    }

    Item {
        x: 100.75
        y: 50.25
        width: 200
        height: 150

        OrvanTargetSelection {
            objectName: "target"
            anchors.fill: parent
            onTargetSelected: scene.lastSelection = Qt.point(MouseX, MouseY)
        }
    }
}
