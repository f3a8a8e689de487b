import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// One skill of the status bar: its icon, its text in the colour of its
// value and a slim progress bar with quarter markers. Stacked (the bars
// beside the map, too narrow for a row) the bar runs under the text.
Item {
    id: skill

    property QtObject entry: null
    property string text: entry ? entry.valueString : ""
    property bool compact: false
    property bool stacked: false
    readonly property bool textShown: !compact

    function valueColor(colorType) {
        switch (colorType) {
        case 1: return "#44ad25"
        case 2: return "#d33c3c"
        case 3: return "#8a8a8a"
        default: return OrvanStyle.lightTextColor
        }
    }

    implicitHeight: stacked && textShown ? 18 : 12
    implicitWidth: 80

    Image {
        id: icon
        y: skill.stacked && skill.textShown ? 0 : (parent.height - height) / 2
        width: 9
        height: 9
        source: skill.entry ? skill.entry.iconSource : ""
        ToolTipArea { text: skill.entry ? skill.entry.iconTooltip : "" }
    }
    Text {
        id: valueText
        objectName: "skillText"
        visible: skill.textShown
        anchors { left: icon.right; leftMargin: 2; verticalCenter: icon.verticalCenter }
        width: !visible ? 0 : skill.stacked ? skill.width - icon.width - 2 : 40
        // A long value sets smaller rather than over the bar beside it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        text: skill.text
        color: skill.valueColor(skill.entry ? skill.entry.valueStringColor : 0)
        font.pixelSize: 10
    }
    Rectangle {
        objectName: "skillBar"
        x: skill.stacked && skill.textShown ? 0 : valueText.x + valueText.width + 2
        y: skill.stacked && skill.textShown ? skill.height - height - 1 : (skill.height - height) / 2
        width: skill.width - x
        height: 4
        color: "transparent"
        border.color: "#404040"
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, skill.entry ? skill.entry.progressBarValue : 0))
            height: parent.height
            color: skill.entry ? skill.entry.progressBarColor : "transparent"
        }
        Repeater {
            model: 3
            delegate: Rectangle { x: parent.width * (index + 1) / 4; width: 1; height: parent.height; color: "#808080" }
        }
        ToolTipArea { text: skill.entry ? skill.entry.tooltip : "" }
    }
}
