import QtQuick 2.15
import "qrc:/qmlcomponents"

// A wrapped explanation under an option.
Text {
    width: parent ? parent.width : 200
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: OrvanStyle.accentColor
    font.pixelSize: 12
}
