import QtQuick 2.15
import QtQuick.Layouts 1.15

// One action bar: a row (bottom) or column (sides) of action buttons that
// scrolls when the place is too small for all of them. Its controller
// (TActionBarController) creates it inside its place's "actionBarContainer".
Item {
    id: bar

    property QtObject controller: null
    // The game window's root item; a dragged button is shown there.
    property Item gameWindowQuickItem: null
    readonly property bool vertical: controller ? controller.vertical : false
    readonly property int buttonSize: 34

    Layout.row: controller && !vertical ? controller.actionBarId : 0
    Layout.column: controller && vertical ? controller.actionBarId : 0
    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    Layout.preferredWidth: vertical ? buttonSize : -1
    Layout.preferredHeight: vertical ? -1 : buttonSize
    implicitWidth: buttonSize
    implicitHeight: buttonSize

    ListView {
        id: buttons
        objectName: "actionButtonList"
        anchors.fill: parent
        clip: true
        spacing: 2
        orientation: bar.vertical ? ListView.Vertical : ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        model: bar.controller ? bar.controller.actionButtonModel : []
        delegate: ActionBarButton {
            modelData: model.modelData
            controller: bar.controller
        }
    }
}
