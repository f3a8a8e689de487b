import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.quenmar.qmlcomponents 1.0

// A race's look by its race id, centred in the item and, unless autofit is
// off, fitted into it. A race the character does not know shows only as a
// dark silhouette (faint where the renderer has no graphic effects), so that
// the picture does not name it.
AppearanceInstanceRenderer {
    id: race
    objectName: "raceAppearance"

    property int raceID: 0
    property bool isUnknown: false
    property QtObject look: null
    // Fits a race larger than the item into it.
    property bool autofit: true

    center: true
    shrinkToFit: autofit

    function showRace() {
        var previous = look
        look = raceID > 0 ? createAppearanceInstanceByRaceID(raceID) : null
        appearanceInstances = look ? [look] : []
        if (previous)
            previous.destroy()
    }

    onRaceIDChanged: showRace()
    Component.onCompleted: showRace()

    opacity: isUnknown && !rendererSupportsGraphicEffects ? 0.25 : 1.0
    layer.enabled: isUnknown && rendererSupportsGraphicEffects
    layer.effect: ColorOverlay {
        objectName: "unknownRaceSilhouette"
        color: "#1c1c1c"
    }
}
