pragma Singleton
import QtQuick 2.15

// Sizes and colours shared by the client's QML.
QtObject {
    readonly property color clientWindowColor: "#041020"

    readonly property int defaultClientWindowWidth: 1024
    readonly property int defaultClientWindowHeight: 768
    readonly property int minimumClientWindowWidth: 800
    readonly property int minimumClientWindowHeight: 600
    readonly property int sidebarWidth: 180

    // The one key of drop areas that take dragged game objects.
    readonly property string dragKeyMoveOrvanObject: "application/x-move-orvan-object"
}
