import QtQuick 2.15
import "qrc:/qmlcomponents"

// The button bar: the shown buttons in order and the hidden ones. The
// buttons act on the highlighted row, and the highlight follows the button
// that moved, so what is highlighted is always what the next press moves.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null
    readonly property string selectedEnabled: rowText(enabledList)
    readonly property string selectedDisabled: rowText(disabledList)

    function rowText(list) {
        var names = list.model
        return names && list.currentIndex >= 0 && list.currentIndex < names.length ? names[list.currentIndex] : ""
    }
    // After a change of the lists: the moved button stays highlighted in the
    // list that now holds it, and the other list highlights nothing.
    function select(name, target, other) {
        target.currentIndex = target.model ? target.model.indexOf(name) : -1
        if (other)
            other.currentIndex = -1
        if (target.currentIndex >= 0)
            target.positionViewAtIndex(target.currentIndex)
    }
    function moveSelectedUp() {
        var name = selectedEnabled
        if (!page || name === "")
            return
        page.moveEnabledButtonUp(name)
        select(name, enabledList, null)
    }
    function moveSelectedDown() {
        var name = selectedEnabled
        if (!page || name === "")
            return
        page.moveEnabledButtonDown(name)
        select(name, enabledList, null)
    }
    function hideSelected() {
        var name = selectedEnabled
        if (!page || name === "")
            return
        page.disableButton(name)
        select(name, disabledList, enabledList)
    }
    function showSelected() {
        var name = selectedDisabled
        if (!page || name === "")
            return
        page.enableButton(name)
        select(name, enabledList, disabledList)
    }

    Row {
        spacing: 12
        width: parent.width

        Column {
            spacing: 4
            width: (parent.width - parent.spacing) / 2
            Text { text: qsTrId("optionsmenu_buttonbar_enabled"); color: OrvanStyle.textColor; font.pixelSize: 13 }
            DialogList {
                id: enabledList
                objectName: "enabledButtons"
                width: parent.width
                height: 12 * rowHeight + 2
                model: pageFrame.page ? pageFrame.page.enabledButtons : []
            }
            NoticeButtonRow {
                NoticeButton { objectName: "upButton"; label: qsTrId("optionsmenu_buttonbar_up"); onClicked: pageFrame.moveSelectedUp() }
                NoticeButton { objectName: "downButton"; label: qsTrId("optionsmenu_buttonbar_down"); onClicked: pageFrame.moveSelectedDown() }
                NoticeButton { objectName: "hideButton"; label: qsTrId("optionsmenu_buttonbar_hide"); onClicked: pageFrame.hideSelected() }
            }
        }
        Column {
            spacing: 4
            width: (parent.width - parent.spacing) / 2
            Text { text: qsTrId("optionsmenu_buttonbar_disabled"); color: OrvanStyle.textColor; font.pixelSize: 13 }
            DialogList {
                id: disabledList
                objectName: "disabledButtons"
                width: parent.width
                height: 12 * rowHeight + 2
                model: pageFrame.page ? pageFrame.page.disabledButtons : []
            }
            NoticeButton { objectName: "showButton"; label: qsTrId("optionsmenu_buttonbar_show"); onClicked: pageFrame.showSelected() }
        }
    }
}
