import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One conversion of the forge's conversion page: what it costs, an arrow, the
// button with what it makes, and the action text under it.
Rectangle {
    id: panel

    property string caption: ""
    property int sourceTypeId: 0
    property int amount: 0
    property bool tooLow: false
    property bool readOnly: false
    property int resultTypeId: 0
    property bool doublePicture: false
    property string actionText: ""
    property string panelHover: ""
    property string buttonHover: ""
    readonly property bool buttonEnabled: !tooLow && !readOnly
    signal clicked()
    signal hoverTextChanged(string text)

    implicitWidth: 150
    implicitHeight: 255
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: panel.hoverTextChanged(panel.panelHover)
        onExited: panel.hoverTextChanged("")
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.caption
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 66
            height: 66
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Image { anchors.fill: parent; fillMode: Image.Tile; source: "qrc:/images/backdrop-dark-grey.png" }
            SingleObjecAppearanceInstanceRenderer {
                anchors.centerIn: parent
                width: 64
                height: 64
                typeid: panel.sourceTypeId
                cumulativeCount: 100
            }
        }
        Text {
            objectName: "amount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.amount
            color: panel.tooLow ? OrvanStyle.warningTextColor : OrvanStyle.textColor
            font.pixelSize: 12
        }
        Image { anchors.horizontalCenter: parent.horizontalCenter; source: "qrc:/images/icon-arrow-downlarge.png" }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.doublePicture ? 128 : 83
            height: 66
            Rectangle {
                objectName: "button"
                anchors.fill: parent
                enabled: panel.buttonEnabled
                opacity: enabled ? 1.0 : 0.5
                color: OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: panel.doublePicture ? -25 : 0
                    anchors.verticalCenterOffset: panel.doublePicture ? 5 : 0
                    width: 64
                    height: 64
                    typeid: panel.resultTypeId
                    cumulativeCount: 100
                }
                SingleObjecAppearanceInstanceRenderer {
                    visible: panel.doublePicture
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 25
                    anchors.verticalCenterOffset: -5
                    width: 64
                    height: 64
                    typeid: panel.resultTypeId
                    cumulativeCount: 100
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.clicked()
                }
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: panel.hoverTextChanged(panel.buttonHover)
                onExited: panel.hoverTextChanged("")
            }
        }
        Text {
            objectName: "actionText"
            width: panel.width - 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: panel.actionText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
    }
}
