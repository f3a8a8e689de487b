import QtQuick 2.15
import "qrc:/qmlcomponents"

// A fixed panel of 30 pixels' content for the sidebar tests.
OrvanSidebarPanel {
    Rectangle {
        width: 100
        height: 30
        color: "#808080"
    }
}
