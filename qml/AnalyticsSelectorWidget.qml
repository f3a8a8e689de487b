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
            model: selector.ctrl ? selector.ctrl.buttons : []
            Rectangle {
                readonly property bool premiumOnly: modelData.premiumOnly && !selector.premium
                readonly property bool checked: selector.ctrl ? selector.ctrl.openKinds.indexOf(modelData.kind) >= 0 : false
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
                    onClicked: if (selector.ctrl) selector.ctrl.buttonClicked(modelData.kind)
                }
                ToolTip.visible: premiumOnly && buttonArea.containsMouse
                ToolTip.text: qsTrId("cyclopedia_hunting_analyser_premium_only")
            }
        }
    }
}
