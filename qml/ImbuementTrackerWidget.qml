import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbuement tracker: one row per imbued object of the equipment with its
// imbuement cells.
OrvanSidebarWidget {
    id: tracker

    readonly property QtObject ctrl: widgetController
    readonly property int rowHeight: 38

    caption: qsTrId("imbuement_tracker_widget_caption")
    lenshelpCaption: qsTrId("imbuementtrackerwidget_lenshelp_caption")
    lenshelpText: qsTrId("imbuementtrackerwidget_lenshelp")
    picSource: "/images/skin/classic/icon-imbuementtracker-widget.png"
    minContentHeight: rowHeight + 16
    maxContentHeight: 6 * rowHeight + 24
    initialContentHeight: 200

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "imbuementTrackerOptions"
            width: 12
            height: 12
            source: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            pressedSource: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("imbuementtrackerwidget_configure_tooltip")
            onClicked: if (tracker.ctrl) tracker.ctrl.optionsContextMenu()
        }
    ]

    ListView {
        objectName: "imbuementTrackerRows"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        model: tracker.ctrl ? tracker.ctrl.imbuedObjectsModel : null
        delegate: Row {
            objectName: "imbuedObjectRow" + index
            spacing: 4
            height: tracker.rowHeight
            Rectangle {
                width: 34
                height: 34
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: model.typeID !== undefined ? model.typeID : 0
                    cumulativeCount: model.cumulativeCount !== undefined ? model.cumulativeCount : 0
                }
                Text {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
                    text: model.alternativeSlotString !== "" ? model.alternativeSlotString
                                                              : (model.cumulativeCount > 1 ? model.cumulativeCount : "")
                    textFormat: Text.PlainText
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 9
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: if (tracker.ctrl) tracker.ctrl.onObjectClicked(model.inventoryPosition, mouse.button,
                                                                             mouse.modifiers)
                }
            }
            ImbuementInfoLayout {
                objectName: "imbuementCell1"
                visible: model.slotCount >= 1
                iconId: model.imbuement1IconID
                name: model.imbuement1Name
                remainingTimeString: model.imbuement1RemainingTimeString
                visualization: model.imbuement1Visualization
            }
            ImbuementInfoLayout {
                objectName: "imbuementCell2"
                visible: model.slotCount >= 2
                iconId: model.imbuement2IconID
                name: model.imbuement2Name
                remainingTimeString: model.imbuement2RemainingTimeString
                visualization: model.imbuement2Visualization
            }
            ImbuementInfoLayout {
                objectName: "imbuementCell3"
                visible: model.slotCount >= 3
                iconId: model.imbuement3IconID
                name: model.imbuement3Name
                remainingTimeString: model.imbuement3RemainingTimeString
                visualization: model.imbuement3Visualization
            }
        }
    }
}
