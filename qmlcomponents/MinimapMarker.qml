import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0

// One minimap marker over the minimap: its symbol with its description as
// tooltip. Hovering tells the overlay which marker a click means; a marker
// changed in the last 15 seconds blinks with the overlay's highlight.
Item {
    id: marker

    property QtObject minimapMarkerInfo: null
    property bool highlightActive: false

    width: 11
    height: 11

    function restartHighlight() {
        highlightEnd.stop()
        highlightActive = false
        if (!parent || !minimapMarkerInfo)
            return
        var modified = minimapMarkerInfo.lastModifiedTimestamp
        if (!modified || isNaN(modified.getTime()))
            return
        var remaining = modified.getTime() + 15000 - Date.now()
        if (remaining <= 0)
            return
        highlightActive = true
        highlightEnd.interval = remaining
        highlightEnd.start()
    }

    onMinimapMarkerInfoChanged: restartHighlight()
    onParentChanged: restartHighlight()

    Connections {
        target: marker.minimapMarkerInfo
        function onLastModifiedTimestampChanged() { marker.restartHighlight() }
    }

    Timer {
        id: highlightEnd
        repeat: false
        onTriggered: marker.highlightActive = false
    }

    Image {
        objectName: "highlight"
        anchors.centerIn: symbolImage
        source: "/images/minimap/background-for-highlighting-markers.png"
        visible: marker.highlightActive && marker.parent !== null && marker.parent.highlightsVisible === true
    }

    Image {
        id: symbolImage
        objectName: "symbol"
        source: marker.minimapMarkerInfo ? marker.minimapMarkerInfo.symbol : "image://minimap-markers/0"

        PointerHoverArea {
            id: hoverArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            ToolTip.visible: pointerOver && ToolTip.text !== ""
            ToolTip.delay: 300
            // The player's own description, drawn as written.
            ToolTip.text: marker.minimapMarkerInfo ? TextHelper.escapedForMarkup(marker.minimapMarkerInfo.tooltiptext) : ""
            onEntered: if (marker.parent) marker.parent.infoOfCurrentlyHoveredMinimapMarker = marker.minimapMarkerInfo
            onExited: {
                if (marker.parent && marker.parent.infoOfCurrentlyHoveredMinimapMarker === marker.minimapMarkerInfo)
                    marker.parent.infoOfCurrentlyHoveredMinimapMarker = null
            }
        }
    }
}
