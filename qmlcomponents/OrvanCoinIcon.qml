import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0

// The icon of the store's coins or of their transferable part, with the
// tooltip that names which of the two a number beside it counts.
Image {
    id: icon

    property bool transferable: false
    readonly property string defaultTooltipText: transferable ? qsTrId("currency_view_orvancoins_transferable_tooltip")
                                                              : qsTrId("currency_view_orvancoins_tooltip")
    // A view that says more about the coins says it here instead.
    property string tooltipText: defaultTooltipText
    property alias tooltipObjectName: tip.objectName
    property alias tooltipEnabled: tip.enabled

    source: transferable ? "qrc:/images/icon-orvancointransferable.png" : "qrc:/images/icon-orvancoin.png"

    Tooltip {
        id: tip
        anchors.fill: parent
        text: enabled ? icon.tooltipText : ""
    }
}
