import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One damage type of an analyser's list: the type's picture, its name on
// hover, and the amount beside it.
Row {
    id: row

    property string typeImage: ""
    property string typeName: ""
    property string text: ""

    spacing: 3
    Image {
        objectName: "damageTypeImage"
        width: 12
        height: 12
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: row.typeImage
        ToolTip.visible: typeHover.pointerOver
        ToolTip.text: row.typeName
        PointerHoverArea {
            id: typeHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
    Text {
        objectName: "damageTypeText"
        text: row.text
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 10
    }
}
