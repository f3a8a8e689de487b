import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What the cyclopedia map's selection shows: an area's exploration and
// donations, a sub-area's viewpoints and creatures, or the creatures a
// passage leads to.
Column {
    id: panel
    objectName: "selectionPanel"

    property QtObject controller: null
    property QtObject selectedItem: null
    readonly property int kind: selectedItem ? selectedItem.selectionType : -1
    readonly property bool isArea: kind === OrvanEnums.SelectionTypeArea || kind === OrvanEnums.SelectionTypeSubArea
    readonly property bool isSubArea: kind === OrvanEnums.SelectionTypeSubArea
    readonly property bool isPassage: kind === OrvanEnums.SelectionTypePassage

    spacing: 4

    // Each part has its own caption: a sub-area shows its area first.
    Text {
        objectName: "selectionCaption"
        visible: panel.selectedItem !== null
        text: panel.isPassage ? qsTrId("cyclopedia_map_passage") : qsTrId("cyclopedia_map_area")
        textFormat: Text.PlainText
        color: "#9fb4c8"
        font.pixelSize: 11
    }

    // The area part.
    Text {
        objectName: "selectedAreaName"
        visible: panel.isArea
        width: parent.width
        text: panel.isArea ? panel.selectedItem.areaName : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.textColor
        font.pixelSize: 13
        font.bold: true
    }
    CyclopediaMapBar {
        visible: panel.isArea && panel.selectedItem.percentExplored <= 1
        fraction: panel.isArea ? panel.selectedItem.percentExplored : 0
        label: panel.isArea
               ? qsTrId("cyclopedia_map_area_progress_caption").arg(Math.floor(panel.selectedItem.percentExplored * 100))
               : ""
    }
    Column {
        visible: panel.isArea && !panel.selectedItem.rejectDonations
        width: parent.width
        spacing: 4
        Text {
            width: parent.width
            text: qsTrId("area_donation_text")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
            Tooltip {
                objectName: "areaDonationsTooltip"
                anchors.fill: parent
                text: panel.isArea ? panel.selectedItem.areaDonationsTooltip : ""
                useRichText: true
            }
        }
        Row {
            width: parent.width
            spacing: 2
            CyclopediaMapBar {
                width: parent.width - donationCoin.width - parent.spacing
                fraction: panel.isArea ? panel.selectedItem.percentUnlockedImprovedRespawn : 0
                label: panel.isArea ? panel.selectedItem.areaDonationString : ""
                Tooltip {
                    objectName: "donationProgressTooltip"
                    anchors.fill: parent
                    text: panel.isArea ? qsTrId("donation_progress_tooltip").arg(panel.selectedItem.areaDonationString)
                                         .arg(panel.selectedItem.areaDonationThreshold)
                                         .arg(panel.selectedItem.areaDonationThreshold)
                                       : ""
                }
            }
            Image {
                id: donationCoin
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/icon-goldcoin.png"
            }
        }
        Row {
            width: parent.width
            spacing: 4
            // The field takes what the button leaves, so its hint shows whole.
            Rectangle {
                width: Math.max(90, parent.width - donateButton.width - parent.spacing)
                height: 20
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                TextInput {
                    id: donationInput
                    objectName: "donationInput"
                    anchors.fill: parent
                    anchors.margins: 3
                    maximumLength: 9
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                    clip: true
                    Text {
                        objectName: "donationPlaceholder"
                        anchors.fill: parent
                        visible: donationInput.text === "" && !donationInput.activeFocus
                        text: qsTrId("donation_textbox_text")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: OrvanStyle.widgetTextColor
                        font.pixelSize: 11
                    }
                }
            }
            Rectangle {
                id: donateButton
                readonly property real amount: donationInput.text === "" ? 0 : parseInt(donationInput.text)
                readonly property bool usable: donationInput.text !== "" && panel.controller !== null
                                               && amount <= panel.controller.totalGoldBalance
                objectName: "donateButton"
                width: donateLabel.implicitWidth + 10
                height: 20
                opacity: usable ? 1.0 : 0.4
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Text {
                    id: donateLabel
                    anchors.centerIn: parent
                    text: qsTrId("donation_button_text")
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.usable
                    onClicked: {
                        if (parent.amount > 0)
                            panel.controller.donateMoneyForArea(panel.selectedItem.areaID, parent.amount)
                        donationInput.text = ""
                    }
                }
            }
        }
    }

    // The sub-area part.
    Text {
        objectName: "subAreaCaption"
        visible: panel.isSubArea
        text: qsTrId("cyclopedia_map_subarea")
        textFormat: Text.PlainText
        color: "#9fb4c8"
        font.pixelSize: 11
    }
    Text {
        objectName: "selectedSubAreaName"
        visible: panel.isSubArea
        width: parent.width
        text: panel.isSubArea ? panel.selectedItem.subAreaName : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.textColor
        font.pixelSize: 12
        font.bold: true
    }
    CyclopediaMapBar {
        visible: panel.isSubArea && panel.selectedItem.viewpointsCount !== 0
        fraction: panel.isSubArea && panel.selectedItem.viewpointsCount !== 0
                  ? panel.selectedItem.viewpointsFound / panel.selectedItem.viewpointsCount : 0
        label: !panel.isSubArea ? ""
               : panel.selectedItem.viewpointsFound === panel.selectedItem.viewpointsCount
                 ? qsTrId("cyclopedia_map_subarea_complete_caption")
                 : qsTrId("count_slash_total").arg(panel.selectedItem.viewpointsFound).arg(panel.selectedItem.viewpointsCount)
    }
    Rectangle {
        readonly property bool start: panel.isSubArea && panel.selectedItem.viewpointsCount === 0
        readonly property bool reset: panel.isSubArea && panel.selectedItem.viewpointsCount !== 0
                                      && panel.selectedItem.unlockable
        objectName: "exploreButton"
        visible: start || reset
        width: exploreLabel.implicitWidth + 10
        height: 20
        opacity: panel.isSubArea && panel.selectedItem.unlockable ? 1.0 : 0.4
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            id: exploreLabel
            anchors.centerIn: parent
            text: parent.start ? qsTrId("cyclopedia_map_start_exploring_button")
                               : qsTrId("cyclopedia_map_reset_points_of_interest")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        MouseArea {
            anchors.fill: parent
            enabled: panel.isSubArea && panel.selectedItem.unlockable
            onClicked: panel.controller.startExploring(panel.selectedItem.subAreaID)
        }
    }
    CyclopediaMapCreatures {
        visible: panel.isSubArea
        width: parent.width
        controller: panel.controller
        occurrences: panel.isSubArea ? panel.selectedItem.creatureOccurrences : null
        showName: false
    }

    // The passage part.
    Repeater {
        model: panel.isPassage ? panel.selectedItem.reachableCreatureOccurrences : []
        delegate: CyclopediaMapCreatures {
            width: panel.width
            controller: panel.controller
            occurrences: modelData
            showName: true
        }
    }
}
