import QtQuick 2.15
import "qrc:/qmlcomponents"

// One chat output of the console: the rows of a TChatChannelController,
// newest at the bottom, with a selection across rows made by dragging, link
// clicks on keywords and clicks on lines handed to the model.
Rectangle {
    id: output

    property QtObject model: null
    // Called with a keyword link that was clicked.
    signal keywordClicked(string keyword)

    function scrollToEnd() {
        list.positionViewAtBeginning()
    }

    color: "#0f1a26"
    border.color: "#34495e"
    clip: true

    onWidthChanged: if (model) model.setChatWidth(Math.max(0, list.width))
    onModelChanged: if (model) model.setChatWidth(Math.max(0, list.width))

    ListView {
        id: list
        objectName: "chatOutputList"
        anchors { fill: parent; margins: 3 }
        model: output.model
        verticalLayoutDirection: ListView.BottomToTop
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        onContentYChanged: if (output.model) output.model.setAutoScrollToEnd(atYEnd)

        delegate: Item {
            id: row
            width: list.width
            height: edit.implicitHeight
            property int rowIndex: index

            TextEdit {
                id: edit
                objectName: "chatLine"
                width: parent.width
                readOnly: true
                selectByMouse: false
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.RichText
                text: model.chatText
                color: OrvanStyle.textColor
                font { family: "Verdana"; pointSize: 8; bold: true }
                selectionColor: "#40709a"
                selectedTextColor: "#ffffff"
                readonly property int selectionStartIndex: model.selectionStartIndex
                readonly property int selectionEndIndex: model.selectionEndIndex
                onSelectionStartIndexChanged: select(selectionStartIndex, selectionEndIndex)
                onSelectionEndIndexChanged: select(selectionStartIndex, selectionEndIndex)
                Component.onCompleted: select(selectionStartIndex, selectionEndIndex)
            }
            Rectangle {
                readonly property QtObject marker: model.tutorialMarker ? model.tutorialMarker : null
                readonly property rect first: marker ? edit.positionToRectangle(marker.startIndex) : Qt.rect(0, 0, 0, 0)
                readonly property rect last: marker ? edit.positionToRectangle(marker.startIndex + marker.length)
                                                    : Qt.rect(0, 0, 0, 0)
                visible: marker !== null
                x: first.x - 2
                y: first.y - 1
                width: Math.max(4, last.x - first.x + 4)
                height: first.height + 2
                color: "transparent"
                border { color: "#ffd040"; width: 2 }
            }
            function positionAt(x, y) {
                return edit.positionAt(x, y)
            }
            function linkAt(x, y) {
                return edit.linkAt(x, y)
            }
        }
    }

    // Beside the list, not inside it: the list's content moves and is only
    // as tall as its rows.
    MouseArea {
        id: mouse
        anchors.fill: list
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property bool dragging: false
        property int pressRow: -1

        function rowAt(x, y) {
            return list.indexAt(x + list.contentX, y + list.contentY)
        }
        function itemAt(x, y) {
            return list.itemAt(x + list.contentX, y + list.contentY)
        }
        function positionIn(item, x, y) {
            const point = mapToItem(item, x, y)
            return item.positionAt(point.x, point.y)
        }

        onPressed: {
            dragging = false
            pressRow = rowAt(mouse.x, mouse.y)
            if (!output.model || pressRow < 0 || mouse.button !== Qt.LeftButton)
                return
            output.model.startNewSelection(pressRow, positionIn(itemAt(mouse.x, mouse.y), mouse.x, mouse.y))
        }
        onPositionChanged: {
            if (!output.model || !(mouse.buttons & Qt.LeftButton) || pressRow < 0)
                return
            const row = rowAt(mouse.x, mouse.y)
            if (row < 0)
                return
            dragging = true
            output.model.updateSelection(row, positionIn(itemAt(mouse.x, mouse.y), mouse.x, mouse.y))
        }
        onReleased: {
            const row = rowAt(mouse.x, mouse.y)
            if (!output.model || row < 0 || dragging)
                return
            if (mouse.button === Qt.LeftButton) {
                const item = itemAt(mouse.x, mouse.y)
                const point = mapToItem(item, mouse.x, mouse.y)
                const link = item.linkAt(point.x, point.y)
                if (link.length > 0) {
                    output.keywordClicked(link)
                    return
                }
            }
            output.model.onChannelClicked(row, mouse.button, mouse.modifiers)
        }
        onWheel: {
            list.flick(0, wheel.angleDelta.y * 8)
        }
    }
}
