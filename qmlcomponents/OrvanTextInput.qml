import QtQuick 2.15

// The client's TextInput: Ctrl+C and Ctrl+X go to the text copy controller,
// which publishes the copy as a game action (its handler owns the
// clipboard), so the item never writes to the clipboard itself.
// A right click opens the client's context menu with cut, copy, paste,
// delete and select all, as the field's state allows.
TextInput {
    id: textItem

    // Qt's text items have no such property; the copy controller reads it.
    readonly property bool hasSelection: selectionStart !== selectionEnd

    Keys.onPressed: {
        if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.ControlModifier)
            return
        if (event.key !== Qt.Key_C && event.key !== Qt.Key_X)
            return
        event.accepted = true
        // Pages shown without the client object (previews, tests) have no
        // controller.
        if (typeof orvanTextCopyController === "undefined" || !orvanTextCopyController)
            return
        if (event.key === Qt.Key_C)
            orvanTextCopyController.copyFromTextInputQmlItemIfPossible(textItem)
        else
            orvanTextCopyController.cutFromTextInputQmlItemIfPossible(textItem)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: {
            if (typeof orvanContextMenuController === "undefined" || !orvanContextMenuController)
                return
            orvanContextMenuController.showContextMenuForTextInputQmlItem(textItem)
        }
    }
}
