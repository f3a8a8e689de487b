import QtQuick 2.15
import QtGraphicalEffects 1.15
import "qrc:/qmlcomponents"

// The glow around a fiendish monster's name; its loader sets "source".
Glow {
    objectName: "fiendishGlow"
    property Item glowSource: null

    source: glowSource
    // The name is the loader's sibling, not this item's: placed by its
    // geometry, as the loader sits at the HUD's origin.
    x: glowSource ? glowSource.x : 0
    y: glowSource ? glowSource.y : 0
    width: glowSource ? glowSource.width : 0
    height: glowSource ? glowSource.height : 0
    cached: true
    radius: OrvanStyle.fiendishMonsterGlowRadius
    samples: OrvanStyle.fiendishMonsterGlowSamples
    spread: OrvanStyle.fiendishMonsterGlowSpread
    color: OrvanStyle.fiendishMonsterGlowColor
}
