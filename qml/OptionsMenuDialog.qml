import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform
import "qrc:/qmlcomponents"

// The options dialog: the categories on the left, the chosen category's page
// on the right, and below them the advanced switch, the page's reset and the
// OK, Apply and Cancel buttons (the backups and the reset of everything are
// on the help page). Pages edit copies; Apply and OK store them. Return acts
// as OK, Escape as Cancel.
OrvanDialogFrame {
    id: dialog

    objectName: "optionsMenuDialog"
    property QtObject controller: null
    readonly property int category: controller ? controller.dialogCategory : 0
    readonly property bool advanced: controller ? controller.showAdvancedOptions : false

    // Category numbers, their text ids, the page file and the page object
    // the page binds ("" for pages that take the controller), in the menu's
    // order; a line parts the advanced menu's groups before each groupStart.
    readonly property var categories: [
        { number: 1, text: "optionsmenu_basic_options", file: "OptionsPageBasic.qml", page: "", advanced: false, basic: true },
        { number: 2, text: "optionsmenu_category_controls", file: "OptionsPageControls.qml", page: "controlsOptions", advanced: true, basic: false },
        { number: 3, text: "optionsmenu_default_hotkeys", basicText: "optionsmenu_default_hotkeys_basic_name", file: "OptionsPageHotkeys.qml", page: "hotkeyOptions", advanced: true, basic: true },
        { number: 4, text: "optionsmenu_action_buttons_hotkeys", file: "OptionsPageHotkeys.qml", page: "hotkeyOptions", advanced: true, basic: false },
        { number: 5, text: "optionsmenu_individual_hotkeys", file: "OptionsPageHotkeys.qml", page: "hotkeyOptions", advanced: true, basic: false },
        { number: 6, text: "optionsmenu_category_interface", file: "OptionsPageInterface.qml", page: "interfaceOptions", advanced: true, basic: false, groupStart: true },
        { number: 7, text: "optionsmenu_category_hud", file: "OptionsPageHud.qml", page: "hudOptions", advanced: true, basic: false },
        { number: 8, text: "optionsmenu_category_console", file: "OptionsPageConsole.qml", page: "consoleOptions", advanced: true, basic: false },
        { number: 9, text: "optionsmenu_category_game_window", file: "OptionsPageGameWindow.qml", page: "gameWindowOptions", advanced: true, basic: false },
        { number: 10, text: "optionsmenu_category_action_bars", file: "OptionsPageActionBars.qml", page: "actionBarsOptions", advanced: true, basic: false },
        { number: 17, text: "optionsmenu_button_bar", file: "OptionsPageButtonBar.qml", page: "buttonBarOptions", advanced: true, basic: true },
        { number: 11, text: "optionsmenu_category_graphics", file: "OptionsPageGraphics.qml", page: "graphicsOptions", advanced: true, basic: false, groupStart: true },
        { number: 12, text: "optionsmenu_category_effects", file: "OptionsPageEffects.qml", page: "effectsOptions", advanced: true, basic: false },
        { number: 18, text: "optionsmenu_category_sound", file: "OptionsPageSound.qml", page: "soundOptions", advanced: true, basic: false, groupStart: true },
        { number: 19, text: "optionsmenu_category_battle_sounds", file: "OptionsPageBattleSounds.qml", page: "battleSoundsOptions", advanced: true, basic: false },
        { number: 20, text: "optionsmenu_category_ui_sounds", file: "OptionsPageUISounds.qml", page: "uiSoundsOptions", advanced: true, basic: false },
        { number: 13, text: "optionsmenu_category_misc", file: "OptionsPageMisc.qml", page: "miscOptions", advanced: true, basic: false, groupStart: true },
        { number: 14, text: "optionsmenu_category_gameplay", file: "OptionsPageGameplay.qml", page: "gameplayOptions", advanced: true, basic: false },
        { number: 16, text: "optionsmenu_category_screenshots", file: "OptionsPageScreenshots.qml", page: "screenshotsOptions", advanced: true, basic: false },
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

    width: 685
    // Tall enough for the advanced menu and its group lines unscrolled.
    height: 664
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
            width: 176
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor

            ListView {
                id: categoryList
                objectName: "categoryList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: dialog.shownCategories
                delegate: Item {
                    id: categoryRow
                    objectName: "category" + modelData.number
                    readonly property bool partedAbove: dialog.advanced && modelData.groupStart === true
                    width: categoryList.width
                    height: entry.height + (partedAbove ? separator.height + 6 : 0)
                    Rectangle {
                        id: separator
                        objectName: "groupSeparator"
                        visible: categoryRow.partedAbove
                        x: 6
                        y: 3
                        width: parent.width - 12
                        height: 1
                        color: OrvanStyle.borderColor
                    }
                    Rectangle {
                        id: entry
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 24
                        color: modelData.number === dialog.category ? OrvanStyle.highlightColor : "transparent"
                    }
                    Text {
                        objectName: "categoryText"
                        anchors.fill: entry
                        anchors.leftMargin: 6
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId(!dialog.advanced && modelData.basicText ? modelData.basicText : modelData.text)
                        textFormat: Text.PlainText
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 13
                    }
                    MouseArea {
                        anchors.fill: entry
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
                // A page with a button of the dialog's own (the screenshots'
                // folder) takes the controller beside its page.
                if (entry.page !== "" && "controller" in item)
                    item.controller = dialog.controller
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

    // Help has nothing to reset; its row keeps its height, so that the
    // pages above never change their size.
    Item {
        id: resetRow
        width: parent.width
        height: resetPage.height
        NoticeButton {
            id: resetPage
            objectName: "resetPage"
            visible: dialog.category !== 15
            label: qsTrId("reset")
            onClicked: if (dialog.controller) dialog.controller.requestResetCurrentPageToDefault()
            ToolTipArea { objectName: "resetPageTooltip"; acceptedButtons: Qt.NoButton; text: qsTrId("optionsmenu_reset_tooltip") }
        }
    }

    dialogButtons: [
        NoticeButton { objectName: "okButton"; label: qsTrId("ok"); highlighted: true; onClicked: if (dialog.controller) dialog.controller.okButtonClicked() },
        NoticeButton { objectName: "applyButton"; label: qsTrId("apply"); onClicked: if (dialog.controller) dialog.controller.applyButtonClicked() },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: if (dialog.controller) dialog.controller.cancelButtonClicked() }
    ]
}
