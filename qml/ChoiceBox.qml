import QtQuick 2.15
import QtQml 2.15
import "qrc:/qmlcomponents"

// A drop-down choice of plain texts made of the project's own items (Qt Quick
// Controls do not take clicks inside the game window): a click opens the
// list under the box, a click on an entry chooses it and reports "activated".
// Keys as a Controls combo box takes them: closed, Up and Down choose the
// entry before or after and Space opens the list; open, Up and Down move the
// highlight, Return chooses it and Escape closes the list unchanged, and
// neither rises to the dialog. Closed, Return and Escape rise as usual.
Rectangle {
    id: box

    property var model: []
    property int currentIndex: 0
    readonly property string currentText: model && currentIndex >= 0 && currentIndex < model.length
                                          ? model[currentIndex] : ""
    property bool open: false
    // The entry that Return chooses while the list is open.
    property int highlightedIndex: -1
    readonly property int count: model ? model.length : 0
    signal activated(int index)

    // A box whose "currentIndex" is bound to its owner's choice keeps that
    // binding: the handlers of "activated" read the chosen index, and
    // afterwards the box shows the owner's, also after a later rebuild of
    // the owner's model. A box without a binding keeps the chosen index.
    property int reportedIndex: -1
    property bool reportingChoice: false
    Binding {
        target: box
        property: "currentIndex"
        value: box.reportedIndex
        when: box.reportingChoice
        restoreMode: Binding.RestoreBinding
    }
    function report(index) {
        box.reportedIndex = index
        box.reportingChoice = true
        try {
            box.activated(index)
        } finally {
            box.reportingChoice = false
        }
    }

    function choose(index) {
        box.open = false
        if (index < 0 || index >= box.count)
            return
        box.report(index)
    }
    function moveHighlight(step) {
        var next = Math.max(0, Math.min(box.count - 1, box.highlightedIndex + step))
        if (next === box.highlightedIndex)
            return
        box.highlightedIndex = next
        list.positionViewAtIndex(next, ListView.Contain)
    }

    onOpenChanged: {
        if (!open)
            return
        highlightedIndex = currentIndex
        if (currentIndex >= 0)
            list.positionViewAtIndex(currentIndex, ListView.Contain)
    }
    // Keys go to the box while its list is open, and the list goes when
    // the keyboard does.
    onActiveFocusChanged: if (!activeFocus) open = false
    activeFocusOnTab: enabled
    onEnabledChanged: if (!enabled) open = false

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Up:
        case Qt.Key_Down: {
            var step = event.key === Qt.Key_Up ? -1 : 1
            if (box.open) {
                box.moveHighlight(step)
            } else {
                var next = box.currentIndex + step
                if (next >= 0 && next < box.count && next !== box.currentIndex)
                    box.report(next)
            }
            event.accepted = true
            break
        }
        case Qt.Key_Space:
            box.open = !box.open
            event.accepted = true
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = box.open
            if (box.open)
                box.choose(box.highlightedIndex)
            break
        case Qt.Key_Escape:
            event.accepted = box.open
            box.open = false
            break
        default:
            event.accepted = false
        }
    }

    implicitWidth: 180
    height: 22
    z: open ? 100 : 0
    color: area.containsMouse ? OrvanStyle.buttonColor : OrvanStyle.fieldBackgroundColor
    border.color: box.activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor

    Text {
        objectName: "currentText"
        anchors { left: parent.left; right: arrow.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
        text: box.currentText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: OrvanStyle.textColor
        font.pixelSize: 12
    }
    Text {
        id: arrow
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
        text: "\u25BE"
        color: OrvanStyle.accentColor
        font.pixelSize: 12
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            box.forceActiveFocus()
            box.open = !box.open
        }
    }

    Rectangle {
        objectName: "choices"
        visible: box.open
        y: box.height
        width: box.width
        height: Math.min(list.contentHeight, 220)
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: box.model
            delegate: Rectangle {
                width: list.width
                height: 20
                color: index === box.highlightedIndex ? OrvanStyle.highlightColor : "transparent"
                Text {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    width: parent.width - 8
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onContainsMouseChanged: if (containsMouse) box.highlightedIndex = index
                    onClicked: box.choose(index)
                }
            }
        }
    }
}
