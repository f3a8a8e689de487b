import QtQuick 2.15

// Assigns a passive ability to an action button: the list of abilities (greyed
// where the character's vocation cannot use one), the selected ability, and
// OK (or Return), Apply, Cancel (or Escape).
FocusScope {
    id: dialog

    property QtObject controller: null
    readonly property int margin: 12

    function apply() { if (controller) controller.onApplyClicked() }
    function confirm() { if (controller) controller.onOkClicked() }
    function cancel() { if (controller) controller.onCloseClicked() }

    width: 380
    height: frame.height
    anchors.centerIn: parent
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onReturnPressed: confirm()
    Keys.onEnterPressed: confirm()
    Keys.onEscapePressed: cancel()

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Rectangle {
        id: frame
        width: parent.width
        height: column.height + 2 * dialog.margin
        color: "#1b2a3a"
        border.color: "#6f8aa6"

        Column {
            id: column
            x: dialog.margin
            y: dialog.margin
            width: parent.width - 2 * dialog.margin
            spacing: 10

            Text {
                objectName: "caption"
                text: dialog.controller && dialog.controller.showActionBarTarget
                      ? qsTrId("actionbar_assign_passiveability_caption_with_target").arg(dialog.controller.buttonName)
                      : qsTrId("actionbar_assign_passiveability_caption")
                textFormat: Text.PlainText
                color: "#f0f0f0"
                font.pixelSize: 14
                font.bold: true
            }
            Rectangle {
                width: parent.width
                height: 120
                color: "#0d1824"
                border.color: "#6f8aa6"
                ListView {
                    id: abilityList
                    objectName: "passiveAbilityList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    model: dialog.controller ? dialog.controller.passiveAbilityListModel : null
                    currentIndex: dialog.controller ? dialog.controller.passiveAbilityListIndex : -1
                    delegate: Rectangle {
                        width: abilityList.width
                        height: 34
                        color: ListView.isCurrentItem ? "#3d5673" : "transparent"
                        opacity: model.usableByCurrentVocation ? 1.0 : 0.6
                        Image {
                            x: 1
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            source: model.iconUrl
                        }
                        Text {
                            x: 40
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.name
                            textFormat: Text.PlainText
                            color: "#f0f0f0"
                            font.pixelSize: 13
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (dialog.controller) dialog.controller.passiveAbilitySelected(model.enumId)
                            onDoubleClicked: dialog.confirm()
                        }
                    }
                }
            }
            Row {
                spacing: 8
                Image {
                    width: 32
                    height: 32
                    source: dialog.controller ? dialog.controller.passiveAbilityIconUrl : ""
                }
                Text {
                    objectName: "selectedPassiveAbilityName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.controller ? dialog.controller.passiveAbilityName : ""
                    textFormat: Text.PlainText
                    color: "#f0f0f0"
                    font.pixelSize: 13
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                NoticeButton { objectName: "okButton"; label: qsTrId("ok"); highlighted: true; onClicked: dialog.confirm() }
                NoticeButton { objectName: "applyButton"; label: qsTrId("actionbar_assign_apply"); onClicked: dialog.apply() }
                NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: dialog.cancel() }
            }
        }
    }
}
