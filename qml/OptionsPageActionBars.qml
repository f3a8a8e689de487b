import QtQuick 2.15

// The action bars: which show, what their buttons display, and marks that
// clear a bar's assignments when the options are applied.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width

        OptionsPageActionBarsShowHideSection { page: pageFrame.page }

        OptionsCheck { page: pageFrame.page; option: "showHotkey"; label: qsTrId("optionsmenu_actionbars_show_hotkey") }
        OptionsCheck { page: pageFrame.page; option: "showAmount"; label: qsTrId("optionsmenu_actionbars_show_amount") }
        OptionsCheck { page: pageFrame.page; option: "showSpellParameters"; label: qsTrId("optionsmenu_actionbars_show_spell_parameters") }
        OptionsCheck { page: pageFrame.page; option: "showCooldown"; label: qsTrId("optionsmenu_actionbars_show_cooldown") }
        OptionsCheck { page: pageFrame.page; option: "showCooldownNumber"; label: qsTrId("optionsmenu_actionbars_show_cooldown_number") }
        OptionsCheck { page: pageFrame.page; option: "allowTooltip"; label: qsTrId("optionsmenu_actionbars_allow_tooltip") }

        Text {
            text: qsTrId("optionsmenu_actionbars_clear_caption")
            textFormat: Text.PlainText
            color: "#f0f0f0"
            font.pixelSize: 13
        }
        Repeater {
            model: ["Bottom", "Left", "Right"]
            delegate: Row {
                property string place: modelData
                spacing: 8
                Repeater {
                    model: 3
                    delegate: NoticeButton {
                        objectName: "clear" + place + "ActionBar" + (index + 1)
                        readonly property bool marked: pageFrame.page ? pageFrame.page["clear" + place + "ActionBar" + (index + 1)] : false
                        label: qsTrId("optionsmenu_actionbars_clear_" + place.toLowerCase()).arg(index + 1)
                        highlighted: marked
                        onClicked: if (pageFrame.page) pageFrame.page["onClear" + place + "ActionBar" + (index + 1) + "Clicked"]()
                    }
                }
            }
        }
    }
}
