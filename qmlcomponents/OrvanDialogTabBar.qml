import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A dialog's tab bar: one tab per entry of `tabs` ({ tab, caption, tooltip,
// icon }; caption and tooltip are translation ids), the current one
// highlighted. A click asks for its tab through tabRequested; the dialog
// decides and sets currentTab. Keys that a page does not take are forwarded
// here: Ctrl+Tab and Ctrl+Shift+Tab ask for the next and the previous tab,
// unless shortcutsEnabled is false (a page that needs Tab for itself).
Row {
    id: bar

    property var tabs: []
    property int currentTab: 0
    property bool shortcutsEnabled: true

    signal tabRequested(int tab)

    // The tab `delta` places after the current one, wrapping around.
    function neighbourTab(delta) {
        if (tabs.length === 0)
            return currentTab
        var index = 0
        for (var i = 0; i < tabs.length; ++i)
            if (tabs[i].tab === currentTab)
                index = i
        return tabs[(index + delta + tabs.length) % tabs.length].tab
    }

    spacing: 4

    Keys.onPressed: {
        if (!shortcutsEnabled || !(event.modifiers & Qt.ControlModifier))
            return
        if (event.key === Qt.Key_Backtab || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))) {
            tabRequested(neighbourTab(-1))
            event.accepted = true
        } else if (event.key === Qt.Key_Tab) {
            tabRequested(neighbourTab(1))
            event.accepted = true
        }
    }

    Repeater {
        model: bar.tabs
        delegate: Rectangle {
            objectName: "tab_" + modelData.tab
            width: tabContent.implicitWidth + 20
            height: 24
            color: bar.currentTab === modelData.tab ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Row {
                id: tabContent
                anchors.centerIn: parent
                spacing: 4
                Image {
                    objectName: "tabIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: source != ""
                    source: modelData.icon ? modelData.icon : ""
                    width: 16
                    height: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(modelData.caption)
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: bar.tabRequested(modelData.tab)
            }
            Tooltip {
                anchors.fill: parent
                text: qsTrId(modelData.tooltip ? modelData.tooltip : modelData.caption)
            }
        }
    }
}
