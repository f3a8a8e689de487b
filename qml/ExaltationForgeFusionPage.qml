import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's fusion page (TExaltationForgeFusionPageController): the fusion
// objects, the resource, the dust and gold prices, the two core options and
// the fusion button; the convergence check box switches to the convergence
// groups, which have no core options.
Column {
    id: page
    objectName: "fusionPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    property string hoverText: ""
    property bool successOption: false
    property bool tierLossOption: false

    // The balances come from the store's balance helper; without one (a page
    // shown on its own) they read 0.
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property int exaltedDustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int exaltedCoreCount: balances ? balances.exaltedCoreCount : 0
    readonly property real totalGoldBalance: balances ? balances.totalGoldBalance : 0

    readonly property bool convergence: controller ? controller.convergenceFusionEnabled : false
    readonly property int fusionTypeId: controller ? controller.fusionObjectTypeId : 0
    readonly property int fusionTier: controller ? controller.fusionObjectUpgradeTier : 0
    readonly property int resourceTypeId: controller ? controller.resourceObjectTypeId : 0
    readonly property int resourceCount: controller ? controller.resourceObjectCount : 0
    readonly property int dustCost: controller ? controller.dustCostForFusion : 100
    readonly property real goldCost: controller ? controller.fusionGoldCost : 0
    readonly property int chance: controller ? controller.sucessChance : 50
    readonly property int chanceBonus: controller ? controller.sucessChanceBonus : 15
    readonly property int baseLoss: controller ? controller.baseTierLoss : 50
    readonly property int improvedLoss: controller ? controller.improvedTierLoss : 50
    readonly property bool dustTooLow: exaltedDustBalance < dustCost
    readonly property bool goldTooLow: goldCost === 0 || goldCost > totalGoldBalance
    readonly property bool selectionComplete: fusionTypeId !== 0 && resourceTypeId !== 0
    readonly property bool fusionPossible: resourceCount >= 1 && !dustTooLow && !goldTooLow && !readOnlyMode
                                           && selectionComplete
    readonly property string readOnlyNotice: qsTrId("exaltation_forge_readonly_mode_hover_area")
                                             .arg(qsTrId("exaltation_forge_fusion"))

    // An area's text outside read-only mode, with the read-only notice in it.
    function withNotice(text) {
        return readOnlyMode ? text + "<br>" + readOnlyNotice : text + "<br>"
    }
    function resourceHoverText() {
        if (readOnlyMode)
            return readOnlyNotice
        if (resourceTypeId !== 0)
            return qsTrId("exaltation_forge_fusion_resource_item_hover_text")
                   + (fusionTier === 0 ? qsTrId("exaltation_forge_fusion_resource_item_t0_destory_hover_text")
                                       : qsTrId("exaltation_forge_fusion_resource_item_tier_loss_hover_text")) + "<br>"
        return (fusionGridCount === 0 ? qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
                                      : qsTrId("exaltation_forge_no_item_selected_hover_text")) + "<br>"
    }
    property int fusionGridCount: 0

    function areaText(text) {
        if (readOnlyMode)
            return text === "" ? readOnlyNotice : text + "<br>" + readOnlyNotice
        return text + "<br>"
    }
    function buttonHoverText() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        if (!selectionComplete)
            return qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text")
        if (dustTooLow || goldTooLow || resourceCount < 1)
            return qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text")
        return qsTrId("exaltation_forge_fusion_perform_fusion_hover_text")
    }

    spacing: 6

    Row {
        spacing: 8
        Rectangle {
            width: 230
            height: 120
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Text {
                id: selectCaption
                x: 4
                text: qsTrId("exaltation_forge_select_fusion_item_caption")
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            GridView {
                id: fusionGrid
                objectName: "fusionGrid"
                onCountChanged: page.fusionGridCount = count
                anchors.fill: parent
                anchors.topMargin: selectCaption.height + 2
                anchors.margins: 2
                clip: true
                cellWidth: 34
                cellHeight: 34
                model: page.controller ? page.controller.fusionObjectsModel : null
                delegate: ExaltationForgeObject {
                    objectSize: 28
                    typeID: model.typeID
                    lootValueUnderSource: model.lootvalueImageSourceUnderItem
                    lootValueOverSource: model.lootvalueImageSourceOverItem
                    tier: model.upgradeTier
                    selected: model.typeID === page.fusionTypeId && model.upgradeTier === page.fusionTier
                    onClicked: if (page.controller) page.controller.fusionObjectSelected(model.typeID, model.upgradeTier)
                }
                MouseArea {
                    objectName: "hover_fusionSelection"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onEntered: page.hoverText = page.readOnlyMode ? page.areaText("")
                               : page.areaText(fusionGrid.count === 0
                                                      ? qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
                                                      : qsTrId("exaltation_forge_fusion_select_item_hover_text"))
                    onExited: page.hoverText = ""
                }
            }
        }
        Column {
            spacing: 4
            Row {
                spacing: 2
                Repeater {
                    model: 3
                    Image { source: "qrc:/images/icon-arrow-rightlarge.png" }
                }
            }
            NoticeCheckBox {
                id: convergenceBox
                ExaltationForgeHover {
                    objectName: "hover_convergence"
                    targetPage: page
                    text: page.readOnlyMode ? page.readOnlyNotice
                          : qsTrId("exaltation_forge_fusion_convergence_fusion_checkbox_info") + "<br>"
                }
                objectName: "convergenceCheckBox"
                label: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                checked: page.convergence
                onToggled: if (page.controller) page.controller.convergenceFusionEnabled = checked
            }
        }
        ExaltationForgeObject {
            objectName: "fusionResultPreview"
            typeID: page.fusionTypeId
            tier: page.fusionTier + 1
        }
    }

    Rectangle {
        objectName: "requirementsFrame"
        width: parent.width
        height: 112
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            x: 4
            text: page.convergence ? qsTrId("exaltation_forge_convergence_fusion_requirements_caption")
                                    : qsTrId("exaltation_forge_fusion_requirements_caption")
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        Row {
            x: 4
            y: 18
            spacing: 6
            Column {
                spacing: 2
                ExaltationForgeObject {
                    objectName: "resourceObject"
                    ExaltationForgeHover { objectName: "hover_resource"; targetPage: page; text: page.resourceHoverText() }
                    visible: page.convergence || resourceGrid.count <= 1
                    typeID: page.resourceTypeId
                    tier: page.fusionTier
                }
                GridView {
                    id: resourceGrid
                    objectName: "resourceGrid"
                    visible: page.convergence || count > 1
                    width: 70
                    height: visible ? 70 : 0
                    cellWidth: 34
                    cellHeight: 34
                    clip: true
                    model: page.controller ? page.controller.resourceObjectsModel : null
                    delegate: ExaltationForgeObject {
                        objectSize: 28
                        typeID: model.typeID
                        lootValueUnderSource: model.lootvalueImageSourceUnderItem
                        lootValueOverSource: model.lootvalueImageSourceOverItem
                        tier: model.upgradeTier
                        selected: model.typeID === page.resourceTypeId
                        onClicked: if (page.controller) page.controller.resourceObjectSelected(model.typeID)
                    }
                }
                Text {
                    objectName: "resourceCount"
                    visible: !page.convergence
                    text: page.resourceCount + "/1"
                    color: page.resourceCount < 1 ? OrvanStyle.warningTextColor : OrvanStyle.textColor
                    font.pixelSize: 12
                }
            }
            Column {
                spacing: 2
                ExaltationForgeObject {
                    typeID: OrvanStyle.exaltedDustId
                    showTier: false
                    count: 100
                    ExaltationForgeHover {
                        objectName: "hover_dustPrice"
                        targetPage: page
                        text: page.withNotice((page.dustTooLow
                                               ? qsTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text")
                                               : qsTrId("exaltation_forge_fusion_dust_cost_hover_text"))
                                              .arg(page.dustCost))
                    }
                }
                ExaltationForgePrice {
                    objectName: "dustPrice"
                    zeroIsUnknown: false
                    amount: page.dustCost
                    tooLow: page.dustTooLow
                }
            }
            Column {
                visible: !page.convergence
                spacing: 2
                Text {
                    ExaltationForgeHover {
                        objectName: "hover_successChance"
                        targetPage: page
                        text: page.withNotice(page.successOption
                            ? qsTrId("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text")
                              .arg(page.chance + page.chanceBonus).arg(page.chance)
                            : qsTrId("exaltation_forge_fusion_improve_success_chance_hover_text")
                              .arg(page.chance).arg(page.chance + page.chanceBonus))
                    }
                    text: qsTrId("exaltation_forge_fusion_success_chance") + " "
                          + (page.chance + (page.successOption ? page.chanceBonus : 0)) + "%"
                    color: page.successOption ? OrvanStyle.green1 : OrvanStyle.warningTextColor
                    font.pixelSize: 11
                }
                ExaltationForgeOptionButton {
                    objectName: "successChanceButton"
                    checked: page.successOption
                    enabled: !page.readOnlyMode && page.exaltedCoreCount - (page.tierLossOption ? 1 : 0) >= 1
                    opacity: enabled ? 1.0 : 0.5
                    label: qsTrId("exaltation_forge_fusion_success_chance_improvement")
                           .arg(page.chance + page.chanceBonus)
                    onClicked: page.successOption = !page.successOption
                }
                Text {
                    ExaltationForgeHover {
                        objectName: "hover_tierLoss"
                        targetPage: page
                        text: page.withNotice(page.tierLossOption
                            ? qsTrId("exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text")
                            : qsTrId("exaltation_forge_fusion_improve_loss_chance_hover_text").arg(page.improvedLoss))
                    }
                    text: qsTrId("exaltation_forge_fusion_tier_loss") + " "
                          + (page.tierLossOption ? page.improvedLoss : page.baseLoss) + "%"
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                ExaltationForgeOptionButton {
                    objectName: "tierLossButton"
                    checked: page.tierLossOption
                    enabled: !page.readOnlyMode && page.exaltedCoreCount - (page.successOption ? 1 : 0) >= 1
                    opacity: enabled ? 1.0 : 0.5
                    label: qsTrId("exaltation_forge_fusion_improved_tier_loss").arg(page.improvedLoss)
                    onClicked: page.tierLossOption = !page.tierLossOption
                }
            }
            Column {
                spacing: 2
                Item {
                    width: 140
                    height: 40
                    Rectangle {
                        id: fusionButton
                        objectName: "fusionButton"
                        enabled: page.fusionPossible
                        anchors.fill: parent
                        color: OrvanStyle.buttonColor
                        border.color: OrvanStyle.borderColor
                        opacity: enabled ? 1.0 : 0.5
                        // The object at its tier, then at the tier a fusion gives.
                        Row {
                            anchors.centerIn: parent
                            spacing: 2
                            ExaltationForgeObject {
                                objectName: "fusionButtonFrom"
                                anchors.verticalCenter: parent.verticalCenter
                                // The grid's size: its tier reads the same there.
                                objectSize: 28
                                typeID: page.fusionTypeId
                                tier: page.fusionTier
                            }
                            Image { anchors.verticalCenter: parent.verticalCenter; source: "qrc:/images/icon_3arrows.png" }
                            ExaltationForgeObject {
                                objectName: "fusionButtonTo"
                                anchors.verticalCenter: parent.verticalCenter
                                // The grid's size: its tier reads the same there.
                                objectSize: 28
                                typeID: page.fusionTypeId
                                tier: page.fusionTier + 1
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (!page.controller)
                                    return
                                if (page.convergence) {
                                    page.controller.requestConvergenceFusion()
                                } else {
                                    page.controller.requestFusion(page.successOption, page.tierLossOption)
                                    page.successOption = false
                                    page.tierLossOption = false
                                }
                            }
                        }
                    }
                    MouseArea {
                        objectName: "hover_fusionButtons"
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        onEntered: page.hoverText = page.buttonHoverText()
                        onExited: page.hoverText = ""
                    }
                }
                ExaltationForgePrice {
                    objectName: "goldPrice"
                    objectChosen: page.fusionTypeId !== 0
                    amount: page.goldCost
                    grouped: true
                    tooLow: page.goldTooLow
                }
            }
        }
    }

    Rectangle {
        objectName: "informationFrame"
        width: parent.width
        height: 70
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            objectName: "informationText"
            visible: page.hoverText !== ""
            anchors.fill: parent
            anchors.margins: 4
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
            text: page.hoverText
        }
        // Without a hover text: the page's explanations, each with its help.
        Column {
            objectName: "explanations"
            visible: page.hoverText === ""
            anchors.fill: parent
            anchors.margins: 4
            spacing: 1
            Repeater {
                model: page.convergence
                       ? [{ line: "exaltation_forge_fusion_what_is_convergence_fusion",
                            help: "exaltation_forge_fusion_what_is_convergence_fusion_additional" },
                          { line: "exaltation_forge_fusion_convergence_success_rate", help: "" },
                          { line: "exaltation_forge_fusion_convergence_no_bonus_effects", help: "" },
                          { line: "exaltation_forge_fusion_convergence_restriction_classification", help: "" }]
                       : [{ line: "exaltation_forge_fusion_what_is_fusion",
                            help: "exaltation_forge_fusion_what_is_fusion_additional" },
                          { line: "exaltation_forge_what_are_upgrade_categories_for",
                            help: "exaltation_forge_what_are_upgrade_categories_for_additional", rich: true },
                          { line: "exaltation_forge_fusion_why_use_cores",
                            help: "exaltation_forge_fusion_why_use_cores_additional" },
                          { line: "exaltation_forge_what_are_tiers_for",
                            help: "exaltation_forge_what_are_tiers_for_additional" }]
                delegate: Row {
                    spacing: 4
                    Text {
                        width: page.width - 30
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(modelData.line)
                        textFormat: Text.PlainText
                        // Four lines share the frame's height: a long line
                        // shrinks a little before it is cut.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        elide: Text.ElideRight
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 11
                    }
                    OrvanHelpButton {
                        objectName: "help_" + modelData.line
                        visible: modelData.help !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.help !== "" ? qsTrId(modelData.help) : ""
                        useRichText: modelData.rich === true
                    }
                }
            }
        }
    }
}
