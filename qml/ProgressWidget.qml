import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The progress analyser: experience gained and per hour, the time to the next
// level, a gauge and the graph of the last hour.
OrvanSidebarWidget {
    id: progress

    readonly property QtObject ctrl: widgetController
    readonly property bool baseShown: ctrl ? ctrl.showBaseXp : false

    caption: qsTrId("progress_caption")
    picSource: "/images/skin/classic/icon-progressanalyser-widget.png"
    lenshelpCaption: qsTrId("progress_lenshelp_caption")
    lenshelpText: qsTrId("progress_lenshelp")
    minContentHeight: 63
    maxContentHeight: baseShown ? 235 : 199
    initialContentHeight: 199

    function firstVariant(text) {
        var cut = text.indexOf("\u009c")
        return cut < 0 ? text : text.substring(0, cut)
    }

    Text {
        objectName: "progressOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.pointerOver
        ToolTip.text: qsTrId("progress_options_tooltip")
        PointerHoverArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (progress.ctrl) progress.ctrl.onShowContextMenu()
        }
    }

    Column {
        id: content
        x: 2
        y: 16
        width: parent.width - 4
        spacing: 2

        Repeater {
            model: [
                { "label": "progress_base_xp_gain", "value": "baseAccumulatedXpString", "base": true },
                { "label": "progress_xp_gain", "value": "accumulatedXpString", "base": false },
                { "label": "progress_base_xp_per_hour_short", "value": "baseXpPerHourString", "base": true },
                { "label": "progress_xp_per_hour_short", "value": "xpPerHourString", "base": false },
                { "label": "progress_time_to_next_level", "value": "timeToNextLevel", "base": false }
            ]
            Item {
                visible: !modelData.base || progress.baseShown
                width: content.width
                height: visible ? 12 : 0
                Text {
                    text: qsTrId(modelData.label)
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
                Text {
                    objectName: modelData.value
                    anchors.right: parent.right
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: progress.ctrl ? progress.ctrl[modelData.value] : ""
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
        }
        Rectangle {
            width: content.width
            height: 3
            color: "#000000"
            Rectangle {
                objectName: "levelProgress"
                height: parent.height
                width: parent.width * (progress.ctrl ? progress.ctrl.playerLevelProgress : 0)
                color: "#00c000"
            }
        }
        AnalyserGauge {
            objectName: "xpGauge"
            width: content.width
            visible: progress.ctrl ? progress.ctrl.isGaugeVisible : false
            value: progress.ctrl ? Math.floor(progress.ctrl.xpGaugeValue) : 0
            target: progress.ctrl ? progress.ctrl.xpGaugeTargetValue : 1
            onRightClicked: if (progress.ctrl) progress.ctrl.onShowXPGaugeContextMenu()
        }
        AnalyserGraph {
            objectName: "xpGraph"
            width: content.width
            visible: progress.ctrl ? progress.ctrl.isGraphVisible : false
            points: progress.ctrl ? progress.ctrl.xpHistory : []
            maxY: progress.ctrl ? progress.ctrl.xpGraphMaxY : 1
            threeYLabels: true
            xLabel: qsTrId("progress_xp_graph_x")
            yLabel: qsTrId("progress_xp_graph_y")
            onRightClicked: if (progress.ctrl) progress.ctrl.onShowXPGraphContextMenu()
        }
    }

    PointerHoverArea {
        anchors.fill: content
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        ToolTip.visible: pointerOver && progress.ctrl !== null
        ToolTip.text: !progress.ctrl ? "" : [
            progress.baseShown ? qsTrId("progress_base_xp_gain") + " " + progress.firstVariant(progress.ctrl.baseAccumulatedXpString) : "",
            qsTrId("progress_xp_gain") + " " + progress.firstVariant(progress.ctrl.accumulatedXpString),
            progress.baseShown ? qsTrId("progress_base_xp_per_hour_current") + " " + progress.firstVariant(progress.ctrl.baseXpPerHourString) : "",
            qsTrId("progress_xp_per_hour_current") + " " + progress.firstVariant(progress.ctrl.xpPerHourString),
            progress.ctrl.isGaugeVisible ? qsTrId("progress_xp_per_hour_target") + " " + progress.ctrl.xpGaugeTargetValueString : "",
            qsTrId("progress_xp_needed_for_next_level").arg(progress.ctrl.experiencePointsNeededForNextLevel),
            qsTrId("progress_percent_to_next_level").arg(Math.round((1 - progress.ctrl.playerLevelProgress) * 100))
        ].filter(function(line) { return line !== "" }).join("\n")
    }
}
