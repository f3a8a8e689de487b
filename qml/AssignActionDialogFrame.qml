import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of the four dialogs that assign an action to an action button
// (a spell, an object, a text, a passive ability): the caption, the
// dialog's own content below it, and OK (or Return), Apply and Cancel (or
// Escape) as "accepted", "applied" and "rejected".
OrvanDialogFrame {
    id: frame

    signal applied()

    width: 380
    radius: 0
    captionSpacing: spacing

    dialogButtons: [
        NoticeButton { objectName: "okButton"; label: qsTrId("ok"); highlighted: true; onClicked: frame.accepted() },
        NoticeButton { objectName: "applyButton"; label: qsTrId("apply"); onClicked: frame.applied() },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: frame.rejected() }
    ]
}
