import QtQuick 2.15
import "qrc:/qmlcomponents"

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
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor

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
            color: index === list.currentIndex ? OrvanStyle.highlightColor : "transparent"
            Text {
                anchors.fill: parent
                anchors.leftMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: OrvanStyle.textColor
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
