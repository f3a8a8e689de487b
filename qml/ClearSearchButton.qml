import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The small button beside a search field that empties it.
Rectangle {
    id: button

    property string tooltipText: ""
    signal clicked()

    objectName: "clearSearchButton"
    width: 22
    height: 22
    color: area.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
    border.color: OrvanStyle.borderColor
    Text { anchors.centerIn: parent; text: "\u00D7"; color: OrvanStyle.textColor }
    PointerHoverArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
    ToolTip.visible: area.pointerOver && button.tooltipText !== ""
    ToolTip.text: button.tooltipText
}
