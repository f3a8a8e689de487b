import QtQuick 2.15

// Help: in a game the lens help, the help channel and the compendium; always
// the rule violation text, the manual, the FAQ and the about dialog.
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
    }
}
