import QtQuick 2.15
import "qrc:/qmlcomponents"

// The left and right bars' hit points and mana: two upright bars.
Row {
    id: display

    property QtObject statusController: null
    property bool large: false

    spacing: 2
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
