import QtQuick 2.15
import "qrc:/qmlcomponents"

// The prey slots and hunting tasks in short rows; a click opens the prey
// dialog on the matching page.
OrvanSidebarWidget {
    id: prey

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("prey_caption")
    minContentHeight: 2 * 16 + 4
    maxContentHeight: sections.height + 4
    initialContentHeight: sections.height + 4

    Column {
        id: sections
        x: 2
        y: 2
        width: parent.width - 4
        spacing: 2

        Repeater {
            model: [
                { "title": "Prey Creatures", "list": "preyList", "click": "requestOpenPreyDialog" },
                { "title": "Hunting Tasks", "list": "preyHuntingTaskList", "click": "requestOpenPreyHuntingTasksDialog" }
            ]
            Column {
                readonly property var rows: prey.ctrl ? prey.ctrl[modelData.list] : []
                width: sections.width
                spacing: 1
                Text {
                    objectName: "preySectionCaption"
                    text: modelData.title
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                    height: 14
                }
                Rectangle { width: parent.width; height: 1; color: "#404040" }
                Repeater {
                    model: parent.rows.length
                    Rectangle {
                        width: sections.width
                        height: 22
                        color: "#202020"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (prey.ctrl) prey.ctrl[modelData.click]()
                        }
                    }
                }
            }
        }
    }
}
