import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The flag of a quantity's highlight state, with a tooltip where the page
// gives one.
Image {
    id: flag

    property int highlightState: TOffer.STATE_NONE
    property string tooltipText: ""

    source: highlightState === TOffer.STATE_NEW ? "qrc:/images/store-flag-new.png"
          : highlightState === TOffer.STATE_SALE ? "qrc:/images/store-flag-sale.png"
          : highlightState === TOffer.STATE_TIMED ? "qrc:/images/store-flag-expires.png" : ""
    visible: source != ""

    Tooltip {
        objectName: "highlightFlagTooltip"
        anchors.fill: parent
        text: flag.tooltipText
    }
}
