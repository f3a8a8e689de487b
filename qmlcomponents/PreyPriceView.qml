import QtQuick 2.15
import "qrc:/qmlcomponents"

// A price with its currency's icon; red when the balance is too low, and the
// discount price instead while one is given.
Row {
    id: price

    property string text: ""
    property string discountText: ""
    property string balanceType: "GoldCoin"
    property bool tooLow: false

    spacing: 3
    height: 14

    Text {
        objectName: "priceText"
        text: price.discountText !== "" ? price.discountText : price.text
        textFormat: Text.PlainText
        color: price.tooLow ? OrvanStyle.warningTextColor : OrvanStyle.textColor
        font.pixelSize: 10
        elide: Text.ElideRight
    }
    Image {
        width: 12
        height: 12
        source: price.balanceType === "GoldCoin" ? "qrc:/images/icon-goldcoin.png" : "qrc:/images/icon-prey-wildcard.png"
        fillMode: Image.PreserveAspectFit
    }
}
