import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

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

    readonly property int scrollButtonSize: 12
    readonly property bool atBegin: bar.vertical ? buttons.atYBeginning : buttons.atXBeginning
    readonly property bool atEnd: bar.vertical ? buttons.atYEnd : buttons.atXEnd

    // A scroll button: one step (with auto-repeat) or a skip to an end;
    // disabled at its end.
    component ScrollButton: Rectangle {
        id: scrollButton
        property string symbol: ""
        property string tooltipId: ""
        property bool atLimit: false
        property bool repeats: false
        signal activated()
        width: bar.vertical ? bar.buttonSize : bar.scrollButtonSize
        height: bar.vertical ? bar.scrollButtonSize : bar.buttonSize
        color: scrollArea.pressed && !atLimit ? OrvanStyle.highlightColor : OrvanStyle.dialogBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            anchors.centerIn: parent
            text: scrollButton.symbol
            rotation: bar.vertical ? 90 : 0
            color: scrollButton.atLimit ? "#606060" : OrvanStyle.textColor
            font.pixelSize: 10
        }
        Timer {
            id: repeatTimer
            interval: 150
            repeat: true
            running: scrollButton.repeats && scrollArea.pressed && !scrollButton.atLimit
            onTriggered: scrollButton.activated()
        }
        PointerHoverArea {
            id: scrollArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (!scrollButton.atLimit) scrollButton.activated()
        }
        ToolTip.visible: scrollArea.pointerOver
        ToolTip.delay: 500
        ToolTip.text: qsTrId(atLimit ? "actionbar_button_no_scroll" : tooltipId)
    }

    Flow {
        id: leadingButtons
        flow: bar.vertical ? Flow.TopToBottom : Flow.LeftToRight
        ScrollButton {
            objectName: "scrollBegin"
            symbol: "\u00ab"
            tooltipId: "actionbar_button_begin_tooltip"
            atLimit: bar.atBegin
            onActivated: buttons.showFrom(0)
        }
        ScrollButton {
            objectName: "scrollBack"
            symbol: "\u2039"
            tooltipId: "actionbar_button_left_tooltip"
            atLimit: bar.atBegin
            repeats: true
            onActivated: buttons.showFrom(buttons.firstShownIndex() - 1)
        }
    }
    Flow {
        id: trailingButtons
        flow: bar.vertical ? Flow.TopToBottom : Flow.LeftToRight
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        ScrollButton {
            objectName: "scrollForward"
            symbol: "\u203a"
            tooltipId: "actionbar_button_right_tooltip"
            atLimit: bar.atEnd
            repeats: true
            onActivated: buttons.showFrom(buttons.firstShownIndex() + 1)
        }
        ScrollButton {
            objectName: "scrollEnd"
            symbol: "\u00bb"
            tooltipId: "actionbar_button_end_tooltip"
            atLimit: bar.atEnd
            onActivated: buttons.showFrom(buttons.lastFirstIndex)
        }
    }

    ListView {
        id: buttons
        objectName: "actionButtonList"
        anchors.fill: parent
        anchors.leftMargin: bar.vertical ? 0 : 2 * bar.scrollButtonSize + 1
        anchors.rightMargin: bar.vertical ? 0 : 2 * bar.scrollButtonSize + 1
        anchors.topMargin: bar.vertical ? 2 * bar.scrollButtonSize + 1 : 0
        anchors.bottomMargin: bar.vertical ? 2 * bar.scrollButtonSize + 1 : 0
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
