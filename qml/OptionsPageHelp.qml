import QtQuick 2.15

// Help: the lens help, the help channel, the manual, the FAQ, the rule
// violation text, the compendium and the about dialog.
OptionsPageFrame {
    id: pageFrame

    property QtObject controller: null

    Column {
        spacing: 8
        width: parent.width

        Repeater {
            model: [
                { id: "lenshelp", text: "optionsmenu_client_help", call: "activateLensehelp" },
                { id: "helpChannel", text: "optionsmenu_tutor_help", call: "openHelpChannel" },
                { id: "manual", text: "optionsmenu_manual", call: "openManuelUrl" },
                { id: "faq", text: "optionsmenu_faq", call: "openFaqUrl" },
                { id: "ruleViolations", text: "optionsmenu_rule_violation", call: "showRuleViolationsText" },
                { id: "compendium", text: "news_dialog_caption", call: "showCompendium" },
                { id: "about", text: "optionsmenu_info", call: "showAboutDialog" }
            ]
            delegate: NoticeButton {
                objectName: "help_" + modelData.id
                width: 260
                label: qsTrId(modelData.text)
                onClicked: if (pageFrame.controller) pageFrame.controller[modelData.call]()
            }
        }
    }
}
