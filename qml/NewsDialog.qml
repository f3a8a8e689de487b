import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The news: five category tabs, a page of at most ten entries whose bodies
// open on a click, and paging. Bodies are the server's markup; the
// controller has taken out images from outside the client, and links go
// through the controller to the website handler. Escape and the close
// button mark everything read; Return does nothing.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    // The ids of the entries whose bodies are open. The entries are made
    // anew whenever a news page arrives (also the answer to the refresh that
    // opening sends, which may come after a click): the state lives here.
    property var openedEntries: ({})
    // The entry the dialog opened by itself: once, not again when remade.
    property int autoOpenedEntry: 0

    function setEntryOpened(id, opened) {
        var entries = Object.assign({}, openedEntries)
        if (opened)
            entries[id] = true
        else
            delete entries[id]
        openedEntries = entries
    }

    width: 753
    caption: qsTrId("news_dialog_caption")
    returnAccepts: false
    onRejected: if (controller) controller.requestClose()

    Row {
        objectName: "tabBar"
        spacing: 4
        Repeater {
            model: dialog.controller ? dialog.controller.categoryList : []
            Rectangle {
                objectName: "tab" + index
                readonly property int tabId: [3, 1, 2, 4, 5][index]
                width: (dialog.contentWidth - 16) / 5
                height: 26
                color: dialog.controller && dialog.controller.dialogTab === tabId
                       ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        objectName: "tabIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: source != ""
                        source: modelData.imageUrl
                        width: 16
                        height: 16
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(parent.tabId)
                }
                // The category's description; already translated.
                Tooltip {
                    objectName: "tabTooltip"
                    anchors.fill: parent
                    text: modelData.description
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "entryScroller"
        width: dialog.contentWidth
        height: 420
        clip: true
        contentHeight: entries.height
        ScrollBar.vertical: ScrollBar {}

        NumberAnimation { id: scrollAnimation; target: scroller; property: "contentY"; duration: 400 }

        Column {
            id: entries
            width: scroller.width - 12
            spacing: 4
            Repeater {
                objectName: "entryRepeater"
                model: dialog.controller ? dialog.controller.entryList : []
                Rectangle {
                    id: entryFrame
                    objectName: "entry" + modelData.id
                    readonly property bool expanded: dialog.openedEntries[modelData.id] === true
                    width: entries.width
                    height: headline.height + 8 + (expanded ? bodyText.height + 8 : 0)
                    clip: true
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Behavior on height { NumberAnimation { duration: 400 } }

                    function open() {
                        dialog.setEntryOpened(modelData.id, true)
                        if (dialog.controller) dialog.controller.openedNewsEntry(modelData.id)
                    }

                    Component.onCompleted: {
                        if (dialog.controller && modelData.id === dialog.controller.autoOpenNewsEntryID
                                && modelData.id !== dialog.autoOpenedEntry) {
                            dialog.autoOpenedEntry = modelData.id
                            open()
                            var e = Math.min(headline.height + bodyText.height, scroller.height)
                            scrollAnimation.to = Math.max(0, y - (scroller.height - e) / 4)
                            scrollAnimation.start()
                        }
                    }

                    Rectangle {
                        objectName: "expandButton"
                        x: 4; y: 6; width: 14; height: 14
                        color: modelData.isRead ? OrvanStyle.buttonColor : OrvanStyle.accentColor
                        Text { anchors.centerIn: parent; text: entryFrame.expanded ? "-" : "+"; color: OrvanStyle.textColor }
                    }
                    Text {
                        id: headline
                        objectName: "headline"
                        x: 24; y: 4
                        width: parent.width - 28
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.RichText
                        text: modelData.stylesheet + modelData.headline
                        color: modelData.isRead ? OrvanStyle.textColor : "white"
                        font.pixelSize: 13
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onContainsMouseChanged: if (dialog.controller) dialog.controller.linkHoverChanged(containsMouse)
                            onClicked: entryFrame.expanded ? dialog.setEntryOpened(modelData.id, false) : entryFrame.open()
                        }
                    }
                    Text {
                        id: bodyText
                        objectName: "body"
                        x: 8; y: headline.height + 10
                        width: parent.width - 16
                        visible: entryFrame.expanded
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        text: modelData.stylesheet + modelData.text
                        color: OrvanStyle.bodyTextColor
                        linkColor: OrvanStyle.linkColor
                        font.pixelSize: 12
                        onLinkActivated: if (dialog.controller) dialog.controller.linkClicked(link)
                        onLinkHovered: if (dialog.controller) dialog.controller.linkHoverChanged(link.length > 0)
                    }
                }
            }
        }
    }

    Row {
        spacing: 10
        NoticeButton {
            objectName: "previousPageButton"
            label: qsTrId("previous_page")
            enabled: dialog.controller !== null && dialog.controller.queriedEntriesBegin > 0
            onClicked: if (enabled) dialog.controller.showNewsWithLowerIndex()
        }
        Text {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            color: OrvanStyle.textColor
            font.pixelSize: 12
            text: dialog.controller
                  ? Math.ceil((dialog.controller.queriedEntriesBegin + 1) / dialog.controller.maxEntriesPerPage) + " / "
                    + Math.ceil(dialog.controller.maxEntryCount / dialog.controller.maxEntriesPerPage)
                  : ""
        }
        NoticeButton {
            objectName: "nextPageButton"
            label: qsTrId("next_page")
            enabled: dialog.controller !== null && dialog.controller.queriedEntriesEnd < dialog.controller.maxEntryCount
            onClicked: if (enabled) dialog.controller.showNewsWithHigherIndex()
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
