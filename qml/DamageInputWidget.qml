import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The damage the own character received: total, largest per second, the
// smoothed graph, the damage per type, the largest sources and the types of
// one chosen source.
OrvanSidebarWidget {
    id: damageInput

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("damageinput_caption_short")
    picSource: "/images/skin/classic/icon-defensiveanalyser-widget.png"
    lenshelpCaption: qsTrId("damageinput_caption")
    lenshelpText: qsTrId("damageinput_lenshelp")
    minContentHeight: 50
    initialContentHeight: 220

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
            text: parent.value
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
    }

    component TypeRows: Column {
        id: typeRows
        property var rows: null
        width: parent ? parent.width : 0
        Repeater {
            model: typeRows.rows
            AnalyserDamageTypeRow {
                typeImage: model.typeImage
                typeName: model.typeName
                text: qsTrId("damageinput_damage_with_percentage").arg(model.damageValueString).arg(model.percentageFromTotalString)
            }
        }
    }

    component Separator: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: OrvanStyle.widgetTextColor
        opacity: 0.3
    }

    Text {
        objectName: "damageInputOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.pointerOver
        ToolTip.text: qsTrId("damageinput_options_tooltip")
        PointerHoverArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (damageInput.ctrl) damageInput.ctrl.onShowContextMenu()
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
            spacing: 2

            Text {
                text: qsTrId("damageinput_summary_caption")
                color: OrvanStyle.textColor
                font.pixelSize: 10
                font.bold: true
            }
            FigureRow {
                objectName: "damageInputTotal"
                label: qsTrId("damageinput_total")
                value: damageInput.ctrl ? damageInput.ctrl.totalDamageString : qsTrId("dummy_unknown")
            }
            FigureRow {
                objectName: "damageInputMaximum"
                label: qsTrId("damageinput_maximum")
                value: damageInput.ctrl ? damageInput.ctrl.maxDpsTakenString : qsTrId("dummy_unknown")
            }
            Column {
                objectName: "damageInputGraph"
                width: content.width
                visible: damageInput.ctrl ? damageInput.ctrl.showDamageGraph : false
                spacing: 2
                Separator {}
                AnalyserGraph {
                    objectName: "damageInputGraphView"
                    width: content.width
                    points: damageInput.ctrl ? damageInput.ctrl.damageGraphModel : []
                    maxY: damageInput.ctrl ? damageInput.ctrl.damageTakenGraphMaxY : 1
                    // Session values span the hour, the recent ones four minutes.
                    minX: damageInput.ctrl && !damageInput.ctrl.showSessionValues ? -4 : -60
                    xLabel: qsTrId("minutes")
                    yLabel: qsTrId("damageinput_graph_damage_label")
                }
            }
            Column {
                objectName: "damageInputTypes"
                width: content.width
                visible: damageInput.ctrl ? damageInput.ctrl.showDamageTypeList : false
                spacing: 1
                Separator {}
                Text {
                    text: qsTrId("damageinput_damagetype_caption")
                    color: OrvanStyle.textColor
                    font.pixelSize: 10
                }
                TypeRows {
                    id: typeList
                    rows: damageInput.ctrl ? damageInput.ctrl.damageTypesModel : null
                }
                Text {
                    visible: typeList.height === 0
                    text: qsTrId("damageinput_nodata")
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
            Column {
                objectName: "damageInputSources"
                width: content.width
                visible: damageInput.ctrl ? damageInput.ctrl.showDamageSourceList : false
                spacing: 1
                Separator {}
                Text {
                    text: qsTrId("damageinput_damagesource_caption")
                    color: OrvanStyle.textColor
                    font.pixelSize: 10
                }
                Repeater {
                    id: sourceList
                    model: damageInput.ctrl ? damageInput.ctrl.damageSourcesModel : null
                    Item {
                        width: content.width
                        height: 12
                        Text {
                            text: model.sourceName
                            color: OrvanStyle.widgetTextColor
                            font.pixelSize: 10
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: if (damageInput.ctrl) damageInput.ctrl.onDamageSourceDetailsRequested(model.sourceName)
                            }
                        }
                        Text {
                            anchors.right: parent.right
                            text: qsTrId("damageinput_damage_percentage_only").arg(model.percentageFromTotalString)
                            color: OrvanStyle.widgetTextColor
                            font.pixelSize: 10
                            ToolTip.visible: sourceHover.pointerOver
                            ToolTip.text: qsTrId("damageinput_damage_absolute").arg(model.damageValueString)
                            PointerHoverArea { id: sourceHover; anchors.fill: parent; hoverEnabled: true }
                        }
                    }
                }
                Text {
                    visible: sourceList.count === 0
                    text: qsTrId("damageinput_nodata")
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
            Column {
                objectName: "damageInputSourceDetails"
                width: content.width
                visible: (damageInput.ctrl ? damageInput.ctrl.showDamageSourceList : false) && sourceTypes.height > 0
                spacing: 1
                Separator {}
                Text {
                    text: damageInput.ctrl ? damageInput.ctrl.detailedDamageSource : ""
                    color: OrvanStyle.textColor
                    font.pixelSize: 10
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (damageInput.ctrl) damageInput.ctrl.onDamageSourceDetailsRequested("")
                    }
                }
                TypeRows {
                    id: sourceTypes
                    rows: damageInput.ctrl ? damageInput.ctrl.damageTypesFromSourceModel : null
                }
            }
        }
    }
}
