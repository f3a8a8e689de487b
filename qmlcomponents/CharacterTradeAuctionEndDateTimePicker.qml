import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The auction's end: a day on a month calendar between the earliest and the
// latest end, an hour and a quarter. A choice outside the two is moved back
// inside them on the next turn of the event loop, and what is shown follows.
Column {
    id: root

    property int earliest: 0
    property int latest: 0
    property int value: 0
    signal valuePicked(int timestamp)

    // The day shown as chosen (local midnight) and the first of the month shown.
    property date pickedDay: new Date(0)
    property date shownMonth: new Date(0)
    // The local date-time built from the boxes, before it is clamped.
    property int builtValue: 0

    function dayOf(timestamp) {
        const at = new Date(timestamp * 1000)
        return new Date(at.getFullYear(), at.getMonth(), at.getDate())
    }
    readonly property date earliestDay: dayOf(earliest)
    readonly property date latestDay: dayOf(latest)

    function clamp(timestamp) {
        return Math.max(earliest, Math.min(latest, timestamp))
    }
    // Shows a time on the calendar and in the boxes.
    function show(timestamp) {
        const at = new Date(timestamp * 1000)
        pickedDay = dayOf(timestamp)
        shownMonth = new Date(at.getFullYear(), at.getMonth(), 1)
        hourBox.currentIndex = at.getHours()
        minuteBox.currentIndex = Math.floor(at.getMinutes() / 15)
    }
    function pick() {
        const built = new Date(pickedDay.getFullYear(), pickedDay.getMonth(), pickedDay.getDate(),
                               hourBox.currentIndex, minuteBox.currentIndex * 15, 0)
        builtValue = Math.floor(built.getTime() / 1000)
        if (builtValue !== value)
            clampTimer.restart()
    }
    function pickDay(day) {
        pickedDay = day
        pick()
    }
    function dayAllowed(day) {
        return day >= earliestDay && day <= latestDay
    }

    Timer {
        id: clampTimer
        interval: 0
        onTriggered: {
            const clamped = root.clamp(root.builtValue)
            root.valuePicked(clamped)
            root.show(clamped)
        }
    }

    onVisibleChanged: if (visible && value > 0) show(value)

    spacing: 6
    Text {
        width: root.width
        text: qsTrId("charactertrade_change_auction_end_time").arg(TextHelper.formatDateTime(root.earliest, false))
              .arg(TextHelper.formatDateTime(root.latest, false))
        wrapMode: Text.Wrap
        color: OrvanStyle.textColor
        font.pixelSize: 12
    }
    Row {
        spacing: 12
        // The month calendar.
        Column {
            id: calendar
            objectName: "endCalendar"
            width: 250
            spacing: 2
            readonly property int cell: Math.floor(width / 7)
            Row {
                width: parent.width
                Rectangle {
                    objectName: "previousMonthButton"
                    readonly property bool active: new Date(root.shownMonth.getFullYear(), root.shownMonth.getMonth(), 1)
                                                   > root.earliestDay
                    width: 20
                    height: 18
                    color: OrvanStyle.buttonColor
                    opacity: active ? 1 : 0.4
                    Text { anchors.centerIn: parent; text: "\u25c0"; color: OrvanStyle.textColor; font.pixelSize: 10 }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (parent.active)
                                       root.shownMonth = new Date(root.shownMonth.getFullYear(),
                                                                  root.shownMonth.getMonth() - 1, 1)
                    }
                }
                Text {
                    objectName: "shownMonth"
                    width: parent.width - 40
                    horizontalAlignment: Text.AlignHCenter
                    text: Qt.locale().standaloneMonthName(root.shownMonth.getMonth()) + " " + root.shownMonth.getFullYear()
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                Rectangle {
                    objectName: "nextMonthButton"
                    readonly property bool active: new Date(root.shownMonth.getFullYear(), root.shownMonth.getMonth() + 1, 1)
                                                   <= root.latestDay
                    width: 20
                    height: 18
                    color: OrvanStyle.buttonColor
                    opacity: active ? 1 : 0.4
                    Text { anchors.centerIn: parent; text: "\u25b6"; color: OrvanStyle.textColor; font.pixelSize: 10 }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (parent.active)
                                       root.shownMonth = new Date(root.shownMonth.getFullYear(),
                                                                  root.shownMonth.getMonth() + 1, 1)
                    }
                }
            }
            Row {
                Repeater {
                    model: 7
                    Text {
                        width: calendar.cell
                        horizontalAlignment: Text.AlignHCenter
                        text: Qt.locale().dayName((Qt.locale().firstDayOfWeek + index) % 7, Locale.ShortFormat)
                        color: OrvanStyle.accentColor
                        font.pixelSize: 10
                    }
                }
            }
            Grid {
                columns: 7
                Repeater {
                    // Six weeks from the week holding the first of the month.
                    model: 42
                    Rectangle {
                        readonly property int leading: (root.shownMonth.getDay() - Qt.locale().firstDayOfWeek + 7) % 7
                        readonly property date day: new Date(root.shownMonth.getFullYear(), root.shownMonth.getMonth(),
                                                             1 - leading + index)
                        readonly property bool inMonth: day.getMonth() === root.shownMonth.getMonth()
                        readonly property bool allowed: root.dayAllowed(day)
                        readonly property bool picked: day.getTime() === root.pickedDay.getTime()
                        objectName: inMonth ? "calendarDay_" + day.getDate() : ""
                        width: calendar.cell
                        height: 18
                        color: picked ? OrvanStyle.highlightColor : "transparent"
                        border.color: picked ? OrvanStyle.accentColor : "transparent"
                        Text {
                            anchors.centerIn: parent
                            text: parent.day.getDate()
                            color: parent.allowed ? OrvanStyle.textColor : OrvanStyle.borderColor
                            opacity: parent.inMonth ? 1 : 0.5
                            font.pixelSize: 11
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (parent.allowed) root.pickDay(parent.day)
                        }
                    }
                }
            }
        }
        Column {
            spacing: 6
            Text {
                text: qsTrId("charactertrade_end_time")
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            Row {
                spacing: 6
                ComboBox {
                    id: hourBox
                    objectName: "hourBox"
                    width: 70
                    model: 24
                    displayText: ("0" + currentIndex).slice(-2)
                    delegate: ItemDelegate { text: ("0" + index).slice(-2) }
                    onActivated: root.pick()
                }
                ComboBox {
                    id: minuteBox
                    objectName: "minuteBox"
                    width: 70
                    model: ["00", "15", "30", "45"]
                    onActivated: root.pick()
                }
            }
        }
    }
}
