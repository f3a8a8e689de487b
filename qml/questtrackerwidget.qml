import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The quests the player tracks: each mission's current description, a
// mission the server just changed highlighted; a right click offers to stop
// tracking it. Texts from the server are plain text.
OrvanSidebarWidget {
    id: quests

    readonly property QtObject ctrl: widgetController
    readonly property var rows: ctrl ? ctrl.questTrackerList : []

    caption: qsTrId("quest_tracker_caption")
    picSource: "/images/skin/classic/icon-questtracker-widget.png"
    lenshelpCaption: qsTrId("quest_tracker_widget_lenshelp_caption")
    lenshelpText: qsTrId("quest_tracker_widget_lenshelp")
    minContentHeight: OrvanStyle.widgetWithScrollBarMinContentHeight
    initialContentHeight: 60

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "questTrackerOptions"
            width: 12
            height: 12
            source: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            pressedSource: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("quest_tracker_options_tooltip")
            onClicked: if (quests.ctrl) quests.ctrl.requestConfigurationContextMenu()
        }
    ]

    Flickable {
        id: scroller
        objectName: "questTrackerScroll"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        contentHeight: rowColumn.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: rowColumn
            width: scroller.width

            Repeater {
                objectName: "questTrackerRows"
                // A new list keeps the scroll position.
                model: quests.rows
                delegate: Column {
                    width: rowColumn.width
                    Item {
                        visible: index > 0
                        width: parent.width
                        height: 10
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 1
                            color: OrvanStyle.borderColor
                        }
                    }
                    Text {
                        objectName: "questTrackerRow" + index
                        width: parent.width
                        text: modelData ? modelData.description : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        // TrackedQuestHighlight while updated, Dialog otherwise.
                        color: modelData && modelData.updated ? "#ffd966" : OrvanStyle.widgetTextColor
                        font.bold: modelData ? modelData.updated : false
                        font.pixelSize: 11
                        ToolTip.visible: rowArea.pointerOver && modelData !== null
                        // The server's quest names, drawn as written.
                        ToolTip.text: modelData ? TextHelper.escapedForMarkup(modelData.tooltip) : ""
                        PointerHoverArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.RightButton
                            onClicked: if (quests.ctrl && modelData)
                                           quests.ctrl.onShowContextMenuForQuestflag(modelData.questflagID)
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 30
                NoticeButton {
                    objectName: "trackNewQuestButton"
                    anchors.centerIn: parent
                    label: qsTrId("quest_tracker_track_new")
                    onClicked: if (quests.ctrl) quests.ctrl.requestOpenQuestLogDialog()
                }
            }
        }
    }
}
