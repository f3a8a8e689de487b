import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A price of the forge pages: the amount, or "???" for no price (0), in the
// warning colour while it is too low.
Text {
    property real amount: 0
    property bool tooLow: false
    property bool grouped: false

    text: amount === 0 ? "???"
          : (grouped ? TextHelper.formatNumberWithThousandSeparators(amount) : amount)
    textFormat: Text.PlainText
    color: tooLow ? OrvanStyle.warningTextColor : OrvanStyle.textColor
    font.pixelSize: 12
}
