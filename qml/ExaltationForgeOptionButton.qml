import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A core option of the fusion page: a small checkable button whose label
// wraps; it looks pressed while checked.
Rectangle {
    id: button

    property string label: ""
    property bool checked: false
    // What the option costs: one exalted core.
    property int priceTypeId: OrvanStyle.exaltedCoreId
    property int price: 1
    signal clicked()

    width: 150
    height: 28
    color: checked ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
    border.color: checked ? OrvanStyle.accentColor : OrvanStyle.borderColor

    Text {
        anchors.fill: parent
        anchors.margins: 2
        anchors.rightMargin: priceRow.width + 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: button.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 10
    }
    Row {
        id: priceRow
        objectName: "optionPrice"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text {
            objectName: "optionPriceAmount"
            anchors.verticalCenter: parent.verticalCenter
            text: button.price
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        SingleObjecAppearanceInstanceRenderer {
            objectName: "optionPriceObject"
            width: 20
            height: 20
            typeid: button.priceTypeId
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
