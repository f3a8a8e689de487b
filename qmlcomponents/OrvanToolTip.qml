import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A tooltip of its own, for a page that cannot share the attached one (it
// needs plain text, or several shown at once): the look, the reading width
// and the close policy of the shared tooltip, which the engine gives the
// attached one when it is prepared.
ToolTip {
    id: tip

    // Plain text for texts from a server or a player, never read as markup.
    property int textFormat: Text.AutoText

    // Its item taken out of the window (a widget closed for room, a dialog
    // closing) gets no hover leave, and the popup would stay over every
    // dialog until the session ends.
    property Connections holderWatch: Connections {
        target: tip.parent
        function onWindowChanged(window) { if (!window && tip) tip.close() }
    }

    padding: OrvanStyle.tooltipMargin
    closePolicy: OrvanStyle.tooltipClosePolicy
    contentItem: OrvanToolTipText {
        text: tip.text
        textFormat: tip.textFormat
    }
    background: OrvanToolTipBackground {}
}
