import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The status bar's hit points: current/maximum on a fill whose colour tells
// how hurt the character is.
StatusBarValueBar {
    property QtObject statusController: null

    objectName: "statusHitpointsBar"
    fraction: statusController ? statusController.hitpointsPercent : 1
    barColor: ColorHelper.createColorForHealthPercent(fraction)
    label: statusController ? statusController.currentHitpoints + "/" + statusController.maxHitpoints : ""
}
