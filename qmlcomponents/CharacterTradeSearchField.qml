import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A picker's search: the text reaches the proxy a moment after the last key.
Row {
    id: root

    property var model: null

    spacing: 6
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("search") + ":"
        color: OrvanStyle.textColor
        font.pixelSize: 12
    }
    TextField {
        id: field
        objectName: "searchField"
        width: 200
        placeholderText: qsTrId("type_to_search_placeholder")
        onTextChanged: delay.restart()
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "\u00d7"
        color: OrvanStyle.accentColor
        font.pixelSize: 14
        ToolTip.visible: clearArea.pointerOver
        ToolTip.text: qsTrId("hotkeyoptions_clear_search_tooltip")
        PointerHoverArea {
            id: clearArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: field.text = ""
        }
    }
    // Empties the field at once, the proxy's filter with it.
    function clear() {
        field.text = ""
        delay.stop()
        if (root.model)
            root.model.filterString = ""
    }
    Timer {
        id: delay
        interval: OrvanStyle.searchDelay
        onTriggered: if (root.model) root.model.filterString = field.text
    }
}
