import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The choice of a pick-items reward: an amount per offered object, up to the
// pick count and within the free capacity.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property int totalPickCount: controller ? controller.totalPickCount : 0
    readonly property int pickCountLeft: controller ? controller.pickCountLeft : 0
    readonly property bool canConfirm: controller ? controller.canConfirm : false

    function confirm() {
        if (canConfirm && controller)
            controller.okButtonClicked()
    }

    width: 420
    caption: qsTrId("pickitems_caption")
    onAccepted: confirm()
    onRejected: if (controller) controller.closeButtonClicked()

    Text {
        objectName: "pickCountTracker"
        text: qsTrId("pickitems_pick_count_tracker").arg(dialog.controller ? dialog.controller.currentPickCount : 0)
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }

    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: dialog.controller ? dialog.controller.objectToPickModel : []
            delegate: Row {
                id: row
                objectName: "object" + index
                spacing: 6
                property QtObject pick: modelData
                // A property of the row's object; the objects may go before
                // their rows (a session that ends with the dialog open).
                function shown(name, otherwise) { return row.pick ? row.pick[name] : otherwise }
                function setClamped(value) {
                    if (row.pick)
                        row.pick.setAmount(Math.max(0, Math.min(dialog.totalPickCount, value)))
                }
                Rectangle {
                    width: 34
                    height: 34
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    SingleObjecAppearanceInstanceRenderer {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: row.shown("objectID", 0)
                    }
                }
                Column {
                    width: 120
                    Text {
                        width: parent.width
                        text: row.shown("name", "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 12
                    }
                    Text {
                        text: qsTrId("pickitems_single_weight").arg(row.shown("singleWeight", 0)) + " "
                              + row.shown("totalWeight", 0) + " " + qsTrId("ounce_short")
                        textFormat: Text.PlainText
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 10
                    }
                }
                NoticeButton {
                    objectName: "zeroButton"
                    width: 30
                    label: "0"
                    enabled: row.shown("amount", 0) > 0
                    opacity: enabled ? 1.0 : 0.5
                    onClicked: if (enabled) row.setClamped(0)
                }
                NoticeButton {
                    objectName: "minusButton"
                    width: 30
                    label: "-"
                    enabled: row.shown("amount", 0) > 0
                    opacity: enabled ? 1.0 : 0.5
                    onClicked: if (enabled) row.setClamped(row.shown("amount", 0) - 1)
                }
                OrvanTextField {
                    id: amountField
                    objectName: "amountField"
                    width: 40
                    height: 26
                    text: String(row.shown("amount", 0))
                    maximumLength: 2
                    validator: IntValidator { bottom: 0; top: 99 }
                    onEditingFinished: row.setClamped(parseInt(text) || 0)
                    onActiveFocusChanged: if (!activeFocus) row.setClamped(parseInt(text) || 0)
                    onTextEdited: typingTimer.restart()
                    Timer {
                        id: typingTimer
                        interval: 500
                        onTriggered: row.setClamped(parseInt(amountField.text) || 0)
                    }
                    Connections {
                        target: row.pick
                        function onAmountChanged() { amountField.text = String(row.shown("amount", 0)) }
                    }
                }
                NoticeButton {
                    objectName: "plusButton"
                    width: 30
                    label: "+"
                    enabled: dialog.pickCountLeft > 0
                    opacity: enabled ? 1.0 : 0.5
                    onClicked: if (enabled) row.setClamped(row.shown("amount", 0) + 1)
                }
                NoticeButton {
                    objectName: "allButton"
                    width: 40
                    label: qsTrId("pickitems_max")
                    enabled: dialog.pickCountLeft > 0
                    opacity: enabled ? 1.0 : 0.5
                    onClicked: if (enabled) row.setClamped(row.shown("amount", 0) + dialog.pickCountLeft)
                }
            }
        }
    }

    Text {
        objectName: "capacity"
        text: qsTrId("pickitems_free_capacity") + " " + (dialog.controller ? dialog.controller.capacity : "0.00")
              + " " + qsTrId("ounce_short")
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }
    Text {
        objectName: "totalWeight"
        text: qsTrId("pickitems_total_weight") + " " + (dialog.controller ? dialog.controller.currentTotalWeight : "0.00")
              + " " + qsTrId("ounce_short")
        textFormat: Text.PlainText
        color: dialog.controller && dialog.controller.isTooHeavy ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }

    dialogButtons: Row {
        spacing: 8
        // Its tooltip says why it is disabled.
        ControlHoverHolder {
            objectName: "okButtonHolder"
            tooltip: {
                if (dialog.canConfirm)
                    return ""
                const lines = []
                if (dialog.pickCountLeft !== 0 || !dialog.canConfirm)
                    lines.push(qsTrId("pickitems_exact_amount_tooltip").arg(dialog.totalPickCount))
                if (dialog.controller && dialog.controller.isTooHeavy)
                    lines.push(qsTrId("pickitems_too_heavy_tooltip"))
                return lines.join("\n")
            }
            NoticeButton {
                objectName: "okButton"
                label: qsTrId("ok")
                highlighted: true
                enabled: dialog.canConfirm
                opacity: enabled ? 1.0 : 0.5
                onClicked: dialog.confirm()
            }
        }
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
        }
    }
}
