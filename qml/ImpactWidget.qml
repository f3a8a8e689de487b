import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The impact analyser: damage and healing dealt, per second, their largest
// values, gauges, graphs and the damage by type.
OrvanSidebarWidget {
    id: impact

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("impact_caption")
    picSource: "/images/skin/classic/icon-impactanalyser-widget.png"
    lenshelpCaption: qsTrId("impact_caption")
    lenshelpText: qsTrId("impact_lenshelp")
    minContentHeight: 93
    initialContentHeight: 508

    function firstVariant(text) {
        var cut = text.indexOf("\u009c")
        return cut < 0 ? text : text.substring(0, cut)
    }

    component FigureRow: Item {
        property string label
        property string value
        width: parent ? parent.width : 0
        height: 12
        Text {
            text: parent.label
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
        Text {
            anchors.right: parent.right
            text: impact.firstVariant(parent.value)
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
    }

    component Separator: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: OrvanStyle.widgetTextColor
        opacity: 0.3
    }

    component ImpactView: Column {
        id: view
        property string abbreviationLabel
        property string captionText
        property bool gaugeVisible
        property string sum: "0"
        property real perSecond: 0
        property string perSecondString: "0"
        property string maximum: "0"
        property string allTimeMaximum: "0"
        property real target: 100
        property string targetString: "0"
        property bool graphVisible
        property real graphMaxY: 1
        property var graphData: []
        // Session values span the hour, the recent ones four minutes.
        property bool sessionValues
        signal gaugeMenu()
        signal graphMenu()
        width: parent ? parent.width : 0
        spacing: 2
        Text {
            text: view.captionText
            color: OrvanStyle.textColor
            font.pixelSize: 10
            font.bold: true
        }
        FigureRow { label: qsTrId("impact_total_label"); value: view.sum }
        FigureRow {
            visible: !view.gaugeVisible
            height: visible ? 12 : 0
            label: view.abbreviationLabel + ":"
            value: view.perSecondString
        }
        FigureRow { label: qsTrId("impact_max_label") + view.abbreviationLabel + ":"; value: view.maximum }
        FigureRow { label: qsTrId("impact_all_time_max") + ":"; value: view.allTimeMaximum }
        FigureRow {
            visible: view.gaugeVisible
            height: visible ? 12 : 0
            label: qsTrId("impact_target_label") + view.abbreviationLabel + ":"
            value: view.targetString
        }
        AnalyserGauge {
            width: view.width
            visible: view.gaugeVisible
            value: view.perSecond
            target: view.target
            onRightClicked: view.gaugeMenu()
        }
        AnalyserGraph {
            objectName: "graphView"
            width: view.width
            visible: view.graphVisible
            points: view.graphData
            maxY: view.graphMaxY
            minX: view.sessionValues ? -60 : -4
            onRightClicked: view.graphMenu()
        }
    }

    Text {
        objectName: "impactOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.pointerOver
        ToolTip.text: qsTrId("impact_options_tooltip")
        PointerHoverArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (impact.ctrl) impact.ctrl.onShowContextMenu()
        }
    }

    Flickable {
        x: 2
        y: 16
        width: parent.width - 4
        height: parent.height - 18
        contentHeight: content.height
        clip: true

        Column {
            id: content
            width: parent.width
            spacing: 3

            ImpactView {
                objectName: "damageView"
                abbreviationLabel: qsTrId("impact_dps_abbreviation_label")
                captionText: qsTrId("impact_damage")
                gaugeVisible: impact.ctrl ? impact.ctrl.isDpsGaugeVisible : false
                sum: impact.ctrl ? impact.ctrl.damageSumString : "0"
                perSecond: impact.ctrl ? impact.ctrl.damagePerSecond : 0
                perSecondString: impact.ctrl ? impact.ctrl.dpsString : "0"
                maximum: impact.ctrl ? impact.ctrl.maxDpsString : "0"
                allTimeMaximum: impact.ctrl ? impact.ctrl.damageAllTimeMaxString : "0"
                target: impact.ctrl ? impact.ctrl.dpsTargetValue : 100
                targetString: impact.ctrl ? impact.ctrl.dpsTargetValueString : "0"
                graphVisible: impact.ctrl ? impact.ctrl.isDpsGraphVisible : false
                graphMaxY: impact.ctrl ? impact.ctrl.dpsGraphMaxY : 1
                graphData: impact.ctrl ? impact.ctrl.dpsGraphData : []
                sessionValues: impact.ctrl ? impact.ctrl.showSessionValues : false
                onGaugeMenu: if (impact.ctrl) impact.ctrl.onShowDpsGaugeContextMenu()
                onGraphMenu: if (impact.ctrl) impact.ctrl.onShowDpsGraphContextMenu()
            }
            Column {
                objectName: "damageTypes"
                visible: impact.ctrl ? impact.ctrl.isDamageTypesVisible : false
                width: content.width
                spacing: 1
                Separator {}
                Text {
                    text: qsTrId("impact_typed_damage_caption")
                    color: OrvanStyle.textColor
                    font.pixelSize: 10
                }
                Text {
                    visible: types.count === 0
                    text: qsTrId("impact_typed_no_data")
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
                Repeater {
                    id: types
                    model: impact.ctrl ? impact.ctrl.typedDamageModel : null
                    AnalyserDamageTypeRow {
                        typeImage: model.typeImage
                        typeName: model.typeName
                        text: qsTrId("impact_typed_damage").arg(model.valueString).arg(model.percentageFromTotalString)
                    }
                }
            }
            Separator { objectName: "healingSeparator" }
            ImpactView {
                objectName: "healingView"
                abbreviationLabel: qsTrId("impact_hps_abbreviation_label")
                captionText: qsTrId("impact_healing")
                gaugeVisible: impact.ctrl ? impact.ctrl.isHpsGaugeVisible : false
                sum: impact.ctrl ? impact.ctrl.healingSumString : "0"
                perSecond: impact.ctrl ? impact.ctrl.healingPerSecond : 0
                perSecondString: impact.ctrl ? impact.ctrl.hpsString : "0"
                maximum: impact.ctrl ? impact.ctrl.maxHpsString : "0"
                allTimeMaximum: impact.ctrl ? impact.ctrl.healingAllTimeMaxString : "0"
                target: impact.ctrl ? impact.ctrl.hpsTargetValue : 100
                targetString: impact.ctrl ? impact.ctrl.hpsTargetValueString : "0"
                graphVisible: impact.ctrl ? impact.ctrl.isHpsGraphVisible : false
                graphMaxY: impact.ctrl ? impact.ctrl.hpsGraphMaxY : 1
                graphData: impact.ctrl ? impact.ctrl.hpsGraphData : []
                sessionValues: impact.ctrl ? impact.ctrl.showSessionValues : false
                onGaugeMenu: if (impact.ctrl) impact.ctrl.onShowHpsGaugeContextMenu()
                onGraphMenu: if (impact.ctrl) impact.ctrl.onShowHpsGraphContextMenu()
            }
        }
    }
}
