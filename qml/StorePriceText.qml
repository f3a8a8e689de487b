import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The price of one offer quantity: on sale, the base price struck through
// before the sale price, and the sale's short text under the pointer; red
// while the balance cannot pay it.
Text {
    id: price

    property QtObject quantity: null
    property string prefix: ""
    property bool tooLow: false

    text: quantity ? prefix + (quantity.isOnSale ? "<s>" + quantity.basePriceString + "</s> " : "") + quantity.priceString
                   : ""
    textFormat: Text.StyledText
    color: tooLow ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
    font.pixelSize: 11

    Tooltip {
        objectName: "saleTooltip"
        anchors.fill: parent
        enabled: price.quantity !== null && price.quantity.isOnSale
        text: enabled ? price.quantity.saleStringShort : ""
    }
}
