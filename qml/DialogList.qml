import QtQuick 2.15

// A one-column list of texts of the game dialogs; a click selects a row,
// a double click activates it. "currentIndex" is -1 while nothing is
// selected.
Rectangle {
    id: list

    property var model: []
    // The player's selection; the view's own current item is not used, as
    // it jumps to the first row whenever the model changes.
    property int currentIndex: -1
    property int rowHeight: 18
    signal activated(int index)

    function positionViewAtIndex(index) { view.positionViewAtIndex(index, ListView.Contain) }

    height: 120
    color: "#0d1824"
    border.color: "#6f8aa6"

    ListView {
        id: view
        objectName: "listView"
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        model: list.model
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            objectName: "row" + index
            width: view.width
            height: list.rowHeight
            color: index === list.currentIndex ? "#3d5673" : "transparent"
            Text {
                anchors.fill: parent
                anchors.leftMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#f0f0f0"
                font.pixelSize: 13
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
                onDoubleClicked: { list.currentIndex = index; list.activated(index) }
            }
        }
    }
}
