import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The world transfer of the own character, a store purchase: page 1 lists
// what stands in the way and lets the player pick a target world, page 2
// asks for the final confirmation.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property int page: 1
    readonly property var worlds: controller ? controller.worlds : []
    readonly property QtObject chosenWorld: worlds.length > 0 && worldChoice.currentIndex >= 0
                                            ? worlds[worldChoice.currentIndex] : null
    readonly property bool defaultEnabled: page === 1
                                           ? (controller !== null && controller.canTransfer && worlds.length > 0)
                                           : confirmBox.checked

    // Never lays out both pages together.
    function switchTo(newPage) {
        page = 0
        page = newPage
    }

    function defaultAction() {
        if (!defaultEnabled)
            return
        if (page === 1)
            switchTo(2)
        else if (controller && chosenWorld)
            controller.requestWorldTransfer(chosenWorld.worldName)
    }

    width: 450
    caption: (controller && controller.isExpressWorldTransfer ? qsTrId("characterworldtransfer_express_caption")
                                                              : qsTrId("characterworldtransfer_caption"))
             .arg(page === 0 ? 1 : page).arg(2)
    separatorAboveButtons: true

    onAccepted: defaultAction()
    onRejected: if (controller) controller.requestClose()

    Text {
        objectName: "characterName"
        width: parent.width
        text: qsTrId("characterworldtransfer_charactername").arg(controller ? controller.characterName
                                                                            : qsTrId("dummy_unknown"))
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }

    Column {
        objectName: "firstPage"
        visible: dialog.page === 1
        width: parent.width
        spacing: 6

        Text {
            width: parent.width
            text: qsTrId("characterworldtransfer_restriction_explanation")
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        Repeater {
            model: dialog.controller ? dialog.controller.conditions : []
            delegate: Row {
                spacing: 6
                Image { source: modelData.meetsCondition ? "qrc:/images/icon-yes.png" : "qrc:/images/icon-no.png" }
                Text {
                    text: modelData.conditionText
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 13
                }
            }
        }
        Text {
            objectName: "transferPossibleText"
            width: parent.width
            text: dialog.controller && dialog.controller.canTransfer
                  ? qsTrId("characterworldtransfer_transfer_possible")
                  : qsTrId("characterworldtransfer_transfer_not_possible")
            wrapMode: Text.Wrap
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        Row {
            objectName: "worldChoiceRow"
            visible: dialog.controller !== null && dialog.controller.canTransfer
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("characterworldtransfer_select_world")
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            ComboBox {
                id: worldChoice
                objectName: "worldChoice"
                width: 260
                model: dialog.worlds
                textRole: "detailedWorldName"
                onModelChanged: currentIndex = count > 0 ? 0 : -1
            }
            Text {
                text: "?"
                color: OrvanStyle.accentColor
                font.pixelSize: 13
                ToolTip.visible: helpArea.pointerOver
                ToolTip.text: qsTrId("characterworldtransfer_missing_world_explanation")
                PointerHoverArea { id: helpArea; anchors.fill: parent; hoverEnabled: true }
            }
        }
        Text {
            objectName: "lockedExplanation"
            width: parent.width
            opacity: dialog.chosenWorld && dialog.chosenWorld.lockedForTransfer ? 1 : 0
            text: qsTrId("characterworldtransfer_locked_explanation")
            wrapMode: Text.Wrap
            color: OrvanStyle.warningTextColor
            font.pixelSize: 12
        }
    }

    Column {
        objectName: "secondPage"
        visible: dialog.page === 2
        width: parent.width
        spacing: 6

        Text {
            width: parent.width
            text: qsTrId("characterworldtransfer_targetworld").arg(dialog.chosenWorld ? dialog.chosenWorld.detailedWorldName : "")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        Text {
            width: parent.width
            text: qsTrId("characterworldtransfer_confirmation")
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        Text {
            width: parent.width
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: OrvanStyle.textColor
            font.pixelSize: 13
            text: ["characterworldtransfer_guild_kick", "characterworldtransfer_divorce",
                   "characterworldtransfer_housebid_cancel", "characterworldtransfer_market_cancel",
                   "characterworldtransfer_latency_warning", "characterworldtransfer_departure_platform"]
                  .map(function(id) { return "\u2022 " + qsTrId(id) }).join("<br/>")
        }
        NoticeCheckBox {
            id: confirmBox
            objectName: "confirmBox"
            width: parent.width
            label: qsTrId("characterworldtransfer_confirm_checkbox")
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "backButton"
            visible: dialog.page === 2
            label: qsTrId("back")
            onClicked: dialog.switchTo(1)
        },
        NoticeButton {
            objectName: "defaultButton"
            label: dialog.page === 2 ? qsTrId("store_buy_now") : qsTrId("next")
            enabled: dialog.defaultEnabled
            highlighted: dialog.page === 2 && enabled
            // Buying the transfer is blue while it can be pressed.
            blue: dialog.page === 2 && enabled
            onClicked: dialog.defaultAction()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
