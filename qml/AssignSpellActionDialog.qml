import QtQuick 2.15
import "qrc:/qmlcomponents"

// Assigns a spell to an action button: the spell list (only known spells by
// default), the selected spell's icon, name and words, its parameters when it
// takes some, and OK (or Return), Apply, Cancel (or Escape).
AssignActionDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property QtObject spells: controller ? controller.spellListModel : null
    readonly property int chatInputLength: 255

    function apply() { if (controller) controller.onApplyClicked(parameterField.text) }
    function confirm() { if (controller) controller.onOkClicked(parameterField.text) }
    function cancel() { if (controller) controller.onCloseClicked() }

    caption: dialog.controller && dialog.controller.showActionBarTarget
             ? qsTrId("actionbar_assign_spell_dialog_caption").arg(dialog.controller.buttonName)
             : qsTrId("actionbar_assign_spell_dialog_caption_short")
    onAccepted: confirm()
    onApplied: apply()
    onRejected: cancel()

    Rectangle {
        width: parent.width
        height: 120
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        ListView {
            id: spellList
            objectName: "spellList"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: dialog.spells
            currentIndex: dialog.controller ? dialog.controller.spellListIndex : -1
            delegate: Rectangle {
                width: spellList.width
                height: 34
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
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
                    onClicked: if (dialog.controller) dialog.controller.spellSelected(model.enumId)
                    onDoubleClicked: dialog.confirm()
                }
            }
        }
    }

    NoticeCheckBox {
        objectName: "showOnlyKnownSpells"
        label: qsTrId("actionbar_assign_spell_dialog_label_showonlyknownspells")
        checked: dialog.controller ? dialog.controller.showOnlyKnownSpells : true
        onToggled: if (dialog.controller) dialog.controller.showOnlyKnownSpells = checked
    }

    Row {
        spacing: 8
        Image {
            objectName: "selectedSpellIcon"
            width: 32
            height: 32
            source: dialog.controller ? dialog.controller.spellIconUrl : ""
        }
        Column {
            Text {
                objectName: "selectedSpellName"
                text: dialog.controller && dialog.controller.spellName !== ""
                      ? dialog.controller.spellName : qsTrId("actionbar_assign_spell_dialog_no_spell_selected")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            Text {
                objectName: "selectedSpellFormula"
                // The words as they will be said: the parameters typed so far
                // follow the formula.
                text: !dialog.controller ? ""
                      : dialog.controller.spellNeedsParameters && parameterField.text !== ""
                        ? dialog.controller.spellFormula + " " + parameterField.text
                        : dialog.controller.spellFormula
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
            }
        }
    }

    Text {
        visible: parameterBox.enabled
        text: dialog.controller ? dialog.controller.spellParameterHints : ""
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }

    Row {
        width: parent.width
        spacing: 8
        Text {
            id: parameterLabel
            objectName: "parametersLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("actionbar_assign_spell_dialog_label_parameters")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        Rectangle {
            id: parameterBox
            enabled: dialog.controller ? dialog.controller.spellNeedsParameters : false
            opacity: enabled ? 1.0 : 0.5
            width: parent.width - parameterLabel.width - parent.spacing
            height: 24
            color: OrvanStyle.fieldBackgroundColor
            border.color: parameterField.activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor
            TextInput {
                id: parameterField
                objectName: "parameterField"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                color: OrvanStyle.textColor
                selectByMouse: true
                font.pixelSize: 13
                // Formula, blank and parameters fit the chat's input line.
                maximumLength: Math.max(0, dialog.chatInputLength - (dialog.controller ? dialog.controller.spellFormula.length : 0) - 1)
                text: dialog.controller ? dialog.controller.spellParameters : ""
            }
        }
    }
}
