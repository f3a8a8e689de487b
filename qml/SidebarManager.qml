import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The buttons at the inner edge of one sidebar area: open another sidebar on
// this side, close the one closest to the map window. The sidebar manager
// (TSidebarManager) sets "controller".
Item {
    id: buttons

    property QtObject controller: null
    // "left" or "right".
    property string position: "right"

    readonly property bool canAdd: controller ? controller.canOpenSidebar : false
    readonly property bool canRemove: controller ? (position === "left" ? controller.canCloseLeftSidebar
                                                                          : controller.canCloseRightSidebar)
                                                 : false
    readonly property string imageBase: "qrc:/images/button-sidebar-" + position

    width: 12
    height: buttonColumn.height

    component SidebarButton: Image {
        id: button
        property string kind: "add"
        property bool active: false
        property string tooltip: ""
        signal clicked()
        width: 12
        height: 12
        source: buttons.imageBase + "-" + kind + (!active ? "-disabled" : (area.pressed ? "-down" : "-up")) + ".png"
        PointerHoverArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (button.active) button.clicked()
        }
        ToolTip.visible: area.pointerOver
        ToolTip.text: tooltip
        ToolTip.delay: 500
    }

    Column {
        id: buttonColumn
        spacing: 2

    SidebarButton {
        objectName: "addSidebarButton"
        kind: "add"
        active: buttons.canAdd
        tooltip: active ? qsTrId("sidebar_manager_add_tooltip") : qsTrId("sidebar_manager_add_not_possible_tooltip")
        onClicked: if (buttons.controller) buttons.controller.openAdditionalSidebar(buttons.position)
    }
    SidebarButton {
        objectName: "removeSidebarButton"
        kind: "remove"
        active: buttons.canRemove
        tooltip: active ? qsTrId("sidebar_manager_remove_tooltip")
                        : qsTrId("sidebar_manager_remove_not_possible_tooltip")
        onClicked: if (buttons.controller) buttons.controller.closeSidebarClosestToGamewindow(buttons.position)
    }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("sidebar_manager_lenshelp_caption")
        content: qsTrId("sidebar_manager_lenshelp").arg(buttons.imageBase + "-add-up.png")
                                                   .arg(buttons.imageBase + "-remove-up.png")
    }
}
