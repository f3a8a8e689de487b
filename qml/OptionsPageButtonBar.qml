import QtQuick 2.15
import "qrc:/qmlcomponents"

// The button bar: the shown buttons in order and the hidden ones.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null
    property string selectedEnabled: ""
    property string selectedDisabled: ""

    Row {
        spacing: 12
        width: parent.width

        Column {
            spacing: 4
            width: (parent.width - 24) / 2
            Text { text: qsTrId("optionsmenu_buttonbar_enabled"); color: OrvanStyle.textColor; font.pixelSize: 13 }
            DialogList {
                id: enabledList
                objectName: "enabledButtons"
                width: parent.width
                height: 12 * rowHeight + 2
                model: pageFrame.page ? pageFrame.page.enabledButtons : []
                onCurrentIndexChanged: pageFrame.selectedEnabled = currentIndex >= 0 && model ? model[currentIndex] || "" : ""
            }
            Row {
                spacing: 6
                NoticeButton { label: qsTrId("optionsmenu_buttonbar_up"); onClicked: if (pageFrame.page) pageFrame.page.moveEnabledButtonUp(pageFrame.selectedEnabled) }
                NoticeButton { label: qsTrId("optionsmenu_buttonbar_down"); onClicked: if (pageFrame.page) pageFrame.page.moveEnabledButtonDown(pageFrame.selectedEnabled) }
                NoticeButton { label: qsTrId("optionsmenu_buttonbar_hide"); onClicked: if (pageFrame.page) pageFrame.page.disableButton(pageFrame.selectedEnabled) }
            }
        }
        Column {
            spacing: 4
            width: (parent.width - 24) / 2
            Text { text: qsTrId("optionsmenu_buttonbar_disabled"); color: OrvanStyle.textColor; font.pixelSize: 13 }
            DialogList {
                id: disabledList
                objectName: "disabledButtons"
                width: parent.width
                height: 12 * rowHeight + 2
                model: pageFrame.page ? pageFrame.page.disabledButtons : []
                onCurrentIndexChanged: pageFrame.selectedDisabled = currentIndex >= 0 && model ? model[currentIndex] || "" : ""
            }
            NoticeButton { label: qsTrId("optionsmenu_buttonbar_show"); onClicked: if (pageFrame.page) pageFrame.page.enableButton(pageFrame.selectedDisabled) }
        }
    }
}
