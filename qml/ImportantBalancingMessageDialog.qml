import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The balancing notice: an introduction, one row per rebalanced creature
// with its changed drop chance and experience, a closing text, "Don't show
// again" and "close". The notice's texts are the operator's rich text; links
// open in the system's browser.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property var notice: controller && controller.dialogData ? controller.dialogData : ({})
    readonly property string compareDate: notice.compareDate !== undefined ? String(notice.compareDate) : ""
    readonly property var monsters: notice.monsters !== undefined ? notice.monsters : []
    readonly property int columnWidth: (width - 2 * margin) / 5

    // The cursor service exists only where the game window publishes it.
    function setLinkCursor(overLink) {
        if (typeof orvanMouseCursorController === "undefined" || !orvanMouseCursorController)
            return
        if (overLink)
            orvanMouseCursorController.setPointingHand(true)
        else
            orvanMouseCursorController.setDefaultCursor()
    }
    function closeNotice() {
        if (controller)
            controller.onOKClicked()
    }

    width: 640
    caption: "Important Balancing News"

    onAccepted: closeNotice()
    onRejected: closeNotice()

    Text {
        objectName: "prefixText"
        width: parent.width
        text: dialog.notice.prefixText !== undefined ? String(dialog.notice.prefixText) : ""
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        linkColor: OrvanStyle.linkColor
        font.pixelSize: 13
        onLinkActivated: Qt.openUrlExternally(link)
        onHoveredLinkChanged: dialog.setLinkCursor(hoveredLink !== "")
    }

    Column {
        objectName: "monsterTable"
        width: parent.width

        Row {
            Repeater {
                model: ["Monster",
                        "Change in Drop Chance Compared to " + dialog.compareDate,
                        "Drop Chance Compared to Pre-Rebalancing",
                        "Change in XP Compared to " + dialog.compareDate,
                        "Current XP (Pre-Rebalancing XP)"]
                delegate: Text {
                    width: dialog.columnWidth
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }

        Repeater {
            objectName: "monsterRows"
            model: dialog.monsters
            delegate: Row {
                objectName: "monsterRow"
                readonly property var entry: modelData
                // The creature's animated picture and name by its race.
                Item {
                    objectName: "monsterCell"
                    width: dialog.columnWidth
                    height: 64
                    AppearanceInstanceRenderer {
                        id: racePicture
                        objectName: "racePicture"
                        width: 64
                        height: 64
                        animated: true
                        center: true
                        shrinkToFit: true
                        Component.onCompleted: {
                            var look = entry.race !== undefined ? createAppearanceInstanceByRaceID(entry.race) : null
                            if (look)
                                appearanceInstances = [look]
                        }
                    }
                    Text {
                        objectName: "raceName"
                        anchors { left: racePicture.right; right: parent.right; verticalCenter: parent.verticalCenter }
                        text: entry.race !== undefined ? racePicture.getRaceName(entry.race) : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 12
                    }
                }
                Repeater {
                    model: ["dropChanceChange", "dropChanceChangeBefore", "xpChange", "xpChangeBefore"]
                    // Level with the creature's name beside its picture.
                    delegate: Text {
                        width: dialog.columnWidth
                        height: Math.max(64, implicitHeight)
                        verticalAlignment: Text.AlignVCenter
                        text: entry[modelData] !== undefined ? String(entry[modelData]) : ""
                        textFormat: Text.RichText
                        wrapMode: Text.Wrap
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    Text {
        objectName: "postfixText"
        width: parent.width
        text: dialog.notice.postfixText !== undefined ? String(dialog.notice.postfixText) : ""
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        linkColor: OrvanStyle.linkColor
        font.pixelSize: 13
        onLinkActivated: Qt.openUrlExternally(link)
        onHoveredLinkChanged: dialog.setLinkCursor(hoveredLink !== "")
    }

    NoticeCheckBox {
        objectName: "dontShowAgain"
        label: qsTrId("Don't show again")
        checked: dialog.controller ? !dialog.controller.showAgain : false
        onToggled: if (dialog.controller) dialog.controller.showAgain = !checked
    }

    dialogButtons: NoticeButton {
        objectName: "closeButton"
        label: qsTrId("close")
        highlighted: true
        onClicked: dialog.closeNotice()
    }
}
