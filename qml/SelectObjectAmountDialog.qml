import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The page of TSelectObjectAmountDialogController: caption, the stack's
// slot, the question and a slider from 1 to the stack's count. Left and
// Right step by 1 (Shift 10, Control 100, both 1,000), Page Up and Down by
// 10; digits typed close together make a number; Return is OK, Escape
// cancels.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    readonly property int maximum: controller ? Math.max(1, controller.maxAmount) : 1
    property string typedDigits: ""

    function setAmount(value) {
        slider.value = Math.max(1, Math.min(maximum, value))
    }
    function step(event) {
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        const control = (event.modifiers & Qt.ControlModifier) !== 0
        if (shift && control)
            return 1000
        if (control)
            return 100
        if (shift)
            return 10
        return 1
    }
    function ok() {
        if (controller)
            controller.okButtonClicked()
    }
    function cancel() {
        if (controller)
            controller.cancelButtonClicked()
    }

    width: 280
    caption: dialog.controller ? dialog.controller.caption : ""
    spacing: 8
    captionSpacing: spacing
    onAccepted: ok()
    onRejected: cancel()

    Timer {
        id: digitTimer
        interval: 500
        onTriggered: dialog.typedDigits = ""
    }

    Keys.onPressed: {
        const keypad = (event.modifiers & Qt.KeypadModifier) !== 0
        const plain = (event.modifiers & ~Qt.KeypadModifier) === 0
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9 && (plain || keypad)) {
            typedDigits += String(event.key - Qt.Key_0)
            digitTimer.restart()
            setAmount(parseInt(typedDigits, 10))
            event.accepted = true
            return
        }
        switch (event.key) {
        case Qt.Key_Left:
            setAmount(slider.value - step(event))
            break
        case Qt.Key_Right:
            setAmount(slider.value + step(event))
            break
        case Qt.Key_PageUp:
            setAmount(slider.value + 10)
            break
        case Qt.Key_PageDown:
            setAmount(slider.value - 10)
            break
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            break
        default:
            return
        }
        event.accepted = true
    }

    Row {
        spacing: 8
        Rectangle {
            width: 36
            height: 36
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            SingleObjecAppearanceInstanceRenderer {
                objectName: "slot"
                anchors.centerIn: parent
                width: 32
                height: 32
                typeid: dialog.controller && dialog.controller.slotData
                        ? dialog.controller.slotData.displayTypeID : 0
                cumulativeCount: dialog.controller && dialog.controller.slotData
                                 ? dialog.controller.slotData.cumulativeCount : 0
            }
            Text {
                objectName: "count"
                anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                text: dialog.controller && dialog.controller.slotData
                      ? dialog.controller.slotData.countString : ""
                elide: Text.ElideRight
                width: parent.width - 4
                horizontalAlignment: Text.AlignRight
                color: OrvanStyle.textColor
                font.pixelSize: 10
            }
        }
        Text {
            objectName: "message"
            width: dialog.contentWidth - 44
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.controller ? dialog.controller.message : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
    }

    Slider {
        id: slider
        objectName: "amountSlider"
        width: parent.width
        from: 1
        to: dialog.maximum
        stepSize: 1
        snapMode: Slider.SnapAlways
        focusPolicy: Qt.NoFocus
        value: dialog.maximum
        onValueChanged: if (dialog.controller) dialog.controller.setCurrentAmount(Math.round(value))
    }

    dialogButtons: [
        Button {
            objectName: "okButton"
            text: qsTrId("ok")
            focusPolicy: Qt.NoFocus
            onClicked: dialog.ok()
        },
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            focusPolicy: Qt.NoFocus
            onClicked: dialog.cancel()
        }
    ]
}
