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
    readonly property bool isImage: visualisation ? visualisation.visualisationType === TOfferVisualisation.VISUALISATION_IMAGE_IDENTIFIER : false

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

    Text {
        anchors.centerIn: parent
        visible: root.visualisation !== null && !root.isImage
        text: root.visualisation ? (root.visualisation.visualisationType === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                                    ? root.visualisation.appearanceTypeForGenderToShow
                                    : root.visualisation.appearanceTypeID) : ""
        textFormat: Text.PlainText
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }
}
