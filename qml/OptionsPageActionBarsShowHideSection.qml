import QtQuick 2.15
import "qrc:/qmlcomponents"

// Which action bars show: per place, all of its bars or none, and each of
// its three bars while all may show.
Column {
    id: section

    property QtObject page: null

    spacing: 4
    width: parent ? parent.width : 400

    Repeater {
        model: [
            { place: "Bottom", word: "bottom" },
            { place: "Left", word: "left" },
            { place: "Right", word: "right" }
        ]
        delegate: Row {
            id: placeRow
            readonly property string place: modelData.place
            spacing: 12
            Text {
                objectName: "showActionBarLabel" + placeRow.place
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("optionsmenu_show_action_bar").arg(qsTrId(modelData.word))
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 13
            }
            OptionsCheck {
                page: section.page
                option: "show" + placeRow.place + "ActionBars"
                label: qsTrId("all")
            }
            Repeater {
                model: 3
                delegate: OptionsCheck {
                    page: section.page
                    option: "show" + placeRow.place + "ActionBar" + (index + 1)
                    label: qsTrId("optionsmenu_bar").arg(index + 1)
                    enabled: section.page ? section.page["show" + placeRow.place + "ActionBars"] : false
                    opacity: enabled ? 1 : 0.5
                }
            }
        }
    }
    OptionsNote {
        objectName: "showActionBarHelp"
        text: qsTrId("optionsmenu_show_action_bar_help")
    }
}
