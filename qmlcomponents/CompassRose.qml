import QtQuick 2.15

// The compass rose with the time-of-day strip inside it. Its area is a 3 by 3
// grid: a click reports the cell's offset, (0, 0) for the centre, -1 or +1
// towards an edge; the hovered cell shows its own picture.
Item {
    id: rose
    objectName: "compassRose"
    width: 50
    height: 50

    // The time of day, 0 (noon) to 1; the strip scrolls with it.
    property real timeOfDay: 0
    property string hoveredCell: "idle"

    signal clicked(int offsetX, int offsetY)

    // The cell under a point: normalised to 0..1 over width - 1 and height - 1;
    // within 0.33 of the centre (scaled to -1..1) is the centre.
    function cellAt(px, py) {
        var nx = px / Math.max(1, width - 1)
        var ny = py / Math.max(1, height - 1)
        var cx = nx * 2 - 1
        var cy = ny * 2 - 1
        if (Math.sqrt(cx * cx + cy * cy) <= 0.33)
            return Qt.point(0, 0)
        return Qt.point(nx >= 0.66 ? 1 : (nx <= 0.33 ? -1 : 0), ny >= 0.66 ? 1 : (ny <= 0.33 ? -1 : 0))
    }
    function cellName(cell) {
        var names = [["nw", "n", "ne"], ["w", "idle", "e"], ["sw", "s", "se"]]
        return names[cell.y + 1][cell.x + 1]
    }

    Item {
        anchors.fill: parent
        anchors.margins: 6
        clip: true
        Image {
            id: timeDisplay
            objectName: "timedisplay"
            // Noon first, then a second copy so that it wraps; 6 pixels are
            // the rose's border.
            source: "/images/timedisplay-scroll.png"
            y: (parent.height - height) / 2
            x: width > 0 ? -(((rose.timeOfDay + 0.5) * width) % width + 6) : 0
        }
        Image {
            anchors.centerIn: parent
            source: "/images/timedisplay-glass.png"
        }
    }

    Image {
        objectName: "compassRosePicture"
        anchors.fill: parent
        source: "/images/automap-rose-" + rose.hoveredCell + ".png"
        opacity: 0.6
    }

    MouseArea {
        objectName: "compassRoseMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: rose.hoveredCell = rose.cellName(rose.cellAt(mouse.x, mouse.y))
        onExited: rose.hoveredCell = "idle"
        onClicked: {
            var cell = rose.cellAt(mouse.x, mouse.y)
            rose.clicked(cell.x, cell.y)
        }
    }
}
