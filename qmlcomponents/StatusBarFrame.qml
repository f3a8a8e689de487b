import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar's edges. At the top of the map the bar hangs from the
// window's edge: a raised line above and a darker strip along its lower
// side. Elsewhere it is a plain raised frame, light above and left, dark
// below and right.
Item {
    id: frame

    property bool topBar: false
    readonly property color lightEdge: "#787878"
    readonly property color darkEdge: "#141414"

    anchors.fill: parent

    Rectangle {
        objectName: "frameTop"
        width: parent.width; height: 1
        color: frame.lightEdge
    }
    Rectangle {
        objectName: "frameLowerStrip"
        visible: frame.topBar
        y: parent.height - height
        width: parent.width; height: 2
        color: frame.darkEdge
    }
    Rectangle {
        objectName: "frameLeft"
        visible: !frame.topBar
        width: 1; height: parent.height
        color: frame.lightEdge
    }
    Rectangle {
        objectName: "frameBottom"
        visible: !frame.topBar
        y: parent.height - 1
        width: parent.width; height: 1
        color: frame.darkEdge
    }
    Rectangle {
        objectName: "frameRight"
        visible: !frame.topBar
        x: parent.width - 1
        width: 1; height: parent.height
        color: frame.darkEdge
    }
}
