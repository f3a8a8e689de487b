import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The hunting-tasks tab (TPreyHuntingTasksPageController): one
// SingleHuntingTaskView per slot and the shared hover-text box below them.
Column {
    id: page
    objectName: "preyHuntingTasksPage"

    property QtObject controller: null

    spacing: 6

    Row {
        objectName: "huntingTaskRow"
        spacing: 10
        Repeater {
            model: page.controller ? page.controller.slots : []
            SingleHuntingTaskView {
                objectName: "singleHuntingTaskView_" + index
                controller: modelData
                goldRerollPrice: page.controller ? page.controller.goldRerollPrice : 0
                raceSelectionPrice: page.controller ? page.controller.raceSelectionPrice : 0
                cancelHuntingTaskPrice: page.controller ? page.controller.cancelHuntingTaskPrice : 0
                rerollRewardPrice: page.controller ? page.controller.rerollRewardPrice : 0
                onHoverTextChanged: hoverBox.text = text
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
            objectName: "huntingTaskHoverText"
            anchors.fill: parent
            anchors.margins: 4
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
    }
}
