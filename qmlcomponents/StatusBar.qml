import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The status bar at the top or bottom of the map (TStatusBarController):
// hit points and mana, the state icons, the experience with the level and
// the store button, the chosen skills in two columns and an odd one on its
// own row. A right click opens the bar's menu.
Rectangle {
    id: bar

    property QtObject statusController: null
    readonly property int barStyle: statusController ? statusController.dialogStyle : 0
    readonly property bool statesInside: barStyle === 1 || barStyle === 2

    objectName: "statusBar"
    implicitHeight: content.implicitHeight + 6
    color: OrvanStyle.widgetBackgroundColor

    StatusBarFrame {
        objectName: "statusBarFrame"
        topBar: bar.statusController !== null && bar.statusController.dialogAnchor === 1
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (bar.statusController) bar.statusController.requestContextMenu()
    }
    ToolTipArea {
        acceptedButtons: Qt.NoButton
        text: qsTrId("right_click_for_more_options_tooltip")
    }

    Column {
        id: content
        x: 4
        y: 3
        width: parent.width - 8
        spacing: 2

        Loader {
            objectName: "statusHealthMana"
            width: content.width
            source: bar.barStyle === 3 ? "qrc:/qmlcomponents/StatusBarHealthManaParallel.qml"
                                        : "qrc:/qmlcomponents/StatusBarHealthMana.qml"
            onLoaded: {
                item.statusController = Qt.binding(function() { return bar.statusController })
                item.large = Qt.binding(function() { return bar.barStyle === 2 })
                item.statesInside = Qt.binding(function() { return bar.statesInside })
            }
        }
        StatesBar {
            objectName: "statusStatesRow"
            visible: !bar.statesInside
            width: content.width
            height: visible ? 13 : 0
            playerStatesList: bar.statusController ? bar.statusController.playerStates : []
        }
        Row {
            objectName: "statusExperienceRow"
            visible: bar.statusController !== null && bar.statusController.xpSkill !== null
            width: content.width
            height: visible ? 12 : 0
            spacing: 4
            StatusBarSkill {
                width: parent.width - storeButton.width - 4
                entry: bar.statusController ? bar.statusController.xpSkill : null
                text: entry ? entry.additionalValueString : ""
                compact: bar.barStyle === 1
            }
            Image {
                id: storeButton
                objectName: "statusStoreButton"
                source: storeArea.pressed ? "/images/button-store-storexp-down.png" : "/images/button-store-storexp-up.png"
                height: 12
                fillMode: Image.PreserveAspectFit
                MouseArea {
                    id: storeArea
                    anchors.fill: parent
                    onClicked: if (bar.statusController) bar.statusController.onClickedOpenStoreXPBoost()
                }
                ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("store_xp_boost_tooltip") }
            }
        }
        Grid {
            objectName: "statusSkillGrid"
            columns: 2
            columnSpacing: 6
            rowSpacing: 2
            width: content.width
            Repeater {
                model: bar.statusController ? bar.statusController.skillList : []
                delegate: StatusBarSkill {
                    width: (content.width - 6) / 2
                    entry: modelData
                    compact: bar.barStyle === 1
                }
            }
        }
        StatusBarSkill {
            objectName: "statusRemainingSkill"
            visible: entry !== null
            width: content.width
            height: visible ? 12 : 0
            entry: bar.statusController ? bar.statusController.remainingSkill : null
            compact: bar.barStyle === 1
        }
    }
}
