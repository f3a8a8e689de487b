import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The creatures of one sub-area by occurrence (common, rare, dynamic): a
// cell per race with its picture, a silhouette when the character does not
// know it; a click opens the race in the cyclopedia.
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
        color: OrvanStyle.textColor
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
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            Grid {
                columns: 4
                spacing: 2
                Repeater {
                    model: modelData.list
                    // A 32 x 32 button with the race's picture, named by its
                    // tooltip; a race the character does not know is only
                    // a silhouette and opens nothing.
                    delegate: Rectangle {
                        objectName: "creatureCell"
                        readonly property QtObject creature: modelData
                        width: 32
                        height: 32
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: OrvanStyle.borderColor
                        RaceAppearanceRenderer {
                            objectName: "creaturePicture"
                            anchors.fill: parent
                            anchors.margins: 1
                            raceID: modelData.raceID
                            isUnknown: modelData.isUnknown
                        }
                        Tooltip {
                            anchors.fill: parent
                            // Detected markup is read: the server's name is drawn as written.
                            text: TextHelper.escapedForMarkup(modelData.raceName)
                            useRichText: false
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
}
