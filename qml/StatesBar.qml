import QtQuick 2.15
import "qrc:/qmlcomponents"

// The player state icons (TStateQMLInfo objects of playerStatesList): 9 x 9
// icons 1 pixel apart, as many columns and rows as fit, filled by rows or,
// with fillColumns, by columns; what does not fit is not shown.
BorderImage {
    id: statesBar

    property var playerStatesList: []
    property bool fillColumns: false
    readonly property int columns: Math.max(0, Math.floor((width - 3) / 10))
    readonly property int rows: Math.max(0, Math.floor((height - 3) / 10))
    readonly property int capacity: columns * rows

    source: "/images/inventory-states-bar.png"
    border { left: 1; top: 1; right: 1; bottom: 1 }

    Repeater {
        model: statesBar.playerStatesList ? statesBar.playerStatesList : []
        delegate: Image {
            objectName: "stateIcon"
            readonly property int column: statesBar.fillColumns ? Math.floor(index / Math.max(1, statesBar.rows))
                                                                : index % Math.max(1, statesBar.columns)
            readonly property int row: statesBar.fillColumns ? index % Math.max(1, statesBar.rows)
                                                             : Math.floor(index / Math.max(1, statesBar.columns))
            visible: index < statesBar.capacity
            x: 2 + column * 10
            y: 2 + row * 10
            width: 9
            height: 9
            smooth: false
            source: modelData ? modelData.imageSource : ""
            ToolTipArea {
                // The rotten blood stages are lines joined by breaks.
                textFormat: Text.AutoText
                text: modelData ? modelData.tooltip : ""
            }
        }
    }
}
