import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The cyclopedia's map tab: a side panel with the display, navigation and
// selection panels beside the map, which is panned by dragging and the arrow
// keys, zoomed by the wheel, End and Home, and changes floors with Shift and
// the wheel or Page Up and Page Down.
FocusScope {
    id: page
    objectName: "cyclopediaMapPage"

    property QtObject controller: null
    property int baseLayer: 7
    readonly property bool isUnderground: baseLayer > 7
    readonly property bool isAboveGround: baseLayer < 7
    property bool showInformationSidebar: true
    property alias tileType: renderer.tileType
    property alias userSelectedTileType: renderer.userSelectedTileType
    property alias showZones: renderer.showZones
    property alias showExploreOverlay: renderer.showExploreOverlay
    property alias levelSeparator: renderer.levelSeparator
    property alias showNPCMarkers: renderer.showNPCMarkers
    property alias showPassages: renderer.showPassages
    property alias showHouses: renderer.showHouses
    property alias minimapMarkersFilter: renderer.minimapMarkersFilter
    readonly property QtObject selectedItem: controller ? controller.selectedItem : null
    // A new selection brings its panel into view, and keeps it there while
    // the panel grows to its new height, until the player scrolls.
    property bool followSelection: false
    onSelectedItemChanged: if (selectedItem) { followSelection = true; Qt.callLater(page.showSelectionPanel) }
    function showSelectionPanel() {
        if (!followSelection)
            return
        var bottom = Math.max(0, sidebar.contentHeight - sidebar.height)
        sidebar.contentY = Math.min(selectionPanelHeader.y, bottom)
    }
    readonly property string currentTooltip: controller ? controller.currentTooltip : ""
    property real targetScaleFactor: 0.0625
    property bool scaleAnimationEnabled: false
    readonly property real minimumScale: 1 / 64
    readonly property real maximumScale: 0.5

    focus: true

    function changeFloor(direction) {
        var floor = baseLayer + (direction > 0 ? -1 : 1)
        baseLayer = Math.max(0, Math.min(15, floor))
        tooltip.visible = false
    }
    // A zoom step starts from where a running zoom is going, so that quick
    // steps add up instead of being lost to the animation.
    function zoom(direction, point) {
        var from = scaleAnimation.running ? targetScaleFactor : renderer.camera.scaleFactor
        var scale = from * (direction > 0 ? 2 : 0.5)
        renderer.camera.referencePoint = point ? point : Qt.point(renderer.width / 2, renderer.height / 2)
        scaleTo(Math.max(minimumScale, Math.min(maximumScale, scale)))
        tooltip.visible = false
    }
    // The camera's scale follows the target over 250 ms (at once while the
    // animation is off).
    function scaleTo(scale) {
        targetScaleFactor = scale
        scaleAnimation.stop()
        if (!scaleAnimationEnabled) {
            renderer.camera.scaleFactor = scale
            return
        }
        scaleAnimation.from = renderer.camera.scaleFactor
        scaleAnimation.to = scale
        scaleAnimation.start()
    }
    NumberAnimation {
        id: scaleAnimation
        objectName: "scaleAnimation"
        target: renderer.camera
        property: "scaleFactor"
        duration: 250
    }
    function move(dx, dy) {
        renderer.camera.referencePoint = Qt.point(0, 0)
        renderer.camera.moveDistanceRelativeToReferencePoint(Qt.point(10 * dx, 10 * dy))
        tooltip.visible = false
    }
    // Reads baseLayer itself: the bindings on it may not have followed yet.
    function applyTileType() {
        renderer.tileType = baseLayer > 7 ? MinimapRenderer.LocalMinimap : renderer.userSelectedTileType
    }

    onControllerChanged: if (controller) controller.setMinimapRendererQuickItem(renderer)
    onBaseLayerChanged: {
        if (renderer.camera.topLeftSubfieldCoordinate.z !== baseLayer)
            renderer.camera.changeLayerWithIsometricProjection(baseLayer)
        applyTileType()
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_PageDown: changeFloor(-1); break
        case Qt.Key_PageUp: changeFloor(1); break
        case Qt.Key_End: zoom(1); break
        case Qt.Key_Home: zoom(-1); break
        case Qt.Key_E: if (event.modifiers & Qt.ControlModifier) zoom(1); else return; break
        case Qt.Key_Left: move(-1, 0); break
        case Qt.Key_Right: move(1, 0); break
        case Qt.Key_Up: move(0, -1); break
        case Qt.Key_Down: move(0, 1); break
        default: return
        }
        event.accepted = true
    }

    Connections {
        target: page.controller
        function onShowTooltip() { tooltip.visible = page.currentTooltip !== "" }
        function onRequestSetScaleFactor(ScaleFactor) {
            page.scaleAnimationEnabled = false
            page.scaleTo(ScaleFactor)
            page.scaleAnimationEnabled = true
        }
    }

    Connections {
        target: renderer.camera
        function onCameraViewportChanged() {
            var floor = renderer.camera.topLeftSubfieldCoordinate.z
            if (floor !== page.baseLayer)
                page.baseLayer = floor
        }
    }

    // The side panel.
    Flickable {
        id: sidebar
        objectName: "cyclopediaMapSidebar"
        width: 170
        height: parent.height
        contentHeight: panels.height
        clip: true
        visible: page.showInformationSidebar
        onContentHeightChanged: Qt.callLater(page.showSelectionPanel)
        onMovementStarted: page.followSelection = false

        Column {
            id: panels
            width: parent.width
            spacing: 6

            CyclopediaMapPanelHeader {
                objectName: "displayPanelHeader"
                caption: qsTrId("cyclopedia_map_information_panel_display_caption")
                expanded: page.controller ? page.controller.showMapMarkerPanel : true
                onToggled: if (page.controller) page.controller.showMapMarkerPanel = !expanded
            }
            Column {
                visible: page.controller ? page.controller.showMapMarkerPanel : true
                width: parent.width
                spacing: 4
                Text {
                    text: qsTrId("cyclopedia_map_information_panel_map_markers_caption")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
                Grid {
                    objectName: "markerFilter"
                    columns: 7
                    spacing: 2
                    Repeater {
                        model: 20
                        delegate: Rectangle {
                            width: 20
                            height: 20
                            color: renderer.minimapMarkersFilter[index] ? "#3a5573" : OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            Image {
                                anchors.centerIn: parent
                                source: "image://minimap-markers/" + index
                            }
                            Tooltip {
                                objectName: "markerTooltip" + index
                                anchors.fill: parent
                                text: qsTrId("cyclopedia_map_information_panel_map_marker_tooltip")
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    var filter = renderer.minimapMarkersFilter
                                    filter[index] = !filter[index]
                                    renderer.minimapMarkersFilter = filter
                                }
                            }
                        }
                    }
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: [{ icon: "qrc:/images/icon-map-npc.png", kind: "npc",
                                  tooltip: "cyclopedia_map_information_panel_npc_marker_tooltip" },
                                { icon: "qrc:/images/icon-map-passage-idle.png", kind: "passage",
                                  tooltip: "cyclopedia_map_information_panel_passage_marker_tooltip" },
                                { icon: "qrc:/images/icon-map-house.png", kind: "house",
                                  tooltip: "cyclopedia_map_information_panel_house_marker_tooltip" }]
                        delegate: Rectangle {
                            readonly property bool shown: modelData.kind === "npc" ? renderer.showNPCMarkers
                                                        : modelData.kind === "passage" ? renderer.showPassages
                                                        : renderer.showHouses
                            objectName: "show_" + modelData.kind
                            width: 22
                            height: 22
                            color: shown ? "#3a5573" : OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            Image {
                                anchors.centerIn: parent
                                source: modelData.icon
                            }
                            Tooltip {
                                objectName: "show_" + modelData.kind + "_tooltip"
                                anchors.fill: parent
                                text: qsTrId(modelData.tooltip)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    if (modelData.kind === "npc")
                                        renderer.showNPCMarkers = !parent.shown
                                    else if (modelData.kind === "passage")
                                        renderer.showPassages = !parent.shown
                                    else
                                        renderer.showHouses = !parent.shown
                                }
                            }
                        }
                    }
                }
                // Ticked while every symbol and kind is shown; sets them all.
                NoticeCheckBox {
                    function allShown() {
                        var filter = renderer.minimapMarkersFilter
                        for (var i = 0; i < 20; ++i)
                            if (!filter[i])
                                return false
                        return renderer.showNPCMarkers && renderer.showPassages && renderer.showHouses
                    }
                    objectName: "showAllMarkers"
                    label: qsTrId("cyclopedia_map_information_panel_show_all")
                    checked: allShown()
                    onToggled: {
                        var shown = checked
                        var filter = renderer.minimapMarkersFilter
                        for (var i = 0; i < 20; ++i)
                            filter[i] = shown
                        renderer.minimapMarkersFilter = filter
                        renderer.showNPCMarkers = shown
                        renderer.showPassages = shown
                        renderer.showHouses = shown
                    }
                }
                Text {
                    text: qsTrId("cyclopedia_map_information_panel_views_caption")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: [{ type: MinimapRenderer.Satellite, label: "cyclopedia_map_information_panel_surface_view" },
                                { type: MinimapRenderer.Minimap, label: "cyclopedia_map_information_panel_map_view" }]
                        delegate: Rectangle {
                            objectName: "view_" + modelData.type
                            width: viewLabel.implicitWidth + 10
                            height: 20
                            opacity: page.isUnderground ? 0.4 : 1.0
                            color: renderer.userSelectedTileType === modelData.type ? "#3a5573" : OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            Text {
                                id: viewLabel
                                anchors.centerIn: parent
                                text: qsTrId(modelData.label)
                                textFormat: Text.PlainText
                                color: OrvanStyle.textColor
                                font.pixelSize: 11
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: !page.isUnderground
                                onClicked: {
                                    renderer.userSelectedTileType = modelData.type
                                    page.applyTileType()
                                }
                            }
                        }
                    }
                }
            }

            Column {
                visible: page.controller ? page.controller.showMapMarkerPanel : true
                width: parent.width
                spacing: 2
                Text {
                    text: qsTrId("cyclopedia_map_information_panel_level_separator")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
                // 0 to 100 in steps of 1; only above the surface.
                Rectangle {
                    objectName: "levelSeparatorSlider"
                    width: parent.width - 10
                    height: 12
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    opacity: page.isAboveGround ? 1.0 : 0.4
                    Rectangle {
                        x: 1
                        y: 1
                        width: (parent.width - 2) * renderer.levelSeparator / 100
                        height: parent.height - 2
                        color: "#3a5573"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: page.isAboveGround
                        function setFrom(x) {
                            renderer.levelSeparator = Math.round(Math.max(0, Math.min(1, x / width)) * 100)
                        }
                        onPressed: setFrom(mouse.x)
                        onPositionChanged: if (pressed) setFrom(mouse.x)
                    }
                }
            }

            CyclopediaMapPanelHeader {
                objectName: "navigationPanelHeader"
                caption: qsTrId("cyclopedia_map_navigation_panel_caption")
                expanded: page.controller ? page.controller.showNavigationPanel : true
                onToggled: if (page.controller) page.controller.showNavigationPanel = !expanded
            }
            Column {
                visible: page.controller ? page.controller.showNavigationPanel : true
                width: parent.width
                spacing: 4
                Text {
                    visible: page.controller !== null && page.controller.currentPlayerArea !== 0
                    text: qsTrId("player_area_headline_text")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
                Text {
                    objectName: "playerAreaName"
                    visible: page.controller !== null && page.controller.currentPlayerArea !== 0
                    width: parent.width
                    text: page.controller ? page.controller.currentPlayerAreaName : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: OrvanStyle.textColor
                    font.pixelSize: 13
                    font.bold: true
                }
                Row {
                    spacing: 6
                    // Its centre centres on the player; an edge moves the
                    // view by 10 pixels that way.
                    CompassRose {
                        timeOfDay: page.controller ? page.controller.timeOfDayNormalized : 0
                        onClicked: {
                            if (offsetX === 0 && offsetY === 0) {
                                if (page.controller)
                                    page.controller.centerToPlayer()
                            } else {
                                page.move(offsetX, offsetY)
                            }
                        }
                    }
                    Grid {
                        columns: 2
                        spacing: 4
                        Repeater {
                            model: [{ name: "floorUp", label: "▲", tooltip: "cyclopedia_map_change_layer_tooltip" },
                                    { name: "floorDown", label: "▼", tooltip: "cyclopedia_map_change_layer_tooltip" },
                                    { name: "zoomIn", label: "+", tooltip: "cyclopedia_map_zoom_in_tooltip" },
                                    { name: "zoomOut", label: "−", tooltip: "cyclopedia_map_zoom_out_tooltip" }]
                            delegate: Rectangle {
                                objectName: modelData.name
                                width: 26
                                height: 22
                                color: OrvanStyle.fieldBackgroundColor
                                border.color: OrvanStyle.borderColor
                                Text {
                                    anchors.centerIn: parent
                                    text: modelData.label
                                    textFormat: Text.PlainText
                                    color: OrvanStyle.textColor
                                    font.pixelSize: 12
                                }
                                Tooltip {
                                    objectName: modelData.name + "Tooltip"
                                    anchors.fill: parent
                                    text: qsTrId(modelData.tooltip)
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        switch (modelData.name) {
                                        case "floorUp": page.changeFloor(1); break
                                        case "floorDown": page.changeFloor(-1); break
                                        case "zoomIn": page.zoom(1); break
                                        default: page.zoom(-1)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                // The floor, highest on the left: 0 to 15.
                Rectangle {
                    objectName: "floorSlider"
                    width: parent.width - 10
                    height: 12
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Rectangle {
                        x: 1 + (parent.width - 2 - width) * page.baseLayer / 15
                        y: 1
                        width: 8
                        height: parent.height - 2
                        color: "#3a5573"
                    }
                    Tooltip {
                        objectName: "floorSliderTooltip"
                        anchors.fill: parent
                        text: qsTrId("cyclopedia_map_change_layer_tooltip")
                    }
                    MouseArea {
                        anchors.fill: parent
                        function setFrom(x) {
                            page.baseLayer = Math.round(Math.max(0, Math.min(1, x / width)) * 15)
                        }
                        onPressed: setFrom(mouse.x)
                        onPositionChanged: if (pressed) setFrom(mouse.x)
                    }
                }
                Text {
                    objectName: "floorText"
                    text: qsTrId("cyclopedia_map_floor").arg(7 - page.baseLayer)
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
            }

            CyclopediaMapPanelHeader {
                id: selectionPanelHeader
                objectName: "selectionPanelHeader"
                caption: qsTrId("cyclopedia_map_selection_panel_caption")
                expanded: page.controller ? page.controller.showAreaAndSubAreaInfoPanel : true
                onToggled: if (page.controller) page.controller.showAreaAndSubAreaInfoPanel = !expanded
            }
            CyclopediaMapSelectionPanel {
                visible: page.controller ? page.controller.showAreaAndSubAreaInfoPanel : true
                width: parent.width
                controller: page.controller
                selectedItem: page.selectedItem
            }
        }
    }

    // The map.
    Rectangle {
        id: mapFrame
        x: sidebar.visible ? sidebar.width + 6 : 0
        width: parent.width - x
        height: parent.height
        color: "black"
        clip: true

        MinimapRenderer {
            id: renderer
            objectName: "minimapRenderer"
            anchors.fill: parent
            clip: true
            showExploreOverlay: true
            showZones: true

            Component.onCompleted: {
                camera.scaleFactor = 0.0625
                var start = Qt.createQmlObject(
                    'import com.quenmar.qmlcomponents 1.0; WorldMapSubfieldCoordinate {}', renderer)
                start.subfieldX = 32369 * 32
                start.subfieldY = 32215 * 32
                start.z = 7
                camera.centerAtSubfieldCoordinateDelayed(start)
                start.destroy()
                page.scaleAnimationEnabled = true
            }
        }

        MouseArea {
            id: mapMouse
            objectName: "mapMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: true
            property point pressPoint: Qt.point(0, 0)
            property point lastPoint: Qt.point(0, 0)
            property bool dragging: false

            onPressed: {
                page.forceActiveFocus()
                pressPoint = Qt.point(mouse.x, mouse.y)
                lastPoint = pressPoint
                dragging = false
                renderer.camera.referencePoint = Qt.point(mouse.x, mouse.y)
                if (page.controller) page.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
            }
            onPositionChanged: {
                if (pressed && (dragging || Math.abs(mouse.x - pressPoint.x) > 3
                                || Math.abs(mouse.y - pressPoint.y) > 3)) {
                    renderer.camera.referencePoint = lastPoint
                    renderer.camera.moveDistanceRelativeToReferencePoint(
                        Qt.point(mouse.x - lastPoint.x, mouse.y - lastPoint.y))
                    lastPoint = Qt.point(mouse.x, mouse.y)
                    dragging = true
                    tooltip.visible = false
                }
                if (page.controller) page.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
            }
            onReleased: {
                if (!page.controller)
                    return
                if (!dragging)
                    page.controller.onClickAtPixelCoordinate(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                else
                    page.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
                dragging = false
            }
            onWheel: {
                if (wheel.modifiers & Qt.ShiftModifier)
                    page.changeFloor(wheel.angleDelta.y)
                else if (wheel.angleDelta.y !== 0)
                    page.zoom(wheel.angleDelta.y, Qt.point(wheel.x, wheel.y))
                if (page.controller) page.controller.hoverAtPixelCoordinate(wheel.x, wheel.y)
            }
            onExited: {
                tooltip.visible = false
                if (page.controller) page.controller.onMouseExited()
            }
        }

        OrvanToolTipBackground {
            id: tooltip
            objectName: "mapTooltip"
            visible: false
            x: Math.min(mapMouse.mouseX + 12, parent.width - width)
            y: Math.min(mapMouse.mouseY + 12, parent.height - height)
            width: tooltipText.width + 2 * OrvanStyle.tooltipMargin
            height: tooltipText.implicitHeight + 2 * OrvanStyle.tooltipMargin
            OrvanToolTipText {
                id: tooltipText
                anchors.centerIn: parent
                // The controller's texts are escaped markup whose lines end
                // in "\n", which styled text would fold into a space.
                text: page.currentTooltip.replace(/\n/g, "<br>")
                textFormat: Text.StyledText
                font.pixelSize: 12
            }
        }
    }
}
