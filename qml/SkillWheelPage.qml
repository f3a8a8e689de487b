import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The wheel tab: the selection and the information or presets on the left,
// the wheel in the middle, the summaries on the right.
Item {
    id: page
    objectName: "skillWheelPage"

    property QtObject controller: null
    property int activeTab: 0
    property bool isPremium: false
    // The dialog's apply, which the presets tab's "apply" calls.
    property var applyFunction: null

    readonly property bool presetsAllowed: controller !== null && controller.isLocalPlayer && controller.canBeDecreased
    readonly property int sideWidth: (width - skillWheel.width) / 2 - 8

    width: 928
    height: skillWheel.height

    onPresetsAllowedChanged: if (!presetsAllowed) activeTab = 0

    Column {
        id: leftColumn
        width: page.sideWidth
        spacing: 6

        Rectangle {
            width: parent.width
            height: 240
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Flickable {
                anchors.fill: parent
                anchors.margins: 4
                contentHeight: selectionColumn.height
                clip: true
                Column {
                    id: selectionColumn
                    width: parent.width
                    spacing: 4
                    Text {
                        text: qsTrId("skill_wheel_dialog_caption_selection")
                        color: OrvanStyle.accentColor
                        font.pixelSize: 12
                    }
                    SkillWheelLargePerkInformation {
                        visible: skillWheel.selectedLargePerkQuarter !== null
                        width: parent.width
                        information: page.controller ? page.controller.selectedLargePerkInformation : null
                    }
                    SkillWheelTileInformation {
                        visible: skillWheel.selectedSkillId !== null
                        width: parent.width
                        information: page.controller ? page.controller.selectedTileInformation : null
                        pageController: page.controller
                        isPremium: page.isPremium
                        tile: skillWheel.selectedSkillId
                    }
                    SkillWheelVesselInformation {
                        visible: skillWheel.selectedVesselQuarter !== null
                        width: parent.width
                        information: page.controller ? page.controller.selectedVesselInformation : null
                        pageController: page.controller
                        quarter: skillWheel.selectedVesselQuarter
                    }
                    Text {
                        objectName: "promotionPoints"
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        text: page.controller ? qsTrId("skill_wheel_skill_promotion_points_captions") + "<br>"
                                                + qsTrId("count_slash_total")
                                                  .arg(page.controller.totalSkillPoints - page.controller.spentSkillPoints)
                                                  .arg(page.controller.totalSkillPoints) : ""
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                        ToolTip.visible: pointsHover.pointerOver
                        ToolTip.text: page.controller
                                      ? qsTrId("skill_wheel_skill_promotion_points_header_tooltip")
                                        .arg(page.controller.regularSkillPoints).arg(page.controller.specialSkillPoints)
                                        + (page.controller.bonusPointItemNames !== ""
                                           ? qsTrId("skill_wheel_skill_promotion_points_bonus_items_tooltip")
                                             .arg(page.controller.bonusPointItemNames) : "")
                                      : ""
                        PointerHoverArea { id: pointsHover; anchors.fill: parent; hoverEnabled: true }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 267
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Column {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 4
                Row {
                    spacing: 2
                    Repeater {
                        model: [{ label: "skill_wheel_dialog_caption_information",
                                  icon: "/images/skillwheel/icon-skillwheel-selection.png" },
                                { label: "manage_presets_caption",
                                  icon: "/images/skillwheel/icon-skillwheel-presets.png" }]
                        delegate: Rectangle {
                            objectName: "pageTab_" + index
                            readonly property bool tabEnabled: index === 0 || page.presetsAllowed
                            width: tabText.implicitWidth + 30
                            height: 20
                            opacity: tabEnabled ? 1.0 : 0.4
                            color: page.activeTab === index ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
                            border.color: OrvanStyle.borderColor
                            // A closed tab's face is disabled and dimmed; the tab
                            // itself still hovers to say why.
                            Row {
                                anchors.centerIn: parent
                                spacing: 3
                                enabled: parent.tabEnabled
                                Image { source: modelData.icon; width: 14; height: 14 }
                                Text { id: tabText; text: qsTrId(modelData.label); color: OrvanStyle.textColor; font.pixelSize: 11 }
                            }
                            ToolTip.visible: !tabEnabled && tabHover.pointerOver
                            ToolTip.text: qsTrId("skill_wheel_dialog_no_manage_presets_tooltip")
                            PointerHoverArea {
                                id: tabHover
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: if (parent.tabEnabled) page.activeTab = index
                            }
                        }
                    }
                }
                // Information tab: what is hovered, or a hint.
                Column {
                    visible: page.activeTab === 0
                    width: parent.width
                    spacing: 4
                    SkillWheelLargePerkInformation {
                        id: hoveredLargePerk
                        visible: skillWheel.hoveredLargePerkQuarter !== null
                        width: parent.width
                        hoverMode: true
                        information: page.controller ? page.controller.hoveredLargePerkInformation : null
                    }
                    SkillWheelTileInformation {
                        id: hoveredTile
                        visible: skillWheel.hoveredSkillId !== null
                        width: parent.width
                        hoverMode: true
                        pageController: page.controller
                        information: page.controller ? page.controller.hoveredTileInformation : null
                    }
                    SkillWheelVesselInformation {
                        id: hoveredVessel
                        visible: skillWheel.hoveredVesselQuarter !== null
                        width: parent.width
                        hoverMode: true
                        pageController: page.controller
                        information: page.controller ? page.controller.hoveredVesselInformation : null
                    }
                    Text {
                        objectName: "pageHint"
                        visible: !hoveredLargePerk.visible && !hoveredTile.visible && !hoveredVessel.visible
                        width: parent.width
                        wrapMode: Text.Wrap
                        readonly property bool inspecting: page.controller !== null && !page.controller.isLocalPlayer
                        text: inspecting ? qsTrId("skill_wheel_dialog_inspecting_info").arg(page.controller.playerName)
                                         : !page.isPremium ? qsTrId("skill_wheel_dialog_no_premim_info")
                                                           : qsTrId("skill_wheel_dialog_right_click_fillorreset_hint")
                                                             + "\n\n"
                                                             + qsTrId("skill_wheel_dialog_right_click_fillorreset_stepsize_hint")
                        color: inspecting || !page.isPremium ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
                        font.pixelSize: 11
                    }
                }
                // Presets tab.
                Column {
                    objectName: "presetsTab"
                    visible: page.activeTab === 1
                    width: parent.width
                    spacing: 4
                    Grid {
                        columns: 3
                        spacing: 2
                        Repeater {
                            model: [
                                { name: "newPresetButton", label: "new" },
                                { name: "renamePresetButton", label: "rename" },
                                { name: "deletePresetButton", label: "delete" },
                                { name: "applyPresetButton", label: "apply" },
                                { name: "importPresetButton", label: "import" },
                                { name: "exportPresetButton", label: "export" }
                            ]
                            delegate: SkillWheelReasonButton {
                                objectName: modelData.name
                                width: (leftColumn.width - 12) / 3
                                height: 24
                                text: qsTrId(modelData.label)
                                // Small enough that the longest caption fits a third of the column.
                                font.pixelSize: 11
                                leftPadding: 4
                                rightPadding: 4
                                readonly property var c: page.controller
                                buttonEnabled: c !== null && (modelData.name === "newPresetButton" ? c.morePresetsPossible
                                         : modelData.name === "renamePresetButton" ? !c.isPresetDirty
                                         : modelData.name === "deletePresetButton" ? c.deletePresetsPossible
                                         : modelData.name === "applyPresetButton" ? c.isPresetDirty
                                         : modelData.name === "importPresetButton" ? c.morePresetsPossible : true)
                                // What "apply" does, or why a button is disabled.
                                tooltip: {
                                    switch (modelData.name) {
                                    case "newPresetButton":
                                    case "importPresetButton":
                                        return buttonEnabled ? "" : qsTrId("skill_wheel_dialog_max_presets_tooltip")
                                    case "deletePresetButton":
                                        return buttonEnabled ? "" : qsTrId("skill_wheel_dialog_last_prest_no_delete_tooltip")
                                    case "applyPresetButton":
                                        return qsTrId(buttonEnabled ? "skill_wheel_dialog_save_preset_tooltip"
                                                                    : "skill_wheel_dialog_no_changes")
                                    }
                                    return ""
                                }
                                onClicked: {
                                    if (modelData.name === "newPresetButton") c.requestNewPresetClicked()
                                    else if (modelData.name === "renamePresetButton") c.requestRenamePresetClicked()
                                    else if (modelData.name === "deletePresetButton") c.requestDeletePresetClicked()
                                    else if (modelData.name === "applyPresetButton") { if (page.applyFunction) page.applyFunction() }
                                    else if (modelData.name === "importPresetButton") c.requestImportPresetClicked()
                                    else c.requestExportPresetClicked()
                                }
                            }
                        }
                    }
                    Row {
                        width: parent.width
                        Text { width: parent.width - 48; text: qsTrId("name"); color: OrvanStyle.accentColor; font.pixelSize: 11 }
                        Text {
                            width: 48
                            horizontalAlignment: Text.AlignRight
                            text: qsTrId("skill_wheel_skill_promotion_available_captions")
                            color: OrvanStyle.accentColor
                            font.pixelSize: 11
                        }
                    }
                    ListView {
                        objectName: "presetList"
                        width: parent.width
                        height: 160
                        clip: true
                        model: page.controller ? page.controller.presetsInfoModel : null
                        // The current preset's row, found again when its name or the rows change.
                        readonly property string currentName: page.controller ? page.controller.currentPresetName : ""
                        function showCurrent() {
                            for (var row = 0; row < count; ++row) {
                                if (model.data(model.index(row, 0), model.nameEnumValue) === currentName) {
                                    currentIndex = row
                                    positionViewAtIndex(row, ListView.Contain)
                                    return
                                }
                            }
                            currentIndex = -1
                        }
                        onCurrentNameChanged: showCurrent()
                        onCountChanged: showCurrent()
                        delegate: Rectangle {
                            objectName: "preset_" + name
                            width: ListView.view.width
                            height: 16
                            color: page.controller && name === page.controller.currentPresetName
                                   ? OrvanStyle.highlightColor
                                   : (index % 2 ? OrvanStyle.fieldBackgroundColor : OrvanStyle.dialogBackgroundColor)
                            Text { x: 2; width: parent.width - 52; text: name; elide: Text.ElideRight; color: OrvanStyle.textColor; font.pixelSize: 11 }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 2
                                text: availablePoints
                                color: availablePoints < 0 ? OrvanStyle.warningTextColor : OrvanStyle.textColor
                                font.pixelSize: 11
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.controller.selectPresetByName(name, false)
                            }
                        }
                    }
                }
            }
        }
    }

    SkillWheel {
        id: skillWheel
        objectName: "skillWheel"
        anchors.horizontalCenter: parent.horizontalCenter
        useBlending: page.controller ? page.controller.rendererSupportsGraphicEffects : false
        vocation: page.controller ? page.controller.vocation : 0
        skillParameters: page.controller ? page.controller.skillParameters : []
        cornerParameters: page.controller ? page.controller.cornerParameters : []
        onSelectedSkillIdChanged: if (page.controller) page.controller.onGridTileSelected(selectedSkillId === null ? -1 : selectedSkillId)
        onHoveredSkillIdChanged: if (page.controller) page.controller.onGridTileHovered(hoveredSkillId === null ? -1 : hoveredSkillId)
        onSelectedLargePerkQuarterChanged: if (page.controller) page.controller.onLargePerkSelected(selectedLargePerkQuarter === null ? -1 : selectedLargePerkQuarter)
        onHoveredLargePerkQuarterChanged: if (page.controller) page.controller.onLargePerkHovered(hoveredLargePerkQuarter === null ? -1 : hoveredLargePerkQuarter)
        onSelectedVesselQuarterChanged: if (page.controller) page.controller.onVesselSelected(selectedVesselQuarter === null ? -1 : selectedVesselQuarter)
        onHoveredVesselQuarterChanged: if (page.controller) page.controller.onVesselHovered(hoveredVesselQuarter === null ? -1 : hoveredVesselQuarter)
        onSkillRightClicked: if (page.controller) page.controller.onGridTileRightClicked(skillId, keyboardModifiers)
    }

    Column {
        id: rightColumn
        anchors.right: parent.right
        width: page.sideWidth
        spacing: 4

        Row {
            spacing: 4
            Text {
                text: page.controller && page.controller.showFullSummary ? qsTrId("skill_wheel_summary") : ""
                color: OrvanStyle.accentColor
                font.pixelSize: 12
            }
            Image {
                objectName: "summaryModeButton"
                source: "/images/icon-summary.png"
                ToolTip.visible: summaryHover.pointerOver
                ToolTip.text: qsTrId(page.controller && page.controller.showFullSummary
                                     ? "skill_wheel_show_split_summary_info" : "skill_wheel_show_full_summary_info")
                PointerHoverArea {
                    id: summaryHover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (page.controller) page.controller.setShowFullSummary(!page.controller.showFullSummary)
                }
            }
        }
        Repeater {
            model: page.controller && page.controller.showFullSummary
                   ? [{ caption: "skill_wheel_summary", suffix: "", model: "fullSummaryModel", height: 480 }]
                   : [{ caption: "skill_wheel_dialog_small_perk", suffix: "s", model: "smallPerkSummaryModel", height: 70 },
                      { caption: "skill_wheel_dialog_medium_perk", suffix: "s", model: "mediumPerkSummaryModel", height: 140 },
                      { caption: "skill_wheel_vessel", suffix: "s", model: "vesselsSummaryModel", height: 120 },
                      { caption: "skill_wheel_dialog_large_perk", suffix: "s", model: "largePerkSummaryModel", height: 86 }]
            delegate: Column {
                width: rightColumn.width
                Text { text: qsTrId(modelData.caption) + modelData.suffix; color: OrvanStyle.accentColor; font.pixelSize: 11 }
                ListView {
                    objectName: modelData.model
                    width: parent.width
                    height: modelData.height
                    clip: true
                    interactive: contentHeight > height
                    model: page.controller ? page.controller[modelData.model] : null
                    delegate: Item {
                        width: ListView.view.width
                        height: isSeparator ? 7 : Math.max(14, labelText.implicitHeight)
                        Rectangle { visible: isSeparator; anchors.centerIn: parent; width: parent.width; height: 1; color: OrvanStyle.borderColor }
                        Text {
                            id: labelText
                            visible: !isSeparator
                            width: parent.width * 0.6
                            wrapMode: Text.Wrap
                            text: lable
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                        Text {
                            visible: !isSeparator
                            anchors.right: helpIcon.left
                            // A gap of its own before the help mark: the two
                            // read as one word otherwise.
                            anchors.rightMargin: 5
                            text: effekt
                            textFormat: Text.StyledText
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                        Text {
                            id: helpIcon
                            anchors.right: parent.right
                            visible: !isSeparator && additionalInfo !== ""
                            text: "?"
                            color: OrvanStyle.linkColor
                            font.pixelSize: 11
                            ToolTip.visible: helpHover.pointerOver
                            ToolTip.text: additionalInfo
                            PointerHoverArea { id: helpHover; anchors.fill: parent; hoverEnabled: true }
                        }
                    }
                }
            }
        }
    }
}
