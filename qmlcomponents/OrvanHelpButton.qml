import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A small question mark beside a line of explanation: hovering it shows the
// longer help text.
Rectangle {
    id: button

    property string text: ""
    property bool useRichText: false

    width: 14
    height: 14
    radius: 7
    color: helpTooltip.tooltipVisible ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
    border.color: OrvanStyle.borderColor

    Text {
        anchors.centerIn: parent
        text: "?"
        color: OrvanStyle.textColor
        font.pixelSize: 10
        font.bold: true
    }

    Tooltip {
        id: helpTooltip
        anchors.fill: parent
        text: button.text
        useRichText: button.useRichText
    }
}
