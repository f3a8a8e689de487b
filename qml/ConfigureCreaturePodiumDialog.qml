import QtQuick 2.15
import "qrc:/qmlcomponents"

// The creature podium: the boss skins the character owns with a name
// filter, whether the podium and the figure show, and which way the figure
// looks. OK and Return send the choice; Cancel and Escape close the dialog.
OrvanDialogFrame {
    id: dialog
    objectName: "configureCreaturePodiumDialog"

    property QtObject controller: null
    property bool clientSettingSmoothFiltering: false

    width: 420
    caption: qsTrId("podium_dialog_caption")

    onAccepted: if (controller) controller.onOkClicked()
    onRejected: if (controller) controller.onCancelClicked()

    component Toggle: Rectangle {
        property string propertyName
        property string label
        readonly property bool checked: dialog.controller ? dialog.controller[propertyName] : false
        objectName: "toggle_" + propertyName
        width: toggleLabel.implicitWidth + 16
        height: 20
        color: checked ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            id: toggleLabel
            anchors.centerIn: parent
            text: qsTrId(parent.label)
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (dialog.controller) dialog.controller[parent.propertyName] = !parent.checked
        }
    }

    OrvanTextField {
        objectName: "skinFilter"
        width: parent.width
        text: dialog.controller ? dialog.controller.bossSkinsModel.outfitNameFilter : ""
        onTextEdited: if (dialog.controller) dialog.controller.bossSkinsModel.outfitNameFilter = text
    }

    ListView {
        id: skins
        objectName: "skinList"
        width: parent.width
        height: 160
        clip: true
        model: dialog.controller ? dialog.controller.bossSkinsModel : null
        delegate: Rectangle {
            objectName: "skin_" + model.race
            width: ListView.view ? ListView.view.width : 0
            height: 20
            color: dialog.controller && dialog.controller.chosenRace === model.race ? OrvanStyle.highlightColor
                                                                                   : "transparent"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: model.outfitName
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (dialog.controller) dialog.controller.onIndexChanged(index, model.race)
            }
        }
    }

    Row {
        spacing: 6
        Toggle { propertyName: "showSocket"; label: "podium_show_podium" }
        Toggle { propertyName: "showOutfit"; label: "podium_show_outfit" }
        Toggle { propertyName: "showFloor"; label: "podium_show_floor" }
        NoticeButton {
            objectName: "turnButton"
            label: qsTrId("podium_turn")
            onClicked: if (dialog.controller) dialog.controller.direction = (dialog.controller.direction + 1) % 4
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "okButton"
            label: qsTrId("ok")
            highlighted: true
            onClicked: if (dialog.controller) dialog.controller.onOkClicked()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
        }
    ]
}
