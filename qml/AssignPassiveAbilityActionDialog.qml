import QtQuick 2.15
import "qrc:/qmlcomponents"

// Assigns a passive ability to an action button: the list of abilities (greyed
// where the character's vocation cannot use one), the selected ability, and
// OK (or Return), Apply, Cancel (or Escape).
AssignActionDialogFrame {
    id: dialog

    property QtObject controller: null

    function apply() { if (controller) controller.onApplyClicked() }
    function confirm() { if (controller) controller.onOkClicked() }
    function cancel() { if (controller) controller.onCloseClicked() }

    caption: dialog.controller && dialog.controller.showActionBarTarget
             ? qsTrId("actionbar_assign_passiveability_dialog_caption").arg(dialog.controller.buttonName)
             : qsTrId("actionbar_assign_passiveability_dialog_caption_short")
    onAccepted: confirm()
    onApplied: apply()
    onRejected: cancel()

    Rectangle {
        width: parent.width
        height: 120
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        ListView {
            id: abilityList
            objectName: "passiveAbilityList"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: dialog.controller ? dialog.controller.passiveAbilityListModel : null
            currentIndex: dialog.controller ? dialog.controller.passiveAbilityListIndex : -1
            delegate: Rectangle {
                width: abilityList.width
                height: 34
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                opacity: model.usableByCurrentVocation ? 1.0 : 0.6
                Image {
                    x: 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    source: model.iconUrl
                }
                Text {
                    x: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.name
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 13
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.controller) dialog.controller.passiveAbilitySelected(model.enumId)
                    onDoubleClicked: dialog.confirm()
                }
            }
        }
    }

    Row {
        spacing: 8
        Image {
            width: 32
            height: 32
            source: dialog.controller ? dialog.controller.passiveAbilityIconUrl : ""
        }
        Text {
            objectName: "selectedPassiveAbilityName"
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.controller && dialog.controller.passiveAbilityName !== ""
                  ? dialog.controller.passiveAbilityName
                  : qsTrId("actionbar_assign_passiveability_dialog_no_passiveability_selected")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
    }
}
