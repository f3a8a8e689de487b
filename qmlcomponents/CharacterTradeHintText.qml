import QtQuick 2.15
import "qrc:/qmlcomponents"

// A step's explanation below its list or in place of it.
Text {
    wrapMode: Text.Wrap
    color: OrvanStyle.bodyTextColor
    font.pixelSize: 12
}
