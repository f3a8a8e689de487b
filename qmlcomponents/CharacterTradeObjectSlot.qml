import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An object of the character auction: its picture with tier and amount, and
// its name and description as the tooltip.
Rectangle {
    id: slot

    property int typeId: 0
    property int tier: 0
    property var amount: 0
    property string name: ""
    property string description: ""
    property bool selected: false
    readonly property string tooltipText: escaped(name) + (description !== "" ? "<br/>" + escaped(description) : "")
    signal clicked()
    signal doubleClicked()

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    width: 34
    height: 34
    color: selected ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
    border.width: 1
    border.color: selected ? OrvanStyle.accentColor : "#3a4a5a"

    SingleObjecAppearanceInstanceRenderer {
        objectName: "slotObject"
        anchors.centerIn: parent
        width: 32
        height: 32
        typeid: slot.typeId
        cumulativeCount: Math.max(1, Math.min(100, Number(slot.amount)))
    }
    Image {
        objectName: "tier"
        visible: slot.tier > 0
        anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
        width: 9
        height: 9
        source: slot.tier > 0 ? "image://upgrade-tiers/" + (slot.tier - 1) : ""
    }
    Text {
        objectName: "amount"
        visible: Number(slot.amount) > 1
        anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
        width: parent.width - 4
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        text: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(Number(slot.amount))
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 10
    }
    PointerHoverArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: slot.clicked()
        onDoubleClicked: slot.doubleClicked()
    }
    ToolTip.visible: area.pointerOver && tooltipText !== ""
    ToolTip.text: tooltipText
}
