import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform
import "qrc:/qmlcomponents"

// The options dialog: the categories on the left, the chosen category's page
// on the right, and below them the advanced switch, the backups and the
// OK, Apply and Cancel buttons. Pages edit copies; Apply and OK store them.
// Return acts as OK, Escape as Cancel.
OrvanDialogFrame {
    id: dialog

    objectName: "optionsMenuDialog"
    property QtObject controller: null
    readonly property int category: controller ? controller.dialogCategory : 0
    readonly property bool advanced: controller ? controller.showAdvancedOptions : false

    // Category numbers, their text ids, the page file and the page object
    // the page binds ("" for pages that take the controller).
    readonly property var categories: [
        { number: 1, text: "optionsmenu_basic_options", file: "OptionsPageBasic.qml", page: "", advanced: false, basic: true },
        { number: 2, text: "optionsmenu_category_controls", file: "OptionsPageControls.qml", page: "controlsOptions", advanced: true, basic: false },
        { number: 3, text: "optionsmenu_default_hotkeys", basicText: "optionsmenu_default_hotkeys_basic_name", file: "OptionsPageHotkeys.qml", page: "hotkeyOptions", advanced: true, basic: true },
        { number: 4, text: "optionsmenu_action_buttons_hotkeys", file: "OptionsPageHotkeys.qml", page: "hotkeyOptions", advanced: true, basic: false },
        { number: 5, text: "optionsmenu_individual_hotkeys", file: "OptionsPageHotkeys.qml", page: "hotkeyOptions", advanced: true, basic: false },
        { number: 6, text: "optionsmenu_category_interface", file: "OptionsPageInterface.qml", page: "interfaceOptions", advanced: true, basic: false },
        { number: 7, text: "optionsmenu_category_hud", file: "OptionsPageHud.qml", page: "hudOptions", advanced: true, basic: false },
        { number: 8, text: "optionsmenu_category_console", file: "OptionsPageConsole.qml", page: "consoleOptions", advanced: true, basic: false },
        { number: 9, text: "optionsmenu_category_game_window", file: "OptionsPageGameWindow.qml", page: "gameWindowOptions", advanced: true, basic: false },
        { number: 10, text: "optionsmenu_category_action_bars", file: "OptionsPageActionBars.qml", page: "actionBarsOptions", advanced: true, basic: false },
        { number: 17, text: "optionsmenu_button_bar", file: "OptionsPageButtonBar.qml", page: "buttonBarOptions", advanced: true, basic: true },
        { number: 11, text: "optionsmenu_category_graphics", file: "OptionsPageGraphics.qml", page: "graphicsOptions", advanced: true, basic: false },
        { number: 12, text: "optionsmenu_category_effects", file: "OptionsPageEffects.qml", page: "effectsOptions", advanced: true, basic: false },
        { number: 13, text: "optionsmenu_category_misc", file: "OptionsPageMisc.qml", page: "miscOptions", advanced: true, basic: false },
        { number: 14, text: "optionsmenu_category_gameplay", file: "OptionsPageGameplay.qml", page: "gameplayOptions", advanced: true, basic: false },
        { number: 16, text: "optionsmenu_category_screenshots", file: "OptionsPageScreenshots.qml", page: "screenshotsOptions", advanced: true, basic: false },
        { number: 18, text: "optionsmenu_category_sound", file: "OptionsPageSound.qml", page: "soundOptions", advanced: true, basic: false },
        { number: 19, text: "optionsmenu_category_battle_sounds", file: "OptionsPageBattleSounds.qml", page: "battleSoundsOptions", advanced: true, basic: false },
        { number: 20, text: "optionsmenu_category_ui_sounds", file: "OptionsPageUISounds.qml", page: "uiSoundsOptions", advanced: true, basic: false },
        { number: 15, text: "optionsmenu_help", file: "OptionsPageHelp.qml", page: "", advanced: true, basic: true }
    ]
    readonly property var shownCategories: categories.filter(function(entry) {
        return advanced ? entry.advanced : entry.basic
    })

    function categoryEntry(number) {
        for (var i = 0; i < categories.length; ++i)
            if (categories[i].number === number)
                return categories[i]
        return null
    }
    function choose(number) {
        if (controller)
            controller.selectCategory(number)
    }

    width: 900
    height: 620
    caption: qsTrId("options")
    captionPixelSize: 15
    topMargin: 10
    captionSpacing: 10
    spacing: 8
    radius: 0

    onAccepted: if (controller) controller.okButtonClicked()
    onRejected: if (controller) controller.cancelButtonClicked()

    // The categories and the page fill what the footer rows leave; 10
    // pixels stay between them and the footer.
    Item {
        width: parent.width
        height: dialog.availableContentHeight - advancedRow.height - resetRow.height - 2 * dialog.spacing

        Rectangle {
            id: categoryPane
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            width: 210
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor

            ListView {
                id: categoryList
                objectName: "categoryList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: dialog.shownCategories
                delegate: Rectangle {
                    objectName: "category" + modelData.number
                    width: categoryList.width
                    height: 24
                    color: modelData.number === dialog.category ? OrvanStyle.highlightColor : "transparent"
                    Text {
                        objectName: "categoryText"
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId(!dialog.advanced && modelData.basicText ? modelData.basicText : modelData.text)
                        textFormat: Text.PlainText
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 13
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.choose(modelData.number)
                    }
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            anchors.top: parent.top
            anchors.left: categoryPane.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            readonly property var entry: dialog.categoryEntry(dialog.category)
            source: entry ? entry.file : ""
            onLoaded: {
                if (!entry || !dialog.controller)
                    return
                if (entry.page === "")
                    item.controller = dialog.controller
                else
                    item.page = dialog.controller[entry.page]
            }
        }
    }

    Row {
        id: advancedRow
        spacing: 8
        NoticeCheckBox {
            objectName: "advancedOptions"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTrId("optionsmenu_show_advanced_options")
            checked: dialog.advanced
            onToggled: if (dialog.controller) dialog.controller.setShowAdvancedOptions(checked)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("optionsmenu_frame_rate").arg(dialog.controller ? dialog.controller.currentFrameRate : "")
            textFormat: Text.PlainText
            color: OrvanStyle.accentColor
            font.pixelSize: 12
        }
    }

    Row {
        id: resetRow
        spacing: 6
        NoticeButton {
            objectName: "resetPage"
            label: qsTrId("reset")
            onClicked: if (dialog.controller) dialog.controller.requestResetCurrentPageToDefault()
            ToolTipArea { objectName: "resetPageTooltip"; acceptedButtons: Qt.NoButton; text: qsTrId("optionsmenu_reset_tooltip") }
        }
        NoticeButton { objectName: "resetAll"; label: qsTrId("optionsmenu_reset_all"); onClicked: if (dialog.controller) dialog.controller.requestResetAllOptionsToDefault() }
        NoticeButton { objectName: "exportSettings"; label: qsTrId("optionsmenu_export_all_options"); onClicked: exportSettingsDialog.open() }
        NoticeButton { objectName: "importSettings"; label: qsTrId("optionsmenu_import_all_options"); onClicked: importDialog.open() }
        NoticeButton { objectName: "exportMinimap"; label: qsTrId("optionsmenu_export_minimap"); onClicked: exportMinimapDialog.open() }
        NoticeButton { objectName: "screenshotFolder"; label: qsTrId("optionsmenu_screenshot_folder"); onClicked: if (dialog.controller) dialog.controller.openScreenshotDirectory() }
    }

    dialogButtons: [
        NoticeButton { objectName: "okButton"; label: qsTrId("ok"); highlighted: true; onClicked: if (dialog.controller) dialog.controller.okButtonClicked() },
        NoticeButton { objectName: "applyButton"; label: qsTrId("apply"); onClicked: if (dialog.controller) dialog.controller.applyButtonClicked() },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: if (dialog.controller) dialog.controller.cancelButtonClicked() }
    ]

    OptionsBackupFileDialog {
        id: exportSettingsDialog
        objectName: "exportSettingsDialog"
        controller: dialog.controller
        fileMode: Platform.FileDialog.SaveFile
        currentFile: folder + "/orvan-settings.zip"
        onFileChosen: if (dialog.controller) dialog.controller.requestExportAllOptions(url)
    }
    OptionsBackupFileDialog {
        id: exportMinimapDialog
        objectName: "exportMinimapDialog"
        controller: dialog.controller
        fileMode: Platform.FileDialog.SaveFile
        currentFile: folder + "/orvan-minimap.zip"
        onFileChosen: if (dialog.controller) dialog.controller.requestExportMinimap(url)
    }
    OptionsBackupFileDialog {
        id: importDialog
        objectName: "importDialog"
        controller: dialog.controller
        fileMode: Platform.FileDialog.OpenFile
        onFileChosen: if (dialog.controller) dialog.controller.requestImportAllOptions(url)
    }
}
