import QtQuick 2.15
import "qrc:/qmlcomponents"

// The highlights not chosen yet, in sections by category.
Column {
    id: root

    property var model: null
    signal picked(int highlightId)
    signal chosen(int highlightId)

    // Each opening starts with nothing searched and nothing chosen.
    onVisibleChanged: if (visible) { search.clear(); list.currentIndex = -1 }

    spacing: 4
    CharacterTradeSearchField { id: search; model: root.model }
    ListView {
        id: list
        objectName: "highlightList"
        width: root.width
        height: root.height - 40
        clip: true
        model: root.model
        currentIndex: -1
        section.property: "category"
        // The category's title over a separating line.
        section.delegate: Column {
            width: list.width
            Text {
                text: section
                textFormat: Text.PlainText
                color: OrvanStyle.accentColor
                font.pixelSize: 12
            }
            Rectangle {
                objectName: "sectionSeparator"
                width: parent.width
                height: 1
                color: OrvanStyle.borderColor
            }
        }
        delegate: Rectangle {
            width: list.width
            height: 16
            color: ListView.isCurrentItem ? OrvanStyle.highlightColor
                                          : (index % 2 ? OrvanStyle.fieldBackgroundColor : "transparent")
            Row {
                spacing: 4
                Image { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; source: categoryicon }
                Text {
                    text: highlight
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: { list.currentIndex = index; root.picked(highlightid) }
                onDoubleClicked: root.chosen(highlightid)
            }
        }
    }
}
