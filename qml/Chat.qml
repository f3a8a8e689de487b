import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The chat console at the bottom of the game window: the tab bar with its
// scroll buttons and the drop place for a secondary channel, the primary and
// the optional secondary output, and the input line with the speech-volume
// and chat-mode buttons. TChatController sets the models and reads and
// writes the input properties; Return reaches it as a hotkey.
FocusScope {
    id: console

    property QtObject chatController: null
    property QtObject chatChannelModel: null
    property QtObject chatChannelTabModel: null
    property QtObject secondaryChatChannelModel: null
    property alias currentChatInput: input.text
    readonly property int currentSpeechVolume: speechButton.state === "YELL_MODE" ? 1
                                               : speechButton.state === "WHISPER_MODE" ? -1 : 0
    property alias currentSpeechVolumeButtonState: speechButton.state
    readonly property string currentChatInputselectedText: input.selectedText

    readonly property bool writesToLocalChat: chatChannelModel ? chatChannelModel.writesToLocalChat : true
    readonly property int tabHeight: 20

    function onSelectAllChatInput() {
        input.selectAll()
    }
    function onTriggerScrollChatListToEnd() {
        primaryOutput.scrollToEnd()
    }
    function onTriggerScrollSecondaryChatListToEnd() {
        secondaryOutput.scrollToEnd()
    }
    function tabColor(highlight) {
        switch (highlight) {
        case 1: return "#3d5a78"
        case 2: return flashPhase.on ? "#b04020" : OrvanStyle.buttonColor
        case 3: return "#8a5a20"
        default: return "#1e2b3a"
        }
    }
    function reportHiddenTabs() {
        if (!chatChannelTabModel)
            return
        var left = 0
        var right = 0
        for (var row = 0; row < tabs.count; ++row) {
            var item = tabs.itemAtIndex(row)
            if (!item)
                continue
            if (item.x + item.width <= tabs.contentX)
                ++left
            else if (item.x >= tabs.contentX + tabs.width)
                ++right
        }
        chatChannelTabModel.setNumberOfHiddenTabs(left, right)
    }

    // One beat for every flashing mark of the console.
    Timer {
        id: flashPhase
        property bool on: false
        interval: 250
        repeat: true
        running: console.visible
        onTriggered: on = !on
    }

    Rectangle {
        anchors.fill: parent
        color: "#16212d"
    }

    // The tab bar. However narrow the console, the scroll buttons and room
    // for one tab come first; the drop place for a secondary channel and the
    // buttons give up width, down to their least, before the tabs do, and
    // nothing is drawn beside the console.
    Item {
        id: tabBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: console.tabHeight
        clip: true

        readonly property int scrollButtonWidth: 14
        readonly property int minimumTabsWidth: OrvanStyle.chatTabMinimumWidth
        readonly property int controlMinimumWidth: OrvanStyle.chatTabBarControlMinimumWidth
        readonly property int secondaryTabWidth: 120
        readonly property int secondaryTabMargin: 4
        readonly property var sideControls: exivaButton.visible
                                            ? [secondaryTab, openChannelButton, ignoreListButton, exivaButton]
                                            : [secondaryTab, openChannelButton, ignoreListButton]
        readonly property int gaps: secondaryTabMargin + (sideControls.length - 2) * buttons.spacing
        readonly property real sideRoom: Math.max(0, width - 2 * scrollButtonWidth - minimumTabsWidth - gaps)
        readonly property real naturalSideWidth: {
            var sum = 0
            for (var i = 0; i < sideControls.length; ++i)
                sum += sideControls[i].naturalWidth
            return sum
        }
        // 1 while every side control has its own width, 0 at their least.
        readonly property real sideShare: {
            var least = sideControls.length * controlMinimumWidth
            if (naturalSideWidth <= sideRoom || naturalSideWidth <= least)
                return 1
            return Math.max(0, (sideRoom - least) / (naturalSideWidth - least))
        }
        function sideWidth(naturalWidth) {
            var least = Math.min(naturalWidth, controlMinimumWidth)
            return Math.floor(least + (naturalWidth - least) * sideShare)
        }
        // The scroll buttons bring the next hidden tab on that side whole
        // into view.
        function showHiddenTab(toTheRight) {
            if (tabs.count === 0)
                return
            var row = -1
            for (var i = 0; i < tabs.count; ++i) {
                var item = tabs.itemAtIndex(i)
                if (!item)
                    continue
                if (toTheRight && item.x + item.width > tabs.contentX + tabs.width + 0.5) {
                    row = i
                    break
                }
                if (!toTheRight && item.x < tabs.contentX - 0.5)
                    row = i
            }
            if (row >= 0)
                tabs.positionViewAtIndex(row, toTheRight ? ListView.End : ListView.Beginning)
        }

        Rectangle {
            id: scrollLeft
            objectName: "chatTabsScrollLeft"
            width: tabBar.scrollButtonWidth; height: parent.height
            color: console.tabColor(console.chatChannelTabModel ? console.chatChannelTabModel.leftButtonHighlight : 0)
            Text { anchors.centerIn: parent; text: "<"; color: OrvanStyle.textColor; textFormat: Text.PlainText }
            MouseArea { anchors.fill: parent; onClicked: tabBar.showHiddenTab(false) }
        }
        ListView {
            id: tabs
            objectName: "chatTabs"
            anchors { left: scrollLeft.right; right: scrollRight.left; top: parent.top; bottom: parent.bottom }
            orientation: ListView.Horizontal
            clip: true
            spacing: 1
            model: console.chatChannelTabModel
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: console.chatChannelTabModel ? console.chatChannelTabModel.currentRowId : -1
            onContentXChanged: console.reportHiddenTabs()
            onCountChanged: console.reportHiddenTabs()
            onWidthChanged: console.reportHiddenTabs()
            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

            delegate: Rectangle {
                id: tab
                objectName: "chatTab_" + index
                width: Math.max(60, label.implicitWidth + 16)
                height: tabs.height
                color: console.tabColor(model.tabHighlight)
                border.color: "#4c6680"
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: model.channelName
                    // Channel and player names come from the server.
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                    property bool moved: false
                    onPressed: {
                        moved = false
                        if (mouse.button === Qt.LeftButton)
                            console.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index)
                    }
                    onPositionChanged: moved = true
                    onReleased: {
                        if (!moved || mouse.button !== Qt.LeftButton)
                            return
                        var onSecondary = mapToItem(secondaryTab, mouse.x, mouse.y)
                        if (secondaryTab.contains(Qt.point(onSecondary.x, onSecondary.y))) {
                            console.chatController.onSelectTabAsSecondaryChannel(index)
                            return
                        }
                        var inTabs = mapToItem(tabs.contentItem, mouse.x, mouse.y)
                        var target = tabs.indexAt(inTabs.x, tabs.height / 2)
                        if (target >= 0 && target !== index)
                            console.chatChannelTabModel.moveTab(index, target)
                    }
                    onClicked: if (!moved) console.chatChannelTabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers)
                }
            }
        }
        Rectangle {
            id: scrollRight
            objectName: "chatTabsScrollRight"
            anchors.right: secondaryTab.left
            width: tabBar.scrollButtonWidth; height: parent.height
            color: console.tabColor(console.chatChannelTabModel ? console.chatChannelTabModel.rightButtonHighlight : 0)
            Text { anchors.centerIn: parent; text: ">"; color: OrvanStyle.textColor; textFormat: Text.PlainText }
            MouseArea { anchors.fill: parent; onClicked: tabBar.showHiddenTab(true) }
        }
        // Where a dragged tab splits off; a click offers the channels.
        Rectangle {
            id: secondaryTab
            objectName: "chatSecondaryTab"
            readonly property int naturalWidth: tabBar.secondaryTabWidth
            anchors { right: buttons.left; rightMargin: tabBar.secondaryTabMargin }
            width: tabBar.sideWidth(naturalWidth); height: parent.height
            color: "#1e2b3a"
            border.color: "#4c6680"
            Text {
                id: secondaryLabel
                anchors.centerIn: parent
                width: parent.width - 6
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: console.secondaryChatChannelModel ? console.secondaryChatChannelModel.channelName
                                                        : qsTrId("chat_secondary_tab")
                color: "#c0c8d0"
                font.pixelSize: 11
            }
            MouseArea {
                id: secondaryArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                onClicked: if (console.chatController) console.chatController.onSecondaryChannelClicked(mouse.button, mouse.modifiers)
            }
            // Shortened, it names itself in full as the buttons beside it do;
            // a channel's name is drawn as written.
            Controls.ToolTip.visible: secondaryArea.containsMouse && secondaryLabel.truncated
            Controls.ToolTip.text: TextHelper.escapedForMarkup(secondaryLabel.text)
        }
        Row {
            id: buttons
            anchors.right: parent.right
            height: parent.height
            spacing: 2
            NoticeButton {
                id: openChannelButton
                objectName: "chatOpenChannelButton"
                width: tabBar.sideWidth(naturalWidth)
                height: parent.height
                label: qsTrId("chat_open_channel_button")
                onClicked: if (console.chatController) console.chatController.requestChannelList()
            }
            NoticeButton {
                id: ignoreListButton
                objectName: "chatIgnoreListButton"
                width: tabBar.sideWidth(naturalWidth)
                height: parent.height
                label: qsTrId("chat_ignore_list_button")
                color: console.chatController && console.chatController.messageIgnoredFlash && flashPhase.on
                                ? "#b04020" : OrvanStyle.buttonColor
                onClicked: if (console.chatController) console.chatController.openWhiteBlacklistDialog()
            }
            NoticeButton {
                id: exivaButton
                objectName: "chatExivaOptionsButton"
                width: tabBar.sideWidth(naturalWidth)
                height: parent.height
                visible: console.chatController ? console.chatController.exivaOptionsAvailable : false
                label: qsTrId("chat_exiva_options_button")
                color: console.chatController && console.chatController.exivaSuppressedFlash && flashPhase.on
                                ? "#b04020" : OrvanStyle.buttonColor
                onClicked: console.chatController.openExivaOptionsDialog()
            }
        }
    }

    // The outputs.
    Item {
        id: outputs
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: inputRow.top; topMargin: 2; bottomMargin: 2 }
        ChatOutput {
            id: primaryOutput
            objectName: "chatPrimaryOutput"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: console.secondaryChatChannelModel ? parent.width / 2 - 1 : parent.width
            model: console.chatChannelModel
            onKeywordClicked: if (console.chatController) console.chatController.sendKeyword(keyword)
        }
        ChatOutput {
            id: secondaryOutput
            objectName: "chatSecondaryOutput"
            visible: console.secondaryChatChannelModel !== null
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: parent.width / 2 - 1
            model: console.secondaryChatChannelModel
            onKeywordClicked: if (console.chatController) console.chatController.sendKeyword(keyword)
        }
    }

    // The input line.
    Item {
        id: inputRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 22

        NoticeButton {
            id: speechButton
            objectName: "chatSpeechVolumeButton"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: 60
            visible: console.writesToLocalChat
            state: ""
            states: [
                State { name: "YELL_MODE" },
                State { name: "WHISPER_MODE" }
            ]
            label: state === "YELL_MODE" ? qsTrId("chat_speech_yell")
                  : state === "WHISPER_MODE" ? qsTrId("chat_speech_whisper") : qsTrId("chat_speech_say")
            onClicked: state = state === "" ? "YELL_MODE" : state === "YELL_MODE" ? "WHISPER_MODE" : ""
            onVisibleChanged: if (!visible) state = ""
        }
        Rectangle {
            anchors { left: speechButton.visible ? speechButton.right : parent.left; right: modeButton.left; top: parent.top; bottom: parent.bottom; leftMargin: 2; rightMargin: 2 }
            color: "#0f1a26"
            border.color: input.activeFocus ? OrvanStyle.linkColor : "#34495e"
            TextInput {
                id: input
                objectName: "chatInput"
                anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                verticalAlignment: TextInput.AlignVCenter
                focus: true
                clip: true
                color: OrvanStyle.textColor
                selectionColor: "#40709a"
                selectByMouse: true
                maximumLength: 255
                font.pixelSize: 12
                Keys.onPressed: {
                    if (!console.chatController || !(event.modifiers & Qt.ShiftModifier))
                        return
                    if (event.key === Qt.Key_Up) {
                        text = console.chatController.getOlderChatInputHistoryEntry()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Down) {
                        var newer = console.chatController.getNewerChatInputHistoryEntry()
                        if (newer.length === 0)
                            console.chatController.addEntryToChatInputHistory(text)
                        text = newer
                        event.accepted = true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    propagateComposedEvents: true
                    onPressed: {
                        if (console.chatController)
                            console.chatController.onChatInputClicked()
                        input.forceActiveFocus()
                        mouse.accepted = false
                    }
                }
            }
        }
        NoticeButton {
            id: modeButton
            objectName: "chatModeButton"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 70
            label: console.chatController && console.chatController.chatMode !== 0 ? qsTrId("chat_mode_on")
                                                                                  : qsTrId("chat_mode_off")
            onClicked: if (console.chatController) console.chatController.onChatModeButtonClicked()
        }
    }
}
