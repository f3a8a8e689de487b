import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey tab (TPreyPreyPageController): one SinglePreyView per prey slot,
// rebuilt whenever the list changes, and the hover text of the view under the
// pointer below them.
Column {
    id: page
    objectName: "preyPreyPage"

    property QtObject controller: null
    readonly property var preyList: controller ? controller.preyList : []

    spacing: 6

    Row {
        id: slotRow
        objectName: "preySlotRow"
        spacing: 10
        Repeater {
            model: page.preyList
            SinglePreyView {
                id: slotView
                objectName: "singlePreyView_" + index
                preyViewModel: modelData
                clientSettingSmoothFiltering: page.controller ? page.controller.clientSettingSmoothFiltering : false
                listRerollPrice: page.controller ? page.controller.listRerollPrice : "?"
                listRerollTooExpensive: page.controller ? page.controller.listRerollTooExpensive : false
                bonusRerollPrice: page.controller ? page.controller.bonusRerollPrice : "?"
                bonusRerollTooExpensive: page.controller ? page.controller.bonusRerollTooExpensive : false
                choosePreyPrice: page.controller ? page.controller.choosePreyPrice : "?"
                choosePreyTooExpensive: page.controller ? page.controller.choosePreyTooExpensive : false
                onHoverTextChanged: if (hoverText !== "" || hoverBox.owner === slotView) {
                    hoverBox.owner = hoverText !== "" ? slotView : null
                    hoverBox.text = hoverText
                }
                Component.onCompleted: Qt.callLater(function() { slotView.allowHoverMouse = true })
            }
        }
    }

    // Grows with its text, so that no line runs over the frame.
    Rectangle {
        width: parent.width
        height: Math.max(50, hoverBox.contentHeight + 8)
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            id: hoverBox
            objectName: "preyHoverText"
            property Item owner: null
            anchors.fill: parent
            anchors.margins: 4
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
    }
}
