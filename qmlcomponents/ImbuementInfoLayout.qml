import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One imbuement cell of the imbuement tracker: the icon, and while in use
// the time left coloured by how much of it is left.
Item {
    id: cell

    property int iconId: 0
    property string name: ""
    property string remainingTimeString: ""
    // 0 almost new, 1 used, 2 almost gone.
    property int visualization: 0
    readonly property bool inUse: iconId > 0
    // The first length variant that fits; the separator is U+009C.
    readonly property string shownTime: {
        const variants = remainingTimeString.split("\u009c")
        return variants.length > 0 ? variants[0] : ""
    }

    width: 34
    height: 34

    Rectangle {
        anchors.fill: parent
        color: OrvanStyle.fieldBackgroundColor
        border.color: cell.inUse ? OrvanStyle.borderColor : OrvanStyle.sidebarFrameColor
    }
    Image {
        objectName: "icon"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: cell.inUse
        source: cell.inUse ? "image://imbuement-icons/" + cell.iconId : ""
    }
    Text {
        objectName: "remainingTime"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: cell.width
        horizontalAlignment: Text.AlignHCenter
        visible: cell.inUse
        text: cell.shownTime
        textFormat: Text.PlainText
        style: Text.Outline
        styleColor: "black"
        color: cell.visualization === 2 ? OrvanStyle.remainingTimeAlmostGoneColor
             : cell.visualization === 1 ? OrvanStyle.remainingTimeUsedColor
                                        : OrvanStyle.remainingTimeAlmostNewColor
        // A tighter font where the normal one would not fit.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        font.pixelSize: 10
    }
    PointerHoverArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
    }
    ToolTip.visible: hover.pointerOver
    // The server's name, drawn as written; its line breaks kept.
    ToolTip.text: cell.inUse ? TextHelper.escapedForMarkup(cell.name + "\n\n" + qsTrId("imbuing_time_remaining") + " "
                                                           + cell.shownTime)
                             : qsTrId("imbuement_tracker_empty_slot")
}
