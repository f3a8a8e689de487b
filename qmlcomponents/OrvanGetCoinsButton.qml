import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The green "get coins" button beside coin balances.
Rectangle {
    id: root

    signal clicked()

    implicitWidth: label.implicitWidth + 30
    implicitHeight: 20
    color: area.pressed ? "#1f4f1f" : "#2a6a2a"
    border.color: OrvanStyle.borderColor

    Row {
        anchors.centerIn: parent
        spacing: 4
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/icon-orvancoin.png"
            width: 12
            height: 12
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("store_get_coins")
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
    Tooltip {
        anchors.fill: parent
        text: qsTrId("store_get_coins_tooltip")
    }
}
