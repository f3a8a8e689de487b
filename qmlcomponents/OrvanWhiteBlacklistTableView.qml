import QtQuick 2.15
import "qrc:/qmlcomponents"

// The one-column name table of the white/black list dialog over a list of
// TWhiteBlacklistQmlEntry rows: permanent entries in their own colour, a
// double click edits a name (at most a character name's length).
Rectangle {
    id: table

    property var rows: []
    property color permanentColor: "#F75F5F"
    property color textColor: OrvanStyle.textColor
    property color selectedTextColor: "#ffffff"
    property alias currentIndex: list.currentIndex
    // True while a row is being added: losing the focus then keeps editing.
    property bool addingRow: false
    readonly property QtObject currentRow: list.currentIndex >= 0 && list.currentIndex < list.count
                                           ? rows[list.currentIndex] : null

    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor
    implicitHeight: 115

    onRowsChanged: if (list.count === 0) list.currentIndex = -1

    ListView {
        id: list
        objectName: "whiteBlacklistRows"
        anchors { fill: parent; margins: 2 }
        clip: true
        model: table.rows
        currentIndex: -1
        delegate: Rectangle {
            id: rowItem
            objectName: "whiteBlacklistRow_" + index
            readonly property QtObject entry: modelData
            width: list.width
            height: 16
            color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"

            function finishEditing() {
                if (!entry)
                    return
                entry.name = editor.text
                entry.editmodeEnabled = false
            }

            Text {
                anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                visible: !rowItem.entry || !rowItem.entry.editmodeEnabled
                text: rowItem.entry ? rowItem.entry.name : ""
                textFormat: Text.PlainText
                color: rowItem.entry && rowItem.entry.permanently ? table.permanentColor
                       : rowItem.ListView.isCurrentItem ? table.selectedTextColor : table.textColor
                font.pixelSize: 12
            }
            TextInput {
                id: editor
                objectName: "whiteBlacklistEditor"
                anchors { fill: parent; leftMargin: 4 }
                visible: rowItem.entry ? rowItem.entry.editmodeEnabled : false
                text: rowItem.entry ? rowItem.entry.name : ""
                maximumLength: 29
                color: OrvanStyle.textColor
                selectByMouse: true
                font.pixelSize: 12
                // Later in the turn: a new row's editor is not in the window yet.
                function takeFocus() {
                    if (!visible)
                        return
                    forceActiveFocus()
                    selectAll()
                }
                onVisibleChanged: if (visible) Qt.callLater(takeFocus)
                Component.onCompleted: if (visible) Qt.callLater(takeFocus)
                Keys.onReturnPressed: { rowItem.finishEditing(); event.accepted = false }
                Keys.onEnterPressed: { rowItem.finishEditing(); event.accepted = false }
                Keys.onUpPressed: { rowItem.finishEditing(); event.accepted = false }
                Keys.onDownPressed: { rowItem.finishEditing(); event.accepted = false }
                onActiveFocusChanged: {
                    if (activeFocus || !rowItem.entry || !visible)
                        return
                    rowItem.entry.name = text
                    if (!table.addingRow)
                        rowItem.entry.editmodeEnabled = false
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !editor.visible
                onClicked: list.currentIndex = index
                onDoubleClicked: {
                    list.currentIndex = index
                    if (rowItem.entry)
                        rowItem.entry.editmodeEnabled = true
                }
            }
        }
    }
}
