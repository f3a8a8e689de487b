import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's history page (TExaltationForgeHistoryPageController): the
// entries of the page the server sent, newest first, and the page steps. It
// looks the same in both modes of the dialog.
Column {
    id: page
    objectName: "historyPage"

    property QtObject controller: null
    readonly property int shownPage: controller ? controller.currentPageId + 1 : 1
    readonly property int pageCount: controller ? controller.numberOfPages : 1

    spacing: 6

    Row {
        id: header
        Repeater {
            model: [{ title: QT_TRID_NOOP("date_column_header"), width: OrvanStyle.columnWidthDateTime }, { title: QT_TRID_NOOP("action_column_header"), width: 130 },
                    { title: QT_TRID_NOOP("details"), width: page.width - 280 }]
            delegate: Rectangle {
                width: modelData.width
                height: 20
                color: OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    text: qsTrId(modelData.title)
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
            }
        }
    }

    ListView {
        id: table
        objectName: "historyTable"
        width: parent.width
        height: 313 - header.height - pager.height - 2 * page.spacing
        clip: true
        interactive: false
        model: page.controller ? page.controller.exaltationHistoryModel : null
        delegate: Rectangle {
            width: table.width
            height: OrvanStyle.tableViewRowHeight2Lines
            color: index % 2 === 0 ? OrvanStyle.fieldBackgroundColor : OrvanStyle.dialogBackgroundColor
            Row {
                anchors.fill: parent
                Text {
                    objectName: "dateString"
                    width: OrvanStyle.columnWidthDateTime
                    text: model.dateString
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "actionString"
                    width: 130
                    text: model.actionString
                    textFormat: Text.RichText
                    // The longest action names take two lines.
                    wrapMode: Text.WordWrap
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "detailsString"
                    width: table.width - 280
                    text: model.detailsString
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Item {
        id: pager
        width: parent.width
        height: 26
        NoticeButton {
            objectName: "previousPageButton"
            visible: page.shownPage > 1
            label: qsTrId("previous_page")
            onClicked: if (page.controller) page.controller.requestPreviousPage()
        }
        Text {
            objectName: "pageText"
            anchors.centerIn: parent
            visible: page.shownPage > 1 || page.shownPage < page.pageCount
            text: qsTrId("page_current_and_max").arg(page.shownPage).arg(page.pageCount)
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        NoticeButton {
            objectName: "nextPageButton"
            anchors.right: parent.right
            visible: page.shownPage < page.pageCount
            label: qsTrId("next_page")
            onClicked: if (page.controller) page.controller.requestNextPage()
        }
    }
}
