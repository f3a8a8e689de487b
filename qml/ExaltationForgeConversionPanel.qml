import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One conversion of the forge's conversion page: what it costs, an arrow, the
// button with what it makes, and the action text under it.
Rectangle {
    id: panel

    property string caption: ""
    // What the panel pays with: "Dust" or "Slivers".
    property string payBalance: "Dust"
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
        objectName: "hover_panel"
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
            objectName: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.caption
            color: OrvanStyle.textColor
            font.pixelSize: 11
            Tooltip {
                anchors.fill: parent
                text: panel.caption
            }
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
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            Text {
                objectName: "amount"
                anchors.verticalCenter: parent.verticalCenter
                text: TextHelper.formatNumberWithThousandSeparators(panel.amount)
                textFormat: Text.PlainText
                color: panel.tooLow ? OrvanStyle.warningTextColor : OrvanStyle.textColor
                font.pixelSize: 12
            }
            Image {
                objectName: "payIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: panel.payBalance === "Slivers" ? "qrc:/images/icon-exaltation-sliver.png"
                                                       : "qrc:/images/icon-exaltation-dust.png"
                width: 12
                height: 12
            }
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
                    animated: panel.buttonEnabled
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
                    animated: panel.buttonEnabled
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.clicked()
                }
                // What cannot be paid or done now is covered.
                Rectangle {
                    objectName: "disabledOverlay"
                    anchors.fill: parent
                    visible: !panel.buttonEnabled
                    color: "#000000"
                    opacity: 0.55
                }
            }
            MouseArea {
                objectName: "hover_button"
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
