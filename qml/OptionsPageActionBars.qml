import QtQuick 2.15
import "qrc:/qmlcomponents"

// The action bars: which show, what their buttons display, and marks that
// clear a bar's assignments when the options are applied.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width

        OptionsPageActionBarsShowHideSection { page: pageFrame.page }

        // What the buttons display, each with its explanation.
        Repeater {
            model: [
                { option: "showHotkey", text: "optionsmenu_show_hotkey", help: "optionsmenu_show_hotkey_help" },
                { option: "showAmount", text: "optionsmenu_show_amount", help: "optionsmenu_show_amount_help" },
                { option: "showSpellParameters", text: "optionsmenu_show_spell_parameters", help: "optionsmenu_show_spell_parameters_help" },
                { option: "showCooldown", text: "optionsmenu_show_coldown", help: "optionsmenu_show_coldown_help" },
                { option: "showCooldownNumber", text: "optionsmenu_show_cooldown_number", help: "optionsmenu_show_cooldown_number_help" },
                { option: "allowTooltip", text: "optionsmenu_allow_tooltip", help: "optionsmenu_allow_tooltip_help" }
            ]
            delegate: Column {
                width: parent.width
                spacing: 1
                OptionsCheck { page: pageFrame.page; option: modelData.option; label: qsTrId(modelData.text) }
                OptionsNote {
                    objectName: "help_" + modelData.option
                    leftPadding: 20
                    text: qsTrId(modelData.help)
                }
            }
        }

        OptionsNote {
            objectName: "clearActionBarHelp"
            text: qsTrId("optionsmenu_clear_actionbar_help")
        }
        // Each bar's mark and the slot that toggles it, named in full.
        Repeater {
            model: [
                { place: "Bottom", word: "bottom",
                  marks: ["clearBottomActionBar1", "clearBottomActionBar2", "clearBottomActionBar3"],
                  toggles: ["onClearBottomActionBar1Clicked", "onClearBottomActionBar2Clicked", "onClearBottomActionBar3Clicked"] },
                { place: "Left", word: "left",
                  marks: ["clearLeftActionBar1", "clearLeftActionBar2", "clearLeftActionBar3"],
                  toggles: ["onClearLeftActionBar1Clicked", "onClearLeftActionBar2Clicked", "onClearLeftActionBar3Clicked"] },
                { place: "Right", word: "right",
                  marks: ["clearRightActionBar1", "clearRightActionBar2", "clearRightActionBar3"],
                  toggles: ["onClearRightActionBar1Clicked", "onClearRightActionBar2Clicked", "onClearRightActionBar3Clicked"] }
            ]
            delegate: Row {
                id: placeRow
                readonly property string place: modelData.place
                readonly property var marks: modelData.marks
                readonly property var toggles: modelData.toggles
                spacing: 8
                Text {
                    objectName: "clearActionBarLabel" + placeRow.place
                    width: 160
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("optionsmenu_clear_action_bar").arg(qsTrId(modelData.word))
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 13
                }
                Repeater {
                    model: 3
                    delegate: NoticeButton {
                        objectName: placeRow.marks[index]
                        readonly property bool marked: pageFrame.page ? pageFrame.page[placeRow.marks[index]] : false
                        label: qsTrId("optionsmenu_bar").arg(index + 1)
                        highlighted: marked
                        onClicked: if (pageFrame.page) pageFrame.page[placeRow.toggles[index]]()
                    }
                }
            }
        }
    }
}
