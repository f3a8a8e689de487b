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

        OptionsCheck { page: pageFrame.page; option: "showHotkey"; label: qsTrId("optionsmenu_actionbars_show_hotkey") }
        OptionsCheck { page: pageFrame.page; option: "showAmount"; label: qsTrId("optionsmenu_actionbars_show_amount") }
        OptionsCheck { page: pageFrame.page; option: "showSpellParameters"; label: qsTrId("optionsmenu_actionbars_show_spell_parameters") }
        OptionsCheck { page: pageFrame.page; option: "showCooldown"; label: qsTrId("optionsmenu_actionbars_show_cooldown") }
        OptionsCheck { page: pageFrame.page; option: "showCooldownNumber"; label: qsTrId("optionsmenu_actionbars_show_cooldown_number") }
        OptionsCheck { page: pageFrame.page; option: "allowTooltip"; label: qsTrId("optionsmenu_actionbars_allow_tooltip") }

        Text {
            text: qsTrId("optionsmenu_actionbars_clear_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        Repeater {
            model: [
                { place: "Bottom", text: "optionsmenu_actionbars_clear_bottom" },
                { place: "Left", text: "optionsmenu_actionbars_clear_left" },
                { place: "Right", text: "optionsmenu_actionbars_clear_right" }
            ]
            delegate: Row {
                id: placeRow
                readonly property string place: modelData.place
                readonly property string textId: modelData.text
                spacing: 8
                Repeater {
                    model: 3
                    delegate: NoticeButton {
                        objectName: "clear" + placeRow.place + "ActionBar" + (index + 1)
                        readonly property bool marked: pageFrame.page ? pageFrame.page["clear" + placeRow.place + "ActionBar" + (index + 1)] : false
                        label: qsTrId(placeRow.textId).arg(index + 1)
                        highlighted: marked
                        onClicked: if (pageFrame.page) pageFrame.page["onClear" + placeRow.place + "ActionBar" + (index + 1) + "Clicked"]()
                    }
                }
            }
        }
    }
}
