import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The information panel of a tile: its points, small perk, medium perk with
// its augmentation lines and, for the own wheel, the point buttons.
Column {
    id: panel
    objectName: "tileInformation"

    property QtObject information: null
    // Texts with a long and a short form (separated by U+009C): wrapped
    // styled text does not choose between them, so the long one is shown.
    function longForm(text) { return text.split("\u009c")[0] }
    property QtObject pageController: null
    property var tile: null
    property bool hoverMode: false
    property bool isPremium: true

    width: 180
    spacing: 3

    function modifiersOf(mouse) { return mouse ? mouse.modifiers : 0 }
    // Why a point button is disabled, or what it does.
    readonly property string decreaseTooltip: {
        if (decreaseEnabled)
            return qsTrId("skill_wheel_dialog_button_increase_decrease_tooltip")
        if (ownWheel && !isPremium && !pageController.canBeDecreased)
            return qsTrId("skill_wheel_dialog_no_change_because_no_premium")
        if (information !== null && !information.canBeDecreased)
            return qsTrId(information.currentSkillPoints > 0 ? "skill_wheel_dialog_no_reduction_because_dependent"
                                                             : "skill_wheel_dialog_no_reduction_because_zero")
        return qsTrId("skill_wheel_dialog_why_no_reduction")
    }
    readonly property string increaseTooltip: {
        if (increaseEnabled)
            return qsTrId("skill_wheel_dialog_button_increase_decrease_tooltip")
        if (ownWheel && !isPremium && !pageController.canBeIncreased)
            return qsTrId("skill_wheel_dialog_no_change_because_no_premium")
        if (information !== null && !information.canBeIncreased)
            return qsTrId(information.currentSkillPoints >= information.maximumSkillPoints
                          ? "skill_wheel_dialog_no_increase_because_max" : "skill_wheel_dialog_why_no_increase")
        if (pageController !== null && pageController.spentSkillPoints >= pageController.totalSkillPoints)
            return qsTrId("skill_wheel_dialog_no_increase_because_no_skill_points")
        return qsTrId("skill_wheel_dialog_why_no_increase")
    }
    readonly property bool ownWheel: pageController !== null && pageController.isLocalPlayer
    readonly property bool decreaseEnabled: pageController !== null && information !== null && pageController.canBeDecreased
                                            && information.canBeDecreased
    readonly property bool increaseEnabled: pageController !== null && information !== null && pageController.canBeIncreased
                                            && information.canBeIncreased
                                            && pageController.spentSkillPoints < pageController.totalSkillPoints

    ProgressBar {
        width: parent.width
        from: 0
        to: panel.information ? Math.max(1, panel.information.maximumSkillPoints) : 1
        value: panel.information ? panel.information.currentSkillPoints : 0
    }
    Text {
        objectName: "tilePoints"
        text: panel.information ? qsTrId("count_slash_total").arg(panel.information.currentSkillPoints)
                                  .arg(panel.information.maximumSkillPoints) : ""
        color: OrvanStyle.textColor
        font.pixelSize: 11
    }
    Text {
        text: qsTrId("skill_wheel_dialog_small_perk")
        color: OrvanStyle.accentColor
        font.pixelSize: 11
        ToolTip.visible: smallHover.pointerOver && !panel.hoverMode
        ToolTip.text: panel.information ? panel.information.smallPerkHover : ""
        PointerHoverArea { id: smallHover; anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        width: parent.width
        // Two lines kept free; a longer sum pushes what follows down rather
        // than running under it.
        height: Math.max(28, implicitHeight)
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: panel.information ? panel.longForm(panel.information.smallPerkSumInfo) : ""
        enabled: panel.information !== null && panel.information.currentSkillPoints > 0
        color: enabled ? OrvanStyle.textColor : OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }
    Text {
        text: qsTrId("skill_wheel_dialog_medium_perk")
        color: OrvanStyle.accentColor
        font.pixelSize: 11
        ToolTip.visible: mediumHover.pointerOver && !panel.hoverMode
        ToolTip.text: panel.information ? panel.information.mediumPerkHover : ""
        PointerHoverArea { id: mediumHover; anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: panel.information ? panel.longForm(panel.information.mediumPerkInfo) : ""
        color: panel.information && panel.information.mediumPerkUnlocked ? OrvanStyle.textColor
                                                                          : OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        visible: panel.information !== null && panel.information.aug1Info === "" && panel.information.aug2Info === ""
        text: panel.information ? panel.longForm(panel.information.mediumPerkAdditional) : ""
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }
    Repeater {
        model: 2
        delegate: Row {
            readonly property string info: panel.information ? (index === 0 ? panel.information.aug1Info
                                                                            : panel.information.aug2Info) : ""
            readonly property bool active: panel.information !== null && panel.information.mediumPerkCount > index
            // The line with its active or inactive prefix.
            readonly property string hoverInfo: panel.information ? (index === 0 ? panel.information.aug1InfoHover
                                                                                 : panel.information.aug2InfoHover) : ""
            objectName: "augmentationLine_" + index
            visible: info !== ""
            ToolTip.visible: augmentationHover.pointerOver && !panel.hoverMode
            ToolTip.text: panel.longForm(hoverInfo)

            spacing: 2
            Image {
                source: "/images/skillwheel/icon-augmentation" + (index + 1) + (parent.active ? "-active.png"
                                                                                             : "-inactive.png")
            }
            Text {
                width: panel.width - 20
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: ": " + panel.longForm(parent.info)
                color: parent.active ? OrvanStyle.textColor : OrvanStyle.widgetTextColor
                font.pixelSize: 11
                PointerHoverArea {
                    id: augmentationHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
        }
    }
    // The four point buttons, two low rows, so that each caption fits the
    // narrow panel and both rows its frame.
    readonly property real pointButtonWidth: (width - 2) / 2
    Grid {
        objectName: "pointButtons"
        visible: panel.ownWheel && !panel.hoverMode
        columns: 2
        spacing: 2
        SkillWheelReasonButton {
            objectName: "clearTileButton"
            width: panel.pointButtonWidth
            height: 24
            tooltip: panel.decreaseTooltip
            text: qsTrId("skill_wheel_dialog_button_decreas_max")
            buttonEnabled: panel.decreaseEnabled
            onClicked: panel.pageController.clearSkill(panel.tile)
        }
        SkillWheelReasonButton {
            objectName: "decreaseTileButton"
            width: panel.pointButtonWidth
            height: 24
            tooltip: panel.decreaseTooltip
            text: qsTrId("skill_wheel_dialog_button_decreas")
            iconSource: "qrc:/images/skillwheel/change-skillpoints-button-down.png"
            buttonEnabled: panel.decreaseEnabled
            autoRepeat: true
            onClicked: panel.pageController.removeFromSkill(panel.tile, modifiers)
        }
        SkillWheelReasonButton {
            objectName: "increaseTileButton"
            width: panel.pointButtonWidth
            height: 24
            tooltip: panel.increaseTooltip
            text: qsTrId("skill_wheel_dialog_button_increase")
            iconSource: "qrc:/images/skillwheel/change-skillpoints-button-up.png"
            buttonEnabled: panel.increaseEnabled
            autoRepeat: true
            onClicked: panel.pageController.addToSkill(panel.tile, modifiers)
        }
        SkillWheelReasonButton {
            objectName: "fillTileButton"
            width: panel.pointButtonWidth
            height: 24
            tooltip: panel.increaseTooltip
            text: qsTrId("skill_wheel_dialog_button_increase_max")
            buttonEnabled: panel.increaseEnabled
            onClicked: panel.pageController.fillSkill(panel.tile)
        }
    }
    Text {
        objectName: "tileHoverHint"
        visible: panel.hoverMode
        width: parent.width
        wrapMode: Text.Wrap
        text: qsTrId(panel.pageController && panel.pageController.canBeDecreased ? "skill_wheel_dialog_right_click_fillorreset_hint"
                                                             : "skill_wheel_dialog_right_click_fill_hint")
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }
}
