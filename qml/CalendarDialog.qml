import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The event calendar: one month at a time from the server month on, each day
// with its events and their tooltips; today is marked. Event names and
// descriptions come escaped from the controller; titles here are plain text.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property date shownMonth: controller ? controller.todayDateServer : new Date()
    readonly property var locale: Qt.locale("en_GB")

    width: 720
    caption: qsTrId("calendar_caption")
    returnAccepts: true
    onAccepted: if (controller) controller.closeButtonClicked()
    onRejected: if (controller) controller.closeButtonClicked()

    function dateText(d) {
        return d.getFullYear() + "-" + ("0" + (d.getMonth() + 1)).slice(-2) + "-" + ("0" + d.getDate()).slice(-2)
    }
    function monthStart(d) { return new Date(d.getFullYear(), d.getMonth(), 1) }
    function addMonths(d, n) { return new Date(d.getFullYear(), d.getMonth() + n, 1) }

    Row {
        spacing: 10
        NoticeButton {
            objectName: "previousMonthButton"
            label: "<"
            enabled: dialog.controller !== null && dialog.controller.minimumDate < monthStart(dialog.shownMonth)
            onClicked: if (enabled) dialog.shownMonth = addMonths(dialog.shownMonth, -1)
        }
        Text {
            objectName: "monthTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.locale.standaloneMonthName(dialog.shownMonth.getMonth(), Locale.LongFormat) + " "
                  + dialog.shownMonth.getFullYear()
            color: OrvanStyle.textColor
            font.pixelSize: 14
        }
        NoticeButton {
            objectName: "nextMonthButton"
            label: ">"
            enabled: dialog.controller !== null
                     && monthStart(dialog.shownMonth) < monthStart(dialog.controller.maximumDate)
            onClicked: if (enabled) dialog.shownMonth = addMonths(dialog.shownMonth, 1)
        }
        Text {
            objectName: "serverTime"
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.controller ? dialog.controller.currentTimeServer : ""
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }

    Grid {
        objectName: "monthGrid"
        columns: 7
        spacing: 2
        Repeater {
            model: 7
            Text {
                width: (dialog.contentWidth - 12) / 7
                horizontalAlignment: Text.AlignHCenter
                text: dialog.locale.dayName((index + 1) % 7, Locale.LongFormat)
                color: OrvanStyle.accentColor
                font.pixelSize: 11
            }
        }
        Repeater {
            objectName: "dayRepeater"
            // Six weeks from the Monday on or before the first of the month.
            model: 42
            Rectangle {
                readonly property date first: monthStart(dialog.shownMonth)
                readonly property int offset: (first.getDay() + 6) % 7
                readonly property date day: new Date(first.getFullYear(), first.getMonth(), 1 - offset + index)
                readonly property string key: dialog.dateText(day)
                readonly property var events: dialog.controller && dialog.controller.eventsMap[key]
                                              ? dialog.controller.eventsMap[key] : []
                objectName: "day-" + key
                width: (dialog.contentWidth - 12) / 7
                height: 64
                readonly property bool inMonth: day.getMonth() === dialog.shownMonth.getMonth()
                // Days of the months around stay readable, on the dialog's own face.
                color: inMonth ? OrvanStyle.fieldBackgroundColor : OrvanStyle.dialogBackgroundColor
                border.color: dialog.controller && key === dialog.dateText(dialog.controller.todayDateServer)
                              ? OrvanStyle.accentColor : OrvanStyle.borderColor
                border.width: dialog.controller && key === dialog.dateText(dialog.controller.todayDateServer) ? 2 : 1
                Text {
                    x: 3; y: 1
                    text: day.getDate()
                    color: parent.inMonth ? OrvanStyle.textColor : OrvanStyle.widgetTextColor
                    font.pixelSize: 11
                }
                Column {
                    y: 15; x: 2
                    width: parent.width - 4
                    spacing: 1
                    Repeater {
                        model: events
                        Rectangle {
                            objectName: "calendarEvent"
                            width: parent.width
                            height: 12
                            color: modelData.primaryColor
                            border.color: modelData.startsOrEndsThatDay ? modelData.secondaryColor : "transparent"
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 2
                                text: modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: "black"
                                font.pixelSize: 9
                            }
                        }
                    }
                }
                PointerHoverArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                }
                ToolTip.visible: dayArea.pointerOver && ToolTip.text.length > 0
                ToolTip.text: dialog.controller
                              ? [dialog.controller.getTooltipForDay(key), dialog.controller.getSeasonalTooltipForDay(key)]
                                .filter(function(t) { return t.length > 0 }).join("<br><br>\n")
                              : ""
            }
        }
    }

    Text {
        width: dialog.contentWidth
        wrapMode: Text.Wrap
        text: qsTrId("calendar_serversave_explanation")
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }

    dialogButtons: [
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
        }
    ]
}
