import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The button bar (TButtonBarController): the store button (StoreButton.qml),
// the drop-down button that opens the grid of control buttons chosen in the
// options, and the options and log-out buttons.
OrvanSidebarPanel {
    id: root

    readonly property bool gridOpen: dropdownArea.pressed || (panelController ? panelController.controlButtonsVisible : false)
    readonly property bool anyHighlight: panelController !== null && (
        panelController.newsButtonController.highlighted || panelController.socialButtonController.highlighted
        || panelController.cyclopediaButtonController.highlighted || panelController.highlightRewardWallButton
        || panelController.highlightSkillWheelButton || panelController.highlightExaltationForgeDialogButton)

    component BarButton: Rectangle {
        id: button
        property string label: ""
        property string tooltip: ""
        property bool down: false
        property bool highlighted: false
        // A button with pictures shows the second while pressed.
        property url upImage: ""
        property url downImage: ""
        // Its lens help, over it: the bar's, unless the button has its own.
        property string lenshelpCaption: ""
        property string lenshelpText: ""
        signal clicked()
        // A caption wider than the button takes two lines of the same size
        // in a taller button, rather than a smaller type.
        TextMetrics { id: captionMetrics; font.pixelSize: 9; text: button.label }
        readonly property bool twoLines: captionMetrics.advanceWidth > width - 6
        // A caption over a picture is drawn with a dark outline, readable on
        // a face of any colour.
        readonly property color faceOutlineColor: "#0c141e"
        height: twoLines ? 26 : 18
        color: area.pressed || down ? "#40506a" : OrvanStyle.widgetButtonColor
        border.color: highlighted ? "#f0c040" : OrvanStyle.borderColor
        Image {
            objectName: "face"
            anchors.fill: parent
            anchors.margins: 1
            visible: button.upImage != ""
            source: area.pressed || button.down ? button.downImage : button.upImage
        }
        // Lit, a picture button gets a bright frame with a dark ring inside
        // it, which stands out against a face of any colour.
        Rectangle {
            objectName: "highlightFrame"
            anchors.fill: parent
            visible: button.highlighted && button.upImage != ""
            color: "transparent"
            border.color: "#f0c040"
            border.width: 2
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                color: "transparent"
                border.color: button.faceOutlineColor
                border.width: 1
            }
        }
        Text {
            objectName: "label"
            anchors.centerIn: parent
            width: parent.width - 4
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            wrapMode: button.twoLines ? Text.WordWrap : Text.NoWrap
            maximumLineCount: 2
            minimumPixelSize: 8
            elide: Text.ElideRight
            text: button.label
            color: OrvanStyle.textColor
            style: button.upImage != "" ? Text.Outline : Text.Normal
            styleColor: button.faceOutlineColor
            font.pixelSize: 9
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
        ToolTipArea { acceptedButtons: Qt.NoButton; text: button.tooltip }
        Loader {
            anchors.fill: parent
            active: button.lenshelpText !== ""
            sourceComponent: Lenshelp {
                caption: button.lenshelpCaption
                content: button.lenshelpText
            }
        }
    }

    // One grid button per identifier: its caption, whether it looks pressed
    // or lit, and what a click does.
    function buttonLabel(id) {
        switch (id) {
        case ButtonBar.SKILLS_WIDGET: return qsTrId("buttonbar_button_skills")
        case ButtonBar.BATTLE_WIDGET: return qsTrId("buttonbar_button_battle")
        case ButtonBar.PARTY_WIDGET: return qsTrId("buttonbar_button_party")
        case ButtonBar.VIP_WIDGET: return qsTrId("buttonbar_button_vip")
        case ButtonBar.SPELLS_WIDGET: return qsTrId("buttonbar_button_spells")
        case ButtonBar.SKILL_WHEEL_DIALOG: return qsTrId("buttonbar_button_skill_wheel")
        case ButtonBar.QUEST_DIALOG: return qsTrId("buttonbar_button_quests")
        case ButtonBar.QUEST_TRACKER_WIDGET: return qsTrId("buttonbar_button_questtracker")
        case ButtonBar.UNJUSTIFIED_WIDGET: return qsTrId("buttonbar_button_unjustified")
        case ButtonBar.PREY_DIALOG: return qsTrId("buttonbar_button_prey")
        case ButtonBar.PREY_WIDGET: return qsTrId("buttonbar_button_preywidget")
        case ButtonBar.DAILY_REWARD_DIALOG: return qsTrId("buttonbar_button_dailyreward")
        case ButtonBar.ANALYTICS_WIDGET: return qsTrId("buttonbar_button_analytics")
        case ButtonBar.COMPENDIUM_DIALOG: return qsTrId("buttonbar_button_compendium")
        case ButtonBar.CYCLOPEDIA_DIALOG: return qsTrId("buttonbar_button_cyclopedia")
        case ButtonBar.BOSSTIARY_DIALOG: return qsTrId("buttonbar_button_bosstiary")
        case ButtonBar.BOSSSLOTS_DIALOG: return qsTrId("buttonbar_button_bossslots")
        case ButtonBar.BOSSTIARY_TRACKER_WIDGET: return qsTrId("buttonbar_button_bosstiarytracker")
        case ButtonBar.BESTIARY_TRACKER_WIDGET: return qsTrId("buttonbar_button_bestiarytracker")
        case ButtonBar.IMBUEMENT_TRACKER_WIDGET: return qsTrId("buttonbar_button_imbuementtracker")
        case ButtonBar.EXALTATION_FORGE_DIALOG: return qsTrId("buttonbar_button_forge")
        case ButtonBar.SOCIAL_DIALOG: return qsTrId("buttonbar_button_social")
        case ButtonBar.LENSHELP: return qsTrId("buttonbar_button_lenshelp")
        case ButtonBar.HIGHSCORES_DIALOG: return qsTrId("buttonbar_button_highscores")
        }
        return ""
    }
    function buttonDown(id) {
        var c = panelController
        if (!c)
            return false
        switch (id) {
        case ButtonBar.SKILLS_WIDGET: return c.skillWidgetVisible
        case ButtonBar.BATTLE_WIDGET: return c.battleListVisible
        case ButtonBar.PARTY_WIDGET: return c.partyListVisible
        case ButtonBar.VIP_WIDGET: return c.vipWidgetVisible
        case ButtonBar.SPELLS_WIDGET: return c.spellListWidgetVisible
        case ButtonBar.QUEST_TRACKER_WIDGET: return c.questTrackerVisible
        case ButtonBar.UNJUSTIFIED_WIDGET: return c.unjustifiedWidgetVisible
        case ButtonBar.PREY_WIDGET: return c.preyWidgetVisible
        case ButtonBar.ANALYTICS_WIDGET: return c.analyticsSelectorWidgetVisible
        case ButtonBar.BOSSTIARY_TRACKER_WIDGET: return c.bosstiaryTrackerVisible
        case ButtonBar.BESTIARY_TRACKER_WIDGET: return c.bestiaryTrackerVisible
        case ButtonBar.IMBUEMENT_TRACKER_WIDGET: return c.imbuementTrackerVisible
        }
        return false
    }
    function buttonHighlighted(id) {
        var c = panelController
        if (!c)
            return false
        switch (id) {
        case ButtonBar.SKILL_WHEEL_DIALOG: return c.highlightSkillWheelButton
        case ButtonBar.DAILY_REWARD_DIALOG: return c.highlightRewardWallButton
        case ButtonBar.COMPENDIUM_DIALOG: return c.newsButtonController.highlighted
        case ButtonBar.CYCLOPEDIA_DIALOG: return c.cyclopediaButtonController.highlighted
        case ButtonBar.BOSSTIARY_DIALOG: return c.bosstiaryButtonController.highlighted
        case ButtonBar.EXALTATION_FORGE_DIALOG: return c.highlightExaltationForgeDialogButton
        case ButtonBar.SOCIAL_DIALOG: return c.socialButtonController.highlighted
        }
        return false
    }
    function buttonClicked(id) {
        var c = panelController
        if (!c)
            return
        switch (id) {
        case ButtonBar.SKILLS_WIDGET: c.onSkillButtonClicked(); break
        case ButtonBar.BATTLE_WIDGET: c.onBattleListButtonClicked(); break
        case ButtonBar.PARTY_WIDGET: c.onPartyListButtonClicked(); break
        case ButtonBar.VIP_WIDGET: c.onVipWidgetButtonClicked(); break
        case ButtonBar.SPELLS_WIDGET: c.onSpellListWidgetButtonClicked(); break
        case ButtonBar.SKILL_WHEEL_DIALOG: c.onSkillWheelDialogButtonClicked(); break
        case ButtonBar.QUEST_DIALOG: c.onQuestLogButtonClicked(); break
        case ButtonBar.QUEST_TRACKER_WIDGET: c.onQuestTrackerButtonClicked(); break
        case ButtonBar.UNJUSTIFIED_WIDGET: c.onUnjustifiedPointsButtonClicked(); break
        case ButtonBar.PREY_DIALOG: c.onPreyDialogButtonClicked(); break
        case ButtonBar.PREY_WIDGET: c.onPreyWidgetButtonClicked(); break
        case ButtonBar.DAILY_REWARD_DIALOG: c.onRewardWallButtonClicked(); break
        case ButtonBar.ANALYTICS_WIDGET: c.onAnalyticsSelectorWidgetButtonClicked(); break
        case ButtonBar.COMPENDIUM_DIALOG: c.newsButtonController.onOpenNewsButtonClicked(); break
        case ButtonBar.CYCLOPEDIA_DIALOG: c.cyclopediaButtonController.onCyclopediaButtonClicked(); break
        case ButtonBar.BOSSTIARY_DIALOG: c.bosstiaryButtonController.onOpenBosstiaryButtonClicked(); break
        case ButtonBar.BOSSSLOTS_DIALOG: c.onBossSlotsDialogButtonClicked(); break
        case ButtonBar.BOSSTIARY_TRACKER_WIDGET: c.onBosstiaryTrackerButtonClicked(); break
        case ButtonBar.BESTIARY_TRACKER_WIDGET: c.onBestiaryTrackerButtonClicked(); break
        case ButtonBar.IMBUEMENT_TRACKER_WIDGET: c.onImbuementTrackerWidgetClicked(); break
        case ButtonBar.EXALTATION_FORGE_DIALOG: c.onExaltationForgeDialogButtonClicked(); break
        case ButtonBar.SOCIAL_DIALOG: c.socialButtonController.onSocialButtonClicked(); break
        case ButtonBar.LENSHELP: c.onLenshelpButtonClicked(); break
        case ButtonBar.HIGHSCORES_DIALOG: c.onHighscoresDialogButtonClicked(); break
        }
    }

    lenshelpCaption: qsTrId("buttonbar_lenshelp_caption")
    lenshelpText: qsTrId("buttonbar_lenshelp")

    Column {
        width: parent.width - OrvanStyle.sideBarPanelRightSideWith
        spacing: 2
        // Two buttons a row, so that every caption fits the narrow panel.
        Grid {
            id: topRow
            columns: 2
            spacing: 2
            readonly property real buttonWidth: (parent.width - spacing) / 2
            StoreButton {
                objectName: "storeButton"
                width: topRow.buttonWidth
                controller: root.panelController ? root.panelController.storeButtonController : null
            }
            BarButton {
                objectName: "dropdownButton"
                lenshelpCaption: root.lenshelpCaption
                lenshelpText: root.lenshelpText
                width: topRow.buttonWidth
                label: root.gridOpen ? "\u25b4" : "\u25be"
                tooltip: qsTrId("buttonbar_dropdown_tooltip")
                down: root.panelController ? root.panelController.controlButtonsVisible : false
                highlighted: !root.gridOpen && root.anyHighlight
                MouseArea {
                    id: dropdownArea
                    anchors.fill: parent
                    onClicked: if (root.panelController) root.panelController.onDropdownButtonClicked()
                }
            }
            BarButton {
                objectName: "optionsButton"
                lenshelpCaption: root.lenshelpCaption
                lenshelpText: root.lenshelpText
                width: topRow.buttonWidth
                label: qsTrId("buttonbar_options")
                tooltip: qsTrId("buttonbar_options_tooltip")
                onClicked: if (root.panelController) root.panelController.onOptionsButtonClicked()
            }
            BarButton {
                objectName: "logoutButton"
                lenshelpCaption: root.lenshelpCaption
                lenshelpText: root.lenshelpText
                width: topRow.buttonWidth
                label: qsTrId("buttonbar_logout")
                tooltip: qsTrId("buttonbar_logout_tooltip")
                onClicked: if (root.panelController) root.panelController.onLogoutButtonClicked()
            }
        }
        Item {
            objectName: "controlButtonGrid"
            visible: root.gridOpen
            width: parent.width
            height: visible ? grid.implicitHeight : 0
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: if (root.panelController) root.panelController.onShowContextMenu()
            }
            Grid {
                id: grid
                columns: 2
                spacing: 2
                Repeater {
                    model: root.panelController ? root.panelController.buttonsModel : null
                    delegate: BarButton {
                        objectName: "controlButton" + model.buttonId
                        width: topRow.buttonWidth
                        label: root.buttonLabel(model.buttonId)
                        tooltip: model.buttonId === ButtonBar.PARTY_WIDGET && root.panelController
                                 && !root.panelController.hasPremiumStatus
                                 ? qsTrId("buttonbar_premium_feature_hint")
                                 : model.buttonId === ButtonBar.SOCIAL_DIALOG ? qsTrId("buttonbar_social_open_tooltip") : label
                        down: root.buttonDown(model.buttonId)
                        highlighted: root.buttonHighlighted(model.buttonId)
                        upImage: model.buttonId === ButtonBar.SOCIAL_DIALOG ? "qrc:/images/button-social-up.png" : ""
                        downImage: model.buttonId === ButtonBar.SOCIAL_DIALOG ? "qrc:/images/button-social-down.png" : ""
                        lenshelpCaption: model.buttonId === ButtonBar.SOCIAL_DIALOG ? label : root.lenshelpCaption
                        lenshelpText: model.buttonId === ButtonBar.SOCIAL_DIALOG ? qsTrId("buttonbar_lenshelp_social")
                                                                                 : root.lenshelpText
                        onClicked: root.buttonClicked(model.buttonId)
                    }
                }
            }
        }
    }
}
