import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The map panel: the world map at the largest scale that fits the pane's
// height, its overlays, and the mouse area whose signals the map-window
// controller turns into game actions. The controller sets
// "mapWindowController" on construction.
Item {
    id: pane

    property QtObject mapWindowController: null
    // The map's size at scale 1: 15 × 11 fields of 32 units.
    readonly property int unscaledWidth: 480
    readonly property int unscaledHeight: 352
    readonly property real mapWindowScaleFactor: {
        if (height <= 0)
            return 1
        const fit = Math.min(height / unscaledHeight, width > 0 ? width / unscaledWidth : height / unscaledHeight)
        if (mapWindowController && mapWindowController.mapWindowScaleOnlyByEvenMultiples && fit >= 1)
            return Math.floor(fit)
        return fit > 0 ? fit : 1
    }
    // Width beside the map, for the panes that take it; its change signal
    // reaches the controller.
    readonly property int unusedWidth: Math.max(0, Math.floor(width - mapContainer.width))

    clip: true

    Item {
        id: mapContainer
        objectName: "mapContainer"
        anchors.centerIn: parent
        width: Math.round(pane.unscaledWidth * pane.mapWindowScaleFactor)
        height: Math.round(pane.unscaledHeight * pane.mapWindowScaleFactor)
        // The map draws a margin of fields around the view for scrolling.
        clip: true

        WorldMap {
            id: worldMap
            objectName: "worldmap"
            anchors.fill: parent
            renderScaleFactor: pane.mapWindowScaleFactor
            // Only "antialiasing" (1) smooths; "retro" (2) keeps the pixels sharp.
            smoothTextureFiltering: pane.mapWindowController ? pane.mapWindowController.antialiasingMode === 1 : false
        }

        Loader {
            anchors.fill: parent
            active: pane.mapWindowController ? pane.mapWindowController.useLightMap : false
            // The light colours the map: the drawn map, taken as a texture,
            // multiplied channel by channel with the light of its field.
            sourceComponent: Item {
                LightMap {
                    id: lightMap
                    objectName: "lightmap"
                    // One pixel per field, scaled to the fields on screen.
                    transformOrigin: Item.TopLeft
                    scale: 32 * pane.mapWindowScaleFactor
                    smooth: true
                    visible: false
                }
                // In the item tree, so that they let go of their items'
                // nodes while the window still cleans them up.
                ShaderEffectSource {
                    id: lightSource
                    sourceItem: lightMap
                    smooth: true
                    visible: false
                }
                ShaderEffectSource {
                    id: mapSource
                    sourceItem: worldMap
                    hideSource: true
                    visible: false
                }
                ShaderEffect {
                    anchors.fill: parent
                    property variant drawnMap: mapSource
                    property variant lightColours: lightSource
                    // The light map's place over the map, in the map's
                    // texture coordinates: its corner and the map's size in
                    // light-map widths and heights.
                    readonly property real lightWidth: Math.max(1, lightMap.width * lightMap.scale)
                    readonly property real lightHeight: Math.max(1, lightMap.height * lightMap.scale)
                    property point lightOrigin: Qt.point(lightMap.x / Math.max(1, width),
                                                         lightMap.y / Math.max(1, height))
                    property size lightScale: Qt.size(width / lightWidth, height / lightHeight)
                    fragmentShader: "
                        varying highp vec2 qt_TexCoord0;
                        uniform sampler2D drawnMap;
                        uniform sampler2D lightColours;
                        uniform highp vec2 lightOrigin;
                        uniform highp vec2 lightScale;
                        uniform lowp float qt_Opacity;
                        void main() {
                            lowp vec4 colour = texture2D(drawnMap, qt_TexCoord0);
                            lowp vec4 lit = texture2D(lightColours, (qt_TexCoord0 - lightOrigin) * lightScale);
                            gl_FragColor = vec4(colour.rgb * lit.rgb, colour.a) * qt_Opacity;
                        }"
                }
            }
        }

        Item {
            objectName: "worldmapCreatureHUDOverlay"
            anchors.fill: parent
        }
        SpeechBubbleOvelay {
            objectName: "speechBubbleOvelay"
            anchors.fill: parent
        }
        NumericalEffectOverlay {
            objectName: "numericalEffectOverlay"
            anchors.fill: parent
            visible: pane.mapWindowController ? pane.mapWindowController.showNumericalEffects : true
        }

        MouseArea {
            id: mapWindow
            objectName: "mapWindow"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            hoverEnabled: true

            signal mapWindowClicked(int MouseX, int MouseY, int MouseButton, int KeyboardModifiers)
            signal mapWindowStartDrag(int MouseX, int MouseY, QtObject Source)
            signal mapWindowDragDropped(int MouseX, int MouseY)
            signal mapWindowTargetSelected(int MouseX, int MouseY)

            property point pressPoint: Qt.point(0, 0)
            property bool dragStarted: false

            onEntered: if (pane.mapWindowController) pane.mapWindowController.onMapWindowEntered()
            onExited: if (pane.mapWindowController) pane.mapWindowController.onMapWindowExited()
            onPressed: {
                pressPoint = Qt.point(mouse.x, mouse.y)
                dragStarted = false
            }
            onPositionChanged: {
                if (!pressed || dragStarted || !(pressedButtons & Qt.LeftButton))
                    return
                if (Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y) < 8)
                    return
                dragStarted = true
                mapWindowStartDrag(pressPoint.x, pressPoint.y, mapWindow)
            }
            onReleased: {
                if (dragStarted) {
                    dragStarted = false
                    return
                }
                mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers)
            }
        }

        OrvanObjectDropArea {
            objectName: "mapWindowDropArea"
            anchors.fill: parent
            onDropped: mapWindow.mapWindowDragDropped(drop.x, drop.y)
        }

        OrvanTargetSelection {
            objectName: "mapWindowTargetSelection"
            anchors.fill: parent
            onTargetSelected: mapWindow.mapWindowTargetSelected(MouseX, MouseY)
        }

        Item {
            objectName: "tutorialMarkerOverlay"
            anchors.fill: parent
        }
    }
}
