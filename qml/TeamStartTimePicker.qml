import QtQuick 2.15
import "qrc:/qmlcomponents"

// The team finder's start time: "immediately" or a local hour and minute,
// shown with the day it falls on and, behind the help marker, the same time
// on the server's clock. Typed times reach the manager after the search
// delay, so a half-typed hour does not jump the time around.
Column {
    id: picker

    property QtObject manager: null
    readonly property bool immediately: manager ? manager.startImmediately : true

    spacing: 2

    function twoDigits(value) {
        return value < 0 ? "" : ("0" + value).slice(-2)
    }
    function numberOf(text, top) {
        var value = parseInt(text, 10)
        return isNaN(value) || value < 0 || value > top ? -1 : value
    }
    // The fields follow the manager unless the player is typing in them.
    function showManagerTime() {
        if (!hourField.activeFocus && !minuteField.activeFocus && !applyTimer.running) {
            hourField.text = manager ? twoDigits(manager.hour) : ""
            minuteField.text = manager ? twoDigits(manager.minute) : ""
        }
    }
    // An hour without minutes is the full hour; no hour clears the time.
    function applyTime() {
        if (!manager)
            return
        var hour = numberOf(hourField.text, 23)
        var minute = minuteField.text === "" ? 0 : numberOf(minuteField.text, 59)
        manager.setTime(hour, hour < 0 ? -1 : minute)
    }

    onManagerChanged: showManagerTime()
    Component.onCompleted: showManagerTime()
    Connections {
        target: picker.manager
        function onTimeChanged() { picker.showManagerTime() }
    }
    Timer {
        id: applyTimer
        objectName: "startTimeApplyTimer"
        interval: OrvanStyle.searchDelay
        onTriggered: picker.applyTime()
    }

    component Radio: Item {
        id: radio
        property bool checked: false
        property string label: ""
        signal clicked()
        implicitWidth: radioRow.implicitWidth
        implicitHeight: 16
        width: implicitWidth
        height: implicitHeight
        Row {
            id: radioRow
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                width: 14
                height: 14
                radius: 7
                anchors.verticalCenter: parent.verticalCenter
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.accentColor
                Rectangle {
                    anchors.centerIn: parent
                    width: 6
                    height: 6
                    radius: 3
                    visible: radio.checked
                    color: OrvanStyle.textColor
                }
            }
            Text {
                visible: radio.label !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: radio.label
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: radio.clicked()
        }
    }

    Radio {
        objectName: "startImmediatelyRadio"
        label: qsTrId("teamfinder_start_time_immediately")
        checked: picker.immediately
        onClicked: if (picker.manager) picker.manager.startImmediately = true
    }
    Row {
        spacing: 4
        Radio {
            objectName: "startAtTimeRadio"
            anchors.verticalCenter: parent.verticalCenter
            checked: !picker.immediately
            onClicked: if (picker.manager) picker.manager.startImmediately = false
        }
        OrvanTextField {
            id: hourField
            height: 22
            font.pixelSize: 11
            objectName: "startHourField"
            width: 34
            maximumLength: 2
            enabled: !picker.immediately
            validator: IntValidator { bottom: 0; top: 23 }
            onTextEdited: applyTimer.restart()
            onEditingFinished: picker.showManagerTime()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: ":"
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
        OrvanTextField {
            id: minuteField
            height: 22
            font.pixelSize: 11
            objectName: "startMinuteField"
            width: 34
            maximumLength: 2
            enabled: !picker.immediately
            validator: IntValidator { bottom: 0; top: 59 }
            onTextEdited: applyTimer.restart()
            onEditingFinished: picker.showManagerTime()
        }
        Text {
            objectName: "localDateText"
            anchors.verticalCenter: parent.verticalCenter
            text: picker.manager ? picker.manager.localDateString : qsTrId("teamfinder_not_time_selected")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
        OrvanHelpButton {
            objectName: "serverTimeHelp"
            anchors.verticalCenter: parent.verticalCenter
            text: picker.manager ? picker.manager.serverTimeString : qsTrId("teamfinder_not_time_selected")
        }
    }
}
