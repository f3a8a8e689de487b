import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A price of the forge pages, in the warning colour while it is too low. A
// gold or core price of 0 means the forge names no price, shown as "???"
// with a tip saying why: no object chosen yet, or none for the chosen one
// (a tier the forge lists no price for). The dust price is always a number.
Text {
    id: price

    property real amount: 0
    property bool tooLow: false
    property bool grouped: false
    property bool zeroIsUnknown: true
    // Whether the object the price depends on is chosen.
    property bool objectChosen: false
    readonly property bool unknown: zeroIsUnknown && amount === 0

    text: unknown ? "???"
          : (grouped ? TextHelper.formatNumberWithThousandSeparators(amount) : amount)
    textFormat: Text.PlainText
    color: tooLow ? OrvanStyle.warningTextColor : OrvanStyle.textColor
    font.pixelSize: 12

    Tooltip {
        objectName: price.objectName + "Tooltip"
        anchors.fill: parent
        // A named price has no tip; a tip never given a text would show an
        // empty box.
        enabled: price.unknown
        text: !price.unknown ? ""
              : qsTrId(price.objectChosen ? "exaltation_forge_no_price_tooltip"
                                          : "exaltation_forge_no_item_selected_hover_text")
    }
}
