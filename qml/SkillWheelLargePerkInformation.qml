import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The information panel of a large perk: its domain's points towards the next
// level, its name, short and detailed information and its level.
Column {
    id: panel
    objectName: "largePerkInformation"

    property QtObject information: null
    // Texts with a long and a short form (separated by U+009C): wrapped
    // styled text does not choose between them, so the long one is shown.
    function longForm(text) { return text.split("\u009c")[0] }
    property bool hoverMode: false

    width: 180
    spacing: 3

    ProgressBar {
        width: parent.width
        from: 0
        to: panel.information ? Math.max(1, panel.information.nextSkillPointThreshold) : 1
        value: panel.information ? panel.information.currentSkillPoints : 0
    }
    Text {
        objectName: "largePerkPoints"
        text: panel.information ? qsTrId("count_slash_total").arg(panel.information.currentSkillPoints)
                                  .arg(panel.information.nextSkillPointThreshold) : ""
        color: OrvanStyle.textColor
        font.pixelSize: 11
    }
    Text {
        text: qsTrId("skill_wheel_dialog_large_perk")
        color: OrvanStyle.accentColor
        font.pixelSize: 11
        ToolTip.visible: help.pointerOver && !panel.hoverMode
        ToolTip.text: panel.information ? panel.information.largePerkHover : ""
        PointerHoverArea { id: help; anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        objectName: "largePerkName"
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.information ? panel.information.perkName : ""
        color: panel.information && panel.information.currentLevel > 0 ? OrvanStyle.textColor
                                                                       : OrvanStyle.widgetTextColor
        font.pixelSize: 11
        font.bold: true
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: panel.information ? panel.longForm(panel.information.shortInformation) : ""
        color: panel.information && panel.information.currentLevel > 0 ? OrvanStyle.textColor
                                                                       : OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }
    Text {
        visible: !panel.hoverMode
        text: qsTrId("skill_wheel_dialog_more_information")
        color: OrvanStyle.linkColor
        font.pixelSize: 11
        ToolTip.visible: more.pointerOver
        ToolTip.text: panel.information ? panel.information.detailedInformation : ""
        PointerHoverArea { id: more; anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        text: panel.information ? panel.information.currentLevelName : ""
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }
}
