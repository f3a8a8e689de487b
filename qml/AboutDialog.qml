import QtQuick 2.15
import "qrc:/qmlcomponents"

// The client's kind and version, the rights and attribution lines, the
// website and the licence texts. "ok", Return and Escape close it.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    width: 420
    caption: qsTrId("aboutdialog_caption")

    onAccepted: if (controller) controller.requestClose()
    onRejected: if (controller) controller.requestClose()

    Repeater {
        model: [
            dialog.controller ? dialog.controller.clientType : "",
            qsTrId("aboutdialog_clientversion").arg(dialog.controller ? dialog.controller.orvanVersion : ""),
            qsTrId("aboutdialog_copyright").arg(dialog.controller ? dialog.controller.copyrightPeriod : "") + " Orvan Games",
            qsTrId("aboutdialog_allrightsreserved"),
            qsTrId("aboutdialog_qt_attribution"),
            qsTrId("aboutdialog_qt_license"),
            qsTrId("aboutdialog_qt_source")
        ]
        delegate: Text {
            objectName: "line" + index
            width: parent.width
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: index === 0 ? OrvanStyle.textColor : OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
    }

    Row {
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("aboutdialog_website")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        NoticeButton {
            objectName: "websiteButton"
            label: "www.orvan.example"
            onClicked: if (dialog.controller) dialog.controller.requestOpenWebsite()
        }
    }

    Row {
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("aboutdialog_licenses")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        NoticeButton {
            objectName: "licencesButton"
            label: qsTrId("show")
            onClicked: if (dialog.controller) dialog.controller.requestShowLicensesDialog()
        }
    }

    dialogButtons: NoticeButton {
        objectName: "okButton"
        label: qsTrId("ok")
        highlighted: true
        onClicked: if (dialog.controller) dialog.controller.requestClose()
    }
}
