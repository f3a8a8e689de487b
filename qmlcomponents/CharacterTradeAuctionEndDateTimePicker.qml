import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The auction's end: a day between the earliest and the latest end, an hour
// and a quarter; what is picked is kept within the two.
Column {
    id: root

    property int earliest: 0
    property int latest: 0
    property int value: 0
    signal valuePicked(int timestamp)

    readonly property int dayCount: Math.max(1, Math.floor(latest / 86400) - Math.floor(earliest / 86400) + 1)

    function clamp(timestamp) {
        return Math.max(earliest, Math.min(latest, timestamp))
    }
    function pick() {
        const first = new Date(earliest * 1000)
        const day = new Date(first.getFullYear(), first.getMonth(), first.getDate() + dayBox.currentIndex,
                             hourBox.currentIndex, minuteBox.currentIndex * 15, 0)
        const picked = clamp(Math.floor(day.getTime() / 1000))
        root.valuePicked(picked)
    }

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
        spacing: 6
        ComboBox {
            id: dayBox
            objectName: "dayBox"
            width: 250
            model: root.dayCount
            displayText: TextHelper.formatDateTime(root.earliest + currentIndex * 86400, false).split(",")[0]
            delegate: ItemDelegate {
                text: TextHelper.formatDateTime(root.earliest + index * 86400, false).split(",")[0]
            }
            onActivated: root.pick()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("charactertrade_end_time")
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        ComboBox {
            id: hourBox
            width: 70
            model: 24
            displayText: ("0" + currentIndex).slice(-2)
            delegate: ItemDelegate { text: ("0" + index).slice(-2) }
            onActivated: root.pick()
        }
        ComboBox {
            id: minuteBox
            width: 70
            model: ["00", "15", "30", "45"]
            onActivated: root.pick()
        }
    }
    onVisibleChanged: {
        if (!visible || value <= 0)
            return
        const at = new Date(value * 1000)
        const first = new Date(earliest * 1000)
        const firstDay = new Date(first.getFullYear(), first.getMonth(), first.getDate())
        dayBox.currentIndex = Math.max(0, Math.round((new Date(at.getFullYear(), at.getMonth(), at.getDate()) - firstDay) / 86400000))
        hourBox.currentIndex = at.getHours()
        minuteBox.currentIndex = Math.floor(at.getMinutes() / 15)
    }
}
