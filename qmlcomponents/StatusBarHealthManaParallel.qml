import QtQuick 2.15
import "qrc:/qmlcomponents"

// The parallel style: hit points above mana.
Column {
    id: display

    property QtObject statusController: null
    property bool large: false
    property bool statesInside: false

    spacing: 1
    StatusBarHitpointsBar {
        width: display.width
        height: display.large ? 14 : 8
        statusController: display.statusController
    }
    StatusBarManaDisplay {
        width: display.width
        height: display.large ? 14 : 8
        statusController: display.statusController
        large: display.large
    }
}
