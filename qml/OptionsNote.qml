import QtQuick 2.15

// A wrapped explanation under an option.
Text {
    width: parent ? parent.width : 200
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: "#a9c4e0"
    font.pixelSize: 12
}
