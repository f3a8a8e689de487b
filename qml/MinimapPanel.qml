import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The sidebar's minimap panel: the minimap with the crosshair on the
// player's field and the markers over it, the compass rose with the
// time-of-day strip, the zoom, floor, centre and cyclopedia-map buttons and
// the floor slider. Its controller ("panelController") does the work.
OrvanSidebarPanel {
    id: panel

    Rectangle {
        id: viewport
        objectName: "minimapViewport"
        width: 108
        height: 111
        color: "#000000"
        border.color: OrvanStyle.borderColor

        Minimap {
            id: minimap
            objectName: "minimap"
            anchors.fill: parent
            anchors.margins: 1
            clip: true

            property int crosshairX: 0
            property int crosshairY: 0
            property bool crosshairVisible: false
            property bool crosshairIsDark: false

            Image {
                objectName: "crosshair"
                visible: minimap.crosshairVisible
                x: minimap.crosshairX - width / 2
                y: minimap.crosshairY - height / 2
                source: minimap.crosshairIsDark ? "/images/automap-crosshair-dark.png"
                                                : "/images/automap-crosshair-light.png"
            }

            MouseArea {
                id: mapMouse
                objectName: "minimapMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true

                property point pressPoint
                property point previousPoint
                property bool dragging: false

                onPressed: {
                    pressPoint = Qt.point(mouse.x, mouse.y)
                    previousPoint = pressPoint
                    dragging = false
                }
                onPositionChanged: {
                    if (panel.panelController)
                        panel.panelController.onMinimapMouseMoved(mouse.x, mouse.y)
                    if (!(mouse.buttons & Qt.LeftButton))
                        return
                    if (!dragging && Math.abs(mouse.x - pressPoint.x) < drag.threshold
                            && Math.abs(mouse.y - pressPoint.y) < drag.threshold)
                        return
                    dragging = true
                    if (panel.panelController)
                        panel.panelController.onMinimapDragged(previousPoint.x - mouse.x, previousPoint.y - mouse.y)
                    previousPoint = Qt.point(mouse.x, mouse.y)
                }
                onReleased: {
                    if (dragging || !panel.panelController) {
                        dragging = false
                        return
                    }
                    var info = markerOverlay.infoOfCurrentlyHoveredMinimapMarker
                    if (info)
                        panel.panelController.onMinimapMarkerClick(info, mouse.button, mouse.modifiers)
                    else
                        panel.panelController.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                }
                onWheel: {
                    if (!panel.panelController)
                        return
                    if (wheel.angleDelta.y > 0)
                        panel.panelController.onZoomInButtonClicked()
                    else if (wheel.angleDelta.y < 0)
                        panel.panelController.onZoomOutButtonClicked()
                }
            }
        }

        Item {
            id: markerOverlay
            objectName: "minimapMarkerOverlay"
            anchors.fill: minimap
            clip: true

            property bool highlightsVisible: true
            property QtObject infoOfCurrentlyHoveredMinimapMarker: null

            Timer {
                interval: 500
                running: true
                repeat: true
                onTriggered: markerOverlay.highlightsVisible = !markerOverlay.highlightsVisible
            }
        }
    }

    CompassRose {
        id: rose
        // The right column fits the panel's content width beside the map.
        x: 110
        y: 0
        timeOfDay: panel.panelController ? panel.panelController.timeOfDayNormalized : 0
        onClicked: if (panel.panelController) panel.panelController.onMinimapRoseButtonClicked(offsetX, offsetY)
    }

    Grid {
        x: 110
        y: 53
        columns: 2
        spacing: 1
        Repeater {
            model: [
                { name: "zoomOutButton", label: "minimap_zoom_out" },
                { name: "zoomInButton", label: "minimap_zoom_in" },
                { name: "cyclopediaMapButton", label: "minimap_cyclopedia_map" },
                { name: "floorUpButton", label: "minimap_floor_up" },
                { name: "floorDownButton", label: "minimap_floor_down" },
                { name: "centerButton", label: "minimap_center" }
            ]
            Rectangle {
                objectName: modelData.name
                width: 21
                height: 18
                color: buttonMouse.pressed ? "#3a5068" : "#24384c"
                border.color: OrvanStyle.borderColor
                Text {
                    anchors.centerIn: parent
                    text: qsTrId(modelData.label)
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                MouseArea {
                    id: buttonMouse
                    anchors.fill: parent
                    onClicked: {
                        var c = panel.panelController
                        if (!c)
                            return
                        switch (modelData.name) {
                        case "zoomOutButton": c.onZoomOutButtonClicked(); break
                        case "zoomInButton": c.onZoomInButtonClicked(); break
                        case "cyclopediaMapButton": c.onCyclopediaMapButtonClicked(); break
                        case "floorUpButton": c.onMoveUpButtonClicked(); break
                        case "floorDownButton": c.onMoveDownButtonClicked(); break
                        case "centerButton": c.onCenterButtonClicked(); break
                        }
                    }
                }
            }
        }
    }

    // Floors 0 to 15, four pixels each.
    Rectangle {
        id: floorSlider
        objectName: "floorSlider"
        x: 154
        y: 53
        width: 6
        height: 16 * 4
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Rectangle {
            width: parent.width
            height: 4
            y: (panel.panelController ? panel.panelController.currentLayer : 7) * 4
            color: OrvanStyle.textColor
        }
        MouseArea {
            anchors.fill: parent
            function pick(py) {
                if (panel.panelController)
                    panel.panelController.currentLayer = Math.max(0, Math.min(15, Math.floor(py / 4)))
            }
            onPressed: pick(mouse.y)
            onPositionChanged: if (pressed) pick(mouse.y)
        }
    }
}
