import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The skills widget (TSkillsWidgetController): one SkillWidgetEntry per row
// of the controller's skillsModel.
OrvanSidebarWidget {
    id: skillsWidget

    signal requestContextMenu()
    signal beforeTooltipShow()
    signal openStoreWithXpBoost()

    caption: qsTrId("skills_caption")
    lenshelpText: qsTrId("skills_lensehelp")
    picSource: "/images/skin/classic/icon-skills-widget.png"
    initialContentHeight: 200
    maxContentHeight: rows.implicitHeight + 8 + 5

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "skillsContextMenuButton"
            width: 12
            height: 12
            source: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            pressedSource: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("skills_configure_tooltip")
            onClicked: skillsWidget.requestContextMenu()
        }
    ]

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: skillsWidget.requestContextMenu()
    }

    ScrollView {
        anchors.fill: parent
        clip: true
        Flickable {
            interactive: false
            contentHeight: rows.implicitHeight
            Column {
                id: rows
                objectName: "skillRows"
                leftPadding: 4
                topPadding: 8
                bottomPadding: 5
                spacing: 1
                width: skillsWidget.width - 8
                Repeater {
                    model: skillsWidget.widgetController ? skillsWidget.widgetController.skillsModel : null
                    delegate: SkillWidgetEntry {
                        width: rows.width - rows.leftPadding
                        entryData: modelData
                        beforeTooltipShow: skillsWidget.beforeTooltipShow
                        openStoreWithXpBoost: skillsWidget.openStoreWithXpBoost
                    }
                }
            }
        }
    }
}
