import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A labelled slider over one number property of an option page, with the
// value beside it.
Row {
    id: row

    property QtObject page: null
    property string option: ""
    property string label: ""
    property real from: 0
    property real to: 100
    property real stepSize: 1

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
    Slider {
        id: slider
        width: 200
        from: row.from
        to: row.to
        stepSize: row.stepSize
        snapMode: Slider.SnapAlways
        value: row.page ? row.page[row.option] : 0
        onMoved: if (row.page) row.page[row.option] = value
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: row.stepSize < 1 ? slider.value.toFixed(2) : Math.round(slider.value)
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }
}
