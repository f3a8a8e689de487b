import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The home page: the rotating featured pictures and the recently added
// offers.
Column {
    id: page

    property QtObject controller: null
    property Item parentFocusItem: null

    spacing: 8

    Rectangle {
        id: featured
        objectName: "featuredArea"
        width: page.width
        height: 200
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        readonly property int count: page.controller ? page.controller.featuredOffers.length : 0
        readonly property int index: page.controller ? page.controller.featuredOfferIndex : -1

        Image {
            id: banner
            objectName: "featuredImage"
            anchors.fill: parent
            anchors.margins: 1
            fillMode: Image.PreserveAspectFit
            source: featured.index >= 0 && featured.index < featured.count ? page.controller.featuredOffers[featured.index] : ""
        }
        // Until the shown entry's picture is there, the loading picture
        // stands in for it.
        Image {
            objectName: "featuredLoadingImage"
            anchors.centerIn: parent
            visible: featured.index >= 0 && featured.index < featured.count && banner.status !== Image.Ready
            source: "qrc:/images/dynamic/dynamic-image-loading.png"
        }
        Timer {
            id: rotation
            interval: page.controller && page.controller.displayTimePerFeature > 0 ? page.controller.displayTimePerFeature : 1000
            repeat: true
            running: featured.count > 1 && !hover.containsMouse
            onTriggered: if (page.controller) page.controller.getNextFeaturedOffer()
        }
        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (page.controller) page.controller.onFeaturedOfferClicked()
        }
        Text {
            anchors.left: parent.left; anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: featured.count > 1 && banner.status === Image.Ready
            text: "\u25c0"; color: OrvanStyle.textColor; font.pixelSize: 20
            MouseArea { anchors.fill: parent; onClicked: { page.controller.getPreviousFeaturedOffer(); rotation.restart() } }
        }
        Text {
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: featured.count > 1 && banner.status === Image.Ready
            text: "\u25b6"; color: OrvanStyle.textColor; font.pixelSize: 20
            MouseArea { anchors.fill: parent; onClicked: { page.controller.getNextFeaturedOffer(); rotation.restart() } }
        }
    }

    Text {
        text: qsTrId("store_recently_added")
        textFormat: Text.PlainText
        color: OrvanStyle.accentColor
        font.pixelSize: 13
    }

    Flickable {
        width: page.width
        height: 230
        clip: true
        contentHeight: grid.height
        Grid {
            id: grid
            columns: 2
            spacing: 4
            Repeater {
                model: page.controller ? page.controller.availableOffers : []
                delegate: StoreOfferDisplay {
                    offer: modelData
                    imageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                    onClicked: if (modelData.quantities.length > 0) page.controller.requestJumpToOfferWithID(modelData.quantities[0].offerID)
                }
            }
        }
    }
}
