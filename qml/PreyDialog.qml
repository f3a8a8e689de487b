import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey dialog (TPreyDialogController): the prey and hunting-task tabs
// over the active tab's page, the balances, the store button and Close. Tab
// and Shift+Tab cycle the tabs; Escape and Close ask the controller to close.
OrvanDialogFrame {
    id: dialog
    objectName: "preyDialog"

    property QtObject controller: null
    readonly property int activeTab: controller ? controller.activeTab : PreyDialogController.NoTabInitialState

    function pageController(tab) {
        if (!controller)
            return null
        if (tab === PreyDialogController.PreyCreatures)
            return controller.preyPageController
        if (tab === PreyDialogController.HuntingTasks)
            return controller.huntingTasksPageController
        return null
    }

    function pageUrl(tab) {
        if (tab === PreyDialogController.PreyCreatures)
            return "qrc:/qml/PreyPreyPage.qml"
        if (tab === PreyDialogController.HuntingTasks)
            return "qrc:/qml/PreyHuntingTasksPage.qml"
        return ""
    }

    function cycleTab() {
        if (!controller)
            return
        controller.requestTabSwitch(activeTab === PreyDialogController.PreyCreatures
                                    ? PreyDialogController.HuntingTasks : PreyDialogController.PreyCreatures)
    }

    width: 698
    caption: qsTrId("prey_caption")
    returnAccepts: false
    onRejected: if (controller) controller.requestClose()

    Keys.onTabPressed: { cycleTab(); event.accepted = true }
    Keys.onBacktabPressed: { cycleTab(); event.accepted = true }

    onActiveTabChanged: {
        // The old page drops its bindings before the next one loads.
        if (pageLoader.item)
            pageLoader.item.controller = null
        pageLoader.source = pageUrl(activeTab)
    }
    Component.onCompleted: pageLoader.source = pageUrl(activeTab)

    Row {
        id: tabBar
        objectName: "tabBar"
        spacing: 4
        Repeater {
            model: [{ tab: PreyDialogController.PreyCreatures, label: QT_TRID_NOOP("prey_preyview_function"),
                      icon: "qrc:/images/icon-prey-preycreature.png" },
                    { tab: PreyDialogController.HuntingTasks, label: QT_TRID_NOOP("prey_huntingtask_function"),
                      icon: "qrc:/images/icon-prey-preythuntingtask.png" }]
            delegate: Rectangle {
                objectName: "tab_" + modelData.tab
                readonly property bool checked: dialog.activeTab === modelData.tab
                width: tabLabel.implicitWidth + tabIcon.width + 28
                height: 24
                color: checked ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    Image { id: tabIcon; source: modelData.icon; width: 16; height: 16; fillMode: Image.PreserveAspectFit }
                    Text {
                        id: tabLabel
                        text: qsTrId(modelData.label)
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(modelData.tab)
                }
            }
        }
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        width: parent.width
        // A long hover text makes the page taller; the dialog grows with it.
        height: Math.max(440, item ? item.implicitHeight : 0)
        onLoaded: item.controller = Qt.binding(function() { return dialog.pageController(dialog.activeTab) })
    }

    Rectangle { width: parent.width; height: 1; color: OrvanStyle.borderColor }

    Item {
        width: parent.width
        height: 26
        Row {
            objectName: "balanceRow"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            OrvanCurrentBalanceView { balanceType: "GoldCoin"; width: 110; height: 20 }
            OrvanCurrentBalanceView { balanceType: "PreyWildcards"; width: 70; height: 20 }
            Rectangle {
                objectName: "getMorePreyWildcardsButton"
                width: 26
                height: 20
                color: storeArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Image { anchors.centerIn: parent; source: "qrc:/images/icon-store-16x10.png" }
                // The click area inside the tooltip: the window gives the hover to
                // the topmost item and its parents only, so both see it.
                Tooltip {
                    objectName: "getMorePreyWildcardsTooltip"
                    anchors.fill: parent
                    text: qsTrId("prey_get_more_prey_wildcards_tooltip")
                    MouseArea {
                        id: storeArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (dialog.controller) dialog.controller.getMorePreyWildcardsClicked()
                    }
                }
            }
            OrvanCurrentBalanceView {
                balanceType: "PreyHuntingTaskTokens"
                width: 70
                height: 20
                visible: dialog.activeTab === PreyDialogController.HuntingTasks
            }
        }
        NoticeButton {
            objectName: "closeButton"
            anchors.right: parent.right
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
