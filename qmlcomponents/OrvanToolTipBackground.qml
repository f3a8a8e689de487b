import QtQuick 2.15
import "qrc:/qmlcomponents"

// The ground of a Controls tooltip in the client's look.
Rectangle {
    color: OrvanStyle.tooltipBackgroundColor
    border.color: OrvanStyle.tooltipBorderColor
    border.width: 1
}
