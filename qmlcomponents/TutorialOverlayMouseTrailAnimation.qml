import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tutorial's demonstration cursor: it shows a drag and drop or a
// two-click use between two points, in an endless loop; "none" hides it.
Item {
    id: trail
    objectName: "tutorialMouseTrail"

    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"

    readonly property int fadeDuration: 500
    readonly property int moveDuration: 1000
    readonly property int pauseDuration: 500
    readonly property point hotspotOffset: Qt.point(-10, -9)

    // The curve's middle lies off the straight line by 0.03 of its length,
    // a quarter turn from the line's direction.
    readonly property point controlPoint: {
        const dx = destinationPoint.x - sourcePoint.x
        const dy = destinationPoint.y - sourcePoint.y
        const length = Math.sqrt(dx * dx + dy * dy)
        const angle = Math.atan2(dy, dx) + Math.PI / 2
        return Qt.point(Math.floor((sourcePoint.x + destinationPoint.x) / 2 + Math.cos(angle) * length * 0.03),
                        Math.floor((sourcePoint.y + destinationPoint.y) / 2 + Math.sin(angle) * length * 0.03))
    }

    z: 9999

    function restart() {
        dragAndDrop.stop()
        multiUse.stop()
        cursor.visible = false
        if (animationType === "draganddrop")
            dragAndDrop.start()
        else if (animationType === "multiuse")
            multiUse.start()
    }
    onSourcePointChanged: restart()
    onDestinationPointChanged: restart()
    onAnimationTypeChanged: restart()

    Item {
        id: cursor
        objectName: "tutorialDemonstrationCursor"
        property real progress: 0
        property point from: trail.sourcePoint
        property point to: trail.destinationPoint
        property bool pressed: false
        property bool onTarget: false
        property string captionId: ""
        visible: false
        opacity: 0
        // A quadratic curve from the start through the control point.
        x: Math.floor((1 - progress) * (1 - progress) * from.x + 2 * (1 - progress) * progress * trail.controlPoint.x
                      + progress * progress * to.x)
        y: Math.floor((1 - progress) * (1 - progress) * from.y + 2 * (1 - progress) * progress * trail.controlPoint.y
                      + progress * progress * to.y)

        Image {
            objectName: "tutorialDemonstrationCursorImage"
            x: trail.hotspotOffset.x
            y: trail.hotspotOffset.y
            // 2 no button, 3 left button, 0 target without, 1 target with.
            source: "image://tutorial-mouse-hint-icons/" + (cursor.onTarget ? (cursor.pressed ? 1 : 0)
                                                                             : (cursor.pressed ? 3 : 2))
        }
        Text {
            objectName: "tutorialDemonstrationCursorCaption"
            x: trail.hotspotOffset.x
            y: trail.hotspotOffset.y + 34
            text: cursor.captionId.length > 0 ? qsTrId(cursor.captionId) : ""
            color: OrvanStyle.textColor
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: 12
            font.bold: true
        }
    }

    SequentialAnimation {
        id: dragAndDrop
        loops: Animation.Infinite
        PropertyAction { target: cursor; property: "visible"; value: false }
        PropertyAction { target: cursor; property: "opacity"; value: 0 }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PropertyAction { target: cursor; property: "progress"; value: 0 }
        PropertyAction { target: cursor; property: "visible"; value: true }
        NumberAnimation { target: cursor; property: "opacity"; to: 1; duration: trail.fadeDuration; easing.type: Easing.InOutQuad }
        PropertyAction { target: cursor; property: "captionId"; value: "tutorial_mouse_cursor_drag" }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "pressed"; value: true }
        PauseAnimation { duration: trail.pauseDuration }
        NumberAnimation { target: cursor; property: "progress"; to: 1; duration: trail.moveDuration; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "captionId"; value: "tutorial_mouse_cursor_drop" }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PropertyAction { target: cursor; property: "captionId"; value: "" }
        PauseAnimation { duration: trail.pauseDuration }
        NumberAnimation { target: cursor; property: "opacity"; to: 0; duration: trail.fadeDuration; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1000 }
    }

    SequentialAnimation {
        id: multiUse
        loops: Animation.Infinite
        PropertyAction { target: cursor; property: "visible"; value: false }
        PropertyAction { target: cursor; property: "opacity"; value: 0 }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PropertyAction { target: cursor; property: "onTarget"; value: false }
        PropertyAction { target: cursor; property: "progress"; value: 0 }
        PropertyAction { target: cursor; property: "visible"; value: true }
        NumberAnimation { target: cursor; property: "opacity"; to: 1; duration: trail.fadeDuration; easing.type: Easing.InOutQuad }
        PropertyAction { target: cursor; property: "captionId"; value: "tutorial_mouse_cursor_first_click" }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "pressed"; value: true }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PropertyAction { target: cursor; property: "captionId"; value: "" }
        PauseAnimation { duration: trail.pauseDuration }
        NumberAnimation { target: cursor; property: "opacity"; to: 0; duration: trail.fadeDuration; easing.type: Easing.InOutQuad }
        NumberAnimation { target: cursor; property: "progress"; to: 1; duration: trail.moveDuration; easing.type: Easing.InOutQuad }
        PropertyAction { target: cursor; property: "onTarget"; value: true }
        NumberAnimation { target: cursor; property: "opacity"; to: 1; duration: trail.fadeDuration; easing.type: Easing.InOutQuad }
        PropertyAction { target: cursor; property: "captionId"; value: "tutorial_mouse_cursor_second_click" }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "pressed"; value: true }
        PauseAnimation { duration: trail.pauseDuration }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PropertyAction { target: cursor; property: "captionId"; value: "" }
        PauseAnimation { duration: trail.pauseDuration }
        NumberAnimation { target: cursor; property: "opacity"; to: 0; duration: trail.fadeDuration; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1000 }
    }
}
