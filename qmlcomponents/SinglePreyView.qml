import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One prey slot on the prey page (a TPreyRenderInfo as preyViewModel): the
// current prey with its bonus and time, the grid or bestiary choice, the
// rerolls and the automatic extension, or the unlock buttons. Every action
// goes to the render info; hoverText says what the pointer is over.
Rectangle {
    id: view
    objectName: "singlePreyView"

    property QtObject preyViewModel: null
    property bool clientSettingSmoothFiltering: false
    property bool allowHoverMouse: false
    property string listRerollPrice: "?"
    property bool listRerollTooExpensive: false
    property string bonusRerollPrice: "?"
    property bool bonusRerollTooExpensive: false
    property string choosePreyPrice: "?"
    property bool choosePreyTooExpensive: false

    readonly property QtObject m: preyViewModel
    readonly property bool isLocked: m ? m.isLocked : false
    readonly property bool isInactive: m ? m.isInactive : false
    readonly property bool isActive: m ? m.isActive : false
    readonly property bool isSelecting: m ? m.isSelecting : false
    readonly property bool isGridSelecting: m ? m.isGridSelecting : false
    readonly property bool isBestiarySelecting: m ? m.isBestiarySelecting : false
    readonly property string monsterName: m ? m.monsterName : ""
    readonly property string bonusValueText: m ? m.bonusValueText : ""
    readonly property int bonusGrade: m ? m.bonusGrade : 0
    readonly property int maximumBonusGrade: m ? m.maximumBonusGrade : 0
    readonly property string bonusGradeText: m ? m.bonusGradeText : ""
    readonly property string bonusTypeText: m ? m.bonusTypeText : ""
    readonly property string preyDescription: m ? m.preyDescription : ""
    readonly property string timeLeft: m ? m.timeLeft : ""
    readonly property string timeToFreeListReroll: m ? m.timeToFreeListReroll : ""
    readonly property bool freeListRerollAvailable: m ? m.hasFreeListReroll : false
    readonly property bool listRerollButtonEnabled: freeListRerollAvailable || !listRerollTooExpensive
    readonly property bool choosePreyButtonEnabled: !choosePreyTooExpensive
    property int currentGridIndex: -1
    property int selectedRaceId: 0
    property string selectedPreymonsterName: ""

    // Names come from the server: plain text inside the hover's markup.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    readonly property string getMoreInStoreText: qsTrId("prey_hover_bonus_reroll_get_more_in_store").arg(OrvanStyle.blue2)
    function spendWarning(price, labelId) {
        return qsTrId("prey_hover_currency_spend_warning").arg(OrvanStyle.red2).arg(price).arg(qsTrId(labelId))
               .arg(qsTrId("currency_view_preywildcard_tooltip"))
    }
    // The option box under the pointer, by its object name.
    property string hoveredBox: ""

    readonly property string hoverText: {
        if (!allowHoverMouse)
            return ""
        if (currentPreyArea.containsMouse) {
            if (isLocked) return qsTrId("prey_hover_prey_view_locked")
            if (isInactive) return qsTrId("prey_hover_prey_view_inactive")
            if (isActive)
                return TextHelper.arg(qsTrId("prey_hover_prey_view_active"),
                                      [view.escaped(monsterName), timeLeft, bonusGradeText, bonusTypeText])
                       + "<br>" + preyDescription
            return ""
        }
        if (listRerollButton.hovered) {
            if (listRerollButton.enabled)
                return isInactive ? qsTrId("prey_hover_list_reroll_reactivate") + "<br>" + qsTrId("prey_hover_reactivate")
                                  : qsTrId("prey_hover_list_reroll_switch_creature") + "<br>"
                                    + qsTrId("prey_hover_refresh").arg(bonusValueText).arg(bonusTypeText)
            if (listRerollTooExpensive) return qsTrId("prey_hover_list_reroll_reactivate_too_expensive")
            if (isActive)
                return qsTrId("prey_hover_list_reroll_switch_creature") + "<br>"
                       + qsTrId("prey_hover_refresh").arg(bonusValueText).arg(bonusTypeText)
            return ""
        }
        if (choosePreyButton.hovered) {
            if (choosePreyButton.enabled)
                return isInactive ? qsTrId("prey_hover_choose_prey_reactivate") + "<br>" + qsTrId("prey_hover_reactivate")
                                  : qsTrId("prey_hover_choose_prey_switch_creature") + "<br>"
                                    + qsTrId("prey_hover_refresh").arg(bonusValueText).arg(bonusTypeText)
            if (choosePreyTooExpensive)
                return getMoreInStoreText + "<br>"
                       + qsTrId("prey_hover_choose_prey_reactivate_too_expensive").arg(qsTrId("currency_view_preywildcard_tooltip"))
            return ""
        }
        if (freeRerollBar.hovered)
            return (freeListRerollAvailable ? qsTrId("prey_hover_time_free_list_reroll_available")
                                            : qsTrId("prey_hover_time_free_list_reroll_wait").arg(timeToFreeListReroll))
                   + "<br>" + qsTrId("prey_hover_time_free_list_reroll_recharge")
        if (bonusRerollButton.hovered) {
            if (bonusRerollButton.enabled) return qsTrId("prey_hover_bonus_reroll")
            if (isInactive) return qsTrId("prey_hover_bonus_reroll_inactive")
            if (bonusRerollTooExpensive) return getMoreInStoreText + "<br>" + qsTrId("prey_hover_bonus_reroll_shorter")
            return ""
        }
        if (confirmButton.hovered) {
            if (!confirmButton.enabled) return qsTrId("prey_hover_confirm_disabled")
            return isInactive ? qsTrId("prey_hover_confirm_reactivate").arg(view.escaped(selectedPreymonsterName))
                              : TextHelper.arg(qsTrId("prey_hover_confirm_switch_creature"),
                                               [view.escaped(selectedPreymonsterName), bonusValueText, bonusTypeText])
        }
        if (gridArea.containsMouse || bestiaryArea.containsMouse)
            return isInactive ? qsTrId("prey_hover_creature_reactivate")
                              : qsTrId("prey_hover_creature_switch_creature").arg(bonusValueText).arg(bonusTypeText)
        if (unlockPermanentlyButton.hovered) return qsTrId("prey_hover_unlock_permanently")
        if (unlockTemporarilyButton.hovered) return qsTrId("prey_hover_unlock_temporarily")
        if (hoveredBox === "autoRerollBox")
            return qsTrId("prey_hover_auto_reroll") + "<br><br>" + spendWarning(bonusRerollPrice, "prey_auto_reroll")
        if (hoveredBox === "lockPreyBox")
            return qsTrId("prey_hover_lock_prey") + "<br><br>" + spendWarning(choosePreyPrice, "prey_lock_prey")
        return ""
    }

    onPreyViewModelChanged: currentGridIndex = -1
    Connections {
        target: view.preyViewModel
        function onListRerollDataChanged() { view.currentGridIndex = -1; view.selectedPreymonsterName = "" }
    }

    width: 220
    height: 420
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor

    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6

        Text {
            objectName: "preyCaption"
            width: parent.width
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
            horizontalAlignment: view.currentGridIndex < 0 ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
            text: {
                if (view.isGridSelecting || view.isBestiarySelecting)
                    return view.selectedPreymonsterName === "" ? qsTrId("prey_select_your_prey")
                                                               : qsTrId("prey_selected") + " " + view.selectedPreymonsterName
                if (view.isActive) return view.monsterName
                if (view.isInactive) return qsTrId("prey_inactive")
                return qsTrId("prey_locked")
            }
        }

        // The current prey and its bonus.
        Item {
            objectName: "currentPreySection"
            visible: !view.isSelecting
            width: parent.width
            height: 100
            Rectangle {
                id: creatureFrame
                width: 64
                height: 64
                color: "#000000"
                border.color: OrvanStyle.borderColor
                PreyOutfitView {
                    objectName: "preyCreature"
                    anchors.fill: parent
                    visible: view.isActive
                    source: view.preyViewModel
                    smooth: view.clientSettingSmoothFiltering
                }
                Image {
                    anchors.centerIn: parent
                    visible: !view.isActive
                    source: "qrc:/images/prey-noprey.png"
                }
            }
            Column {
                x: creatureFrame.width + 6
                width: parent.width - x
                spacing: 3
                Image {
                    objectName: "bonusIcon"
                    width: 32
                    height: 32
                    source: view.m && view.m.bonusIcon !== "" ? "qrc:" + view.m.bonusIcon : "qrc:/images/prey-bonus-none.png"
                }
                Rectangle { width: parent.width; height: 1; color: OrvanStyle.borderColor }
                Grid {
                    objectName: "bonusStars"
                    columns: Math.max(1, view.maximumBonusGrade / 2)
                    spacing: 1
                    Repeater {
                        model: view.maximumBonusGrade
                        Image {
                            objectName: "bonusStar_" + index
                            readonly property bool active: index < view.bonusGrade
                            width: 12
                            height: 12
                            source: active ? "qrc:/images/icon-star-active.png" : "qrc:/images/icon-star-inactive.png"
                        }
                    }
                }
            }
            PreyProgressBar {
                objectName: "timeLeftBar"
                y: creatureFrame.height + 6
                width: parent.width
                height: 16
                progress: view.m ? view.m.timeLeftProgress : 0
                fillSource: "qrc:/images/progressbar-orange-large.png"
                label: view.timeLeft
            }
            MouseArea {
                id: currentPreyArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        // The grid of offered creatures.
        Item {
            objectName: "gridSection"
            visible: view.isGridSelecting
            width: parent.width
            height: grid.height
            Grid {
                id: grid
                columns: 3
                spacing: 2
                Repeater {
                    model: view.m ? view.m.listRerollData : []
                    Rectangle {
                        objectName: "gridCell_" + index
                        width: 66
                        height: 66
                        color: index === view.currentGridIndex ? OrvanStyle.highlightColor : "#000000"
                        border.color: index === view.currentGridIndex ? "white" : OrvanStyle.borderColor
                        border.width: 1
                        PreyOutfitView {
                            anchors.fill: parent
                            anchors.margins: 1
                            source: modelData
                            smooth: view.clientSettingSmoothFiltering
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                view.currentGridIndex = index
                                view.selectedPreymonsterName = modelData ? modelData.monsterName : ""
                            }
                        }
                    }
                }
            }
            MouseArea {
                id: gridArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        // The races offered from the bestiary.
        Item {
            objectName: "bestiarySection"
            visible: view.isBestiarySelecting
            width: parent.width
            height: 200
            ListView {
                id: raceList
                width: parent.width
                height: parent.height - search.height - 4
                clip: true
                model: view.m ? view.m.bestiarySelectionModel : null
                delegate: Rectangle {
                    width: raceList.width
                    height: 18
                    color: model.id === view.selectedRaceId ? OrvanStyle.highlightColor : "transparent"
                    Row {
                        spacing: 3
                        Image {
                            visible: model.isHuntingTaskSelected
                            source: "qrc:/images/prey-noprey-small.png"
                            width: 16
                            height: 16
                        }
                        Text {
                            text: model.name
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            view.selectedRaceId = model.id
                            view.selectedPreymonsterName = model.name
                        }
                    }
                }
            }
            OrvanTextField {
                id: search
                anchors.bottom: parent.bottom
                width: parent.width
                height: 20
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: OrvanStyle.maxCharacterNameLength
                onTextChanged: {
                    view.selectedRaceId = 0
                    view.selectedPreymonsterName = ""
                    if (view.m) view.m.setMonsterRacesFilter(text)
                }
            }
            MouseArea {
                id: bestiaryArea
                anchors.fill: raceList
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        // The rerolls.
        Row {
            objectName: "rerollSection"
            visible: !view.isLocked
            spacing: 6
            Column {
                spacing: 2
                PreyImageButton {
                    id: listRerollButton
                    objectName: "listRerollButton"
                    width: 64
                    height: 40
                    image: view.isInactive ? "qrc:/images/prey-list-reroll-reactivate.png" : "qrc:/images/prey-list-reroll.png"
                    disabledImage: view.isInactive ? "qrc:/images/prey-list-reroll-reactivate-disabled.png"
                                                   : "qrc:/images/prey-list-reroll-disabled.png"
                    enabled: view.listRerollButtonEnabled
                    onClicked: if (view.m) view.m.listRerollClicked()
                }
                PreyProgressBar {
                    id: freeRerollBar
                    objectName: "freeRerollBar"
                    width: 64
                    fillSource: "qrc:/images/progressbar-orange-small.png"
                    progress: view.m ? view.m.timeToFreeListRerollProgress : 0
                    label: view.timeToFreeListReroll
                }
                PreyPriceView {
                    objectName: "listRerollPrice"
                    text: view.listRerollPrice
                    discountText: view.freeListRerollAvailable ? "0" : ""
                    tooLow: !listRerollButton.enabled
                }
            }
            Column {
                spacing: 2
                PreyImageButton {
                    id: choosePreyButton
                    objectName: "choosePreyButton"
                    width: 64
                    height: 40
                    image: view.isInactive ? "qrc:/images/prey-choose-prey-reactivate.png" : "qrc:/images/prey-choose-prey.png"
                    disabledImage: view.isInactive ? "qrc:/images/prey-choose-prey-reactivate-disabled.png"
                                                   : "qrc:/images/prey-choose-prey-disabled.png"
                    enabled: view.choosePreyButtonEnabled
                    onClicked: if (view.m) view.m.choosePreyClicked()
                }
                PreyPriceView { text: view.choosePreyPrice; balanceType: "PreyWildcards"; tooLow: view.choosePreyTooExpensive }
            }
            Column {
                spacing: 2
                visible: !view.isSelecting
                PreyImageButton {
                    id: bonusRerollButton
                    objectName: "bonusRerollButton"
                    width: 64
                    height: 40
                    image: "qrc:/images/prey-bonus-reroll.png"
                    disabledImage: "qrc:/images/prey-bonus-reroll-disabled.png"
                    enabled: view.isActive && !view.bonusRerollTooExpensive
                    onClicked: if (view.m) view.m.rerollPreyBonusClicked()
                }
                PreyPriceView { text: view.bonusRerollPrice; balanceType: "PreyWildcards"; tooLow: view.bonusRerollTooExpensive }
            }
        }

        // The race chosen from the bestiary.
        RaceAppearanceRenderer {
            objectName: "chosenBestiaryRace"
            visible: view.isBestiarySelecting
            width: 48
            height: 48
            raceID: view.selectedRaceId
        }

        PreyImageButton {
            id: confirmButton
            objectName: "confirmButton"
            visible: view.isSelecting
            width: parent.width
            height: 28
            image: "qrc:/images/prey-confirm-monster-selection.png"
            disabledImage: "qrc:/images/prey-confirm-monster-selection-disabled.png"
            enabled: view.isGridSelecting ? view.currentGridIndex >= 0 : view.selectedRaceId > 0
            onClicked: {
                if (!view.m)
                    return
                if (view.isGridSelecting)
                    view.m.confirmGridPreyCreatureClicked(view.currentGridIndex)
                else
                    view.m.confirmBestiaryPreyCreatureClicked(view.selectedRaceId)
            }
        }

        // The automatic extension: a box changes only when the server's data
        // arrives.
        Column {
            visible: !view.isSelecting && !view.isLocked
            spacing: 2
            Repeater {
                model: [{ name: "autoRerollBox", label: QT_TRID_NOOP("prey_auto_reroll"), type: PreyRenderInfo.BONUS_REROLL },
                        { name: "lockPreyBox", label: QT_TRID_NOOP("prey_lock_prey"), type: PreyRenderInfo.LOCK_PREY }]
                delegate: Item {
                    id: box
                    objectName: modelData.name
                    readonly property bool ticked: view.m ? view.m.automaticPreyExtendType === modelData.type : false
                    readonly property bool isAutoReroll: modelData.type === PreyRenderInfo.BONUS_REROLL
                    width: boxRow.width
                    height: boxRow.height
                    // The whole box's hover, under the tick's click area.
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        onContainsMouseChanged: {
                            if (containsMouse)
                                view.hoveredBox = modelData.name
                            else if (view.hoveredBox === modelData.name)
                                view.hoveredBox = ""
                        }
                    }
                    Row {
                        id: boxRow
                        spacing: 4
                        Rectangle {
                            width: 12
                            height: 12
                            color: OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            Rectangle { anchors.centerIn: parent; width: 6; height: 6; visible: box.ticked; color: OrvanStyle.textColor }
                            MouseArea {
                                objectName: modelData.name + "Tick"
                                anchors.fill: parent
                                onClicked: if (view.m) view.m.autoExtendPreydClicked(box.ticked ? PreyRenderInfo.NOT_EXTENDING
                                                                                                : modelData.type)
                            }
                        }
                        Text { text: qsTrId(modelData.label); textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 10 }
                        PreyPriceView {
                            objectName: modelData.name + "Price"
                            text: box.isAutoReroll ? view.bonusRerollPrice : view.choosePreyPrice
                            balanceType: "PreyWildcards"
                            tooLow: box.isAutoReroll ? view.bonusRerollTooExpensive : view.choosePreyTooExpensive
                        }
                    }
                }
            }
        }

        // Unlocking a locked slot.
        Column {
            objectName: "unlockSection"
            visible: view.isLocked
            width: parent.width
            spacing: 6
            PreyImageButton {
                id: unlockPermanentlyButton
                objectName: "unlockPermanentlyButton"
                width: parent.width
                height: 120
                visible: view.m ? view.m.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                                  || view.m.unlockOption === PreyRenderInfo.UNLOCK_OPTION_STORE : false
                image: "qrc:/images/prey-unlock-permanently.png"
                onClicked: if (view.m) view.m.unlockPermanentlyClicked()
            }
            PreyImageButton {
                id: unlockTemporarilyButton
                objectName: "unlockTemporarilyButton"
                width: parent.width
                height: 120
                visible: view.m ? view.m.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE : false
                image: "qrc:/images/prey-unlock-temporarily.png"
                onClicked: if (view.m) view.m.unlockWithPermiumClicked()
            }
        }
    }
}
