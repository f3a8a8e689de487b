import QtQuick 2.15
import QtQml 2.15
import "qrc:/qmlcomponents"

// A check box with a plain-text label; a click toggles "checked" and then
// reports "toggled". A box whose "checked" is bound to its owner's state
// keeps that binding: the handlers of "toggled" read the clicked value, and
// afterwards the box shows what the owner holds, so a click the owner does
// not take, or a later rebuild of the owner's model, shows at once. A box
// without a binding keeps the clicked value.
Item {
    id: checkBox

    property bool checked: false
    property string label: ""
    signal toggled()

    // The clicked value, held over "checked" only while "toggled" runs.
    property bool clickedValue: false
    property bool reportingClick: false
    Binding {
        target: checkBox
        property: "checked"
        value: checkBox.clickedValue
        when: checkBox.reportingClick
        restoreMode: Binding.RestoreBinding
    }

    // A box narrower than its label wraps the label onto further lines.
    implicitWidth: indicator.width + row.spacing + labelText.implicitWidth
    implicitHeight: row.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Row {
        id: row
        spacing: 6

        Rectangle {
            id: indicator
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.accentColor

            Text {
                anchors.centerIn: parent
                visible: checkBox.checked
                text: "\u2713"
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
        }

        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, checkBox.width - indicator.width - row.spacing))
            text: checkBox.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            checkBox.clickedValue = !checkBox.checked
            checkBox.reportingClick = true
            try {
                checkBox.toggled()
            } finally {
                checkBox.reportingClick = false
            }
        }
    }
}
