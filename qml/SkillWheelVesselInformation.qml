import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The information panel of a vessel: its gem and mods, how many mods the
// completed vessel tiles activate, the bonus of a matching gem and, for the
// own wheel, the button that opens the gem atelier.
Column {
    id: panel
    objectName: "vesselInformation"

    property QtObject information: null
    property QtObject pageController: null
    property var quarter: null
    property bool hoverMode: false

    width: 180
    spacing: 3

    Text {
        objectName: "gemName"
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.information && panel.information.gemName !== "" ? panel.information.gemName
                                                                     : qsTrId("skill_wheel_dialog_no_gem")
        color: OrvanStyle.textColor
        font.pixelSize: 11
        font.bold: true
        ToolTip.visible: gemHelp.pointerOver && !panel.hoverMode
        ToolTip.text: panel.information ? panel.information.gemInfo : ""
        PointerHoverArea { id: gemHelp; anchors.fill: parent; hoverEnabled: true }
    }
    Repeater {
        model: ["mod1Info", "mod2Info", "mod3Name", "mod3Info"]
        delegate: Text {
            readonly property int needed: [1, 2, 3, 3][index]
            objectName: "vesselMod_" + modelData
            width: panel.width
            wrapMode: Text.Wrap
            visible: text !== ""
            text: panel.information ? panel.information[modelData] : ""
            color: panel.information && panel.information.numberOfActiveMods >= needed ? OrvanStyle.textColor
                                                                                       : OrvanStyle.widgetTextColor
            font.pixelSize: 11
        }
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.information ? panel.information.vesselActivation : ""
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
        ToolTip.visible: bonusHelp.pointerOver && !panel.hoverMode
        ToolTip.text: panel.information ? panel.information.vesselBonusInfo : ""
        PointerHoverArea { id: bonusHelp; anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        text: panel.information ? panel.information.vesselBonus : ""
        color: panel.information && panel.information.hasVesselBonus ? OrvanStyle.textColor
                                                                     : OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }
    Button {
        objectName: "changeGemButton"
        visible: panel.pageController !== null && panel.pageController.isLocalPlayer && !panel.hoverMode
        text: qsTrId("skill_wheel_dialog_change_gem")
        focusPolicy: Qt.NoFocus
        onClicked: if (panel.pageController && panel.quarter !== null) panel.pageController.changedGem(panel.quarter)
    }
}
