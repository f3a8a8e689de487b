import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey slots and hunting tasks in short rows (locked slots have none); a
// click on a list opens the prey dialog on the matching page.
OrvanSidebarWidget {
    id: prey

    readonly property QtObject ctrl: widgetController
    readonly property bool bonusRerollPossible: ctrl ? ctrl.bonusRerollpossible : false
    readonly property bool lockPreyPossible: ctrl ? ctrl.lockPreyPossible : false

    caption: qsTrId("prey_caption")
    minContentHeight: 2 * 16 + 4
    maxContentHeight: sections.height + 4
    initialContentHeight: sections.height + 4

    function extensionIcon(info) {
        if (!info)
            return "qrc:/images/prey-auto-extend-disabled.png"
        if (info.automaticPreyExtendType === PreyRenderInfo.BONUS_REROLL)
            return bonusRerollPossible ? "qrc:/images/prey-auto-reroll-enabled.png"
                                       : "qrc:/images/prey-auto-reroll-enabled-failing.png"
        if (info.automaticPreyExtendType === PreyRenderInfo.LOCK_PREY)
            return lockPreyPossible ? "qrc:/images/prey-lock-prey-enabled.png"
                                    : "qrc:/images/prey-lock-prey-enabled-failing.png"
        return "qrc:/images/prey-auto-extend-disabled.png"
    }

    // Server names are plain text inside the tooltips' markup.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function preyTooltip(info) {
        if (!info || !info.isActive)
            return qsTrId("prey_widget_tooltip_inactive")
        return TextHelper.arg(qsTrId("prey_hover_prey_view_active"),
                              [escaped(info.monsterName), info.timeLeft, info.bonusGradeText, info.bonusTypeText])
               + "<br>" + info.automaticExtendTypeText + "<br>" + info.preyDescription
               + "<br><br>" + qsTrId("prey_widget_tooltip_click_widget")
    }
    function huntingTaskTooltip(helper) {
        if (helper.runningOrFinished)
            return helper.hoverTextRunningSlot + "<br/><br/>" + qsTrId("preyhuntingtask_widget_tooltip_click_widget")
        if (helper.slotState === PreyDialogController.Exhausted)
            return qsTrId("preyhuntingtask_widget_tooltip_exhausted")
        return qsTrId("preyhuntingtask_widget_tooltip_inactive")
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("preywidget_lenshelp_caption")
        content: qsTrId("preywidget_lenshelp")
    }

    Column {
        id: sections
        x: 2
        y: 2
        width: parent.width - 4
        spacing: 2

        Text {
            objectName: "preySectionCaption"
            text: "Prey Creatures"
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
            height: 14
        }
        Rectangle { width: parent.width; height: 1; color: "#404040" }
        Item {
            width: sections.width
            height: preyRows.height
            Column {
                id: preyRows
                objectName: "preyRows"
                width: sections.width
                spacing: 1
                Repeater {
                    model: prey.ctrl ? prey.ctrl.preyList : []
                    Item {
                        objectName: "preyRow_" + index
                        readonly property QtObject info: modelData
                        readonly property string tooltipText: prey.preyTooltip(info)
                        visible: info ? !info.isLocked : false
                        PointerHoverArea {
                            id: preyRowHover
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                        ToolTip.visible: preyRowHover.pointerOver
                        ToolTip.text: tooltipText
                        width: sections.width
                        height: visible ? 22 : 0
                        Row {
                            spacing: 3
                            Item {
                                width: 20
                                height: 20
                                PreyOutfitView { anchors.fill: parent; visible: info && info.isActive; source: info }
                                Image {
                                    anchors.centerIn: parent
                                    visible: !(info && info.isActive)
                                    source: "qrc:/images/prey-noprey-small.png"
                                }
                            }
                            Image {
                                width: 16
                                height: 16
                                source: info && info.bonusIconSmall !== "" ? "qrc:" + info.bonusIconSmall
                                                                            : "qrc:/images/prey-bonus-none-small.png"
                            }
                            Column {
                                width: sections.width - 20 - 16 - 16 - 12
                                Text {
                                    width: parent.width
                                    text: info && info.isActive ? info.monsterName : qsTrId("prey_inactive")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: OrvanStyle.widgetTextColor
                                    font.pixelSize: 10
                                }
                                PreyProgressBar {
                                    width: parent.width
                                    height: 4
                                    progress: info && info.isActive ? info.timeLeftProgress : 0
                                    fillColor: OrvanStyle.preyColor
                                }
                            }
                            Image { width: 16; height: 16; source: prey.extensionIcon(info) }
                        }
                    }
                }
            }
            MouseArea {
                objectName: "preyListClickArea"
                anchors.fill: parent
                onClicked: if (prey.ctrl) prey.ctrl.requestOpenPreyDialog()
            }
        }

        Text {
            objectName: "preySectionCaption"
            text: "Hunting Tasks"
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
            height: 14
        }
        Rectangle { width: parent.width; height: 1; color: "#404040" }
        Item {
            width: sections.width
            height: taskRows.height
            Column {
                id: taskRows
                objectName: "huntingTaskRows"
                width: sections.width
                spacing: 1
                Repeater {
                    model: prey.ctrl ? prey.ctrl.preyHuntingTaskList : []
                    Item {
                        objectName: "huntingTaskRow_" + index
                        HuntingTaskHelper { id: helper; controller: modelData; selectedRaceIndex: 0 }
                        readonly property string tooltipText: prey.huntingTaskTooltip(helper)
                        visible: helper.slotState !== PreyDialogController.Locked
                        PointerHoverArea {
                            id: taskRowHover
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                        ToolTip.visible: taskRowHover.pointerOver
                        ToolTip.text: tooltipText
                        width: sections.width
                        height: visible ? 22 : 0
                        Row {
                            spacing: 3
                            Item {
                                width: 20
                                height: 20
                                RaceAppearanceRenderer {
                                    anchors.fill: parent
                                    visible: helper.runningOrFinished
                                    raceID: helper.runningOrFinished && helper.selectedRaceInfo ? helper.selectedRaceInfo.id : 0
                                }
                                Image {
                                    anchors.centerIn: parent
                                    visible: !helper.runningOrFinished
                                    source: "qrc:/images/prey-noprey-small.png"
                                }
                            }
                            Image { width: 16; height: 16; source: "qrc:/images/preyhuntingtask-tokens.png" }
                            Column {
                                width: sections.width - 20 - 16 - 16 - 12
                                Text {
                                    width: parent.width
                                    text: helper.runningOrFinished ? helper.selectedRaceName
                                          : helper.slotState === PreyDialogController.Exhausted
                                            ? qsTrId("preyhuntingtask_exhausted_caption") : qsTrId("prey_inactive")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: OrvanStyle.widgetTextColor
                                    font.pixelSize: 10
                                }
                                PreyProgressBar {
                                    width: parent.width
                                    height: 4
                                    progress: helper.huntProgress
                                    fillColor: helper.slotState === PreyDialogController.Finished
                                               ? OrvanStyle.preyFinishedColor : OrvanStyle.preyColor
                                }
                            }
                            Image { width: 16; height: 16; opacity: 0; source: "qrc:/images/prey-auto-extend-disabled.png" }
                        }
                    }
                }
            }
            MouseArea {
                objectName: "huntingTaskListClickArea"
                anchors.fill: parent
                onClicked: if (prey.ctrl) prey.ctrl.requestOpenPreyHuntingTasksDialog()
            }
        }
    }
}
