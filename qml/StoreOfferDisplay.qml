import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One offer in a list: its picture, flag, name and one price line per
// quantity; dimmed when it cannot be bought.
Rectangle {
    id: entry

    property QtObject offer: null
    property QtObject imageManager: null
    property bool selected: false
    readonly property var balance: typeof storeAndResourceBalanceHelper !== "undefined" && storeAndResourceBalanceHelper
                                   ? storeAndResourceBalanceHelper.storeBalance : null
    readonly property QtObject highlighted: {
        if (!offer || offer.quantities.length === 0)
            return null
        for (var i = 0; i < offer.quantities.length; ++i)
            if (offer.quantities[i].highlightState !== TOffer.STATE_NONE)
                return offer.quantities[i]
        return offer.quantities[0]
    }
    signal clicked()

    width: 246
    height: 76
    color: selected ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor
    // Dimmed, yet its name and prices still read on the dark frame.
    opacity: offer && !offer.canBeBought ? 0.7 : 1.0

    Rectangle {
        id: pictureFrame
        x: 3; y: 3; width: 70; height: 70
        color: "transparent"
        border.color: OrvanStyle.borderColor
        StoreOfferVisualisation {
            anchors.centerIn: parent
            visualisation: entry.offer ? entry.offer.visualisation : null
            imageManager: entry.imageManager
        }
        StoreHighlightImage {
            anchors.right: parent.right
            anchors.top: parent.top
            highlightState: entry.highlighted ? entry.highlighted.highlightState : TOffer.STATE_NONE
        }
    }

    Column {
        anchors.left: pictureFrame.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        y: 4
        Text {
            objectName: "offerName"
            width: parent.width
            text: entry.offer ? entry.offer.name : qsTrId("dummy_unknown")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: !entry.highlighted ? OrvanStyle.textColor
                 : entry.highlighted.highlightState === TOffer.STATE_NEW ? "#60e060"
                 : entry.highlighted.highlightState === TOffer.STATE_SALE ? "#ff8040"
                 : entry.highlighted.highlightState === TOffer.STATE_TIMED ? "#e0c040" : OrvanStyle.textColor
            font.pixelSize: 12
        }
        Repeater {
            model: entry.offer ? entry.offer.quantities : []
            delegate: StorePriceText {
                readonly property bool several: entry.offer.quantities.length > 1 || modelData.quantity > 1
                objectName: "displayPriceText"
                quantity: modelData
                prefix: several ? modelData.quantity + "x " : ""
                tooLow: entry.balance ? (modelData.currencyType === TOffer.TRUSTED_ORVAN_COINS
                                         ? entry.balance.confirmedBalance : entry.balance.totalBalance) < modelData.price : false
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: entry.clicked()
    }
}
