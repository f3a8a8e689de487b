import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Gives the engine's shared attached tooltip the client's look, reading
// width and close policy, and closes it when its item leaves the window. It
// lives as long as the popup and holds the
// look's items, which are made in its context and keep their bindings there.
Item {
    id: setting

    readonly property ToolTip tip: ToolTip.toolTip

    Component { id: textComponent; OrvanToolTipText { } }
    // Closes when its item leaves the window; stands at its item or pointer.
    TooltipHolderWatch { id: holderWatch; tip: setting.tip }
    Component { id: backgroundComponent; OrvanToolTipBackground { } }

    Component.onCompleted: {
        tip.closePolicy = OrvanStyle.tooltipClosePolicy
        tip.x = Qt.binding(function() { return holderWatch.tipX })
        tip.y = Qt.binding(function() { return holderWatch.tipY })
        tip.padding = OrvanStyle.tooltipMargin
        // Held by the setting, drawn by the tooltip.
        var background = backgroundComponent.createObject(setting, { parent: null })
        var text = textComponent.createObject(setting,
            { parent: null, text: Qt.binding(function() { return tip.text }) })
        tip.background = background
        tip.contentItem = text
    }
}
