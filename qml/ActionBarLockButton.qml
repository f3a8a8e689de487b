import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The lock button of an action-bar place: locked bars refuse drops and
// changes; the manager toggles the place's lock option.
Item {
    id: button

    property QtObject controller: null
    readonly property bool locked: controller ? controller.locked : false

    Image {
        objectName: "actionBarLockImage"
        anchors.centerIn: parent
        width: 16
        height: 16
        source: (button.locked !== area.pressed) ? "qrc:/images/icon-locked.png" : "qrc:/images/icon-unlocked.png"
    }
    PointerHoverArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (button.controller) button.controller.onLockButtonClicked()
    }
    ToolTip.visible: area.pointerOver
    ToolTip.delay: 500
    ToolTip.text: button.locked ? qsTrId("actionbar_button_locked_tooltip")
                                : qsTrId("actionbar_button_unlocked_tooltip")
}
