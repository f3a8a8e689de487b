import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.quenmar.qmlcomponents 1.0

// The action bars below the map window, stacked from top to bottom by bar
// id, with the place's lock button at their right. The bottom action-bar
// manager (TActionBarManager) sets "controller".
Item {
    id: container

    property QtObject controller: null

    readonly property bool shown: controller !== null && controller.actionBarCount > 0

    visible: shown
    // From the count, not the layout's implicit size, which depends on the
    // place's own size.
    height: shown ? controller.actionBarCount * 34 + (controller.actionBarCount - 1) * bars.rowSpacing : 0

    GridLayout {
        id: bars
        objectName: "actionBarContainer"
        anchors { left: parent.left; right: lockButton.left; top: parent.top; bottom: parent.bottom }
        columns: 1
        rowSpacing: 2
    }

    ActionBarLockButton {
        id: lockButton
        objectName: "actionBarLockButton"
        controller: container.controller
        anchors { right: parent.right; top: parent.top }
        width: 16
        height: parent.height
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
