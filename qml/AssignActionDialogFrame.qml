import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of the four dialogs that assign an action to an action button
// (a spell, an object, a text, a passive ability): the caption, the
// dialog's own content below it, and OK (or Return), Apply and Cancel (or
// Escape) as "accepted", "applied" and "rejected".
OrvanDialogFrame {
    id: frame

    signal applied()

    // 275 wide, and wider only where the caption that names the button
    // would be cut (within the smallest window).
    width: Math.min(1000, Math.max(275, captionImplicitWidth + 2 * margin))
    radius: 0
    captionSpacing: spacing

    dialogButtons: [
        NoticeButton { objectName: "okButton"; label: qsTrId("ok"); highlighted: true; onClicked: frame.accepted() },
        NoticeButton { objectName: "applyButton"; label: qsTrId("apply"); onClicked: frame.applied() },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: frame.rejected() }
    ]
}
