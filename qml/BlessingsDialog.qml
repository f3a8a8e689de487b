import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The held blessings with their charges, the promotion's reduction, the
// death penalties, and the history behind its button.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property QtObject blessings: controller ? controller.blessingsData : null
    property bool showHistory: false

    width: 615
    caption: qsTrId("blessings_dialog_caption")
    onAccepted: if (controller) controller.requestClose()
    onRejected: if (controller) controller.requestClose()

    Column {
        width: parent.width
        spacing: 8
        visible: !dialog.showHistory

        Text { text: qsTrId("blessings_dialog_inventory_header"); color: OrvanStyle.accentColor }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: dialog.blessings ? dialog.blessings.blessingsWithCharges : []
                delegate: Column {
                    width: 66
                    spacing: 2
                    Rectangle {
                        width: 66; height: 66
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: OrvanStyle.borderColor
                        Image { anchors.fill: parent; source: modelData.blessingImage }
                        Text {
                            anchors.fill: parent
                            text: modelData.blessingName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignBottom
                            color: OrvanStyle.textColor
                            font.pixelSize: 10
                        }
                        // A blessing without charges is screened, every other pixel dark.
                        Canvas {
                            objectName: "blessingDither_" + modelData.blessingId
                            anchors.fill: parent
                            visible: modelData.blessingCharges === 0
                            onPaint: {
                                const context = getContext("2d")
                                context.fillStyle = "#000000"
                                for (let y = 0; y < height; ++y)
                                    for (let x = y % 2; x < width; x += 2)
                                        context.fillRect(x, y, 1, 1)
                            }
                        }
                    }
                    Text {
                        objectName: "blessingCharges_" + modelData.blessingId
                        visible: modelData.blessingCharges > 0
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: qsTrId("blessings_dialog_charges_value").arg(modelData.blessingCharges).arg(modelData.blessingChargesFromStore)
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 10
                        ToolTipArea {
                            text: qsTrId("blessings_dialog_charges_tooltip").arg(modelData.blessingCharges).arg(modelData.blessingChargesFromStore)
                        }
                    }
                    NoticeButton {
                        objectName: "blessingStoreButton"
                        visible: modelData.blessingCharges === 0
                        width: 66
                        label: qsTrId("store")
                        onClicked: dialog.controller.requestOpenStoreWithBlessingOffer(modelData.blessingId)
                    }
                }
            }
        }

        Text { text: qsTrId("blessings_dialog_promotion_header"); color: OrvanStyle.accentColor }
        Row {
            spacing: 8
            Text {
                objectName: "promotionText"
                width: 450
                text: dialog.blessings ? dialog.blessings.promotionLossReductionText : ""
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                color: OrvanStyle.bodyTextColor
            }
            // Blue and clickable to buy premium time; grey and ticked once it is held.
            NoticeButton {
                objectName: "premiumButton"
                readonly property bool premium: dialog.blessings ? dialog.blessings.isPremium : false
                label: qsTrId("blessings_dialog_premium_button")
                blue: !premium
                checked: premium
                enabled: !premium
                onClicked: dialog.controller.requestOpenStoreWithPremiumCategory()
            }
        }

        Text { text: qsTrId("blessings_dialog_death_penalty_header"); color: OrvanStyle.accentColor }
        Repeater {
            model: dialog.blessings ? dialog.blessings.deathPenaltyText : []
            delegate: Text { text: "\u2022 " + modelData; textFormat: Text.PlainText; color: OrvanStyle.bodyTextColor }
        }
    }

    Column {
        width: parent.width
        visible: dialog.showHistory
        Text { text: qsTrId("blessings_dialog_history_header"); color: OrvanStyle.accentColor }
        Row {
            Text { objectName: "historyDateHeader"; width: 150; text: qsTrId("date_column_header"); color: OrvanStyle.textColor; font.bold: true }
            Text { objectName: "historyEventHeader"; width: 395; text: qsTrId("blessings_dialog_history_event_header"); color: OrvanStyle.textColor; font.bold: true }
        }
        ListView {
            width: parent.width
            height: 300
            clip: true
            model: dialog.blessings ? dialog.blessings.blessingHistory : []
            delegate: Row {
                Text { width: 150; text: modelData.timestamp; color: modelData.blessingWasGained ? OrvanStyle.bodyTextColor : OrvanStyle.warningTextColor }
                Text { width: 395; text: modelData.description; textFormat: Text.PlainText; color: modelData.blessingWasGained ? OrvanStyle.bodyTextColor : OrvanStyle.warningTextColor }
            }
        }
    }

    dialogButtons: [
        NoticeButton { objectName: "historyButton"; label: dialog.showHistory ? qsTrId("back") : qsTrId("history"); onClicked: dialog.showHistory = !dialog.showHistory },
        NoticeButton { objectName: "closeButton"; label: qsTrId("close"); onClicked: dialog.controller.requestClose() }
    ]
}
