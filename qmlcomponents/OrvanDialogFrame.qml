import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"

// The frame every dialog shares: a bordered box centred in its parent with
// the caption at the top, the dialog's content in a column below it and the
// dialog's buttons in a row at the bottom right. Return and Enter emit
// "accepted", Escape "rejected"; a dialog that leaves one of these keys to
// its own handling (or to what lies below it) turns it off. Clicks on the
// frame never reach what lies below.
FocusScope {
    id: frame

    property string caption: ""
    property bool showCaption: true
    property string captionObjectName: "caption"
    property int captionAlignment: Text.AlignLeft
    property int captionPixelSize: 14
    // The space around the content; the caption's line starts "topMargin"
    // below the top edge and the content "captionSpacing" below the caption.
    property int margin: 12
    property int topMargin: margin
    property int bottomMargin: margin
    property int captionSpacing: margin
    // The space between the rows of the content and above the buttons.
    property int spacing: 10
    property bool separatorAboveButtons: false
    property alias radius: background.radius
    property bool returnAccepts: true
    property bool escapeRejects: true
    // Whether a press on the frame takes the keyboard focus to the dialog.
    property bool focusOnPress: false
    // What gets the keyboard focus when the dialog is created or shown again.
    property Item initialFocusItem: null
    // The dragon header stands on the frame's top edge, above the caption.
    property bool dragonHeader: false

    default property alias content: contentColumn.data
    // The dialog's buttons, right-aligned under the content.
    property alias dialogButtons: buttonRow.data
    // Small buttons at the right end of the caption's line.
    property alias captionTools: captionToolRow.data
    readonly property alias captionImplicitWidth: captionText.implicitWidth
    // The content column and the button area below it, with their spacing:
    // a dialog of a fixed body height sizes its content from these.
    readonly property alias bodyHeight: body.height
    readonly property alias buttonAreaHeight: buttonArea.height
    readonly property real contentWidth: width - 2 * margin
    // The height left to the content while the dialog's height is fixed.
    readonly property real availableContentHeight: height - body.y - bottomMargin
                                                   - (buttonArea.height > 0 ? spacing + buttonArea.height : 0)

    signal accepted()
    signal rejected()

    function takeFocus() {
        (initialFocusItem ? initialFocusItem : frame).forceActiveFocus()
    }

    implicitHeight: body.y + body.height + bottomMargin
    height: implicitHeight
    anchors.centerIn: parent
    focus: true

    // A dialog created below the top one waits until it is shown.
    onVisibleChanged: if (visible) takeFocus()
    Component.onCompleted: if (visible) takeFocus()

    Keys.onReturnPressed: if (returnAccepts) accepted(); else event.accepted = false
    Keys.onEnterPressed: if (returnAccepts) accepted(); else event.accepted = false
    Keys.onEscapePressed: if (escapeRejects) rejected(); else event.accepted = false

    // Return presses the default button whatever inside was clicked last.
    // Most controls let Return rise to the frame, but a closed combo box
    // keeps the keyboard after a choice and swallows Return; such a control
    // hands its Return here first. Fields that take Return themselves (text
    // areas, editable combo boxes, a field with its own Return) keep it.
    readonly property Item keyboardItem: Window.activeFocusItem
    onKeyboardItemChanged: routeReturnOf(keyboardItem)

    function isClosedChoice(item) {
        return item !== null && item.popup !== undefined && item.displayText !== undefined
               && item.editable === false
    }
    // The innermost frame around an item answers for it.
    function ownsItem(item) {
        for (var p = item ? item.parent : null; p; p = p.parent)
            if (p.keyboardItem !== undefined && p.routeReturnOf !== undefined)
                return p === frame
        return false
    }
    function routeReturnOf(item) {
        if (!isClosedChoice(item) || !ownsItem(item) || item.Keys.forwardTo.length > 0)
            return
        item.Keys.forwardTo = [returnRouter]
    }

    // A focused control that hides (the step of the dialog it stood on is
    // left) hands the keyboard back to the dialog: a hidden text field
    // would take Return unseen. It lets go of its focus first, or its focus
    // scope would give it back.
    Connections {
        target: frame.keyboardItem
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            var item = frame.keyboardItem
            if (item && !item.visible && frame.visible && frame.ownsItem(item)) {
                item.focus = false
                frame.forceActiveFocus()
            }
        }
    }

    Item {
        id: returnRouter
        function route(event) {
            var item = frame.keyboardItem
            if (frame.returnAccepts && frame.isClosedChoice(item) && !item.popup.visible)
                frame.accepted()
            else
                event.accepted = false
        }
        Keys.onReturnPressed: route(event)
        Keys.onEnterPressed: route(event)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: if (frame.focusOnPress) frame.forceActiveFocus()
    }

    Image {
        objectName: "dragonHeader"
        visible: frame.dragonHeader
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        width: 192
        height: 64
        // Its first picture: no animation of it is asked for.
        source: frame.dragonHeader ? "image://dragonheader-animation/0" : ""
    }

    Rectangle {
        id: background
        width: parent.width
        height: parent.height
        color: OrvanStyle.dialogBackgroundColor
        border.color: OrvanStyle.borderColor
        radius: 2

        Text {
            id: captionText
            objectName: frame.captionObjectName
            visible: frame.showCaption
            x: frame.margin
            y: frame.topMargin
            width: parent.width - 2 * frame.margin - (captionToolRow.width > 0 ? captionToolRow.width + 8 : 0)
            text: frame.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: frame.captionAlignment
            color: OrvanStyle.textColor
            font.pixelSize: frame.captionPixelSize
            font.bold: true
        }

        Row {
            id: captionToolRow
            anchors.right: parent.right
            anchors.rightMargin: frame.margin
            y: frame.topMargin
            spacing: 6
        }

        Column {
            id: body
            x: frame.margin
            y: frame.showCaption ? captionText.y + captionText.height + frame.captionSpacing : frame.topMargin
            width: parent.width - 2 * frame.margin
            spacing: frame.spacing

            Column {
                id: contentColumn
                width: parent.width
                spacing: frame.spacing
            }

            Column {
                id: buttonArea
                width: parent.width
                spacing: frame.spacing

                Rectangle {
                    visible: frame.separatorAboveButtons && buttonRow.width > 0
                    width: parent.width
                    height: 1
                    color: OrvanStyle.borderColor
                }

                Row {
                    id: buttonRow
                    anchors.right: parent.right
                    spacing: 8
                }
            }
        }
    }
}
