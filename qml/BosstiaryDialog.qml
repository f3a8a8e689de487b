import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The cyclopedia's bosstiary tab: the search field and the rarity and
// progress filters above one page of bosses, with paging below. A boss
// without kills shows no name.
Item {
    id: page
    objectName: "bosstiaryPage"

    property QtObject controller: null

    component FilterToggle: Rectangle {
        property string flagName
        property string label
        // The name of the controller's tooltip property. It is read again
        // when the tooltip opens: the boss points arrive after the page shows.
        property string tooltipName: ""
        readonly property bool checked: page.controller ? page.controller[flagName] : false
        objectName: "filter_" + flagName
        width: toggleLabel.implicitWidth + 22
        height: 20
        color: checked ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            id: toggleLabel
            anchors.centerIn: parent
            text: qsTrId(parent.label)
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        // The toggle itself takes the click, its label a part of it; the
        // hover area beside takes no click and lets the hover through.
        MouseArea {
            anchors.fill: parent
            onClicked: if (page.controller) page.controller[parent.flagName] = !parent.checked
        }
        Tooltip {
            id: toggleTooltip
            objectName: "tooltip"
            anchors.fill: parent
            text: page.controller && parent.tooltipName ? page.controller[parent.tooltipName] : ""
            onBeforeTooltipShow: text = page.controller && toggleTooltip.parent.tooltipName
                                 ? page.controller[toggleTooltip.parent.tooltipName] : ""
        }
    }

    Column {
        anchors.fill: parent
        spacing: 6

        Row {
            spacing: 4
            OrvanTextField {
                id: search
                objectName: "bosstiarySearch"
                width: 180
                text: page.controller ? page.controller.searchString : ""
                onTextEdited: if (page.controller) page.controller.searchString = text
            }
            FilterToggle {
                flagName: "showBaneBosses"
                label: "bosstiary_bane"
                tooltipName: "baneTooltip"
            }
            FilterToggle {
                flagName: "showArchfoeBosses"
                label: "bosstiary_archfoe"
                tooltipName: "archfoeTooltip"
            }
            FilterToggle {
                flagName: "showNemesisBosses"
                label: "bosstiary_nemesis"
                tooltipName: "nemesisTooltip"
            }
        }
        Row {
            spacing: 4
            FilterToggle { flagName: "showNoKillBosses"; label: "bosstiary_filter_no_kills" }
            FilterToggle { flagName: "showFewKillsBosses"; label: "bosstiary_filter_few_kills" }
            FilterToggle { flagName: "showProwessBosses"; label: "bosstiary_filter_prowess" }
            FilterToggle { flagName: "showExpertiseBosses"; label: "bosstiary_filter_expertise" }
            FilterToggle { flagName: "showMasteryBosses"; label: "bosstiary_filter_mastery" }
        }

        Grid {
            id: bossGrid
            objectName: "bosstiaryGrid"
            columns: 4
            spacing: 6
            Repeater {
                model: page.controller ? page.controller.bosses : null
                delegate: Rectangle {
                    objectName: "boss_" + model.bossRaceId
                    width: 200
                    height: 96
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Column {
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 2
                        Row {
                            spacing: 4
                            Image {
                                source: model.bossRaritySource
                                width: 16
                                height: 16
                            }
                            Text {
                                text: model.kills > 0 ? model.name : qsTrId("bosstiary_unknown_boss_name")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                width: 170
                                color: OrvanStyle.textColor
                                font.pixelSize: 12
                            }
                        }
                        Text {
                            text: qsTrId("bosstiary_kills").arg(model.kills)
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 11
                        }
                        Text {
                            text: qsTrId("bosstiary_grades").arg(model.killsForProwess).arg(model.killsForExpertise)
                                  .arg(model.killsForMastery)
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 11
                        }
                        Rectangle {
                            objectName: "track_" + model.bossRaceId
                            visible: model.kills > 0
                            width: trackLabel.implicitWidth + 12
                            height: 18
                            color: model.tracked ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            Text {
                                id: trackLabel
                                anchors.centerIn: parent
                                text: qsTrId("bosstiary_track")
                                textFormat: Text.PlainText
                                color: OrvanStyle.textColor
                                font.pixelSize: 11
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: model.tracked || (page.controller && page.controller.canTrackMoreBosses)
                                onClicked: page.controller.requestToggleBosstiaryTracking(model.bossRaceId, !model.tracked)
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 8
            Repeater {
                model: [{ name: "previousPage", label: "<" }, { name: "nextPage", label: ">" }]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: 24
                    height: 20
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Text {
                        anchors.centerIn: parent
                        text: modelData.label
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!page.controller)
                                return
                            if (modelData.name === "previousPage")
                                page.controller.requestPreviousPage()
                            else
                                page.controller.requestNextPage()
                        }
                    }
                }
            }
            Text {
                objectName: "pageNumber"
                text: qsTrId("bosstiary_page").arg(page.controller ? page.controller.currentPage : 1)
                      .arg(page.controller ? page.controller.numberOfPages : 1)
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
        }
    }
}
