import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One object of the forge pages drawn at the forge's scale, with its tier
// under it; without a type the question mark stands in its place.
Rectangle {
    id: display

    property int typeID: 0
    property int tier: 0
    property bool showTier: true
    property bool selected: false
    property int count: 1
    // The loot-value frames of a listed object: one under the picture, one
    // over it, as the player's colouring style gives them.
    property string lootValueUnderSource: ""
    property string lootValueOverSource: ""
    property int objectSize: 32 * OrvanStyle.exaltationForgeItemScaleFactor
    // The drawn object alone, for effects that follow its shape.
    readonly property Item objectItem: objectRenderer
    signal clicked()

    width: objectSize + 4
    height: width
    color: OrvanStyle.fieldBackgroundColor
    border.color: selected ? OrvanStyle.accentColor : OrvanStyle.borderColor
    border.width: selected ? 2 : 1

    Image {
        objectName: "lootValueUnder"
        anchors.fill: parent
        anchors.margins: 1
        source: display.lootValueUnderSource
        visible: source != "" && display.typeID > 0
    }
    SingleObjecAppearanceInstanceRenderer {
        id: objectRenderer
        objectName: "object"
        anchors.centerIn: parent
        width: display.objectSize
        height: width
        visible: display.typeID > 0
        typeid: display.typeID
        cumulativeCount: display.count
    }
    Image {
        objectName: "lootValueOver"
        anchors.fill: parent
        anchors.margins: 1
        source: display.lootValueOverSource
        visible: source != "" && display.typeID > 0
    }
    Image {
        objectName: "questionMark"
        anchors.centerIn: parent
        visible: display.typeID <= 0
        source: "qrc:/images/icon-questionmark.png"
    }
    Text {
        objectName: "tierText"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3
        visible: display.showTier && display.typeID > 0
        text: "T" + display.tier
        color: OrvanStyle.textColor
        // Outlined: it stands on the object's picture, light or dark.
        style: Text.Outline
        styleColor: "black"
        font.pixelSize: 11
    }
    MouseArea {
        anchors.fill: parent
        onClicked: display.clicked()
    }
}
