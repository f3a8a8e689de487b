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
        // Buttons are dragged, not the list: the wheel scrolls it by whole
        // buttons.
        interactive: false
        model: bar.controller ? bar.controller.actionButtonModel : []
        readonly property int step: bar.buttonSize + spacing
        readonly property int visibleCount: Math.max(1, Math.floor(((bar.vertical ? height : width) + spacing) / step))
        readonly property int lastFirstIndex: Math.max(0, count - visibleCount)
        delegate: ActionBarButton {
            modelData: model.modelData
            controller: bar.controller
        }

        function showFrom(index) {
            var first = Math.max(0, Math.min(index, lastFirstIndex))
            positionViewAtIndex(first, ListView.Beginning)
            if (bar.controller && bar.controller.firstVisibleButtonId !== first)
                bar.controller.firstVisibleButtonId = first
        }
        function firstShownIndex() {
            return Math.round((bar.vertical ? contentY - originY : contentX - originX) / step)
        }
    }

    MouseArea {
        objectName: "wheelArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            var delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
            buttons.showFrom(buttons.firstShownIndex() + (delta < 0 ? 1 : -1))
        }
    }

    // The stored first button of this bar comes back on the next turn, once
    // the list has its size.
    Timer {
        id: restoreFirstVisible
        interval: 0
        onTriggered: if (bar.controller) buttons.showFrom(bar.controller.firstVisibleButtonId)
    }
    Connections {
        target: bar.controller
        function onFirstVisibleButtonIdChanged() { restoreFirstVisible.restart() }
    }
    Component.onCompleted: restoreFirstVisible.restart()
}
