import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The VIP list of TVipWidgetController: the watched characters by state,
// under their groups while groups are shown; a login is highlighted for a
// second. Names and group names are the server's and shown as plain text.
OrvanSidebarWidget {
    id: vipWidget

    readonly property QtObject ctrl: widgetController
    property QtObject vipModel: null
    readonly property bool showGroups: vipModel ? vipModel.showGroups : false

    caption: qsTrId("vip_caption")
    lenshelpCaption: qsTrId("vip_caption")
    lenshelpText: qsTrId("vip_widget_lenshelp")
    picSource: "/images/skin/classic/icon-vip-widget.png"
    initialContentHeight: 200

    function stateColor(state, highlighted) {
        if (highlighted)
            return "#ffffff"
        switch (state) {
        case 0: case 5: return "#d04040"
        case 2: return "#e0a040"
        case 3: return "#60a0e0"
        default: return OrvanStyle.vipOnlineColor
        }
    }

    function stateText(state) {
        switch (state) {
        case 0: case 5: return qsTrId("vip_offline")
        case 1: case 4: return qsTrId("vip_online")
        case 2: return qsTrId("vip_pending")
        case 3: return qsTrId("vip_exerciseweapon_training")
        default: return qsTrId("dummy_unknown")
        }
    }

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "vipContextMenuButton"
            width: 12
            height: 12
            glyph: "\u2261"
            tooltip: qsTrId("vip_configure_tooltip")
            onClicked: if (vipWidget.ctrl) vipWidget.ctrl.onWidgetClicked(Qt.RightButton, Qt.NoModifier)
        }
    ]

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (vipWidget.ctrl) vipWidget.ctrl.onWidgetClicked(mouse.button, mouse.modifiers)
    }

    ListView {
        id: list
        objectName: "vipList"
        anchors.fill: parent
        anchors.margins: 2
        spacing: 3
        interactive: false
        clip: true
        model: vipWidget.vipModel
        section.property: vipWidget.showGroups ? "groupName" : ""
        section.delegate: Text {
            objectName: "vipGroupHeading"
            width: list.width
            text: section === "" ? qsTrId("vip_ungrouped_group_name") : section
            textFormat: Text.PlainText
            color: OrvanStyle.accentColor
            font.pixelSize: 10
            font.bold: true
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: if (vipWidget.ctrl) vipWidget.ctrl.onVipOrGroupClicked("", section, mouse.button, mouse.modifiers)
            }
        }
        delegate: Row {
            objectName: "vipRow_" + model.vipName
            width: list.width
            height: 14
            spacing: 3
            Image {
                width: 12
                height: 12
                anchors.verticalCenter: parent.verticalCenter
                source: "image://vip-icons/" + model.vipIconId
            }
            Text {
                objectName: "vipName"
                width: list.width - 15
                text: model.vipName
                textFormat: Text.PlainText
                color: vipWidget.stateColor(model.vipState, model.vipHighlighted)
                font.bold: model.vipHighlighted
                font.pixelSize: 11
                elide: Text.ElideRight
                ToolTip.visible: rowArea.pointerOver
                // The shared tooltip detects markup: a name is drawn as written.
                ToolTip.text: TextHelper.escapedForMarkup(TextHelper.arg(qsTrId("vip_entry_tooltip"),
                                                                         [model.vipName,
                                                                          vipWidget.stateText(model.vipState)]))
                PointerHoverArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: if (vipWidget.ctrl) vipWidget.ctrl.onVipOrGroupClicked(model.vipName, "", mouse.button,
                                                                                      mouse.modifiers)
                    onDoubleClicked: if (mouse.button === Qt.LeftButton && vipWidget.ctrl)
                                         vipWidget.ctrl.onVipDoubleClicked(model.vipName)
                }
            }
        }
    }
}
