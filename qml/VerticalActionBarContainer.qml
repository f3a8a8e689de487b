import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.quenmar.qmlcomponents 1.0

// The action bars at one side of the map window, side by side by bar id
// (right to left at the left edge, left to right at the right edge), with
// the place's lock button below them. A side's action-bar manager
// (TActionBarManager) sets "controller".
Item {
    id: container

    property QtObject controller: null
    // "left" or "right".
    property string position: "left"
    // Bound by the game window; the manager stores it for its bars.
    property bool firstVisibleButtonIdCanBeSaved: true

    onFirstVisibleButtonIdCanBeSavedChanged: if (controller)
                                                 controller.setFirstVisibleButtonIdCanBeSaved(firstVisibleButtonIdCanBeSaved)

    readonly property bool shown: controller !== null && controller.actionBarCount > 0

    visible: shown
    // From the count, not the layout's implicit size, which depends on the
    // place's own size.
    width: shown ? controller.actionBarCount * 34 + (controller.actionBarCount - 1) * bars.columnSpacing : 0

    GridLayout {
        id: bars
        objectName: "actionBarContainer"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: lockButton.top }
        rows: 1
        columnSpacing: 2
        layoutDirection: container.position === "left" ? Qt.RightToLeft : Qt.LeftToRight
    }

    ActionBarLockButton {
        id: lockButton
        objectName: "actionBarLockButton"
        controller: container.controller
        anchors { left: parent.left; bottom: parent.bottom }
        width: parent.width
        height: 16
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
