import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar on the right of the map: the left one mirrored.
StatusBarLeft {
    mirrored: true
}
