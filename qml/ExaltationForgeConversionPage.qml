import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's conversion page (TExaltationForgeConversionPageController): dust
// into slivers, slivers into a core, and a higher dust limit.
Column {
    id: page
    objectName: "conversionPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    property string hoverText: ""

    // The balances come from the store's balance helper; without one (a page
    // shown on its own) they read 0.
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property int exaltedDustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int exaltedSliversCount: balances ? balances.exaltedSliversCount : 0

    readonly property int limitResult: controller ? controller.increaseDustLimitResult : 101
    readonly property bool maxReached: controller ? controller.maxDustLimitReached : true
    readonly property string readOnlyNotice: qsTrId("exaltation_forge_readonly_mode_hover_area")
                                             .arg(qsTrId("exaltation_forge_conversion"))

    function panelHover(text, readOnly) {
        return readOnly ? text + " " + readOnlyNotice : text
    }
    function buttonHover(affordable, text, missing, readOnly) {
        if (readOnly)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        return affordable ? text : missing
    }

    spacing: 6

    Row {
        spacing: 8
        ExaltationForgeConversionPanel {
            id: dustPanel
            objectName: "dustPanel"
            caption: qsTrId("exaltation_forge_conversion_convert_dust")
            sourceTypeId: OrvanStyle.exaltedDustId
            amount: page.controller ? page.controller.convertDustToSliversCost : 0
            tooLow: page.exaltedDustBalance < amount
            readOnly: page.readOnlyMode
            resultTypeId: OrvanStyle.exaltedslivertId
            actionText: qsTrId("exaltation_forge_conversion_convert_dust_action")
                        .arg(page.controller ? page.controller.convertDustToSliversResult : 0)
            panelHover: page.panelHover(qsTrId("exaltation_forge_conversion_convert_dust_panel_hover"), readOnly)
            buttonHover: page.buttonHover(!tooLow,
                qsTrId("exaltation_forge_conversion_convert_dust_button_hover").arg(amount)
                    .arg(page.controller ? page.controller.convertDustToSliversResult : 0),
                qsTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover"), readOnly)
            onClicked: if (page.controller) page.controller.convertDust()
            onHoverTextChanged: page.hoverText = text
        }
        ExaltationForgeConversionPanel {
            objectName: "sliverPanel"
            caption: qsTrId("exaltation_forge_conversion_convert_slivers")
            payBalance: "Slivers"
            sourceTypeId: OrvanStyle.exaltedslivertId
            amount: page.controller ? page.controller.convertSliversToCoresCost : 0
            tooLow: page.exaltedSliversCount < amount
            readOnly: page.readOnlyMode
            resultTypeId: OrvanStyle.exaltedCoreId
            actionText: qsTrId("exaltation_forge_conversion_convert_slivers_action")
                        .arg(page.controller ? page.controller.convertSliversToCoresResult : 1)
            panelHover: page.panelHover(qsTrId("exaltation_forge_conversion_convert_slivers_panel_hover"), readOnly)
            buttonHover: page.buttonHover(!tooLow,
                qsTrId("exaltation_forge_conversion_convert_slivers_button_hover").arg(amount),
                qsTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover"), readOnly)
            onClicked: if (page.controller) page.controller.convertSlivers()
            onHoverTextChanged: page.hoverText = text
        }
        ExaltationForgeConversionPanel {
            objectName: "limitPanel"
            caption: qsTrId("exaltation_forge_conversion_increase_dust_limit")
            sourceTypeId: OrvanStyle.exaltedDustId
            amount: page.controller ? page.controller.increaseDustLimitCost : 0
            tooLow: page.exaltedDustBalance < amount
            readOnly: page.readOnlyMode || page.maxReached
            resultTypeId: OrvanStyle.exaltedDustId
            doublePicture: true
            actionText: page.maxReached ? qsTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action")
                        : qsTrId("exaltation_forge_conversion_increase_dust_limit_action")
                          .arg(page.limitResult - 1).arg(page.limitResult)
            panelHover: page.panelHover(qsTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover")
                                        .arg(page.limitResult - 1), readOnly)
            buttonHover: page.buttonHover(!tooLow,
                qsTrId("exaltation_forge_conversion_increase_dust_limit_button_hover").arg(amount)
                    .arg(page.limitResult - 1).arg(page.limitResult),
                qsTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover"), readOnly)
            onClicked: if (page.controller) page.controller.increaseDustLimit()
            onHoverTextChanged: page.hoverText = text
        }
    }

    Rectangle {
        objectName: "informationFrame"
        width: parent.width
        height: 50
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
            text: page.hoverText
        }
    }
}
