import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The highlightable items not chosen yet, as a grid.
Column {
    id: root

    property var model: null
    signal picked(int typeId, int tier)
    signal chosen(int typeId, int tier)

    spacing: 4
    CharacterTradeSearchField { model: root.model }
    GridView {
        id: grid
        objectName: "itemGrid"
        width: root.width
        height: root.height - 40
        clip: true
        cellWidth: 150
        cellHeight: 24
        model: root.model
        currentIndex: -1
        delegate: Rectangle {
            width: grid.cellWidth - 4
            height: grid.cellHeight - 4
            color: GridView.isCurrentItem ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
            Text {
                anchors.fill: parent
                anchors.margins: 2
                text: name + " ×" + TextHelper.formatNumberWithThousandSeparators(amount)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                onClicked: { grid.currentIndex = index; root.picked(id, upgradetier) }
                onDoubleClicked: root.chosen(id, upgradetier)
            }
        }
    }
}
