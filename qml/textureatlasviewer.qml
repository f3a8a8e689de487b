import QtQuick 2.15
import QtQuick.Window 2.15

// Debugging window: the size of the scene graph's texture atlas, read from an
// atlas viewer item handed in as "atlasViewer" (the type is not registered
// with QML, so the window cannot make one itself). It draws the atlas as a
// frame with a line every 64 pixels, scaled to fit. Developers only: its
// texts are not translated.
Window {
    id: window

    property QtObject atlasViewer: null
    // The scene graph's default atlas size stands until a viewer is given.
    readonly property int atlasWidth: atlasViewer ? atlasViewer.atlasWidth : 512
    readonly property int atlasHeight: atlasViewer ? atlasViewer.atlasHeight : 512
    readonly property int gridStep: 64
    readonly property real atlasScale: Math.min(1, (width - 20) / Math.max(1, atlasWidth),
                                                (height - 50) / Math.max(1, atlasHeight))

    width: 560
    height: 600
    color: "#202020"
    title: "Texture atlas"

    Text {
        objectName: "atlasSize"
        x: 10
        y: 10
        text: "Texture atlas: " + window.atlasWidth + " x " + window.atlasHeight + " pixels"
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 14
    }

    Rectangle {
        id: atlasFrame
        objectName: "atlasFrame"
        x: 10
        y: 40
        width: Math.max(1, Math.round(window.atlasWidth * window.atlasScale))
        height: Math.max(1, Math.round(window.atlasHeight * window.atlasScale))
        color: "transparent"
        border.color: "white"
        border.width: 1

        Repeater {
            model: Math.max(0, Math.ceil(window.atlasWidth / window.gridStep) - 1)
            Rectangle {
                x: (index + 1) * window.gridStep * window.atlasScale
                width: 1
                height: atlasFrame.height
                color: "#606060"
            }
        }
        Repeater {
            model: Math.max(0, Math.ceil(window.atlasHeight / window.gridStep) - 1)
            Rectangle {
                y: (index + 1) * window.gridStep * window.atlasScale
                width: atlasFrame.width
                height: 1
                color: "#606060"
            }
        }
    }
}
