import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A container window: the slots of one open container in a grid of four
// per row, a paging footer for large containers, and the header's level-up,
// search and filter buttons. Its controller is TContainerController.
OrvanSidebarWidget {
    id: container
    objectName: "containerWidget"

    readonly property var controller: widgetController
    readonly property int cellSize: 34
    readonly property int cellPitch: 37
    readonly property int columns: 4
    readonly property int topMargin: 4
    readonly property int bottomMargin: 6
    readonly property int leftMargin: 7
    readonly property int pages: controller ? controller.numberOfPages : 0
    readonly property int footerHeight: pages > 0 ? 24 : 0
    readonly property int slotCount: controller ? controller.numberOfContainerSlots : 0
    readonly property int filledCount: controller ? controller.numberOfFilledContainerSlots : 0
    readonly property bool updatable: controller ? controller.isUpdatable : false

    signal slotClicked(int slotId, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotId)
    signal slotExited(int slotId)
    signal nextPageClicked()
    signal previousPageClicked()
    signal slotStartDrag(int slotId, QtObject source)
    signal slotDragDropped(int slotId)
    signal slotTargetSelected(int slotId)
    signal searchButtonClicked()

    function resetScrollView() {
        grid.contentY = 0
    }

    caption: controller ? controller.caption : qsTrId("container_caption")
    picSource: "/images/skin/classic/icon-trade.png"
    iconTypeid: controller ? controller.objectID : 0
    iconCumulativeCount: controller ? controller.objectCount : 0
    iconLiquidType: controller ? controller.liquidType : 0
    iconHookDirection: controller ? controller.hookDirection : 0
    iconDecoItemObjectID: controller ? controller.decoItemObjectID : 0
    levelUpButtonVisible: controller ? controller.levelUpButtonVisible : false
    maxHeightIsLazilyEnforced: true
    initialContentHeight: Math.ceil(filledCount / columns) * cellPitch + footerHeight + topMargin + bottomMargin
    minContentHeight: cellPitch + footerHeight + topMargin
    maxContentHeight: Math.ceil(slotCount / columns) * cellPitch + footerHeight + topMargin + bottomMargin

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "searchButton"
            source: "/images/icon-search-tiny.png"
            tooltip: qsTrId("container_depot_search_tooltip")
            visible: container.controller ? container.controller.searchButtonVisible : false
            onClicked: container.searchButtonClicked()
        },
        SidebarWidgetHeaderButton {
            objectName: "configButton"
            glyph: "="
            tooltip: container.controller && container.controller.hasViewFilterOptions
                     ? qsTrId("container_filteroptions_tooltip") : ""
            visible: container.controller ? container.controller.configButtonVisible : false
            onClicked: if (container.controller) container.controller.onShowConfigurationMenu()
        }
    ]

    Item {
        anchors.fill: parent

        Lenshelp {
            anchors.fill: parent
            caption: qsTrId("container_lenshelp_caption")
            content: qsTrId("container_lenshelp")
        }

        GridView {
            id: grid
            objectName: "slotGrid"
            anchors {
                fill: parent
                topMargin: container.topMargin
                leftMargin: container.leftMargin
                bottomMargin: container.footerHeight
            }
            clip: true
            cellWidth: container.cellPitch
            cellHeight: container.cellPitch
            cacheBuffer: 0
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            model: container.controller ? container.controller.appearanceTypeListModel : null
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            // The grid outside the cells: drops target the whole container.
            OrvanObjectDropArea {
                objectName: "gridDropArea"
                parent: grid
                anchors.fill: parent
                z: -1
                property bool dragOver: false
                onEntered: { dragOver = true; container.slotEntered(-1) }
                onExited: { dragOver = false; container.slotExited(-1) }
                onDropped: {
                    dragOver = false
                    container.slotExited(-1)
                    if (container.updatable)
                        container.slotDragDropped(-1)
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: container.updatable ? "#ffffff" : "#ff0000"
                    visible: parent.dragOver
                }
            }

            delegate: ContainerSlot {
                readonly property int absoluteSlot: index + (container.controller ? container.controller.indexOfFirstVisibleObject : 0)
                slotId: absoluteSlot
                framePicture: "/images/containerslot.png"
                isUpdatable: container.updatable
                tutorialMarkerId: container.controller && container.controller.tutorialMarkerIDs.length > index
                                  ? container.controller.tutorialMarkerIDs[index] : 0
                typeID: model.typeID
                cumulativeCount: model.cumulativeCount
                countString: model.countString
                alternativeSlotString: model.alternativeSlotString
                liquideType: model.liquideType
                hookDirection: model.hookDirection
                lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                managedContainerTooltip: model.managedContainerTooltip
                upgradeTier: model.upgradeTier
                decoItemObjectID: model.decoItemObjectID
                onClicked: container.slotClicked(absoluteSlot, mouseButton, modifiers)
                onEntered: container.slotEntered(absoluteSlot)
                onExited: container.slotExited(absoluteSlot)
                onStartDrag: container.slotStartDrag(absoluteSlot, source)
                onDropped: if (container.updatable) container.slotDragDropped(absoluteSlot)
                onTargetSelected: container.slotTargetSelected(absoluteSlot)
            }
        }

        Item {
            id: footer
            objectName: "pagingFooter"
            visible: container.pages > 0
            height: container.footerHeight
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

            SidebarWidgetHeaderButton {
                objectName: "previousPageButton"
                glyph: "<"
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                visible: container.controller ? container.controller.currentPage > 1 : false
                onClicked: container.previousPageClicked()
            }
            Text {
                objectName: "pageInformation"
                anchors.centerIn: parent
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 10
                textFormat: Text.PlainText
                text: container.controller
                      ? qsTrId("container_page_information").arg(container.controller.currentPage)
                                                               .arg(container.controller.numberOfPages)
                        + (container.controller.hasPossiblyMorePages ? "+" : "")
                      : ""
                ToolTip.visible: pageArea.pointerOver && container.controller
                                 && container.controller.hasPossiblyMorePages
                ToolTip.text: container.controller
                              ? qsTrId("container_more_pages_tooltip").arg(container.controller.numberOfPages) : ""
                PointerHoverArea {
                    id: pageArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
            SidebarWidgetHeaderButton {
                objectName: "nextPageButton"
                glyph: ">"
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                visible: container.controller
                         ? container.controller.currentPage < container.controller.numberOfPages : false
                onClicked: container.nextPageClicked()
            }
        }
    }
}
