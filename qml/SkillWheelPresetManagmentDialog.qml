import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Renaming a preset, or a new one: empty, a copy of the current preset, or
// imported from a code (a pasted planner address works too).
OrvanDialogFrame {
    id: dialog
    objectName: "skillWheelPresetDialog"

    property QtObject controller: null
    readonly property bool renaming: controller !== null && controller.manageMode === 0
    property int choice: controller && controller.manageMode !== 0 ? controller.manageMode : 1
    readonly property bool importError: choice === 3 && controller !== null && controller.importStringError !== ""

    function ok() {
        if (controller && controller.nameIsValid && !importError)
            controller.onOkClicked(renaming ? 0 : choice)
    }

    width: 360
    caption: renaming ? qsTrId("skill_wheel_manage_presets_caption_rename") : qsTrId("skill_wheel_manage_presets_caption_new")
    spacing: 6
    onAccepted: ok()
    onRejected: if (controller) controller.onCloseClicked()

    TextField {
        id: nameField
        objectName: "presetNameField"
        width: parent.width
        maximumLength: dialog.controller ? dialog.controller.maxNameLength : 29
        text: dialog.controller ? dialog.controller.currentPresetName : ""
        onTextChanged: if (dialog.controller) dialog.controller.setNewName(text)
        Component.onCompleted: forceActiveFocus()
    }
    Text {
        objectName: "invalidNameHint"
        visible: dialog.controller !== null && !dialog.controller.nameIsValid
        width: parent.width
        wrapMode: Text.Wrap
        text: qsTrId("skill_wheel_manage_presets_invalid_name_info")
        color: OrvanStyle.warningTextColor
        font.pixelSize: 11
    }
    Column {
        visible: !dialog.renaming
        width: parent.width
        spacing: 2
        RadioButton {
            objectName: "emptyPresetChoice"
            // Light text on the dark dialog, as the game window's own check boxes.
            palette.windowText: OrvanStyle.lightTextColor
            text: qsTrId("skill_wheel_manage_presets_empty_preset")
            checked: dialog.choice === 1
            onClicked: dialog.choice = 1
        }
        RadioButton {
            objectName: "copyPresetChoice"
            // Light text on the dark dialog, as the game window's own check boxes.
            palette.windowText: OrvanStyle.lightTextColor
            text: qsTrId("skill_wheel_manage_presets_copy_current_preset") + " "
                  + (dialog.controller ? dialog.controller.currentPresetName : "")
            checked: dialog.choice === 2
            onClicked: dialog.choice = 2
        }
        RadioButton {
            objectName: "importPresetChoice"
            // Light text on the dark dialog, as the game window's own check boxes.
            palette.windowText: OrvanStyle.lightTextColor
            text: qsTrId("import")
            checked: dialog.choice === 3
            onClicked: dialog.choice = 3
        }
        TextField {
            objectName: "importField"
            width: parent.width
            maximumLength: 256
            enabled: dialog.choice === 3
            onTextChanged: if (dialog.controller) dialog.controller.setImportString(text)
        }
        Text {
            objectName: "importError"
            visible: dialog.importError
            width: parent.width
            wrapMode: Text.Wrap
            text: dialog.controller ? dialog.controller.importStringError : ""
            color: OrvanStyle.warningTextColor
            font.pixelSize: 11
        }
    }

    dialogButtons: [
        Button {
            objectName: "okButton"
            text: qsTrId("ok")
            enabled: dialog.controller !== null && dialog.controller.nameIsValid && !dialog.importError
            focusPolicy: Qt.NoFocus
            onClicked: dialog.ok()
        },
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            focusPolicy: Qt.NoFocus
            onClicked: dialog.controller.onCloseClicked()
        }
    ]
}
