import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The word of a quantity's highlight state.
Text {
    property int highlightState: TOffer.STATE_NONE

    text: highlightState === TOffer.STATE_NEW ? qsTrId("store_offer_state_new")
        : highlightState === TOffer.STATE_SALE ? qsTrId("store_offer_state_sale")
        : highlightState === TOffer.STATE_TIMED ? qsTrId("store_offer_state_time") : ""
    textFormat: Text.PlainText
    color: highlightState === TOffer.STATE_SALE ? "#ff8040" : OrvanStyle.accentColor
    font.pixelSize: 11
}
