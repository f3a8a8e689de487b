import QtQuick 2.15

// One caption of the cyclopedia map: the region's name in its colour, with
// an icon while raids are imminent and one while improved respawn is active.
// A click selects the region and goes on to the map below.
Item {
    id: caption

    property QtObject controller: null
    readonly property int raids: controller ? controller.numberOfImminentRaids : 0

    Row {
        anchors.centerIn: parent
        spacing: 2

        Image {
            visible: caption.raids > 0
            source: "qrc:/images/icon-imminentraid.png"
            anchors.verticalCenter: parent.verticalCenter
            CaptionHoverText {
                text: caption.raids === 1
                      ? qsTrId("imminent_raids_tooltip_singular").arg(captionText.text)
                      : qsTrId("imminent_raids_tooltip_plural").arg(captionText.text).arg(caption.raids)
            }
        }

        Text {
            id: captionText
            objectName: "captionText"
            text: caption.controller ? caption.controller.caption : ""
            textFormat: Text.PlainText
            color: caption.controller ? caption.controller.captionColor : "white"
            font.pixelSize: 13
            font.bold: true
            style: Text.Outline
            styleColor: "black"

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                propagateComposedEvents: true
                onEntered: if (caption.controller) caption.controller.onHovered()
                onClicked: {
                    if (caption.controller)
                        caption.controller.onClicked()
                    mouse.accepted = false
                }
            }
        }

        Image {
            visible: caption.controller !== null && caption.controller.isImprovedRespawnActive
            source: "qrc:/images/icon-map-improvedrespawn.png"
            anchors.verticalCenter: parent.verticalCenter
            CaptionHoverText {
                text: qsTrId("improved_respawn_tooltip")
            }
        }
    }
}
