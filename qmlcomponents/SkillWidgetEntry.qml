import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One value row of the skills widget and the character dialogs, drawn by
// its separator kind (SkillsWidgetEntryData.separatorType): a caption with
// its value and an optional progress bar, a caption line, a line, a line
// with the store's experience-boost button, or a gap.
Item {
    id: entry

    property QtObject entryData: null
    // The owner refreshes every row before a tooltip opens.
    property var beforeTooltipShow: null
    property var openStoreWithXpBoost: null

    readonly property int kind: entryData ? entryData.separatorType : 0
    readonly property bool shown: entryData !== null && entryData.entryVisible

    function valueColor(colorType) {
        switch (colorType) {
        case 1: return "#44ad25"
        case 2: return "#d33c3c"
        case 3: return "#8a8a8a"
        default: return OrvanStyle.lightTextColor
        }
    }
    function shortCaption(text) {
        // A caption may carry a long and a short form split by U+009C.
        var parts = text.split("\u009c")
        return parts[0]
    }

    width: parent ? parent.width : OrvanStyle.sidebarWidth
    height: !shown ? 0
            : kind === 0 ? plainRow.height
            : kind === 1 ? 0
            : kind === 3 ? captionLine.implicitHeight
            : kind === 4 && entryData.showButton ? 16 : 10
    visible: shown

    Column {
        id: plainRow
        visible: entry.kind === 0
        width: parent.width
        Item {
            width: parent.width
            height: captionText.implicitHeight
            Text {
                id: captionText
                objectName: "skillCaption"
                text: entry.entryData ? entry.shortCaption(entry.entryData.caption) : ""
                color: OrvanStyle.lightTextColor
                font.pixelSize: 11
                SequentialAnimation on color {
                    running: entry.entryData !== null && entry.entryData.changeHighlight
                    loops: 5
                    ColorAnimation { from: "#ffffff"; to: OrvanStyle.lightTextColor; duration: 1500 }
                }
            }
            Text {
                objectName: "skillValue"
                anchors.right: parent.right
                anchors.rightMargin: 4
                text: entry.entryData ? entry.entryData.valueString : ""
                color: entry.valueColor(entry.entryData ? entry.entryData.valueStringColor : 0)
                font.pixelSize: 11
            }
        }
        Row {
            visible: entry.entryData !== null && entry.entryData.progressBarVisible
            height: visible ? 6 : 0
            width: parent.width
            spacing: 2
            Image {
                source: entry.entryData ? entry.entryData.iconSource : ""
                visible: source != ""
                height: 6
                width: visible ? 6 : 0
            }
            Rectangle {
                objectName: "skillProgressBar"
                width: parent.width - x - 4
                height: 4
                color: "transparent"
                border.color: "#404040"
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, entry.entryData ? entry.entryData.progressBarValue : 0))
                    height: parent.height
                    color: entry.entryData ? entry.entryData.progressBarColor : "transparent"
                }
            }
        }
    }
    Text {
        id: captionLine
        visible: entry.kind === 3
        text: entry.entryData ? entry.entryData.caption : ""
        color: OrvanStyle.lightTextColor
        font.pixelSize: 11
    }
    Rectangle {
        visible: entry.kind === 2 || entry.kind === 4
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 4
        height: 1
        color: "#505a66"
    }
    Image {
        objectName: "xpBoostButton"
        visible: entry.kind === 4 && entry.entryData !== null && entry.entryData.showButton
        anchors.centerIn: parent
        source: boostArea.pressed ? "/images/button-store-storexp-down.png" : "/images/button-store-storexp-up.png"
        PointerHoverArea {
            id: boostArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (entry.openStoreWithXpBoost) entry.openStoreWithXpBoost()
        }
        OrvanToolTipBackground {
            visible: boostArea.pointerOver
            y: parent.height
            width: boostTip.width + 8
            height: boostTip.implicitHeight + 6
            OrvanToolTipText {
                id: boostTip
                x: 4
                y: 3
                maxWidth: OrvanStyle.tooltipRestrictedWidth
                text: qsTrId("store_xp_boost_tooltip")
                font.pixelSize: 11
            }
        }
    }
    Tooltip {
        objectName: "skillTooltipArea"
        anchors.fill: parent
        visible: entry.kind === 0 || entry.kind === 3
        text: entry.entryData ? entry.entryData.tooltip : ""
        maxWidth: OrvanStyle.tooltipRestrictedWidth
        onBeforeTooltipShow: if (entry.beforeTooltipShow) entry.beforeTooltipShow()
    }
}
