import QtQuick 2.15

Rectangle {
    property QtObject controller: null
    width: 100
    height: 60
    anchors.centerIn: parent
    color: "#405060"
}
