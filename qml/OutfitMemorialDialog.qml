import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The golden and the token outfit's owners, one tab each.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property int tab: 0

    width: 500
    caption: qsTrId("outfitmemorial_caption")
    returnAccepts: false
    onRejected: if (controller) controller.requestClose()

    Row {
        spacing: 4
        NoticeButton { objectName: "goldenTab"; label: qsTrId("outfitmemorial_tab_goldenoutfit"); highlighted: dialog.tab === 0; onClicked: dialog.tab = 0 }
        NoticeButton { objectName: "tokenTab"; label: qsTrId("outfitmemorial_tab_tokenoutfit"); highlighted: dialog.tab === 1; onClicked: dialog.tab = 1 }
    }
    OrvanTextArea {
        objectName: "memorialText"
        width: parent.width
        height: 300
        readOnly: true
        // A read-only area draws dimmed otherwise: the owners must read.
        color: OrvanStyle.textColor
        textFormat: TextEdit.PlainText
        text: !dialog.controller ? qsTrId("dummy_unknown")
              : dialog.tab === 0 ? dialog.controller.goldenOutfitText() : dialog.controller.tokenOutfitText()
    }

    dialogButtons: [
        NoticeButton { objectName: "closeButton"; label: qsTrId("close"); onClicked: dialog.controller.requestClose() }
    ]
}
