import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The absolute value of a balance change with thousand separators, then an
// icon (gold or coins).
Row {
    id: root

    property var value: 0
    property string iconSource: ""

    spacing: 3
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: TextHelper.formatNumberWithThousandSeparators(Math.abs(root.value))
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 11
    }
    Image {
        anchors.verticalCenter: parent.verticalCenter
        source: root.iconSource
        width: 12
        height: 12
    }
}
