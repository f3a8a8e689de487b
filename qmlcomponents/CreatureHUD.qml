import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The HUD of one creature over the map view, made by the creature HUD
// overlay. Everything is laid out around the anchor (half the width, 0), which
// the overlay puts at the field's horizontal middle and top: the name, the
// bars or arcs above it, the symbols below. Parts that would leave the map
// view are moved back inside it.
Item {
    id: hud

    property QtObject creatureHUDInfo: null

    // Bound to the render info once it is set; the defaults before.
    property string creatureName: creatureHUDInfo ? creatureHUDInfo.name : ""
    property bool showCreatureName: creatureHUDInfo ? creatureHUDInfo.showCreatureName : true
    property real healthPercent: creatureHUDInfo ? creatureHUDInfo.healthPercent : 0.8
    property real manaPercent: creatureHUDInfo ? creatureHUDInfo.manaPercent : 0.6
    property real manaShieldPercent: creatureHUDInfo ? creatureHUDInfo.manaShieldPercent : 0.0
    // Held by the name's own colour: a colour property of this item would
    // store each new colour on the heap, and the light changes it often.
    property alias healthColor: nameText.color
    property real scaleFactor: creatureHUDInfo ? creatureHUDInfo.scaleFactor : 1.0
    property bool showHealthBar: creatureHUDInfo ? creatureHUDInfo.showHealthBar : false
    property bool showManaBar: creatureHUDInfo ? creatureHUDInfo.showManaBar : false
    property bool showManaShieldBar: creatureHUDInfo ? creatureHUDInfo.showManaShieldBar : false
    property bool showBars: creatureHUDInfo ? creatureHUDInfo.showBars : false
    property bool showArcs: creatureHUDInfo ? creatureHUDInfo.showArcs : false
    property real arcBarsOpacity: creatureHUDInfo ? creatureHUDInfo.arcOpacity : 0.5
    property real horizontalArcDistancePercent: creatureHUDInfo ? creatureHUDInfo.arcDistance : 1.0
    property real arcBarsHeightPercentage: creatureHUDInfo ? creatureHUDInfo.arcHeight : 1.0
    property int arcBaseWidth: creatureHUDInfo ? creatureHUDInfo.arcWidth : 10
    property bool isFiendishMonster: creatureHUDInfo ? creatureHUDInfo.isFiendishMonster : false
    property var horizontalCreatureIcons: creatureHUDInfo ? creatureHUDInfo.horizontalCreatureIcons : []
    property var verticalCreatureIcons: creatureHUDInfo ? creatureHUDInfo.verticalCreatureIcons : []
    property QtObject creatureOtherIcons: creatureHUDInfo ? creatureHUDInfo.creatureOtherIcons : null

    readonly property int barWidth: 27
    readonly property int barHeight: 4
    readonly property int upperMargins: 1
    readonly property real anchorX: width / 2
    readonly property int manaShieldWidth: manaShieldPercent <= 0 ? 0
                                                                   : Math.max(3, Math.floor(barWidth * manaShieldPercent + 0.5))
    readonly property bool healthBarShown: showHealthBar && showBars
    readonly property bool manaBarShown: showManaBar && showBars
    readonly property bool manaShieldShown: showManaShieldBar && showManaBar && showBars
    readonly property int barsHeight: (healthBarShown ? barHeight + upperMargins : 0)
                                      + (manaShieldShown ? 1 + upperMargins : 0)
                                      + (manaBarShown ? barHeight + upperMargins : 0)

    // The map view the parts stay inside, in the overlay's coordinates.
    readonly property real viewHeight: Math.max(parent ? parent.height : 0, OrvanStyle.mapWindowUnscaledHeight / 2)
    readonly property real viewWidth: Math.max(parent ? parent.width : 0,
                                               viewHeight * OrvanStyle.mapWindowWidthInFields
                                               / OrvanStyle.mapWindowHeightInFields)

    width: OrvanStyle.mapWindowPixelPerField
    height: OrvanStyle.mapWindowPixelPerField

    // The x of a part of the given width inside the view, in the HUD's
    // coordinates, for a wanted x; likewise y.
    function clippedX(wanted, partWidth) {
        var inView = x + wanted
        inView = Math.min(inView, viewWidth - partWidth)
        inView = Math.max(inView, 0)
        return inView - x
    }
    function clippedY(wanted, partHeight) {
        var inView = y + wanted
        inView = Math.min(inView, viewHeight - partHeight)
        inView = Math.max(inView, 0)
        return inView - y
    }

    Text {
        id: nameText
        objectName: "creatureName"
        visible: hud.showCreatureName
        // A server text: shown as written, never as markup.
        textFormat: Text.PlainText
        text: hud.creatureName
        font: OrvanStyle.creatureHUDFont
        color: hud.creatureHUDInfo ? hud.creatureHUDInfo.healthColor : "#ffffff"
        style: Text.Outline
        styleColor: "black"
        x: hud.clippedX(hud.anchorX - width / 2, width)
        y: hud.clippedY(-(height + hud.barsHeight + hud.upperMargins), height)
    }

    Loader {
        active: hud.isFiendishMonster && nameText.visible && !GlobalConstants.isSoftwareRenderer
        asynchronous: true
        source: "qrc:/qmlcomponents/CreatureHUDGlow.qml"
        onLoaded: item.glowSource = nameText
        z: -1
    }

    Column {
        id: bars
        objectName: "creatureBars"
        spacing: hud.upperMargins
        x: hud.clippedX(hud.anchorX - hud.barWidth / 2, hud.barWidth)
        y: nameText.y + nameText.height + hud.upperMargins

        Loader {
            active: hud.healthBarShown
            asynchronous: true
            sourceComponent: Rectangle {
                objectName: "healthBar"
                width: hud.barWidth
                height: hud.barHeight
                color: "black"
                Rectangle {
                    x: 1
                    y: 1
                    width: Math.round((hud.barWidth - 2) * Math.max(0, Math.min(1, hud.healthPercent)))
                    height: hud.barHeight - 2
                    color: hud.healthColor
                }
            }
        }
        Loader {
            active: hud.manaShieldShown
            asynchronous: true
            sourceComponent: Rectangle {
                objectName: "manaShieldBar"
                width: hud.manaShieldWidth
                height: 1
                color: "black"
                Rectangle {
                    x: 1
                    width: Math.max(0, parent.width - 2)
                    height: 1
                    color: OrvanStyle.purple2
                }
            }
        }
        Loader {
            active: hud.manaBarShown
            asynchronous: true
            sourceComponent: Rectangle {
                objectName: "manaBar"
                width: hud.barWidth
                height: hud.barHeight
                color: "black"
                Rectangle {
                    x: 1
                    y: 1
                    width: Math.round((hud.barWidth - 2) * Math.max(0, Math.min(1, hud.manaPercent)))
                    height: hud.barHeight - 2
                    color: OrvanStyle.blue
                }
            }
        }
    }

    Column {
        id: symbols
        objectName: "creatureSymbols"
        spacing: 2
        x: hud.clippedX(hud.anchorX + 16 - width / 2, width)
        y: hud.clippedY(hud.upperMargins, height)

        Row {
            id: horizontalIcons
            spacing: 2
            Repeater {
                model: hud.horizontalCreatureIcons
                Image { source: modelData }
            }
        }
        Column {
            id: verticalIcons
            spacing: 2
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: hud.verticalCreatureIcons
                Image { source: modelData }
            }
        }
        Column {
            spacing: 2
            x: hud.horizontalCreatureIcons.length > 1 && hud.verticalCreatureIcons.length > 0
               ? (symbols.width - width) / 2 : 0
            Repeater {
                model: hud.creatureOtherIcons
                Row {
                    spacing: 1
                    Image { source: model.image }
                    Text {
                        visible: model.showValue
                        text: model.value
                        textFormat: Text.PlainText
                        font: OrvanStyle.creatureHUDFont
                        color: "white"
                        style: Text.Outline
                        styleColor: "black"
                    }
                }
            }
        }
    }

    Loader {
        id: arcs
        objectName: "creatureArcs"
        active: hud.showArcs
        asynchronous: false
        source: "qrc:/qml/HitpointsManaArcHud.qml"
        z: -1
        readonly property real arcHeight: Math.max(60, Math.ceil(hud.arcBarsHeightPercentage * hud.scaleFactor
                                                                 * OrvanStyle.mapWindowUnscaledHeight))
        x: item ? hud.clippedX(hud.anchorX - item.width / 2, item.width) : 0
        y: item ? hud.clippedY(nameText.y + Math.ceil(10 * hud.scaleFactor), item.height) : 0
        onLoaded: {
            item.height = Qt.binding(function() { return arcs.arcHeight })
            item.fillRateHitpoints = Qt.binding(function() { return hud.healthPercent })
            item.hitpointsBaseColor = Qt.binding(function() { return hud.healthColor })
            item.hitpointsHudVisible = Qt.binding(function() { return hud.showHealthBar })
            item.fillRateMana = Qt.binding(function() { return hud.manaPercent })
            item.manaBaseColor = Qt.binding(function() { return OrvanStyle.blue })
            item.manaHudVisible = Qt.binding(function() { return hud.showManaBar })
            item.fillRateManaShield = Qt.binding(function() { return hud.manaShieldPercent })
            item.manaShieldBaseColor = Qt.binding(function() { return OrvanStyle.purple1 })
            item.manaShieldVisible = Qt.binding(function() { return hud.showManaShieldBar })
            item.opacity = Qt.binding(function() { return hud.arcBarsOpacity })
            item.scaleFactor = Qt.binding(function() { return hud.scaleFactor })
            item.arcBaseWidth = Qt.binding(function() { return hud.arcBaseWidth })
            item.horizontalArcDistancePercent = Qt.binding(function() { return hud.horizontalArcDistancePercent })
        }
    }
}
