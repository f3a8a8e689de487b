import QtQuick 2.15
import "qrc:/qmlcomponents"

// The framed layout of one hunting-task slot: a caption and four areas, the
// upper one (with an optional area beside it on the right), the middle one
// as high as a large progress bar, and the lower one filling the rest.
Rectangle {
    id: layout

    property alias caption: captionText.text
    property Component upperComponent: null
    property Component upperRightComponent: null
    property Component middleComponent: null
    property Component lowerComponent: null
    // A shorter upper area (two grid rows instead of three).
    property bool upperComponentLower: false

    readonly property int gridSlotWidth: 66
    readonly property int narrowMargin: 1
    readonly property int gridBorder: 1 + narrowMargin
    readonly property int frameBorder: 1
    readonly property int innerMargin: 4
    readonly property int largeProgressBarHeight: 20
    readonly property int upperAreaHeight: (upperComponentLower ? 2 : 3) * gridSlotWidth + 2 * gridBorder

    implicitWidth: 3 * gridSlotWidth + 2 * gridBorder + 2 * frameBorder + 2 * innerMargin
    implicitHeight: 354
    width: implicitWidth
    height: implicitHeight
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor
    border.width: frameBorder

    Column {
        x: layout.frameBorder + layout.innerMargin
        y: layout.frameBorder + layout.innerMargin
        width: layout.width - 2 * x
        height: layout.height - 2 * y
        spacing: 4
        Text {
            id: captionText
            objectName: "huntingTaskCaption"
            width: parent.width
            height: 16
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Row {
            width: parent.width
            height: layout.upperAreaHeight
            spacing: upperRightLoader.active ? layout.innerMargin : 0
            Loader {
                objectName: "upperArea"
                width: parent.width - (upperRightLoader.active ? upperRightLoader.width + parent.spacing : 0)
                height: parent.height
                sourceComponent: layout.upperComponent
            }
            Loader {
                id: upperRightLoader
                objectName: "upperRightArea"
                active: layout.upperRightComponent !== null
                width: active ? layout.gridSlotWidth : 0
                height: parent.height
                sourceComponent: layout.upperRightComponent
            }
        }
        Loader {
            objectName: "middleArea"
            width: parent.width
            height: layout.largeProgressBarHeight
            sourceComponent: layout.middleComponent
        }
        Loader {
            objectName: "lowerArea"
            width: parent.width
            height: parent.height - y
            sourceComponent: layout.lowerComponent
        }
    }
}
