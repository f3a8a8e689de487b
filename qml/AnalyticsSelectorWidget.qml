import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One button per hunting analyser and tracker; checked while it is open.
OrvanSidebarWidget {
    id: selector

    readonly property QtObject ctrl: widgetController
    readonly property bool premium: ctrl ? ctrl.isPremium : false

    caption: qsTrId("cyclopedia_analytics_caption")
    picSource: "/images/skin/classic/icon-analyticsselector-widget.png"
    lenshelpCaption: qsTrId("cyclopedia_analytics_lenshelp_caption")
    lenshelpText: qsTrId("cyclopedia_analytics_lenshelp")
    minContentHeight: buttons.height + 4
    maxContentHeight: buttons.height + 4
    initialContentHeight: buttons.height + 4

    Column {
        id: buttons
        x: 2
        y: 2
        width: parent.width - 4
        spacing: 2

        Repeater {
            model: [
                { "text": "cyclopedia_open_hunting_session_analyser", "flag": "huntingSessionAnalyserVisible",
                  "click": "huntingSessionAnalyserButtonClicked" },
                { "text": "cyclopedia_open_loot_analyser", "flag": "lootAnalyserVisible",
                  "click": "lootAnalyserButtonClicked" },
                { "text": "cyclopedia_open_waste_analyser", "flag": "wasteAnalyserVisible",
                  "click": "wasteAnalyserButtonClicked" },
                { "text": "cyclopedia_open_impact_analyser", "flag": "impactAnalyserVisible",
                  "click": "impactAnalyserButtonClicked" },
                { "text": "cyclopedia_open_damageinput_analyser", "flag": "damageInputAnalyserVisible",
                  "click": "damageInputAnalyserButtonClicked" },
                { "text": "cyclopedia_open_progress_analyser", "flag": "progressAnalyserVisible",
                  "click": "progressAnalyserButtonClicked" },
                { "text": "cyclopedia_open_loot_tracker", "flag": "lootTrackerVisible",
                  "click": "lootTrackerButtonClicked" },
                { "text": "cyclopedia_open_party_hunt_analyser", "flag": "partyHuntAnalyserVisible",
                  "click": "partyHuntAnalyserButtonClicked" },
                { "text": "cyclopedia_open_boss_tracker", "flag": "bossTrackerVisible",
                  "click": "bossTrackerButtonClicked" }
            ]
            Rectangle {
                readonly property bool premiumOnly: index === 0 && !selector.premium
                readonly property bool checked: selector.ctrl ? selector.ctrl[modelData.flag] : false
                width: buttons.width
                height: 16
                radius: 2
                color: premiumOnly ? "blue" : (checked ? "#506070" : "grey")
                border.color: OrvanStyle.borderColor
                Image {
                    objectName: "premiumOnlyImage"
                    anchors.centerIn: parent
                    visible: parent.premiumOnly
                    source: visible ? "qrc:/images/cyclopedia-hunting-session-premium.png" : ""
                }
                Text {
                    anchors.centerIn: parent
                    text: parent.premiumOnly ? "" : qsTrId(modelData.text)
                    color: OrvanStyle.textColor
                    font.pixelSize: 9
                }
                MouseArea {
                    id: buttonArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (selector.ctrl) selector.ctrl[modelData.click]()
                }
                ToolTip.visible: premiumOnly && buttonArea.containsMouse
                ToolTip.text: qsTrId("cyclopedia_hunting_analyser_premium_only")
            }
        }
    }
}
