import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One row of a battle list: frames, the name, status icons and the bars.
// Creature names are plain text. Its height is the list's entryHeight.
Item {
    id: entry

    property int creatureId: 0
    property string creatureName: ""
    property real health: 0
    property color healthColor: "#00c000"
    property real mana: 0
    property bool showMana: false
    property bool partyView: false
    property var frameColors: []
    property var statusIcons: []
    property bool temporarySelected: false
    property bool inViewport: true
    property bool inSharedXPDistance: true
    property bool fiendish: false
    property int tutorialMarkerId: 0
    readonly property bool greyBars: partyView && !inSharedXPDistance
    readonly property bool nameCut: nameText.truncated

    Item {
        id: outfitBox
        width: 18
        height: 18
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; color: "#303840"; border.color: "#1c2228" }
        Repeater {
            model: entry.frameColors
            Rectangle {
                x: index
                y: index
                width: outfitBox.width - 2 * index
                height: outfitBox.height - 2 * index
                color: "transparent"
                border.width: 1
                border.color: modelData
            }
        }
    }

    Text {
        id: nameText
        objectName: "battleListEntryName"
        anchors.left: outfitBox.right
        anchors.leftMargin: 4
        anchors.right: icons.left
        y: 1
        text: entry.creatureName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 10
        color: entry.temporarySelected ? "#F7F7F7" : (entry.inViewport ? OrvanStyle.widgetTextColor : "#808080")
        style: entry.fiendish ? Text.Outline : Text.Normal
        styleColor: "#EE8413"
    }

    Row {
        id: icons
        anchors.right: parent.right
        anchors.rightMargin: 2
        y: 1
        spacing: 1
        Repeater {
            model: entry.statusIcons
            Image {
                visible: modelData !== ""
                source: modelData
                width: visible ? 9 : 0
                height: 9
            }
        }
    }

    Rectangle {
        id: healthBar
        anchors.left: outfitBox.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 14
        height: 4
        color: "#000000"
        Rectangle {
            height: parent.height
            width: parent.width * (entry.greyBars ? 1 : Math.max(0, Math.min(1, entry.health)))
            color: entry.greyBars ? "#808080" : entry.healthColor
        }
    }
    Rectangle {
        visible: entry.partyView && entry.showMana
        anchors.left: healthBar.left
        anchors.right: healthBar.right
        anchors.top: healthBar.bottom
        anchors.topMargin: 1
        height: 3
        color: "#000000"
        Rectangle {
            height: parent.height
            width: parent.width * (entry.greyBars ? 1 : Math.max(0, Math.min(1, entry.mana)))
            color: entry.greyBars ? "#808080" : "#0060c0"
        }
    }
    Rectangle {
        visible: entry.tutorialMarkerId !== 0
        anchors.fill: parent
        color: "transparent"
        border.color: "#ffd000"
        border.width: 2
    }
}
