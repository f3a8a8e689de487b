import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// One row of a battle list: the creature's look in its frames, the name,
// status icons and the bars.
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
    // The look: an outfit in its colours and add-ons, or the object it shows.
    property int outfitId: 0
    property bool outfitIsObject: false
    property color headColor: "black"
    property color torsoColor: "black"
    property color legsColor: "black"
    property color detailColor: "black"
    property bool firstAddOn: false
    property bool secondAddOn: false
    readonly property bool greyBars: partyView && !inSharedXPDistance
    readonly property bool nameCut: nameText.truncated

    Item {
        id: outfitBox
        width: 18
        height: 18
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; color: "#303840"; border.color: "#1c2228" }
        // Only the instance that applies is drawn: one of type 0 would draw
        // that type's picture.
        AppearanceInstanceRenderer {
            objectName: "battleListOutfit"
            anchors.fill: parent
            center: true
            shrinkToFit: true
            appearanceInstances: [objectLook, creatureLook].filter(function (instance) { return instance.typeid !== 0 })
            ObjectAppearanceInstance {
                id: objectLook
                typeid: entry.outfitIsObject ? entry.outfitId : 0
            }
            OutfitAppearanceInstance {
                id: creatureLook
                typeid: entry.outfitIsObject ? 0 : entry.outfitId
                headColor: entry.headColor
                torsoColor: entry.torsoColor
                legsColor: entry.legsColor
                detailColor: entry.detailColor
                firstAddOn: entry.firstAddOn
                secondAddOn: entry.secondAddOn
            }
        }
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
