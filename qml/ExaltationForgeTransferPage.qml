import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's transfer page (TExaltationForgeTransferPageController): the
// sources with their tiers, the targets of the chosen source's groups, the
// dust, core and gold prices and the transfer button.
Column {
    id: page
    objectName: "transferPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    property string hoverText: ""

    // The balances come from the store's balance helper; without one (a page
    // shown on its own) they read 0.
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property int exaltedDustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int exaltedCoreCount: balances ? balances.exaltedCoreCount : 0
    readonly property real totalGoldBalance: balances ? balances.totalGoldBalance : 0

    readonly property bool convergence: controller ? controller.convergenceTransferEnabled : false
    readonly property int sourceTypeId: controller ? controller.sourceObjectTypeId : 0
    readonly property int sourceTier: controller ? controller.sourceObjectUpgradeTier : 0
    readonly property int sourceCount: controller ? controller.sourceObjectCount : 0
    readonly property int targetTypeId: controller ? controller.targetObjectTypeId : 0
    readonly property int targetTier: controller ? controller.targetObjectUpgradeTier : 0
    readonly property int dustCost: controller ? controller.dustCostForTransfer : 100
    readonly property int coreCost: controller ? controller.transferCoreCost : 0
    readonly property real goldCost: controller ? controller.transferGoldCost : 0
    readonly property bool dustTooLow: exaltedDustBalance < dustCost
    readonly property bool coresTooLow: coreCost === 0 || coreCost > exaltedCoreCount
    readonly property bool goldTooLow: goldCost === 0 || goldCost > totalGoldBalance
    readonly property bool transferPossible: sourceCount >= 1 && !dustTooLow && !coresTooLow && !goldTooLow
                                             && !readOnlyMode && sourceTypeId !== 0 && targetTypeId !== 0
    readonly property string readOnlyNotice: qsTrId("exaltation_forge_readonly_mode_hover_area")
                                             .arg(qsTrId("exaltation_forge_transfer"))

    function withNotice(text) {
        return readOnlyMode ? text + "<br>" + readOnlyNotice : text + "<br>"
    }
    // The source row's text; the core price's without a source.
    function sourceHoverText() {
        if (readOnlyMode)
            return readOnlyNotice
        if (sourceTypeId !== 0)
            return TextHelper.arg(qsTrId("exaltation_forge_selected_source_transfer_object_hover_area"),
                                  [controller ? controller.sourceObjectName : "", sourceTier]) + "<br>"
        return (sourceGridCount === 0 ? qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area")
                                      : qsTrId("exaltation_forge_no_item_selected_hover_text")) + "<br>"
    }
    function coreHoverText() {
        if (readOnlyMode || sourceTypeId === 0)
            return sourceHoverText()
        if (coreCost > 1)
            return (coresTooLow ? qsTrId("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text_plural")
                                : qsTrId("exaltation_forge_transfer_exalted_core_costs_hover_area_plural"))
                   .arg(coreCost) + "<br>"
        return (coresTooLow ? qsTrId("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text")
                            : qsTrId("exaltation_forge_transfer_exalted_core_costs_hover_area")) + "<br>"
    }
    property int sourceGridCount: 0

    function buttonHoverText() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        if (sourceTypeId === 0 || targetTypeId === 0)
            return qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area")
        if (dustTooLow || coresTooLow || goldTooLow)
            return qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area")
        return qsTrId("exaltation_forge_request_transfer_hover_area")
    }
    function gridHoverText(grid, emptyText, filledText) {
        if (readOnlyMode)
            return readOnlyNotice
        return (grid.count === 0 ? emptyText : filledText) + "<br>"
    }

    spacing: 6

    Row {
        spacing: 8
        Rectangle {
            width: 170
            height: 120
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Text {
                id: sourceCaption
                x: 4
                text: qsTrId("exaltation_forge_select_transfer_items_caption")
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            GridView {
                id: sourceGrid
                objectName: "sourceGrid"
                onCountChanged: page.sourceGridCount = count
                anchors.fill: parent
                anchors.topMargin: sourceCaption.height + 2
                anchors.margins: 2
                clip: true
                cellWidth: 34
                cellHeight: 34
                model: page.controller ? page.controller.sourceObjectsModel : null
                delegate: ExaltationForgeObject {
                    objectSize: 28
                    typeID: model.typeID
                    lootValueUnderSource: model.lootvalueImageSourceUnderItem
                    lootValueOverSource: model.lootvalueImageSourceOverItem
                    tier: model.upgradeTier
                    selected: model.typeID === page.sourceTypeId && model.upgradeTier === page.sourceTier
                    onClicked: if (page.controller) page.controller.sourceSelected(model.typeID, model.upgradeTier)
                }
                MouseArea {
                    objectName: "hover_sourceGrid"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onEntered: page.hoverText = page.gridHoverText(sourceGrid,
                        qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area"),
                        qsTrId("exaltation_forge_select_transfer_source_item_hover_area"))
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
                objectName: "convergenceCheckBox"
                ExaltationForgeHover {
                    objectName: "hover_convergence"
                    targetPage: page
                    text: page.readOnlyMode ? page.readOnlyNotice
                          : qsTrId("exaltation_forge_transfer_convergence_transfer_checkbox_info") + "<br>"
                }
                label: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                checked: page.convergence
                onToggled: if (page.controller) page.controller.convergenceTransferEnabled = checked
            }
        }
        Rectangle {
            width: 170
            height: 120
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            GridView {
                id: targetGrid
                objectName: "targetGrid"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                cellWidth: 34
                cellHeight: 34
                model: page.controller ? page.controller.targetObjectsModel : null
                delegate: ExaltationForgeObject {
                    objectSize: 28
                    typeID: model.typeID
                    lootValueUnderSource: model.lootvalueImageSourceUnderItem
                    lootValueOverSource: model.lootvalueImageSourceOverItem
                    showTier: false
                    selected: model.typeID === page.targetTypeId
                    onClicked: if (page.controller) page.controller.targetSelected(model.typeID)
                }
                MouseArea {
                    objectName: "hover_targetGrid"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onEntered: page.hoverText = page.readOnlyMode ? page.readOnlyNotice
                        : (page.sourceTypeId === 0
                           ? qsTrId("exaltation_forge_select_transfer_not_source_item_select_hover_area") + "<br>"
                           : page.gridHoverText(targetGrid,
                                qsTrId("exaltation_forge_select_transfer_not_target_item_to_select_hover_area"),
                                qsTrId("exaltation_forge_select_transfer_target_item_hover_area")))
                    onExited: page.hoverText = ""
                }
            }
        }
    }

    Rectangle {
        objectName: "requirementsFrame"
        width: parent.width
        height: 100
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            x: 4
            text: page.convergence ? qsTrId("exaltation_forge_convergence_transfer_requirements_caption")
                                    : qsTrId("exaltation_forge_transfer_requirements_caption")
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        Row {
            x: 4
            y: 18
            spacing: 10
            Column {
                spacing: 2
                ExaltationForgeObject {
                    objectName: "sourceObject"
                    typeID: page.sourceTypeId
                    tier: page.sourceTier
                    ExaltationForgeHover { objectName: "hover_sourceObject"; targetPage: page; text: page.sourceHoverText() }
                }
                Text {
                    objectName: "sourceCount"
                    text: page.sourceCount + "/1"
                    color: page.sourceCount < 1 ? OrvanStyle.warningTextColor : OrvanStyle.textColor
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
                                               ? qsTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text")
                                               : qsTrId("exaltation_forge_transfer_dust_costs_hover_area"))
                                              .arg(page.dustCost))
                    }
                }
                ExaltationForgePrice { objectName: "dustPrice"; zeroIsUnknown: false; amount: page.dustCost; tooLow: page.dustTooLow }
            }
            Column {
                spacing: 2
                ExaltationForgeObject {
                    typeID: OrvanStyle.exaltedCoreId
                    showTier: false
                    count: 100
                    ExaltationForgeHover { objectName: "hover_corePrice"; targetPage: page; text: page.coreHoverText() }
                }
                ExaltationForgePrice {
                    objectName: "corePrice"
                    objectChosen: page.sourceTypeId !== 0
                    amount: page.coreCost
                    grouped: true
                    tooLow: page.coresTooLow
                }
            }
            Column {
                spacing: 2
                Item {
                    width: 140
                    height: 40
                    Rectangle {
                        objectName: "transferButton"
                        enabled: page.transferPossible
                        anchors.fill: parent
                        color: OrvanStyle.buttonColor
                        border.color: OrvanStyle.borderColor
                        opacity: enabled ? 1.0 : 0.5
                        Row {
                            anchors.centerIn: parent
                            spacing: 2
                            SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: page.sourceTypeId }
                            Image { source: "qrc:/images/icon_3arrows.png" }
                            SingleObjecAppearanceInstanceRenderer {
                                objectName: "targetPreview"
                                width: 32
                                height: 32
                                typeid: page.targetTypeId
                            }
                            Text {
                                objectName: "targetTierText"
                                text: "T" + page.targetTier
                                color: OrvanStyle.textColor
                                font.pixelSize: 11
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (page.controller) page.controller.requestTransfer()
                        }
                    }
                    MouseArea {
                        objectName: "hover_transferButton"
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        onEntered: page.hoverText = page.buttonHoverText()
                        onExited: page.hoverText = ""
                    }
                }
                ExaltationForgePrice {
                    objectName: "goldPrice"
                    objectChosen: page.sourceTypeId !== 0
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
            anchors.fill: parent
            anchors.margins: 4
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
            text: page.hoverText !== "" ? page.hoverText
                  : (page.convergence ? qsTrId("exaltation_forge_transfer_what_is_convergence_transfer")
                                      : qsTrId("exaltation_forge_transfer_what_is_transfer"))
        }
    }
}
