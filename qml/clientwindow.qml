import QtQuick 2.15
import QtQuick.Window 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The client's one top-level window. The application sets its colour,
// geometry and state; the client builds everything it shows inside the
// item named "placeholder".
Window {
    id: clientWindow

    // Set by the application from what the client shows; each widens the
    // smallest width the window may take.
    property int numberOfSidebars: 0
    property int leftAndRightStatusActionBarWidth: 0

    readonly property bool softwareRenderer: GlobalConstants.isSoftwareRenderer

    title: placeholder.windowTitleExtension.length > 0
           ? placeholder.windowTitle + " - " + placeholder.windowTitleExtension
           : placeholder.windowTitle

    width: OrvanStyle.defaultClientWindowWidth
    height: OrvanStyle.defaultClientWindowHeight
    minimumWidth: OrvanStyle.minimumClientWindowWidth
                  + numberOfSidebars * OrvanStyle.sidebarWidth
                  + leftAndRightStatusActionBarWidth
    minimumHeight: OrvanStyle.minimumClientWindowHeight

    // Shown by the application once its stored geometry is applied.
    visible: false

    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent

        property string windowTitle: "Orvan"
        property string windowTitleExtension: ""
    }
}
