import QtQuick 2.15
import QtGraphicalEffects 1.15
import "qrc:/qmlcomponents"

// The glow around a fiendish monster's name; its loader sets "source".
Glow {
    objectName: "fiendishGlow"
    property Item glowSource: null

    source: glowSource
    anchors.fill: glowSource
    cached: true
    radius: OrvanStyle.fiendishMonsterGlowRadius
    samples: OrvanStyle.fiendishMonsterGlowSamples
    spread: OrvanStyle.fiendishMonsterGlowSpread
    color: OrvanStyle.fiendishMonsterGlowColor
}
