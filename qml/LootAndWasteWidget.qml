import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The loot or the waste analyser: the value since the reset and per hour, the
// objects of the last hour, a gauge and the graph of the last hour.
OrvanSidebarWidget {
    id: gainWaste

    readonly property QtObject ctrl: widgetController
    readonly property string prefix: ctrl ? ctrl.translationPrefix : "loot_"

    caption: qsTrId(prefix + "caption")
    picSource: ctrl ? "/images/skin/classic/icon-" + ctrl.imagePrefix + "analyser-widget.png" : ""
    minContentHeight: 40
    initialContentHeight: 160
    lenshelpCaption: qsTrId(prefix + "lenshelp_caption")
    lenshelpText: qsTrId(prefix + "lenshelp")

    function firstVariant(text) {
        var cut = text.indexOf("\u009c")
        return cut < 0 ? text : text.substring(0, cut)
    }

    Text {
        objectName: "gainWasteOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.pointerOver
        ToolTip.text: qsTrId(gainWaste.prefix + "options_tooltip")
        PointerHoverArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (gainWaste.ctrl) gainWaste.ctrl.requestConfigurationContextMenu()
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
                { "label": "gold_value", "value": "gainWasteValueString", "coin": true },
                { "label": "per_hour", "value": "gainWastePerHourString", "coin": false }
            ]
            Item {
                width: content.width
                height: 12
                Text {
                    text: qsTrId(gainWaste.prefix + modelData.label)
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
                AnalyserGoldCoin {
                    id: coin
                    shown: modelData.coin
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: modelData.value
                    anchors.right: coin.left
                    anchors.rightMargin: coin.visible ? 2 : 0
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    text: gainWaste.ctrl ? gainWaste.firstVariant(gainWaste.ctrl[modelData.value]) : "0"
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
        }
        GridView {
            id: items
            objectName: "gainWasteItems"
            width: content.width
            height: Math.ceil(count / 4) * 34
            interactive: false
            cellWidth: 38
            cellHeight: 34
            model: gainWaste.ctrl ? gainWaste.ctrl.displayedItems : null
            delegate: ContainerSlot {
                typeID: model.appearanceId
                cumulativeCount: model.itemCount
                countString: model.itemCountString
                liquideType: model.itemLiquidType
                hookDirection: model.itemHookDirection
                ToolTip.visible: slotHover.pointerOver
                ToolTip.text: TextHelper.arg(qsTrId(gainWaste.prefix + "item_name_and_value"),
                                             [model.itemName, model.itemValueString, model.itemValueForCountString])
                PointerHoverArea { id: slotHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
            }
        }
        Item {
            visible: gainWaste.ctrl ? gainWaste.ctrl.isGaugeVisible : false
            width: content.width
            height: visible ? 12 : 0
            Text {
                text: qsTrId(gainWaste.prefix + "target_value")
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 10
            }
            Text {
                anchors.right: parent.right
                text: gainWaste.ctrl ? gainWaste.firstVariant(gainWaste.ctrl.gaugeTargetValueString) : ""
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 10
            }
        }
        AnalyserGauge {
            objectName: "gainWasteGauge"
            width: content.width
            visible: gainWaste.ctrl ? gainWaste.ctrl.isGaugeVisible : false
            value: gainWaste.ctrl ? gainWaste.ctrl.gainWastePerHour : 0
            target: gainWaste.ctrl ? gainWaste.ctrl.gaugeTargetValue : 1
            valueText: gainWaste.ctrl ? gainWaste.firstVariant(gainWaste.ctrl.gainWastePerHourString) : ""
            targetText: gainWaste.ctrl ? gainWaste.firstVariant(gainWaste.ctrl.gaugeTargetValueString) : ""
            barColor: gainWaste.ctrl && gainWaste.ctrl.isGaugeMirrored ? "#c04040" : "#30a030"
            mirrored: gainWaste.ctrl ? gainWaste.ctrl.isGaugeMirrored : false
            onRightClicked: if (gainWaste.ctrl) gainWaste.ctrl.requestGaugeContextMenu()
        }
        AnalyserGraph {
            objectName: "gainWasteGraph"
            width: content.width
            visible: gainWaste.ctrl ? gainWaste.ctrl.isGraphVisible : false
            points: gainWaste.ctrl ? gainWaste.ctrl.gainWasteHistory : []
            maxY: gainWaste.ctrl ? gainWaste.ctrl.gainWasteGraphMaxY : 1
            threeYLabels: true
            xLabel: qsTrId("minutes")
            yLabel: qsTrId(gainWaste.prefix + "graph_y")
            onRightClicked: if (gainWaste.ctrl) gainWaste.ctrl.requestGraphContextMenu()
        }
    }
}
