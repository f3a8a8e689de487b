import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The highlightable items not chosen yet, as a grid.
Column {
    id: root

    property var model: null
    signal picked(int typeId, int tier)
    signal chosen(int typeId, int tier)

    // Each opening starts with nothing searched and nothing chosen.
    onVisibleChanged: if (visible) { search.clear(); grid.currentIndex = -1 }

    spacing: 4
    CharacterTradeSearchField { id: search; model: root.model }
    GridView {
        id: grid
        objectName: "itemGrid"
        width: root.width
        height: root.height - 40
        clip: true
        cellWidth: 38
        cellHeight: 38
        model: root.model
        currentIndex: -1
        delegate: CharacterTradeObjectSlot {
            objectName: "itemSlot_" + index
            typeId: model.id
            tier: upgradetier
            amount: model.amount
            name: model.name
            description: model.description
            selected: GridView.isCurrentItem
            onClicked: { grid.currentIndex = index; root.picked(model.id, upgradetier) }
            onDoubleClicked: root.chosen(model.id, upgradetier)
        }
    }
}
