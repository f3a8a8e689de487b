import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The status bar beside the map (left; StatusBarRight mirrors it): upright
// hit-point and mana bars, the state icons in a column, the experience and
// the chosen skills one below the other.
Rectangle {
    id: bar

    property QtObject statusController: null
    property bool mirrored: false
    readonly property int barStyle: statusController ? statusController.dialogStyle : 0

    objectName: "statusBarSide"
    implicitWidth: 60
    color: OrvanStyle.widgetBackgroundColor
    border.color: OrvanStyle.sidebarFrameColor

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
        spacing: 2
        StatusBarSkill {
            visible: entry !== null
            width: parent.width
            entry: bar.statusController ? bar.statusController.xpSkill : null
            text: entry ? entry.additionalValueString : ""
            compact: true
        }
        Repeater {
            model: bar.statusController ? bar.statusController.skillList : []
            delegate: StatusBarSkill { width: parent.width; entry: modelData; compact: true }
        }
        StatusBarSkill {
            visible: entry !== null
            width: parent.width
            entry: bar.statusController ? bar.statusController.remainingSkill : null
            compact: true
        }
    }
}
