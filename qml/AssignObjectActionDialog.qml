import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Assigns an object to an action button: the object (the crosshair button
// picks another one in the game window), how it is used (only the ways the
// object allows), smart mode for equipping, and OK (or Return), Apply,
// Cancel (or Escape).
AssignActionDialogFrame {
    id: dialog

    property QtObject controller: null
    property int useType: controller ? controller.useObjectType : 0
    property bool smartMode: controller ? controller.smartModeEnabled : false

    function useTypeEnabled(type) {
        if (!controller)
            return false
        if (type === 4)
            return controller.canBeEquiped
        if (type >= 1 && type <= 3)
            return controller.canBeMultiUsed
        return true
    }
    function apply() { if (controller) controller.onApplyClicked(useType, smartMode) }
    function confirm() { if (controller) controller.onOkClicked(useType, smartMode) }
    function cancel() { if (controller) controller.onCloseClicked() }

    caption: dialog.controller && dialog.controller.showActionBarTarget
             ? qsTrId("actionbar_assign_object_dialog_caption").arg(dialog.controller.buttonName)
             : qsTrId("actionbar_assign_object_dialog_caption_short")
    onAccepted: confirm()
    onApplied: apply()
    onRejected: cancel()

    Row {
        spacing: 10
        Rectangle {
            width: 36
            height: 36
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            SingleObjecAppearanceInstanceRenderer {
                objectName: "object"
                anchors.centerIn: parent
                width: 32
                height: 32
                typeid: dialog.controller ? dialog.controller.objectID : 0
                cumulativeCount: dialog.controller ? dialog.controller.objectCount : 1
                liquidType: dialog.controller ? dialog.controller.liquidType : 0
                hookDirection: dialog.controller ? dialog.controller.hookDirection : 0
            }
        }
        NoticeButton {
            objectName: "selectObjectButton"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTrId("hotkeys_select_object")
            onClicked: if (dialog.controller) dialog.controller.startTargetSelection()
        }
    }

    Repeater {
        model: [qsTrId("hotkeys_use_object"), qsTrId("hotkeys_use_on_yourself"),
                qsTrId("hotkeys_use_on_target"),
                qsTrId("hotkeys_with_crosshair"),
                qsTrId("hotkeys_equip_object")]
        delegate: NoticeCheckBox {
            objectName: "useType" + index
            label: modelData
            enabled: dialog.useTypeEnabled(index)
            opacity: enabled ? 1.0 : 0.5
            checked: dialog.useType === index
            // A click on the chosen way keeps it chosen.
            onToggled: dialog.useType = index
        }
    }

    NoticeCheckBox {
        objectName: "smartMode"
        visible: dialog.controller ? dialog.controller.canHaveSmartMode : false
        enabled: dialog.useType === 4
        label: qsTrId("hotkeys_equip_smart_mode")
        checked: dialog.smartMode
        onToggled: dialog.smartMode = checked
        ToolTipArea {
            objectName: "smartModeToolTip"
            acceptedButtons: Qt.NoButton
            text: qsTrId("hotkeys_equip_smart_mode_toolitp")
        }
    }
}
