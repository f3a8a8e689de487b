import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform

// Help: in a game the lens help, the help channel and the compendium; always
// the rule violation text, the manual, the FAQ and the about dialog; then
// the backups (each through a file dialog) and the reset of every option.
OptionsPageFrame {
    id: pageFrame

    property QtObject controller: null

    Column {
        spacing: 8
        width: parent.width

        Repeater {
            model: [
                { id: "lenshelp", text: "optionsmenu_client_help", call: "activateLensehelp", inGame: true },
                { id: "helpChannel", text: "optionsmenu_tutor_help", call: "openHelpChannel", inGame: true },
                { id: "compendium", text: "news_dialog_caption", call: "showCompendium", inGame: true },
                { id: "ruleViolations", text: "optionsmenu_rule_violation", call: "showRuleViolationsText", inGame: false },
                { id: "manual", text: "optionsmenu_manual", call: "openManuelUrl", inGame: false },
                { id: "faq", text: "optionsmenu_faq", call: "openFaqUrl", inGame: false },
                { id: "about", text: "optionsmenu_info", call: "showAboutDialog", inGame: false }
            ]
            delegate: NoticeButton {
                objectName: "help_" + modelData.id
                width: 260
                visible: !modelData.inGame || (pageFrame.controller !== null && pageFrame.controller.isInGame)
                label: qsTrId(modelData.text)
                onClicked: if (pageFrame.controller) pageFrame.controller[modelData.call]()
            }
        }

        Item { width: 1; height: 4 }

        NoticeButton {
            objectName: "exportSettings"
            width: 260
            label: qsTrId("optionsmenu_export_all_options")
            onClicked: exportSettingsDialog.open()
        }
        NoticeButton {
            objectName: "exportMinimap"
            width: 260
            label: qsTrId("optionsmenu_export_minimap")
            onClicked: exportMinimapDialog.open()
        }
        NoticeButton {
            objectName: "importSettings"
            width: 260
            label: qsTrId("optionsmenu_import_all_options")
            onClicked: importDialog.open()
        }
        NoticeButton {
            objectName: "resetAll"
            width: 260
            label: qsTrId("optionsmenu_reset_all_options")
            onClicked: if (pageFrame.controller) pageFrame.controller.requestResetAllOptionsToDefault()
        }
    }

    OptionsBackupFileDialog {
        id: exportSettingsDialog
        objectName: "exportSettingsDialog"
        controller: pageFrame.controller
        fileMode: Platform.FileDialog.SaveFile
        currentFile: folder + "/orvan-settings.zip"
        onFileChosen: if (pageFrame.controller) pageFrame.controller.requestExportAllOptions(url)
    }
    OptionsBackupFileDialog {
        id: exportMinimapDialog
        objectName: "exportMinimapDialog"
        controller: pageFrame.controller
        fileMode: Platform.FileDialog.SaveFile
        currentFile: folder + "/orvan-minimap.zip"
        onFileChosen: if (pageFrame.controller) pageFrame.controller.requestExportMinimap(url)
    }
    OptionsBackupFileDialog {
        id: importDialog
        objectName: "importDialog"
        controller: pageFrame.controller
        fileMode: Platform.FileDialog.OpenFile
        onFileChosen: if (pageFrame.controller) pageFrame.controller.requestImportAllOptions(url)
    }
}
