import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One vessel socket of the gem atelier: backdrop, gem, bezel and the
// selection marker; a click reports the gem only when one is shown.
MouseArea {
    id: socketArea

    property QtObject socket: null
    property bool selected: false
    readonly property bool showsGem: socket !== null && String(socket.gemImageSource) !== ""

    signal socketClicked(int gemId)

    width: 34
    height: 34

    Image {
        anchors.fill: parent
        source: socketArea.socket && String(socketArea.socket.socketBezelSource) !== ""
                ? "/images/skillwheel/backdrop_skillwheel_socket_active.png"
                : "/images/skillwheel/backdrop_skillwheel_socket_inactive.png"
    }
    Image {
        anchors.centerIn: parent
        source: socketArea.socket ? socketArea.socket.gemImageSource : ""
    }
    Image {
        anchors.centerIn: parent
        source: socketArea.socket ? socketArea.socket.socketBezelSource : ""
    }
    Image {
        anchors.fill: parent
        visible: socketArea.selected
        source: "/images/skillwheel/marker_skillwheelsocket.png"
    }
    onClicked: if (showsGem) socketClicked(socket.gemId)
}
