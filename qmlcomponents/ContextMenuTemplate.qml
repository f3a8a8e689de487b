import QtQuick 2.15
import "qrc:/qmlcomponents"

// The context menu's frame: one row per entry of controller.entries, a line
// for a separator. Entry texts may carry names from the server: plain text.
Rectangle {
    id: menu

    property QtObject controller: null
    readonly property var entries: controller ? controller.entries : []
    readonly property int rowHeight: 20
    readonly property int padding: 3

    // The widest entry row.
    property int widestRow: 0

    function updateWidestRow() {
        var widest = 0
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAt(i)
            if (row && row.naturalWidth > widest)
                widest = row.naturalWidth
        }
        widestRow = widest
    }

    width: widestRow + 2 * padding
    height: column.height + 2 * padding
    color: OrvanStyle.dialogBackgroundColor
    border.color: OrvanStyle.borderColor
    border.width: 1

    // Clicks on the frame itself do not reach the shield below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        id: column
        x: menu.padding
        y: menu.padding

        Repeater {
            id: rows
            model: menu.entries
            onItemAdded: menu.updateWidestRow()
            onItemRemoved: menu.updateWidestRow()

            delegate: Item {
                id: row
                objectName: "entry_" + index
                readonly property QtObject entry: modelData
                readonly property bool separator: entry ? entry.isSeparator : false
                readonly property int naturalWidth: separator
                    ? 0
                    : checkMark.width + label.implicitWidth + 24
                      + (shortcut.text.length > 0 ? shortcut.implicitWidth + 24 : 0)
                onNaturalWidthChanged: menu.updateWidestRow()

                width: menu.widestRow
                height: separator ? 7 : menu.rowHeight

                Rectangle {
                    visible: row.separator
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    width: parent.width - 8
                    height: 1
                    color: OrvanStyle.borderColor
                }

                Rectangle {
                    anchors.fill: parent
                    visible: !row.separator && area.containsMouse
                    color: OrvanStyle.highlightColor
                }

                Rectangle {
                    id: checkMark
                    visible: !row.separator && row.entry && row.entry.checkable
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 12 : 0
                    height: 12
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        color: "#d0d0d0"
                        visible: row.entry && row.entry.checked
                    }
                }

                Text {
                    id: label
                    objectName: "label"
                    visible: !row.separator
                    x: checkMark.x + checkMark.width + 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.entry ? row.entry.text : ""
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }

                Text {
                    id: shortcut
                    objectName: "shortcut"
                    visible: !row.separator && text.length > 0
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.entry ? row.entry.shortcutString : ""
                    textFormat: Text.PlainText
                    color: "#a0a0a0"
                    font.pixelSize: 12
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: !row.separator
                    hoverEnabled: true
                    onClicked: {
                        var entry = row.entry
                        entry.toggled(!entry.checked)
                        entry.triggered()
                    }
                }
            }
        }
    }
}
