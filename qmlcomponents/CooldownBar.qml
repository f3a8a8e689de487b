import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cooldown bar (TCooldownBarController sets the two lists): the spell
// groups, a separator, the spells cooling down. An icon is darkened while
// idle; the white bar under it runs out over the remaining time; hovering
// it names the group or the spell and its cooldown.
Item {
    id: bar

    property var spellGroupCooldowns: []
    property var spellCooldowns: []

    implicitHeight: 26
    height: implicitHeight
    // Beside a narrow map the spells past its end are left out rather than
    // drawn over the sidebar.
    clip: true

    component CooldownIcon: Item {
        id: icon
        property QtObject entry: null
        width: 22
        height: 26

        Image {
            objectName: "cooldownIcon"
            x: 1
            y: 1
            width: 20
            height: 20
            source: icon.entry ? icon.entry.sourceURL : ""
        }
        Rectangle {
            x: 1
            y: 1
            width: 20
            height: 20
            color: "black"
            opacity: 0.5
            visible: icon.entry ? icon.entry.remainingDurationMilliseconds === 0 : true
        }
        Rectangle {
            id: progress
            x: 1
            y: 22
            height: 2
            color: "white"
            width: 0
        }
        NumberAnimation {
            id: countdown
            target: progress
            property: "width"
            to: 0
        }
        function restart() {
            countdown.stop()
            if (!entry || entry.totalDurationMilliseconds <= 0 || entry.remainingDurationMilliseconds <= 0) {
                progress.width = 0
                return
            }
            progress.width = 20 * Math.min(entry.remainingDurationMilliseconds / entry.totalDurationMilliseconds, 1)
            countdown.from = progress.width
            countdown.duration = entry.remainingDurationMilliseconds
            countdown.start()
        }
        onEntryChanged: restart()
        Component.onCompleted: restart()

        Tooltip {
            objectName: "cooldownTooltip"
            anchors.fill: parent
            text: icon.entry ? icon.entry.tooltip : ""
        }
    }

    Row {
        spacing: 1
        Repeater {
            objectName: "spellGroupRow"
            model: bar.spellGroupCooldowns
            CooldownIcon { entry: modelData }
        }
        Rectangle {
            width: 1
            height: 22
            color: OrvanStyle.borderColor
        }
        Repeater {
            objectName: "spellRow"
            model: bar.spellCooldowns
            CooldownIcon { entry: modelData }
        }
    }
}
