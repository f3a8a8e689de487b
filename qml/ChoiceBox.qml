import QtQuick 2.15
import "qrc:/qmlcomponents"

// A drop-down choice of plain texts made of the project's own items (Qt Quick
// Controls do not take clicks inside the game window): a click opens the
// list under the box, a click on an entry chooses it and reports "activated".
Rectangle {
    id: box

    property var model: []
    property int currentIndex: 0
    readonly property string currentText: model && currentIndex >= 0 && currentIndex < model.length
                                          ? model[currentIndex] : ""
    property bool open: false
    signal activated(int index)

    implicitWidth: 180
    height: 22
    z: open ? 100 : 0
    color: area.containsMouse ? OrvanStyle.buttonColor : OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor

    Text {
        objectName: "currentText"
        anchors { left: parent.left; right: arrow.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
        text: box.currentText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: OrvanStyle.textColor
        font.pixelSize: 12
    }
    Text {
        id: arrow
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
        text: "\u25BE"
        color: OrvanStyle.accentColor
        font.pixelSize: 12
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: box.open = !box.open
    }

    Rectangle {
        objectName: "choices"
        visible: box.open
        y: box.height
        width: box.width
        height: Math.min(list.contentHeight, 220)
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: box.model
            delegate: Rectangle {
                width: list.width
                height: 20
                color: entryArea.containsMouse ? OrvanStyle.highlightColor : "transparent"
                Text {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    width: parent.width - 8
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        box.open = false
                        box.currentIndex = index
                        box.activated(index)
                    }
                }
            }
        }
    }
}
