import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An offer's or product's picture: a store image through the image manager,
// or for outfits, mounts and objects their appearance type (the type for the
// gender shown when both genders exist).
Item {
    id: root

    property QtObject visualisation: null
    property QtObject imageManager: null
    property int imageSize: 64
    readonly property int kind: visualisation ? visualisation.visualisationType : -1
    readonly property bool isImage: kind === TOfferVisualisation.VISUALISATION_IMAGE_IDENTIFIER
    readonly property bool isObject: kind === TOfferVisualisation.VISUALISATION_OBJECT
    readonly property bool isCreatureLook: kind === TOfferVisualisation.VISUALISATION_OUTFIT
                                           || kind === TOfferVisualisation.VISUALISATION_MOUNT
                                           || kind === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
    // The type for the gender shown when both genders exist.
    readonly property int lookTypeID: !visualisation ? 0
                                      : kind === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                                        ? visualisation.appearanceTypeForGenderToShow : visualisation.appearanceTypeID

    width: imageSize
    height: imageSize

    DynamicallyLoadedImage {
        objectName: "offerImage"
        anchors.fill: parent
        visible: root.isImage
        imageKey: root.visualisation && root.isImage ? root.visualisation.imageIdentifier : ""
        sourceImageSize: root.imageSize > 64 ? 64 : root.imageSize
        scaleUp: root.imageSize > 64
        dynamicallyLoadedImageManager: root.imageManager
    }

    // Outfits and mounts (mounts are outfit appearances), south-facing and
    // standing still.
    AppearanceInstanceRenderer {
        objectName: "offerAppearance"
        anchors.fill: parent
        visible: root.isCreatureLook
        center: true
        shrinkToFit: true
        appearanceInstances: [
            OutfitAppearanceInstance {
                objectName: "offerOutfit"
                typeid: root.isCreatureLook ? root.lookTypeID : 0
                headColor: root.visualisation ? root.visualisation.headColor : "black"
                torsoColor: root.visualisation ? root.visualisation.torsoColor : "black"
                legsColor: root.visualisation ? root.visualisation.legsColor : "black"
                detailColor: root.visualisation ? root.visualisation.detailColor : "black"
                firstAddOn: root.visualisation ? root.visualisation.hasAddon1 : false
                secondAddOn: root.visualisation ? root.visualisation.hasAddon2 : false
                lookDirection: OutfitAppearanceInstance.SOUTH
                moving: false
            }
        ]
    }

    SingleObjecAppearanceInstanceRenderer {
        objectName: "offerObject"
        anchors.fill: parent
        visible: root.isObject
        typeid: root.isObject ? root.visualisation.appearanceTypeID : 0
    }
}
