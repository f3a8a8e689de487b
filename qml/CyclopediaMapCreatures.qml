import QtQuick 2.15

// The creatures of one sub-area by occurrence (common, rare, dynamic): a
// cell per race, greyed when the character does not know it; a click opens
// the race in the cyclopedia.
Column {
    id: creatures

    property QtObject controller: null
    property QtObject occurrences: null
    property bool showName: false

    spacing: 3

    Text {
        visible: creatures.showName && creatures.occurrences !== null
        text: creatures.occurrences ? creatures.occurrences.subAreaName : ""
        textFormat: Text.PlainText
        color: "#f0f0f0"
        font.pixelSize: 11
        font.bold: true
    }

    Repeater {
        model: creatures.occurrences
               ? [{ heading: "cyclopedia_map_creature_occurrence_common", list: creatures.occurrences.commonCreatures },
                  { heading: "cyclopedia_map_creature_occurrence_rare", list: creatures.occurrences.rareCreatures },
                  { heading: "cyclopedia_map_creature_occurrence_dynamic", list: creatures.occurrences.dynamicCreatures }]
               : []
        delegate: Column {
            visible: modelData.list.length > 0
            spacing: 2
            Text {
                text: qsTrId(modelData.heading)
                textFormat: Text.PlainText
                color: "#dcdcdc"
                font.pixelSize: 11
            }
            Grid {
                columns: 4
                spacing: 2
                Repeater {
                    model: modelData.list
                    delegate: Rectangle {
                        width: 32
                        height: 32
                        color: "#0d1824"
                        border.color: "#6f8aa6"
                        opacity: modelData.isUnknown ? 0.4 : 1.0
                        Text {
                            anchors.fill: parent
                            anchors.margins: 2
                            text: modelData.raceName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            color: "#f0f0f0"
                            font.pixelSize: 8
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: !modelData.isUnknown
                            onClicked: if (creatures.controller) creatures.controller.onCreatureClicked(modelData.raceID)
                        }
                    }
                }
            }
        }
    }
}
