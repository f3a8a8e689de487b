import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The boss tracker: a name filter over the tracked bosses, each with its look
// and the time left on its cooldown; a click opens the bosstiary at that boss.
OrvanSidebarWidget {
    id: tracker

    readonly property QtObject ctrl: widgetController
    readonly property int rowHeight: 20

    caption: qsTrId("bosstracker_caption")
    minContentHeight: rowHeight + 24
    maxContentHeight: 12 * rowHeight + 24
    initialContentHeight: 140

    Text {
        objectName: "bossTrackerOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        MouseArea {
            anchors.fill: parent
            onClicked: if (tracker.ctrl) tracker.ctrl.requestWidgetConfigurationMenu()
        }
    }

    OrvanTextField {
        id: filter
        objectName: "bossTrackerFilter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        anchors.rightMargin: 16
        height: 18
        onTextEdited: if (tracker.ctrl) tracker.ctrl.requestFilterByBossName(text)
    }

    Text {
        objectName: "bossTrackerEmpty"
        visible: tracker.ctrl !== null && !tracker.ctrl.hasUnlockedAnyBosses
        anchors.top: filter.bottom
        anchors.margins: 4
        text: qsTrId("bosstracker_no_bosses")
        textFormat: Text.PlainText
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }

    ListView {
        objectName: "bossTrackerRows"
        anchors.fill: parent
        anchors.margins: 2
        anchors.topMargin: 24
        clip: true
        model: tracker.ctrl ? tracker.ctrl.bosses : null
        delegate: Item {
            objectName: "bossRow_" + model.bossRaceId
            width: ListView.view ? ListView.view.width : 0
            height: tracker.rowHeight
            readonly property QtObject look: model.outfit
            // The boss's look, fitted to the row; an object outfit draws the
            // object. Only the instance that applies is drawn: one of type 0
            // would draw that type's picture.
            AppearanceInstanceRenderer {
                id: bossOutfit
                objectName: "bossOutfit"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: tracker.rowHeight - 2
                height: tracker.rowHeight - 2
                center: true
                shrinkToFit: true
                appearanceInstances: [objectLook, creatureLook].filter(function (instance) { return instance.typeid !== 0 })
                ObjectAppearanceInstance {
                    id: objectLook
                    typeid: look && look.isObjectOutfit ? look.outfitID : 0
                }
                OutfitAppearanceInstance {
                    id: creatureLook
                    typeid: look && !look.isObjectOutfit ? look.outfitID : 0
                    headColor: look && look.colors ? look.colors.headColor : "black"
                    torsoColor: look && look.colors ? look.colors.torsoColor : "black"
                    legsColor: look && look.colors ? look.colors.legsColor : "black"
                    detailColor: look && look.colors ? look.colors.detailColor : "black"
                    firstAddOn: look ? look.firstAddOn : false
                    secondAddOn: look ? look.secondAddOn : false
                }
            }
            Text {
                anchors.left: bossOutfit.right
                anchors.leftMargin: 3
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - bossOutfit.width - 3 - cooldown.width - 4
                elide: Text.ElideRight
                text: model.name
                textFormat: Text.PlainText
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 11
            }
            Text {
                id: cooldown
                objectName: "cooldown"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: model.hasCooldown ? model.cooldownEndString : ""
                textFormat: Text.PlainText
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (tracker.ctrl) tracker.ctrl.requestOpenBosstiary(model.bossRaceId)
            }
        }
    }
}
