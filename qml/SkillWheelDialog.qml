import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The skill wheel dialog: the wheel and the gem atelier on two tabs, the
// store, copy and preset line and the OK, apply, reset and close buttons.
OrvanDialogFrame {
    id: dialog
    objectName: "skillWheelDialog"

    property QtObject controller: null
    readonly property QtObject wheelPage: controller ? controller.wheelPageController : null
    readonly property int currentTab: controller ? controller.dialogTab : 0
    readonly property bool ownWheel: wheelPage !== null && wheelPage.isLocalPlayer
    readonly property bool preview: wheelPage !== null && wheelPage.isPreview
    readonly property bool dirty: wheelPage !== null && wheelPage.isWheelDirty

    function apply() { if (controller && ownWheel) controller.onApplyClicked() }
    function ok() { if (controller && ownWheel) controller.onOkClicked() }

    width: 1000
    caption: !wheelPage ? qsTrId("skill_wheel_dialog_caption")
             : !ownWheel ? qsTrId("skill_wheel_dialog_caption_name_prefix").arg(wheelPage.playerName)
                           + qsTrId("skill_wheel_dialog_caption")
             : qsTrId("skill_wheel_dialog_caption") + (preview ? qsTrId("skill_wheel_dialog_caption_preview_postfix") : "")
    spacing: 6
    onAccepted: ok()
    onRejected: if (controller) controller.requestClose()

    Row {
        id: tabBar
        objectName: "skillWheelTabBar"
        spacing: 4
        focus: true
        Repeater {
            model: [{ tab: 1, label: "skill_wheel_dialog_caption", icon: "/images/icon-skillwheel-large.png" },
                    { tab: 2, label: "skill_wheel_dialog_gem_atelier_tab_caption",
                      icon: "/images/skillwheel/icon-gematelier.png" }]
            delegate: Rectangle {
                objectName: "dialogTab_" + modelData.tab
                readonly property bool tabEnabled: modelData.tab === 1 || dialog.ownWheel
                width: tabLabel.implicitWidth + 44
                height: 26
                opacity: tabEnabled ? 1.0 : 0.4
                color: dialog.currentTab === modelData.tab ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    Image { source: modelData.icon; width: 20; height: 20 }
                    Text { id: tabLabel; text: qsTrId(modelData.label); color: OrvanStyle.textColor; font.pixelSize: 12 }
                }
                ToolTip.visible: tabHover.pointerOver
                ToolTip.text: tabEnabled ? qsTrId(modelData.label) : qsTrId("skill_wheel_dialog_no_gem_atelier_tooltip")
                PointerHoverArea {
                    id: tabHover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (parent.tabEnabled && dialog.controller) dialog.controller.requestTabSwitch(modelData.tab)
                }
            }
        }
    }

    Loader {
        id: content
        objectName: "skillWheelContent"
        width: dialog.contentWidth
        height: 522
        source: dialog.currentTab === 1 ? "SkillWheelPage.qml"
                : dialog.currentTab === 2 ? "SkillWheelGemAtelierPage.qml" : ""
        onLoaded: {
            item.controller = dialog.currentTab === 1 ? dialog.controller.wheelPageController
                                                      : dialog.controller.gemAtelierPageController
            if (dialog.currentTab === 1)
                item.applyFunction = dialog.apply
        }
        Binding {
            target: content.item
            property: "isPremium"
            value: dialog.controller ? dialog.controller.isPremium : false
            when: content.item !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        onFocusChanged: if (focus) tabBar.forceActiveFocus()
    }

    Row {
        objectName: "skillWheelFooter"
        spacing: 6
        Image {
            objectName: "getPremiumButton"
            visible: dialog.ownWheel && dialog.controller !== null && !dialog.controller.isPremium
            source: "/images/icon-store-16x10.png"
            ToolTip.visible: storeHover.pointerOver
            ToolTip.text: qsTrId("get_premium")
            PointerHoverArea { id: storeHover; anchors.fill: parent; hoverEnabled: true; onClicked: dialog.controller.getPremiumClicked() }
        }
        OrvanCurrentBalanceView {
            objectName: "goldBalance"
            balanceType: "GoldCoin"
            width: 110
        }
        Image {
            objectName: "copyCodeButton"
            source: copyArea.pressed ? "/images/button-copytoclipboard-down.png" : "/images/button-copytoclipboard-up.png"
            ToolTip.visible: copyArea.pointerOver
            ToolTip.text: qsTrId("skill_wheel_dialog_copy_exportstring_to_clipboard_tooltip")
            PointerHoverArea {
                id: copyArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: dialog.controller.requestCopyExportCodeToClipboarClicked()
            }
        }
        Text {
            objectName: "currentPresetLabel"
            visible: dialog.wheelPage !== null && dialog.wheelPage.currentPresetName !== ""
            text: dialog.wheelPage ? qsTrId("skill_wheel_dialog_current_preset") + " " + dialog.wheelPage.currentPresetName : ""
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
    }

    // A disabled button takes no hover: these say, through an area over
    // them, why they are disabled.
    dialogButtons: [
        SkillWheelReasonButton {
            objectName: "okButton"
            visible: dialog.ownWheel && !dialog.preview
            text: qsTrId("ok")
            buttonEnabled: dialog.dirty
            tooltip: buttonEnabled ? "" : qsTrId("skill_wheel_dialog_no_changes")
            onClicked: dialog.ok()
        },
        SkillWheelReasonButton {
            objectName: "applyButton"
            visible: dialog.ownWheel && !dialog.preview
            text: qsTrId("apply")
            buttonEnabled: dialog.dirty
            tooltip: qsTrId(buttonEnabled ? "skill_wheel_dialog_save_preset_tooltip" : "skill_wheel_dialog_no_changes")
            onClicked: dialog.apply()
        },
        SkillWheelReasonButton {
            objectName: "resetButton"
            visible: dialog.ownWheel && !dialog.preview
            text: qsTrId("reset")
            buttonEnabled: dialog.wheelPage !== null && dialog.wheelPage.canBeDecreased
            tooltip: buttonEnabled ? ""
                     : qsTrId(dialog.controller && !dialog.controller.isPremium
                              ? "skill_wheel_dialog_no_change_because_no_premium" : "skill_wheel_dialog_why_no_reduction")
            onClicked: dialog.controller.onResetClicked()
        },
        Button {
            objectName: "closeButton"
            text: qsTrId(dialog.dirty ? "cancel" : "close")
            focusPolicy: Qt.NoFocus
            onClicked: dialog.controller.requestClose()
        }
    ]
}
