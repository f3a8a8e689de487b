import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The page of TInspectPlayerDialogController: the inspected player's
// equipment on a paper doll (left neck, left hand, finger; middle head,
// torso, legs, feet; right back, right hand, hip) beside the player; a click
// on a cell shows that entry's properties below; the player's outfit beside
// his name.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property int selectedIndex: 10
    property bool hoverEnabled: false
    readonly property var entries: controller ? controller.inspectObjectList : []
    readonly property QtObject selected: entries.length > selectedIndex ? entries[selectedIndex] : null

    function close() {
        if (controller)
            controller.okButtonClicked()
    }

    width: 450 + 2 * margin
    caption: qsTrId("inspect_player_caption")
    separatorAboveButtons: true
    onAccepted: close()
    onRejected: close()

    Connections {
        target: dialog.controller
        function onInspectObjectListChanged() {
            dialog.hoverEnabled = false
            dialog.selectedIndex = 10
            hoverTimer.restart()
        }
    }
    Timer {
        id: hoverTimer
        interval: 0
        onTriggered: dialog.hoverEnabled = true
    }

    component SlotCell: Rectangle {
        id: cell
        property int index: 0
        readonly property QtObject entry: dialog.entries.length > index ? dialog.entries[index] : null
        width: 34
        height: 34
        color: OrvanStyle.fieldBackgroundColor
        border.color: dialog.selectedIndex === index ? OrvanStyle.accentColor : OrvanStyle.borderColor
        Image {
            anchors.fill: parent
            anchors.margins: 1
            visible: cell.entry !== null && cell.entry.appearanceID === 0
            source: cell.entry ? cell.entry.backgroundImageUrl : ""
        }
        SingleObjecAppearanceInstanceRenderer {
            objectName: "slotPicture_" + cell.index
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: cell.entry !== null && cell.entry.appearanceID > 0 && !cell.entry.isOutfit
            typeid: cell.entry ? cell.entry.appearanceID : 0
            cumulativeCount: cell.entry ? cell.entry.objectCount : 0
            liquidType: cell.entry ? cell.entry.liquidType : 0
            hookDirection: cell.entry ? cell.entry.hookDirection : 0
            decoItemObjectID: cell.entry ? cell.entry.decoItemObjectID : 0
            animated: true
            smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
        }
        Image {
            objectName: "slotTier_" + cell.index
            visible: cell.entry !== null && cell.entry.objectUpgradeTier > 0
            anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
            width: 9
            height: 9
            source: cell.entry !== null && cell.entry.objectUpgradeTier > 0
                    ? "image://upgrade-tiers/" + (cell.entry.objectUpgradeTier - 1) : ""
        }
        Text {
            anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
            text: cell.entry ? cell.entry.textOnSprite : ""
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 10
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: dialog.hoverEnabled
            onClicked: dialog.selectedIndex = cell.index
        }
    }

    Row {
        objectName: "paperDoll"
        spacing: 4
        Column {
            spacing: 4
            topPadding: 12
            SlotCell { index: 1 }
            SlotCell { index: 5 }
            SlotCell { index: 8 }
        }
        Column {
            spacing: 4
            SlotCell { index: 0 }
            SlotCell { index: 3 }
            SlotCell { index: 6 }
            SlotCell { index: 7 }
        }
        Column {
            spacing: 4
            topPadding: 12
            SlotCell { index: 2 }
            SlotCell { index: 4 }
            SlotCell { index: 9 }
        }
        Column {
            leftPadding: 12
            spacing: 4
            // The player as he looks, from the entry his outfit record filled.
            AppearanceInstanceRenderer {
                id: playerOutfit
                objectName: "playerOutfit"
                readonly property QtObject player: dialog.entries.length > 10 ? dialog.entries[10] : null
                visible: player !== null && player.isOutfit
                width: 64
                height: 64
                center: true
                shrinkToFit: true
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: playerOutfit.visible ? playerOutfit.player.appearanceID : 0
                        headColor: playerOutfit.visible ? playerOutfit.player.headColor : "transparent"
                        torsoColor: playerOutfit.visible ? playerOutfit.player.torsoColor : "transparent"
                        legsColor: playerOutfit.visible ? playerOutfit.player.legsColor : "transparent"
                        detailColor: playerOutfit.visible ? playerOutfit.player.detailColor : "transparent"
                        firstAddOn: playerOutfit.visible && playerOutfit.player.firstAddOn
                        secondAddOn: playerOutfit.visible && playerOutfit.player.secondAddOn
                    }
                ]
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.selectedIndex = 10
                }
            }
            Text {
                objectName: "playerName"
                text: dialog.entries.length > 10 ? dialog.entries[10].objectName : ""
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 13
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.selectedIndex = 10
                }
            }
            Row {
                spacing: 4
                // Switches the details below between the player's and the
                // equipment's (from the head on).
                NoticeButton {
                    objectName: "detailsToggle"
                    readonly property bool showsPlayer: dialog.selectedIndex === 10
                    readonly property string tooltip: showsPlayer ? qsTrId("inspect_equipment_details_tooltip")
                                                                  : qsTrId("inspect_player_details_toolitp")
                    label: "\u21c4"
                    HoverHandler { id: detailsHover }
                    ToolTip.visible: detailsHover.hovered
                    ToolTip.text: tooltip
                    onClicked: dialog.selectedIndex = showsPlayer ? 0 : 10
                }
                // The wheel's picture; its tooltip says whose wheel it opens.
                Rectangle {
                    objectName: "skillWheelButton"
                    readonly property string tooltip: qsTrId("inspect_character_skillwheel_tooltip")
                    width: 30
                    height: 26
                    color: skillWheelArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
                    border.color: OrvanStyle.borderColor
                    Image {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: "qrc:/images/icon-skillwheel-large.png"
                    }
                    PointerHoverArea {
                        id: skillWheelArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (dialog.controller) dialog.controller.openSkillWheelDialog()
                    }
                    ToolTip.visible: skillWheelArea.pointerOver
                    ToolTip.text: tooltip
                }
            }
        }
    }

    Text {
        objectName: "inspectingLine"
        width: parent.width
        text: dialog.selected && dialog.selected.objectName !== "" ? qsTrId("inspect_inspecting").arg(dialog.selected.objectName) : ""
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }
    Row {
        spacing: 4
        Repeater {
            model: dialog.selected ? dialog.selected.imbumentIcons : []
            delegate: Image { source: modelData }
        }
    }
    Rectangle {
        width: parent.width
        height: 150
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        clip: true
        Flickable {
            anchors.fill: parent
            anchors.margins: 4
            contentWidth: width
            contentHeight: information.paintedHeight
            clip: true
            Text {
                id: information
                objectName: "objectInformation"
                width: parent.width
                text: dialog.selected ? dialog.selected.objectInformation : ""
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "copyButton"
            label: qsTrId("inspect_copy")
            HoverHandler { id: copyHover }
            ToolTip.visible: copyHover.hovered
            ToolTip.text: qsTrId("inspect_copy_information")
            onClicked: if (dialog.controller && dialog.selected)
                           dialog.controller.copyToClipboarClicked(dialog.selected.clipboardReadyText)
        },
        NoticeButton {
            objectName: "characterInfoButton"
            visible: dialog.controller ? dialog.controller.showCharacterInfoButton : false
            label: qsTrId("inspect_open_charinfo")
            readonly property string tooltip: qsTrId("inspect_open_charinfo_tooltip")
            HoverHandler { id: characterInfoHover }
            ToolTip.visible: characterInfoHover.hovered
            ToolTip.text: tooltip
            onClicked: dialog.controller.openCharacterInfoClicked()
        },
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: dialog.close()
        }
    ]
}
