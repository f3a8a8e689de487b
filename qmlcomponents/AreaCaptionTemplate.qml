import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0

// One caption of the cyclopedia map: the region's name in its colour, with
// an icon while raids are imminent and one while improved respawn is active.
// A click selects the region and goes on to the map below.
Item {
    id: caption

    property QtObject controller: null
    readonly property int raids: controller ? controller.numberOfImminentRaids : 0

    // The map view the caption lies on; it clips its children.
    readonly property Item view: parent

    // Centred on the region's rectangle, but moved inside the view where the
    // view's edge would cut it: a label near the edge stays readable whole.
    Row {
        id: captionRow
        objectName: "captionRow"
        readonly property real centredX: (caption.width - width) / 2
        readonly property real centredY: (caption.height - height) / 2
        x: caption.view ? Math.max(-caption.x, Math.min(centredX, caption.view.width - caption.x - width)) : centredX
        y: caption.view ? Math.max(-caption.y, Math.min(centredY, caption.view.height - caption.y - height)) : centredY
        spacing: 2

        Image {
            visible: caption.raids > 0
            source: "qrc:/images/icon-imminentraid.png"
            anchors.verticalCenter: parent.verticalCenter
            CaptionHoverText {
                text: caption.raids === 1
                      ? qsTrId("imminent_raids_tooltip_singular").arg(captionText.text)
                      : TextHelper.arg(qsTrId("imminent_raids_tooltip_plural"), [captionText.text, caption.raids])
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
