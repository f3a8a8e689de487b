import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The server's success text and a button that plays its animation before
// the dialog closes.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property bool pressed: false
    property int frame: 0

    function press() {
        if (pressed)
            return
        // The frame first: the picture follows each change, and the idle
        // frame's number would show a pressed frame out of turn.
        frame = 0
        pressed = true
        SoundHelper.playSound(SoundHelper.STORE_ANIMATION_BUY)
        pressedAnimation.start()
    }

    width: 350
    caption: qsTrId("store_purchase_success")
    dragonHeader: true
    onAccepted: press()
    onRejected: if (controller) controller.requestClose()

    // A longer text scrolls, with a scroll bar while it does.
    ScrollView {
        objectName: "successMessageView"
        width: parent.width
        height: 108
        clip: true
        ScrollBar.vertical.policy: ScrollBar.AsNeeded
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        OrvanTextArea {
            objectName: "successMessage"
            readOnly: true
            wrapMode: TextEdit.Wrap
            // Light on the dialog's dark face, as the other dialogs' text areas.
            color: OrvanStyle.textColor
            text: dialog.controller ? dialog.controller.message : ""
        }
    }

    Rectangle {
        objectName: "animatedButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 108; height: 108
        color: "#2050a0"
        Image {
            objectName: "animationFrame"
            anchors.fill: parent
            source: dialog.pressed ? "image://purchasecomplete-pressed-animation/" + dialog.frame
                                   : "image://purchasecomplete-idle-animation/" + dialog.frame
        }
        // The pictures alone do not say that this is the button to press.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: buttonLabel.implicitHeight + 6
            color: "#c0102040"
            Text {
                id: buttonLabel
                objectName: "animatedButtonLabel"
                anchors.centerIn: parent
                text: qsTrId("ok")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
                font.bold: true
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: dialog.press()
        }
    }

    Timer {
        interval: 150
        repeat: true
        running: !dialog.pressed && dialog.visible
        onTriggered: {
            if (dialog.frame === 0)
                SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)
            dialog.frame = (dialog.frame + 1) % 6
        }
    }
    // The first pressed frame passes at once (the start's own tick), then
    // frames 1 to 6 show 150 ms each and frames 7 to 12 100 ms each.
    Timer {
        id: pressedAnimation
        triggeredOnStart: true
        interval: dialog.frame < 7 ? 150 : 100
        repeat: true
        onTriggered: {
            if (dialog.frame >= 12) {
                stop()
                if (dialog.controller)
                    dialog.controller.requestClose()
                return
            }
            dialog.frame = dialog.frame + 1
        }
    }
}
