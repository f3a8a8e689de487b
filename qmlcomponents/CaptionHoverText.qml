import QtQuick 2.15
import "qrc:/qmlcomponents"

// The text of a caption's icon, shown beside it while the mouse rests on it.
// A popup, so that the map view, which clips its captions, does not cut it
// and it stays inside the window.
PointerHoverArea {
    id: area

    property string text: ""

    anchors.fill: parent

    OrvanToolTip {
        objectName: "toolTip"
        visible: area.pointerOver && area.text !== ""
        x: area.width + 4
        y: 0
        text: area.text
        textFormat: Text.PlainText
    }
}
