import QtQuick 2.15
import "qrc:/qmlcomponents"

// The left and right bars in the parallel style: the same two upright bars, closer together.
Row {
    id: display

    property QtObject statusController: null
    property bool large: false

    spacing: 0
    StatusBarHitpointsBar {
        vertical: true
        width: display.large ? 16 : 10
        height: display.height
        statusController: display.statusController
    }
    StatusBarManaDisplay {
        vertical: true
        width: display.large ? 16 : 10
        height: display.height
        statusController: display.statusController
        large: display.large
    }
}
