import QtQuick 2.15
import "qrc:/qmlcomponents"

// The icon of a team-finder status (0 not in team ... 4 rejected) with its
// tooltip; nothing for "not in team" or an unknown value.
Image {
    id: statusIcon

    property int status: 0
    readonly property var icons: ({
        1: { source: "/images/icon-pending.png", tip: "teamfinder_state_pending" },
        2: { source: "/images/icon-invite.png", tip: "teamfinder_state_invited" },
        3: { source: "/images/icon-yes.png", tip: "teamfinder_state_accepted" },
        4: { source: "/images/icon-no.png", tip: "teamfinder_state_rejected" }
    })
    readonly property var entry: icons[status]

    width: 16
    height: 16
    source: entry ? entry.source : ""
    visible: entry !== undefined

    ToolTipArea {
        anchors.fill: parent
        text: statusIcon.entry ? qsTrId(statusIcon.entry.tip) : ""
    }
}
