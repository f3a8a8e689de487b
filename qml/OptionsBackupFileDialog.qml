import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform

// A file dialog of the options' backups: archives or any file, from the
// options' folder; fileChosen carries the accepted file. The dialog is made
// once and keeps the name of its last use: as it shows, the name is
// selected, so that typing replaces it. It is a window of its own: once it
// is gone, the client's window takes the keyboard back (no window manager
// need hand it over, and the dialog's name completer may still hold it), so
// the notice that follows, or the options, take Return and Escape.
Platform.FileDialog {
    property QtObject controller: null

    signal fileChosen(string url)

    folder: controller ? controller.fileDialogFolder : ""
    nameFilters: [qsTrId("optionsmenu_file_selection_zip") + " (*.zip)",
                  qsTrId("optionsmenu_file_selection_all") + " (*)"]
    onVisibleChanged: if (visible && controller) controller.selectNameInWidgetFileDialog()
    onAccepted: {
        if (controller)
            controller.returnKeyboardAfterWidgetDialog()
        fileChosen(file.toString())
    }
    onRejected: if (controller) controller.returnKeyboardAfterWidgetDialog()
}
