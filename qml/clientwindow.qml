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
    // smallest width the window may take, which the application works out
    // with the room a stored layout needs, up to the screen's width.
    property int numberOfSidebars: 1
    property int leftAndRightStatusActionBarWidth: 0
    // The smallest width without any sidebar to show.
    readonly property int smallestWidth: OrvanStyle.minimumClientWindowWidth

    readonly property bool softwareRenderer: GlobalConstants.isSoftwareRenderer

    title: placeholder.windowTitleExtension.length > 0
           ? placeholder.windowTitle + " - " + placeholder.windowTitleExtension
           : placeholder.windowTitle

    width: OrvanStyle.defaultClientWindowWidth
    height: OrvanStyle.defaultClientWindowHeight
    minimumWidth: smallestWidth
    minimumHeight: OrvanStyle.minimumClientWindowHeight

    // Shown by the application once its stored geometry is applied.
    visible: false

    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent

        property string windowTitle: "Orvan"
        property string windowTitleExtension: ""
        // Set by the game window controller: the picture behind the start
        // screen, drawn smoothly when antialiasing is on. No picture is
        // named for it, so the gradient shows unless a source is set.
        property bool backgroundImageVisible: false
        property bool backgroundImageSmooth: false
        property url backgroundImageSource: ""

        Rectangle {
            objectName: "backgroundImage"
            anchors.fill: parent
            visible: placeholder.backgroundImageVisible
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#0a2040" }
                GradientStop { position: 1.0; color: OrvanStyle.clientWindowColor }
            }
            Image {
                anchors.fill: parent
                source: placeholder.backgroundImageSource
                fillMode: Image.PreserveAspectCrop
                smooth: placeholder.backgroundImageSmooth
                visible: source != ""
            }
        }
    }
}
