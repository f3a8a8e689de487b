import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A new hireling's name and sex.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property bool canConfirm: controller !== null && nameField.text.length >= 2

    function confirm() {
        if (canConfirm)
            controller.requestHireling(nameField.text, sexBox.currentIndex === 0 ? 1 : 2)
    }

    width: 350
    caption: qsTrId("hirelingconfiguration_caption")
    initialFocusItem: nameField
    separatorAboveButtons: true
    onAccepted: confirm()
    onRejected: if (controller) controller.requestClose()

    Text {
        width: parent.width
        text: qsTrId("hirelingconfiguration_description")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
    }
    Grid {
        columns: 2
        spacing: 6
        Text { text: qsTrId("hirelingconfiguration_hireling_name"); color: OrvanStyle.bodyTextColor }
        OrvanTextField {
            id: nameField
            objectName: "hirelingName"
            width: 180
            maximumLength: 29
            KeyNavigation.tab: sexBox
        }
        Text { text: qsTrId("hirelingconfiguration_hireling_sex"); color: OrvanStyle.bodyTextColor }
        ComboBox {
            id: sexBox
            objectName: "hirelingSex"
            width: 180
            model: [qsTrId("hirelingconfiguration_sex_male"), qsTrId("hirelingconfiguration_sex_female")]
            KeyNavigation.backtab: nameField
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "buyNowButton"
            label: qsTrId("store_buy_now")
            // Blue while it buys, grey while the name is too short.
            blue: dialog.canConfirm
            enabled: dialog.canConfirm
            opacity: enabled ? 1.0 : 0.5
            onClicked: dialog.confirm()
        },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: dialog.controller.requestClose() }
    ]
}
