import QtQuick 2.15
import "qrc:/qmlcomponents"

// The chosen object type's details and price statistics as plain texts, as
// wide as the market gives the view.
Column {
    id: view

    property string details: ""
    property string statistics: ""

    spacing: 4
    Text { text: qsTrId("market_details"); color: OrvanStyle.textColor; font.pixelSize: 12; font.bold: true }
    Rectangle {
        width: view.width; height: 144
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            objectName: "detailsText"
            anchors.fill: parent
            anchors.margins: 4
            text: view.details
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
    }
    Text { text: qsTrId("market_statistics"); color: OrvanStyle.textColor; font.pixelSize: 12; font.bold: true }
    Rectangle {
        width: view.width; height: 130
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            objectName: "statisticsText"
            anchors.fill: parent
            anchors.margins: 4
            text: view.statistics
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
    }
}
