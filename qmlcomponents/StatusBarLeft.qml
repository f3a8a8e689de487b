import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The status bar beside the map (left; StatusBarRight mirrors it): upright
// hit-point and mana bars, the state icons in a column, the experience with
// the store button and the chosen skills one below the other, each text
// above its progress bar.
Rectangle {
    id: bar

    property QtObject statusController: null
    property bool mirrored: false
    readonly property int barStyle: statusController ? statusController.dialogStyle : 0

    objectName: "statusBarSide"
    implicitWidth: 60
    color: OrvanStyle.widgetBackgroundColor

    StatusBarFrame {
        objectName: "statusBarFrame"
        topBar: false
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
    Loader {
        id: healthMana
        objectName: "statusHealthMana"
        x: bar.mirrored ? bar.width - width - 3 : 3
        y: 3
        height: parent.height / 2
        source: bar.barStyle === 3 ? "qrc:/qmlcomponents/StatusBarHealthManaParallelSides.qml"
                                    : "qrc:/qmlcomponents/StatusBarHealthManaSides.qml"
        onLoaded: {
            item.statusController = Qt.binding(function() { return bar.statusController })
            item.large = Qt.binding(function() { return bar.barStyle === 2 })
            item.height = Qt.binding(function() { return healthMana.height })
        }
    }
    StatesBar {
        objectName: "statusStatesRow"
        fillColumns: true
        x: bar.mirrored ? 3 : bar.width - width - 3
        y: 3
        width: 13
        height: parent.height / 2
        playerStatesList: bar.statusController ? bar.statusController.playerStates : []
    }
    Column {
        x: 3
        y: parent.height / 2 + 6
        width: parent.width - 6
        // A short map leaves less room than all the rows take: they are cut
        // at the bar's end rather than drawn over what lies below it.
        height: Math.max(0, parent.height - y - 3)
        clip: true
        spacing: 2
        Item {
            objectName: "statusExperienceRow"
            visible: bar.statusController !== null && bar.statusController.xpSkill !== null
            width: parent.width
            height: visible ? Math.max(experience.height, storeButton.height) : 0
            StatusBarSkill {
                id: experience
                width: parent.width - storeButton.width - 2
                height: implicitHeight
                entry: bar.statusController ? bar.statusController.xpSkill : null
                text: entry ? entry.additionalValueString : ""
                compact: bar.barStyle === 1
                stacked: true
            }
            Image {
                id: storeButton
                objectName: "statusStoreButton"
                x: parent.width - width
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
        Repeater {
            model: bar.statusController ? bar.statusController.skillList : []
            delegate: StatusBarSkill { width: parent.width; entry: modelData; compact: bar.barStyle === 1; stacked: true }
        }
        StatusBarSkill {
            visible: entry !== null
            width: parent.width
            objectName: "statusRemainingSkill"
            entry: bar.statusController ? bar.statusController.remainingSkill : null
            compact: bar.barStyle === 1
            stacked: true
        }
    }
}
