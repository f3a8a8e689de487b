import QtQuick 2.15
import "qrc:/qmlcomponents"

// A value per hour against its target: the bar fills to the share reached.
Item {
    id: gauge

    property real value: 0
    property real target: 1
    property color barColor: "#30a030"
    // The bar fills from the right.
    property bool mirrored: false
    // The value and the target as their owner words them; without them the
    // bar reads the share reached.
    property string valueText: ""
    property string targetText: ""
    signal rightClicked()

    height: 14
    Rectangle {
        anchors.fill: parent
        color: "#000000"
        border.color: OrvanStyle.borderColor
        Rectangle {
            objectName: "gaugeBar"
            x: gauge.mirrored ? parent.width - 1 - width : 1
            y: 1
            height: parent.height - 2
            width: gauge.target > 0 ? Math.min(1, Math.max(0, gauge.value / gauge.target)) * (parent.width - 2) : 0
            color: gauge.barColor
        }
        Text {
            objectName: "gaugeText"
            anchors.centerIn: parent
            text: gauge.valueText !== "" ? gauge.valueText + " / " + gauge.targetText
                : gauge.target > 0 ? Math.floor(Math.max(0, gauge.value) * 100 / gauge.target) + " %" : ""
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 9
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: gauge.rightClicked()
    }
}
