import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One button per hunting analyser and tracker; checked while it is open.
OrvanSidebarWidget {
    id: selector

    readonly property QtObject ctrl: widgetController
    readonly property bool premium: ctrl ? ctrl.isPremium : false

    // Each button reads its own kind's flag and calls its own kind's click.
    function opened(kind) {
        if (!ctrl)
            return false
        switch (kind) {
        case 13: return ctrl.bossTrackerVisible
        case 14: return ctrl.lootTrackerVisible
        case 15: return ctrl.progressAnalyserVisible
        case 16: return ctrl.lootAnalyserVisible
        case 17: return ctrl.wasteAnalyserVisible
        case 18: return ctrl.impactAnalyserVisible
        case 19: return ctrl.damageInputAnalyserVisible
        case 20: return ctrl.huntingSessionAnalyserVisible
        case 22: return ctrl.partyHuntAnalyserVisible
        }
        return false
    }
    function press(kind) {
        if (!ctrl)
            return
        switch (kind) {
        case 13: ctrl.bossTrackerButtonClicked(); break
        case 14: ctrl.lootTrackerButtonClicked(); break
        case 15: ctrl.progressAnalyserButtonClicked(); break
        case 16: ctrl.lootAnalyserButtonClicked(); break
        case 17: ctrl.wasteAnalyserButtonClicked(); break
        case 18: ctrl.impactAnalyserButtonClicked(); break
        case 19: ctrl.damageInputAnalyserButtonClicked(); break
        case 20: ctrl.huntingSessionAnalyserButtonClicked(); break
        case 22: ctrl.partyHuntAnalyserButtonClicked(); break
        }
    }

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
            model: selector.ctrl ? selector.ctrl.buttons : []
            Rectangle {
                readonly property bool premiumOnly: modelData.premiumOnly && !selector.premium
                objectName: "selectorButton" + modelData.kind
                readonly property bool checked: selector.opened(modelData.kind)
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
                PointerHoverArea {
                    id: buttonArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: selector.press(modelData.kind)
                }
                ToolTip.visible: premiumOnly && buttonArea.pointerOver
                ToolTip.text: qsTrId("cyclopedia_hunting_analyser_premium_only")
            }
        }
    }
}
