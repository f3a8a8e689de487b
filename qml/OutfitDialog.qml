import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "outfitdialog.js" as Rules

// The customise-character page of TSelectOutfitDialogController: a preview
// of the look, the options the mode offers, the outfit, mount, summon and
// preset lists, the colour grid, and the clipboard exchange of looks. Names
// from the server are plain text.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property bool clientSettingSmoothFiltering: false

    readonly property int mode: controller ? controller.dialogMode : 0
    readonly property var modeRules: Rules.modeOf(mode)
    readonly property QtObject outfits: controller ? controller.outfitsModel : null
    readonly property QtObject mounts: controller ? controller.mountsModel : null
    readonly property QtObject summons: controller ? controller.summonsModel : null
    readonly property QtObject presets: controller ? controller.presetsModel : null
    readonly property var selectionTypes: Rules.selectionTypes(mode, mounts ? mounts.count : 0,
                                                               summons ? summons.count : 0)

    // The page's options.
    property bool optionFloor: true
    property bool optionMovement: false
    property bool optionOutfit: true
    property bool optionMount: false
    property bool optionSummon: false
    property bool optionRandomMount: false
    property bool optionSocket: false
    property bool chosenFirstAddOn: false
    property bool chosenSecondAddOn: false

    // The look being edited.
    property int outfitId: 0
    property int mountId: 0
    property int summonId: 0
    property int direction: 2
    property int gender: 2
    property string selectionType: "outfits"
    property int selectedPresetRow: -1
    property string presetName: qsTrId("outfit_no_preset")
    property int colourTab: 0
    OutfitColor { id: outfitColours }
    OutfitColor { id: mountColours }

    readonly property var outfitRow: rowWithId(outfits, outfitId)
    readonly property var mountRow: rowWithId(mounts, mountId)
    readonly property bool firstAddOnEnabled: optionOutfit && outfitRow !== null && outfitRow.firstAddOn
    readonly property bool secondAddOnEnabled: optionOutfit && outfitRow !== null && outfitRow.secondAddOn
    readonly property bool canConfirm: Rules.confirmable(mode, outfitRow, optionOutfit, optionMount, mountRow)
    readonly property QtObject editedColours: selectionType === "mounts" ? mountColours : outfitColours
    readonly property bool colourGridEnabled: selectionType === "mounts" ? (mountRow !== null && mountRow.canBeColorized)
                                                                         : (outfitRow !== null && outfitRow.canBeColorized)
    property int clipboardKind: 0 // 0 nothing, 1 colours, 2 a look

    // The preview: its scale, the floor and socket pictures, the walking
    // speed, and what of the look it shows.
    readonly property real previewScale: 1.4
    readonly property int floorAppearance: 429
    readonly property int socketAppearance: 35973
    readonly property int previewSpeed: 600
    readonly property bool showsMount: optionMount && mountId !== 0
    readonly property bool showsSummon: optionSummon && summonId !== 0
    readonly property var summonRow: rowWithId(summons, summonId)

    // One row of a list as an object of its roles; null when out of range.
    function rowAt(model, row) {
        if (!model || row < 0 || row >= model.rowCount())
            return null
        var index = model.index(row, 0)
        return {
            row: row,
            outfitID: model.data(index, 257),
            outfitName: model.data(index, 258),
            outfitType: model.data(index, 260),
            firstAddOn: model.data(index, 261),
            secondAddOn: model.data(index, 262),
            canBeColorized: model.data(index, 263),
            offerID: model.data(index, 264),
            outfitGender: model.data(index, 265),
            otherGenderOutfitID: model.data(index, 266)
        }
    }
    // The row whose id or other-gender id is the given one; else the first.
    function rowWithId(model, id) {
        if (!model || model.count === 0)
            return null
        var count = model.rowCount()
        for (var row = 0; row < count; ++row) {
            var entry = rowAt(model, row)
            if (entry.outfitID === id || entry.otherGenderOutfitID === id)
                return entry
        }
        return rowAt(model, 0)
    }

    // The current row of a list type: the outfit being edited (or the
    // first), and the chosen mount and summon only when they are in the list.
    function currentRowOf(type) {
        if (type === "outfits")
            return outfitRow
        if (type === "mounts")
            return mountRow && mountRow.outfitID === mountId ? mountRow : null
        if (type === "summons")
            return summonRow && summonRow.outfitID === summonId ? summonRow : null
        return null
    }

    // A tile's outfit in the gender the page shows.
    function tileLookId(outfitID, otherGenderOutfitID, outfitGender) {
        if (selectionType === "outfits" && gender !== 2 && outfitGender !== 2 && outfitGender !== gender)
            return otherGenderOutfitID
        return outfitID
    }
    // Parts of a stored preset, read defensively: a preset that does not
    // read shows nothing.
    function presetPart(json, part) {
        return json && typeof json[part] === "object" && json[part] !== null ? json[part] : null
    }
    function presetId(json, part) {
        var object = presetPart(json, part)
        return object && typeof object.id === "number" ? object.id : 0
    }
    function presetFlag(json, key) {
        var object = presetPart(json, "outfit")
        return object !== null && object[key] === true
    }
    function presetIndex(json, part, key) {
        var object = presetPart(json, part)
        var colour = object ? object.color : null
        return colour && typeof colour[key] === "number" ? colour[key] : 0
    }

    function presetFromSettings(name) {
        var preset = OrvanObjects.outfitPreset()
        preset.name = name || ""
        preset.mountID = mountId
        preset.mountColor.copyFrom(mountColours)
        if (mode !== Rules.ConfigureShowOffSocket || optionOutfit) {
            preset.outfitID = outfitId
            preset.outfitColor.copyFrom(outfitColours)
            preset.outfitFirstAddOn = firstAddOnEnabled && chosenFirstAddOn
            preset.outfitSecondAddOn = secondAddOnEnabled && chosenSecondAddOn
        }
        preset.summonID = summonId
        return preset
    }

    // Makes a look the current one.
    function applyLook(preset, chosenByPlayer) {
        if (!preset)
            return
        if (preset.outfitID !== 0) {
            var row = rowWithId(outfits, preset.outfitID)
            outfitId = row ? (row.otherGenderOutfitID === preset.outfitID ? row.otherGenderOutfitID : row.outfitID) : 0
            if (row)
                gender = row.otherGenderOutfitID === preset.outfitID && row.outfitID !== preset.outfitID
                        ? 1 - Math.min(row.outfitGender, 1) : row.outfitGender
            outfitColours.copyFrom(preset.outfitColor)
            chosenFirstAddOn = preset.outfitFirstAddOn
            chosenSecondAddOn = preset.outfitSecondAddOn
        }
        if (preset.mountID !== 0) {
            var mount = rowWithId(mounts, preset.mountID)
            mountId = mount ? mount.outfitID : 0
        } else if (chosenByPlayer) {
            optionMount = false
        }
        mountColours.copyFrom(preset.mountColor)
        if (preset.summonID !== 0) {
            var summon = rowWithId(summons, preset.summonID)
            summonId = summon ? summon.outfitID : 0
        }
        if (mode === Rules.ConfigureShowOffSocket && chosenByPlayer)
            optionOutfit = preset.outfitID !== 0
    }

    function confirm() {
        if (!controller || !canConfirm)
            return
        var preset = presetFromSettings("")
        var mount = rowWithId(mounts, preset.mountID)
        if (!mount || mount.outfitID !== preset.mountID || mount.outfitType !== Rules.OutfitTypeOwned)
            preset.mountID = 0
        controller.setCharacterConfiguration(preset, direction, optionSocket, optionMount)
    }

    function refreshClipboard() {
        var object = ClipboardHelper.getBase64StringAsJsonObject()
        var probe = OrvanObjects.outfitPreset()
        if (probe.canBeFilledFromJsonObject(object))
            clipboardKind = 2
        else if (OrvanObjects.createOutfitColor().canBeFilledFromJsonObject(object))
            clipboardKind = 1
        else
            clipboardKind = 0
    }
    function paste() {
        var object = ClipboardHelper.getBase64StringAsJsonObject()
        var preset = OrvanObjects.outfitPreset()
        if (preset.canBeFilledFromJsonObject(object)) {
            preset.fromJsonObject(object)
            clampColours(preset.outfitColor)
            clampColours(preset.mountColor)
            applyLook(preset, true)
            return
        }
        var colours = OrvanObjects.createOutfitColor()
        if (colours.canBeFilledFromJsonObject(object) && colourGridEnabled) {
            colours.fromJsonObject(object)
            clampColours(colours)
            editedColours.copyFrom(colours)
        }
    }
    function clampColours(colours) {
        colours.headColorIndex = Rules.drawnIndex(colours.headColorIndex)
        colours.torsoColorIndex = Rules.drawnIndex(colours.torsoColorIndex)
        colours.legsColorIndex = Rules.drawnIndex(colours.legsColorIndex)
        colours.detailColorIndex = Rules.drawnIndex(colours.detailColorIndex)
    }
    function choosePreset(row) {
        if (!presets || row < 0 || row >= presets.count)
            return
        var preset = OrvanObjects.outfitPreset()
        var object = presets.data(presets.index(row, 0), 257)
        if (!preset.canBeFilledFromJsonObject(object))
            return
        preset.fromJsonObject(object)
        clampColours(preset.outfitColor)
        clampColours(preset.mountColor)
        selectedPresetRow = row
        presetName = preset.name
        applyLook(preset, true)
    }
    function chooseRow(model, row) {
        var entry = rowAt(model, row)
        if (!entry)
            return
        if (model === outfits) {
            var useOther = gender !== 2 && entry.outfitGender !== 2 && entry.outfitGender !== gender
            outfitId = useOther ? entry.otherGenderOutfitID : entry.outfitID
        } else if (model === mounts) {
            mountId = entry.outfitID
        } else if (model === summons) {
            summonId = entry.outfitID
        }
    }
    function showType(type) {
        selectionType = type
        var model = type === "outfits" ? outfits : type === "mounts" ? mounts : type === "summons" ? summons : null
        searchField.text = ""
        if (model)
            model.resetFilter()
        // The reset tells no one: the only-mine box reads the filter again.
        ++filterRevision
    }
    property int filterRevision: 0
    function writeBack() {
        if (!controller)
            return
        controller.showMovement = optionMovement
        controller.showSummon = optionSummon
        controller.showFloor = optionFloor
        controller.randomMount = optionRandomMount
    }

    width: 756
    caption: qsTrId(modeRules.caption)
    separatorAboveButtons: true
    initialFocusItem: dialog
    onAccepted: confirm()
    onRejected: if (controller) controller.onCancelClicked()
    onOptionMovementChanged: writeBack()
    onOptionMountChanged: applyOptionRules()
    onOptionOutfitChanged: applyOptionRules()
    function applyOptionRules() {
        if ((mode === Rules.SelectOutfit || mode === Rules.CharacterInfoShowSelection) && !optionOutfit && !optionMount)
            optionOutfit = true
        if (mode === Rules.ConfigureShowOffSocket && !optionOutfit && !optionMount)
            optionSocket = true
    }
    onOptionSummonChanged: writeBack()
    onOptionFloorChanged: writeBack()
    onOptionRandomMountChanged: writeBack()

    // Once the bindings that follow the controller have their values.
    onControllerChanged: Qt.callLater(setUp)
    Component.onCompleted: Qt.callLater(setUp)
    // Takes the controller's flags and look once the page has its controller.
    function setUp() {
        if (!controller)
            return
        optionFloor = controller.showFloor
        optionSummon = summons !== null && summons.count > 0 && controller.showSummon
        optionMount = mounts !== null && mounts.count > 0 && controller.isMounted
        optionRandomMount = controller.randomMount
        optionSocket = mode === Rules.ConfigureShowOffSocket ? controller.showSocket : false
        optionOutfit = mode === Rules.ConfigureShowOffSocket ? controller.showOutfit
                     : (mode === Rules.TryOutfit ? true : controller.showOutfit)
        optionMovement = modeRules.movement && mode !== Rules.ConfigureShowOffSocket ? controller.showMovement : false
        var look = controller.selectedOutfitPreset
        applyLook(look, false)
        if (look.mountID === 0 && mounts && mounts.count > 0)
            mountId = rowAt(mounts, 0).outfitID
        direction = controller.direction
        // Per mode: trying forces what is tried on; hirelings and sockets
        // do not move; a socket shows no summon.
        if (mode === Rules.TryMount)
            optionMount = mounts !== null && mounts.count > 0
        if (mode === Rules.HirelingSelectOutfit || mode === Rules.HirelingTryOutfit
                || mode === Rules.ConfigureShowOffSocket)
            optionMovement = false
        if (mode === Rules.ConfigureShowOffSocket)
            summonId = 0
        refreshClipboard()
    }
    Connections {
        target: ClipboardHelper
        function onNewClipboardTextAvailable() { dialog.refreshClipboard() }
    }

    component Check: NoticeCheckBox {
        property bool allowed: true
        visible: allowed
        enabled: allowed
        opacity: enabled ? 1 : 0.5
    }
    component SmallButton: NoticeButton {
        opacity: enabled ? 1 : 0.5
    }

    Row {
        width: parent.width
        spacing: 10

        // Preview and options.
        Column {
            width: 230
            spacing: 6
            Text {
                text: qsTrId("preview_caption")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.bold: true
                font.pixelSize: 13
            }
            // Five by three fields: the floor under the whole area, then the
            // socket, the mount, the outfit riding it and the summon beside.
            Rectangle {
                objectName: "outfitPreviewArea"
                width: 5 * 32 * dialog.previewScale + 2
                height: 3 * 32 * dialog.previewScale + 2
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Grid {
                    objectName: "previewFloor"
                    x: 1
                    y: 1
                    columns: 5
                    visible: dialog.optionFloor
                    Repeater {
                        model: 15
                        delegate: SingleObjecAppearanceInstanceRenderer {
                            width: 32 * dialog.previewScale
                            height: 32 * dialog.previewScale
                            scaleFactor: dialog.previewScale
                            typeid: dialog.floorAppearance
                            smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                        }
                    }
                }
                AppearanceInstanceRenderer {
                    id: preview
                    objectName: "outfitPreview"
                    anchors.fill: parent
                    anchors.margins: 1
                    center: true
                    animated: true
                    scaleFactor: dialog.previewScale
                    smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                    // Only what is shown: an instance of type 0 would draw that
                    // type's picture.
                    appearanceInstances: [socketInstance, mountInstance, outfitInstance, summonInstance]
                        .filter(function (instance) { return instance.typeid !== 0 })
                        ObjectAppearanceInstance {
                            id: socketInstance
                            typeid: dialog.optionSocket ? dialog.socketAppearance : 0
                        }
                        OutfitAppearanceInstance {
                            id: mountInstance
                            typeid: dialog.showsMount ? dialog.mountId : 0
                            headColor: mountColours.headColor
                            torsoColor: mountColours.torsoColor
                            legsColor: mountColours.legsColor
                            detailColor: mountColours.detailColor
                            lookDirection: dialog.direction
                            moving: dialog.optionMovement
                            movementSpeedInMillisecondsPerField: dialog.previewSpeed
                        }
                        OutfitAppearanceInstance {
                            id: outfitInstance
                            typeid: dialog.optionOutfit ? dialog.outfitId : 0
                            headColor: outfitColours.headColor
                            torsoColor: outfitColours.torsoColor
                            legsColor: outfitColours.legsColor
                            detailColor: outfitColours.detailColor
                            firstAddOn: dialog.firstAddOnEnabled && dialog.chosenFirstAddOn
                            secondAddOn: dialog.secondAddOnEnabled && dialog.chosenSecondAddOn
                            lookDirection: dialog.direction
                            mounted: dialog.showsMount
                            moving: dialog.optionMovement
                            movementSpeedInMillisecondsPerField: dialog.previewSpeed
                        }
                        OutfitAppearanceInstance {
                            id: summonInstance
                            position: Qt.point(32, 0)
                            typeid: dialog.showsSummon ? dialog.summonId : 0
                            lookDirection: dialog.direction
                            moving: dialog.optionMovement
                            movementSpeedInMillisecondsPerField: dialog.previewSpeed
                        }
                }
            }
            Row {
                spacing: 6
                SmallButton {
                    objectName: "rotateLeftButton"
                    width: 48
                    label: "\u25c0"
                    onClicked: dialog.direction = Rules.nextDirection(dialog.direction, -1)
                }
                SmallButton {
                    objectName: "rotateRightButton"
                    width: 48
                    label: "\u25b6"
                    onClicked: dialog.direction = Rules.nextDirection(dialog.direction, 1)
                }
                SmallButton {
                    objectName: "maleButton"
                    width: 48
                    visible: dialog.outfitRow !== null && dialog.outfitRow.outfitGender !== 2
                    label: "\u2642"
                    ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("outfit_gender_male") }
                    onClicked: if (dialog.outfitRow) {
                                   dialog.gender = 0
                                   dialog.outfitId = dialog.outfitRow.outfitGender === 0 ? dialog.outfitRow.outfitID
                                                                                        : dialog.outfitRow.otherGenderOutfitID
                               }
                }
                SmallButton {
                    objectName: "femaleButton"
                    width: 48
                    visible: dialog.outfitRow !== null && dialog.outfitRow.outfitGender !== 2
                    label: "\u2640"
                    ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("outfit_gender_female") }
                    onClicked: if (dialog.outfitRow) {
                                   dialog.gender = 1
                                   dialog.outfitId = dialog.outfitRow.outfitGender === 1 ? dialog.outfitRow.outfitID
                                                                                        : dialog.outfitRow.otherGenderOutfitID
                               }
                }
            }
            Check {
                objectName: "floorOption"
                label: qsTrId("show_floor_caption")
                checked: dialog.optionFloor
                onToggled: dialog.optionFloor = checked
            }
            Check {
                objectName: "movementOption"
                allowed: dialog.modeRules.movement
                label: qsTrId("movement_caption")
                checked: dialog.optionMovement
                onToggled: dialog.optionMovement = checked
            }
            Check {
                objectName: "outfitOption"
                allowed: dialog.modeRules.outfitOption || dialog.modeRules.movement
                // In the own look and the character information the outfit
                // cannot be turned off while no mount is shown; trying an
                // outfit always shows it.
                enabled: allowed && dialog.mode !== Rules.TryOutfit
                         && !((dialog.mode === Rules.SelectOutfit || dialog.mode === Rules.CharacterInfoShowSelection)
                              && dialog.optionOutfit && !dialog.optionMount)
                label: dialog.modeRules.outfitOption ? qsTrId("outfit_caption") : qsTrId("show_outfit_caption")
                checked: dialog.optionOutfit
                onToggled: dialog.optionOutfit = checked
            }
            Check {
                objectName: "summonOption"
                allowed: dialog.modeRules.summon && dialog.summons !== null && dialog.summons.count > 0
                label: qsTrId("show_summon_caption")
                checked: dialog.optionSummon
                onToggled: dialog.optionSummon = checked
            }
            Text {
                text: qsTrId("configure_caption")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.bold: true
                font.pixelSize: 13
            }
            Check {
                objectName: "socketOption"
                allowed: dialog.modeRules.socket
                label: qsTrId("show_socket_caption")
                checked: dialog.optionSocket
                enabled: allowed && (dialog.optionOutfit || dialog.optionMount)
                onToggled: dialog.optionSocket = checked
            }
            Check {
                objectName: "firstAddOnOption"
                allowed: dialog.modeRules.addOns
                enabled: allowed && dialog.firstAddOnEnabled
                label: qsTrId("addon_number").arg(1)
                checked: dialog.firstAddOnEnabled && dialog.chosenFirstAddOn
                onToggled: dialog.chosenFirstAddOn = checked
            }
            Check {
                objectName: "secondAddOnOption"
                allowed: dialog.modeRules.addOns
                enabled: allowed && dialog.secondAddOnEnabled
                label: qsTrId("addon_number").arg(2)
                checked: dialog.secondAddOnEnabled && dialog.chosenSecondAddOn
                onToggled: dialog.chosenSecondAddOn = checked
            }
            Check {
                objectName: "mountOption"
                allowed: dialog.modeRules.mount && dialog.mounts !== null && dialog.mounts.count > 0
                label: qsTrId("mount_caption")
                checked: dialog.optionMount
                onToggled: dialog.optionMount = checked
            }
            Check {
                objectName: "randomMountOption"
                allowed: dialog.modeRules.randomMount
                label: qsTrId("random_mount_caption")
                checked: dialog.optionRandomMount
                onToggled: dialog.optionRandomMount = checked
            }
            Text {
                visible: !dialog.modeRules.addOns
                text: qsTrId("outfit_no_configuration")
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
            }
        }

        // Selection.
        Column {
            width: parent.width - 240
            spacing: 6
            Text {
                text: qsTrId("change_appearance_caption")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.bold: true
                font.pixelSize: 13
            }
            // The list types: each shows its current entry's name, or a
            // store offer's button into the store.
            Flow {
                width: parent.width
                spacing: 12
                Repeater {
                    model: dialog.selectionTypes
                    delegate: NoticeRadioButton {
                        id: typeRadio
                        objectName: "type_" + modelData
                        readonly property var row: dialog.currentRowOf(modelData)
                        readonly property bool storeOffer: row !== null && row.outfitType === Rules.OutfitTypeStoreSold
                        label: qsTrId(modelData === "outfits" ? "outfit_selection"
                                      : modelData === "mounts" ? "mount_selection"
                                      : modelData === "summons" ? "summon_selection" : "preset_selection")
                        checked: dialog.selectionType === modelData
                        onChosen: dialog.showType(modelData)
                        Text {
                            objectName: "typeName_" + modelData
                            width: Math.min(implicitWidth, 150)
                            visible: !typeRadio.storeOffer
                            text: modelData === "presets" ? dialog.presetName
                                  : typeRadio.row ? typeRadio.row.outfitName
                                  : modelData === "mounts" ? qsTrId("outfit_no_mount") : qsTrId("dummy_unknown")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: OrvanStyle.textColor
                            font.pixelSize: 13
                        }
                        Rectangle {
                            objectName: "storeOffer_" + modelData
                            visible: typeRadio.storeOffer
                            width: Math.min(150, storeOfferRow.implicitWidth + 12)
                            height: 22
                            color: storeOfferArea.containsMouse ? "#2f5fb0" : "#1f3f7f"
                            border.color: OrvanStyle.borderColor
                            Row {
                                id: storeOfferRow
                                anchors.centerIn: parent
                                spacing: 6
                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    source: "qrc:/images/icon-orvanstore.png"
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: typeRadio.row ? typeRadio.row.outfitName : ""
                                    textFormat: Text.PlainText
                                    color: OrvanStyle.textColor
                                    font.pixelSize: 13
                                }
                            }
                            MouseArea {
                                id: storeOfferArea
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: if (dialog.controller && typeRadio.row)
                                               dialog.controller.onClickedOpenStoreOffer(typeRadio.row.offerID)
                            }
                        }
                    }
                }
            }
            Row {
                visible: dialog.selectionType !== "presets"
                spacing: 10
                NoticeCheckBox {
                    id: onlyMine
                    objectName: "onlyMineOption"
                    readonly property QtObject list: dialog.selectionType === "outfits" ? dialog.outfits
                                                     : dialog.selectionType === "mounts" ? dialog.mounts : null
                    visible: list !== null
                    enabled: list !== null && list.numberOfOwnedOutfits > 0
                             && !(dialog.mode === Rules.TryOutfit && dialog.selectionType === "outfits")
                             && !(dialog.mode === Rules.TryMount && dialog.selectionType === "mounts")
                    opacity: enabled ? 1 : 0.5
                    label: qsTrId("only_mine_caption")
                    // The list's reset and refill clear its filter without a
                    // signal: the box reads it again then. Unchecked while the
                    // list holds no owned row.
                    checked: {
                        dialog.filterRevision
                        if (list === null)
                            return false
                        list.count
                        return list.numberOfOwnedOutfits > 0 && list.showOnlyOwnOutfits
                    }
                    onToggled: if (list) list.showOnlyOwnOutfits = checked
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("filter_outfits_caption")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 12
                }
                Rectangle {
                    width: 160
                    height: 20
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    TextInput {
                        id: searchField
                        objectName: "searchField"
                        anchors.fill: parent
                        anchors.margins: 3
                        clip: true
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                        selectByMouse: true
                        onTextChanged: {
                            var list = dialog.selectionType === "outfits" ? dialog.outfits
                                     : dialog.selectionType === "mounts" ? dialog.mounts
                                     : dialog.selectionType === "summons" ? dialog.summons : null
                            if (list)
                                list.outfitNameFilter = text
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 200
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                GridView {
                    id: grid
                    objectName: "selectionGrid"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    cellWidth: dialog.selectionType === "presets" ? 218 : 108
                    cellHeight: 100
                    model: dialog.selectionType === "outfits" ? dialog.outfits
                         : dialog.selectionType === "mounts" ? dialog.mounts
                         : dialog.selectionType === "summons" ? dialog.summons : dialog.presets
                    delegate: Rectangle {
                        id: tile
                        objectName: "tile" + index
                        readonly property bool presetTile: dialog.selectionType === "presets"
                        readonly property bool current: presetTile ? index === dialog.selectedPresetRow
                            : dialog.selectionType === "outfits" ? (model.outfitID === dialog.outfitId || model.otherGenderOutfitID === dialog.outfitId)
                            : dialog.selectionType === "mounts" ? model.outfitID === dialog.mountId
                            : model.outfitID === dialog.summonId
                        width: grid.cellWidth - 4
                        height: grid.cellHeight - 4
                        color: !presetTile && model.outfitType === 1 ? "#1f3f7f"
                             : presetTile && !model.everythingowned ? "#202830" : OrvanStyle.buttonColor
                        border.color: current ? "white" : OrvanStyle.borderColor
                        // The row's look, or the preset's standing look.
                        readonly property var preset: presetTile ? model.jsondata : null
                        OutfitColor {
                            id: presetColours
                            headColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "outfit", "head"))
                            torsoColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "outfit", "torso"))
                            legsColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "outfit", "legs"))
                            detailColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "outfit", "detail"))
                        }
                        OutfitColor {
                            id: presetMountColours
                            headColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "mount", "head"))
                            torsoColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "mount", "torso"))
                            legsColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "mount", "legs"))
                            detailColorIndex: Rules.drawnIndex(dialog.presetIndex(tile.preset, "mount", "detail"))
                        }
                        AppearanceInstanceRenderer {
                            id: tileRenderer
                            objectName: "tilePreview" + index
                            anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                            width: 64
                            height: 64
                            center: true
                            shrinkToFit: true
                            animated: !tile.presetTile
                            smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                            readonly property QtObject colours: tile.presetTile ? presetColours
                                                                : dialog.selectionType === "mounts" ? mountColours : outfitColours
                            appearanceInstances: tileMount.typeid !== 0 ? [tileMount, tileOutfit] : [tileOutfit]
                                OutfitAppearanceInstance {
                                    id: tileMount
                                    typeid: tile.presetTile ? dialog.presetId(tile.preset, "mount") : 0
                                    headColor: presetMountColours.headColor
                                    torsoColor: presetMountColours.torsoColor
                                    legsColor: presetMountColours.legsColor
                                    detailColor: presetMountColours.detailColor
                                }
                                OutfitAppearanceInstance {
                                    id: tileOutfit
                                    typeid: tile.presetTile ? dialog.presetId(tile.preset, "outfit")
                                                                     : dialog.tileLookId(model.outfitID, model.otherGenderOutfitID,
                                                                                         model.outfitGender)
                                    headColor: tileRenderer.colours.headColor
                                    torsoColor: tileRenderer.colours.torsoColor
                                    legsColor: tileRenderer.colours.legsColor
                                    detailColor: tileRenderer.colours.detailColor
                                    firstAddOn: tile.presetTile ? dialog.presetFlag(tile.preset, "firstAddOn")
                                                                         : model.firstAddOn === true
                                    secondAddOn: tile.presetTile ? dialog.presetFlag(tile.preset, "secondAddOn")
                                                                          : model.secondAddOn === true
                                    mounted: tile.presetTile && dialog.presetId(tile.preset, "mount") !== 0
                                }
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: parent.width - 8
                            x: 4
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            text: parent.presetTile ? (model.jsondata.name || "") : model.outfitName
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (parent.presetTile)
                                    dialog.choosePreset(index)
                                else
                                    dialog.chooseRow(grid.model, index)
                            }
                        }
                        Text {
                            objectName: "helpMarker" + index
                            readonly property string help: parent.presetTile
                                ? (model.everythingowned ? "" : qsTrId("outfit_preset_outfits_unavailable_tooltip"))
                                : model.outfitType === 2 ? qsTrId("outfit_golden_unavailable_tooltip")
                                : model.outfitType === 3 ? qsTrId("outfit_token_unavailable_tooltip") : ""
                            visible: help !== ""
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 3
                            text: "?"
                            color: OrvanStyle.accentColor
                            font.bold: true
                            font.pixelSize: 12
                            ToolTipArea {
                                text: parent.help
                            }
                        }
                    }
                }
            }
            Text {
                visible: dialog.selectionType === "presets"
                text: qsTrId("manage_presets_caption")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.bold: true
                font.pixelSize: 12
            }
            Row {
                visible: dialog.selectionType === "presets"
                spacing: 6
                SmallButton {
                    objectName: "presetNewButton"
                    label: qsTrId("new")
                    onClicked: dialog.controller.outfitPresetsSaveIndex(dialog.presetFromSettings("Preset").toJsonObject(), -1)
                }
                SmallButton {
                    objectName: "presetRenameButton"
                    label: qsTrId("rename")
                    enabled: dialog.selectedPresetRow >= 0
                    onClicked: dialog.controller.outfitPresetsRenameIndex(dialog.selectedPresetRow)
                }
                SmallButton {
                    objectName: "presetSaveButton"
                    label: qsTrId("save")
                    enabled: dialog.selectedPresetRow >= 0 && dialog.presets && dialog.selectedPresetRow < dialog.presets.count
                    onClicked: dialog.controller.outfitPresetsSaveIndex(
                                   dialog.presetFromSettings(dialog.presetName).toJsonObject(), dialog.selectedPresetRow)
                }
                SmallButton {
                    objectName: "presetDeleteButton"
                    label: qsTrId("delete")
                    enabled: dialog.selectedPresetRow >= 0
                    onClicked: {
                        dialog.controller.outfitPresetsDeleteIndex(dialog.selectedPresetRow)
                        dialog.selectedPresetRow = -1
                        dialog.presetName = qsTrId("outfit_no_preset")
                    }
                }
            }
            // Colours.
            Row {
                spacing: 4
                Repeater {
                    model: ["outfit_color_head_tab_caption", "outfit_color_primary_tab_caption",
                            "outfit_color_secondary_tab_caption", "outfit_color_detail_tab_caption"]
                    delegate: NoticeCheckBox {
                        objectName: "colourTab" + index
                        label: qsTrId(modelData)
                        checked: dialog.colourTab === index
                        onToggled: dialog.colourTab = index
                    }
                }
            }
            Grid {
                objectName: "colourGrid"
                columns: 19
                spacing: 1
                enabled: dialog.colourGridEnabled
                opacity: enabled ? 1 : 0.4
                Repeater {
                    model: dialog.controller ? dialog.controller.hsvColors : []
                    delegate: Rectangle {
                        objectName: "colour" + index
                        width: 12
                        height: 12
                        color: modelData
                        border.color: "black"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                var colours = dialog.editedColours
                                if (dialog.colourTab === 0) colours.headColorIndex = index
                                else if (dialog.colourTab === 1) colours.torsoColorIndex = index
                                else if (dialog.colourTab === 2) colours.legsColorIndex = index
                                else colours.detailColorIndex = index
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 6
                SmallButton {
                    objectName: "copyAllButton"
                    label: qsTrId("outfit_clipboard_copy_all")
                    onClicked: dialog.controller.copyToClipboard(dialog.presetFromSettings(dialog.presetName))
                }
                SmallButton {
                    objectName: "copyColoursButton"
                    label: qsTrId("outfit_clipboard_copy_colors")
                    enabled: dialog.colourGridEnabled
                    onClicked: dialog.controller.copyToClipboard(dialog.editedColours)
                }
                SmallButton {
                    objectName: "pasteButton"
                    label: dialog.clipboardKind === 2 ? qsTrId("outfit_clipboard_paste_all")
                           : dialog.clipboardKind === 1 ? qsTrId("outfit_clipboard_paste_colors")
                           : qsTrId("outfit_clipboard_paste")
                    enabled: dialog.clipboardKind === 2 || (dialog.clipboardKind === 1 && dialog.colourGridEnabled)
                    onClicked: dialog.paste()
                }
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "okButton"
            visible: dialog.modeRules.ok
            enabled: dialog.canConfirm
            opacity: enabled ? 1 : 0.5
            highlighted: true
            label: qsTrId("ok")
            onClicked: dialog.confirm()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId(dialog.modeRules.cancel)
            onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
        }
    ]
}
