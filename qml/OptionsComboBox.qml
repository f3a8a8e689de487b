import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A labelled choice among a page's list model, bound to its index property.
Row {
    id: row

    property QtObject page: null
    property string option: ""
    property string listOption: ""
    property string label: ""

    objectName: "option_" + option
    spacing: 8

    Text {
        width: 220
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
        elide: Text.ElideRight
    }
    ComboBox {
        width: 240
        model: row.page ? row.page[row.listOption] : []
        currentIndex: row.page ? row.page[row.option] : -1
        onActivated: if (row.page) row.page[row.option] = index
    }
}
