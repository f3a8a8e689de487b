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

    // Closes when its item leaves the window; stands at its item or pointer.
    property TooltipHolderWatch holderWatch: TooltipHolderWatch { tip: tip }
    x: holderWatch.tipX
    y: holderWatch.tipY

    padding: OrvanStyle.tooltipMargin
    closePolicy: OrvanStyle.tooltipClosePolicy
    contentItem: OrvanToolTipText {
        text: tip.text
        textFormat: tip.textFormat
    }
    background: OrvanToolTipBackground {}
}
