import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// How close the player is to the next skull for unjustified kills.
OrvanSidebarWidget {
    id: unjustified

    readonly property QtObject ctrl: widgetController
    readonly property string nextSkull: ctrl ? ctrl.nextSkullSource : "image://creaturestateflags-playerkiller/3"

    caption: qsTrId("unjustified_caption")
    picSource: "/images/skin/classic/icon-unjustified-points-widget.png"
    lenshelpCaption: qsTrId("unjustified_lenshelp_caption")
    lenshelpText: qsTrId("unjustified_lenshelp")
    minContentHeight: 55
    maxContentHeight: 55
    initialContentHeight: 55

    function killsTooltip(id, kills) {
        return (kills === 1 ? qsTrId(id) : qsTrId(id + "_plural")).arg(kills)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        // One line in a narrow sidebar: the days stay whole, the count's
        // caption gives way first.
        Row {
            spacing: 6
            height: 12
            width: parent.width
            Text {
                objectName: "openPvpSituations"
                width: Math.min(implicitWidth, parent.width - currentSkull.width - skullTimeLeft.implicitWidth
                                                - 2 * parent.spacing)
                elide: Text.ElideRight
                text: qsTrId("open_pvp_situations").arg(unjustified.ctrl ? unjustified.ctrl.openPvpSituationCount : 0)
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 9
                ToolTip.visible: situationsArea.pointerOver
                ToolTip.text: qsTrId("open_pvp_situations_tooltip")
                PointerHoverArea { id: situationsArea; anchors.fill: parent; hoverEnabled: true }
            }
            Image {
                id: currentSkull
                objectName: "currentSkull"
                width: 11
                height: 11
                source: unjustified.ctrl ? unjustified.ctrl.currentSkullSource : ""
                ToolTip.visible: skullArea.pointerOver
                ToolTip.text: source == "" ? qsTrId("no_skull_tooltip") : qsTrId("current_skull_tooltip")
                PointerHoverArea { id: skullArea; anchors.fill: parent; hoverEnabled: true }
            }
            Text {
                id: skullTimeLeft
                readonly property int days: unjustified.ctrl ? unjustified.ctrl.skullDuration : 0
                text: (days > 1 ? qsTrId("skull_time_left_plural") : qsTrId("skull_time_left")).arg(days)
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 9
                ToolTip.visible: timeArea.pointerOver
                ToolTip.text: qsTrId("skull_time_left_tooltip")
                PointerHoverArea { id: timeArea; anchors.fill: parent; hoverEnabled: true }
            }
        }

        Repeater {
            model: [
                { "id": "unjustified_point_24h_tooltip", "period": 0 },
                { "id": "unjustified_point_7days_tooltip", "period": 1 },
                { "id": "unjustified_point_30days_tooltip", "period": 2 }
            ]
            Item {
                readonly property real progress: !unjustified.ctrl ? 0
                    : [unjustified.ctrl.progressDay, unjustified.ctrl.progressWeek, unjustified.ctrl.progressMonth][modelData.period]
                readonly property int kills: !unjustified.ctrl ? 3
                    : [unjustified.ctrl.fullKillsToNextSkullDay, unjustified.ctrl.fullKillsToNextSkullWeek,
                       unjustified.ctrl.fullKillsToNextSkullMonth][modelData.period]
                width: parent.width
                height: 11
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: skullImage.left
                    anchors.rightMargin: 3
                    anchors.verticalCenter: parent.verticalCenter
                    height: 6
                    color: "#000000"
                    border.color: "#404850"
                    Rectangle {
                        height: parent.height
                        width: parent.width * Math.max(0, Math.min(1, progress))
                        color: "#c03030"
                    }
                }
                Image {
                    id: skullImage
                    anchors.right: parent.right
                    width: 11
                    height: 11
                    source: unjustified.nextSkull
                }
                PointerHoverArea { id: rowArea; anchors.fill: parent; hoverEnabled: true }
                ToolTip.visible: rowArea.pointerOver
                ToolTip.text: unjustified.killsTooltip(modelData.id, kills)
            }
        }
    }
}
