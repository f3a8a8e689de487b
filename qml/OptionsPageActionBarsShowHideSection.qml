import QtQuick 2.15

// Which action bars show: the three places, each with its three bars.
Column {
    id: section

    property QtObject page: null

    spacing: 4
    width: parent ? parent.width : 400

    Repeater {
        model: [
            { place: "Bottom", caption: "optionsmenu_actionbars_bottom" },
            { place: "Left", caption: "optionsmenu_actionbars_left" },
            { place: "Right", caption: "optionsmenu_actionbars_right" }
        ]
        delegate: Row {
            id: placeRow
            readonly property string place: modelData.place
            spacing: 12
            OptionsCheck {
                width: 140
                page: section.page
                option: "show" + placeRow.place + "ActionBars"
                label: qsTrId(modelData.caption)
            }
            Repeater {
                model: 3
                delegate: OptionsCheck {
                    page: section.page
                    option: "show" + placeRow.place + "ActionBar" + (index + 1)
                    label: qsTrId("optionsmenu_actionbars_bar").arg(index + 1)
                    enabled: section.page ? section.page["show" + placeRow.place + "ActionBars"] : false
                    opacity: enabled ? 1 : 0.5
                }
            }
        }
    }
}
