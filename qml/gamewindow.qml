import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The client's main screen, made by TGameWindowController under the client
// window's "placeholder". The state "" shows the start screen (login mask,
// hint, links), "INGAME" the game screen, whose named items the client
// fills with the map window, chat, bars and sidebars.
Item {
    id: root

    property QtObject controller: null

    anchors.fill: parent
    state: controller ? controller.gameWindowState : ""

    // A race its list lacks has no name; the start screen says so.
    function unknownIfEmpty(name) {
        return name !== "" ? name : qsTrId("monsters_unknown_name")
    }
    // Called through the controller's signals of the same names.
    function bindFocusToChatInput() {
        chat.forceActiveFocus()
    }
    function releaseFocusFromChatInput() {
        // Only from the chat: a dialog that holds the keyboard keeps it.
        if (chat.activeFocus)
            root.forceActiveFocus()
    }

    // The login mask's one way to the controller: only with both fields
    // filled and never on the game screen. The password never stays in the
    // field; the e-mail stays only when it is remembered.
    function submitLogin() {
        if (!controller || root.state === "INGAME")
            return
        if (emailField.text.length === 0 || passwordField.text.length === 0) {
            // Tell what is missing and go where it belongs.
            root.loginHintId = missingLoginFields()
            if (emailField.text.length === 0)
                emailField.forceActiveFocus()
            else
                passwordField.forceActiveFocus()
            return
        }
        root.loginHintId = ""
        controller.loginPressed(emailField.text, passwordField.text)
        passwordField.text = ""
        if (!controller.rememberEmail)
            emailField.text = controller.initialLoginEmail
    }

    onControllerChanged: emailField.text = controller ? controller.initialLoginEmail : ""

    // The text id of what a refused "Log in" found missing; it follows the
    // fields until both are filled.
    property string loginHintId: ""
    function missingLoginFields() {
        if (emailField.text.length === 0 && passwordField.text.length === 0)
            return "startscreen_enter_email_and_password"
        if (emailField.text.length === 0)
            return "startscreen_enter_email"
        if (passwordField.text.length === 0)
            return "startscreen_enter_password"
        return ""
    }
    function updateLoginHint() {
        if (loginHintId !== "")
            loginHintId = missingLoginFields()
    }

    // The base state "" is the start screen.
    states: [
        State {
            name: "INGAME"
            PropertyChanges { target: startScreen; visible: false }
            PropertyChanges { target: mainFrame; visible: true }
        }
    ]

    // ---- Start screen ------------------------------------------------------
    Item {
        id: startScreen
        objectName: "startScreen"
        anchors.fill: parent

        ColumnLayout {
            id: loginColumn
            objectName: "loginMask"
            anchors.centerIn: parent
            width: 320
            spacing: 6
            visible: !(root.controller && root.controller.showCreateAccountOption)

            Label {
                text: qsTrId("startscreen_email")
                color: OrvanStyle.lightTextColor
            }
            OrvanTextField {
                id: emailField
                objectName: "emailField"
                Layout.fillWidth: true
                echoMode: (root.controller && !root.controller.showEmailAsPlainText) ? TextInput.Password
                                                                                     : TextInput.Normal
                selectByMouse: true
                onAccepted: passwordField.forceActiveFocus()
                onTextChanged: root.updateLoginHint()
            }
            Label {
                text: qsTrId("startscreen_password")
                color: OrvanStyle.lightTextColor
            }
            OrvanTextField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                onAccepted: root.submitLogin()
                onTextChanged: root.updateLoginHint()
            }
            Label {
                objectName: "capsLockWarning"
                visible: root.controller ? root.controller.isCapsLockActive : false
                text: qsTrId("startscreen_caps_lock_active")
                color: "#ffb040"
            }
            // Its line stays reserved, so that the fields never move when
            // it comes and goes.
            Label {
                id: loginHint
                objectName: "loginMissingHint"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, hintMetrics.height)
                FontMetrics { id: hintMetrics; font: loginHint.font }
                text: root.loginHintId !== "" ? qsTrId(root.loginHintId) : ""
                wrapMode: Text.WordWrap
                color: "#ffb040"
            }
            RowLayout {
                CheckBox {
                    objectName: "rememberEmailCheckBox"
                    palette.windowText: OrvanStyle.lightTextColor
                    palette.highlight: OrvanStyle.linkColor
                    text: qsTrId("startscreen_remember_email")
                    checked: root.controller ? root.controller.rememberEmail : false
                    onToggled: if (root.controller) root.controller.rememberEmail = checked
                }
                CheckBox {
                    objectName: "showEmailCheckBox"
                    palette.windowText: OrvanStyle.lightTextColor
                    palette.highlight: OrvanStyle.linkColor
                    text: qsTrId("startscreen_show_email")
                    checked: root.controller ? root.controller.showEmailAsPlainText : true
                    onToggled: if (root.controller) root.controller.showEmailAsPlainText = checked
                }
            }
            Button {
                objectName: "loginButton"
                Layout.fillWidth: true
                text: qsTrId("startscreen_login")
                onClicked: root.submitLogin()
            }
            Button {
                objectName: "forgotPasswordButton"
                flat: true
                palette.windowText: OrvanStyle.lightTextColor
                palette.highlight: OrvanStyle.linkColor
                text: qsTrId("startscreen_forgot_password")
                onClicked: if (root.controller) root.controller.forgotEMailAddressOrPasswordPressed()
            }
            Button {
                objectName: "createNewAccountButton"
                flat: true
                palette.windowText: OrvanStyle.lightTextColor
                palette.highlight: OrvanStyle.linkColor
                visible: root.controller ? root.controller.createAccountEnabled : true
                text: qsTrId("startscreen_create_account")
                onClicked: if (root.controller) root.controller.createNewAccountPressed()
            }
            Label {
                objectName: "operatingSystemWarning"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.controller ? root.controller.operatingSystemWarningMessage : ""
                wrapMode: Text.WordWrap
                color: "#ffb040"
            }
        }

        // Offered on the very first start when accounts can be created.
        ColumnLayout {
            objectName: "createAccountOption"
            anchors.centerIn: parent
            visible: root.controller ? root.controller.showCreateAccountOption : false
            Button {
                objectName: "goToCreateNewAccountButton"
                text: qsTrId("startscreen_create_account")
                onClicked: root.controller.goToCreateNewAccount()
            }
            Button {
                objectName: "handleCreateNewAccountButton"
                text: qsTrId("startscreen_create_account_here")
                onClicked: root.controller.handleCreateNewAccount()
            }
            Button {
                objectName: "goToLoginButton"
                text: qsTrId("startscreen_go_to_login")
                onClicked: root.controller.goToLogin()
            }
        }

        // Today's boosted creature and boss, the live numbers and the running
        // and coming events; names and descriptions come escaped in the
        // tooltips, titles show as plain text.
        Column {
            objectName: "startScreenNews"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16
            width: Math.min(300, parent.width / 4)
            spacing: 4
            Label {
                objectName: "boostedCreature"
                width: parent.width
                visible: root.controller ? root.controller.boostedCreatureRace > 0 : false
                color: OrvanStyle.lightTextColor
                textFormat: Text.PlainText
                text: root.controller ? qsTrId("startscreen_boosted_creature").arg(root.unknownIfEmpty(root.controller.boostedCreatureName)) : ""
            }
            Label {
                objectName: "boostedBoss"
                width: parent.width
                visible: root.controller ? root.controller.boostedBossRace > 0 : false
                color: OrvanStyle.lightTextColor
                textFormat: Text.PlainText
                text: root.controller ? qsTrId("startscreen_boosted_boss").arg(root.unknownIfEmpty(root.controller.boostedBossName)) : ""
            }
            Label {
                objectName: "liveNumbers"
                width: parent.width
                wrapMode: Text.WordWrap
                color: OrvanStyle.widgetTextColor
                textFormat: Text.PlainText
                text: root.controller ? qsTrId("startscreen_live_numbers").arg(root.controller.onlinePlayerCount)
                                        .arg(root.controller.twitchStreamCount).arg(root.controller.twitchViewerCount)
                                        .arg(root.controller.youTubeStreamCount).arg(root.controller.youTubeViewerCount)
                                      : ""
            }
            Label {
                objectName: "currentEventsCaption"
                color: OrvanStyle.lightTextColor
                font.bold: true
                text: qsTrId("startscreen_current_events")
                ToolTip.visible: currentEventsArea.pointerOver && ToolTip.text.length > 0
                ToolTip.text: root.controller ? [root.controller.eventsScheduleCurrentTooltip,
                                                 root.controller.eventsScheduleCurrentSeasonalTooltip]
                                                .filter(function(t) { return t.length > 0 }).join("<br><br>\n") : ""
                PointerHoverArea { id: currentEventsArea; anchors.fill: parent; hoverEnabled: true }
            }
            Repeater {
                objectName: "currentEvents"
                model: root.controller ? root.controller.eventsScheduleCurrent : []
                Label {
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: OrvanStyle.widgetTextColor
                    text: modelData.title
                }
            }
            Label {
                objectName: "upcomingEventsCaption"
                color: OrvanStyle.lightTextColor
                font.bold: true
                text: root.controller && root.controller.newEventToday ? qsTrId("startscreen_new_event_today")
                                                                       : qsTrId("startscreen_upcoming_events")
                ToolTip.visible: upcomingEventsArea.pointerOver && ToolTip.text.length > 0
                ToolTip.text: root.controller ? [root.controller.eventsScheduleUpcomingTooltip,
                                                 root.controller.eventsScheduleUpcomingSeasonalTooltip]
                                                .filter(function(t) { return t.length > 0 }).join("<br><br>\n") : ""
                PointerHoverArea { id: upcomingEventsArea; anchors.fill: parent; hoverEnabled: true }
            }
            Repeater {
                objectName: "upcomingEvents"
                model: root.controller ? root.controller.eventsScheduleUpcoming : []
                Label {
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: OrvanStyle.widgetTextColor
                    text: modelData.title
                }
            }
        }

        // The hint: a caption and a rich-text body with links.
        Column {
            objectName: "hintArea"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: Math.min(360, parent.width / 3)
            spacing: 4
            Label {
                objectName: "hintAreaTitle"
                width: parent.width
                font.bold: true
                color: OrvanStyle.lightTextColor
                text: root.controller && root.controller.hintAreaTitle.length > 0 ? root.controller.hintAreaTitle
                                                                                  : qsTrId("hint_area_title")
            }
            Label {
                objectName: "hintAreaText"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                color: OrvanStyle.widgetTextColor
                linkColor: OrvanStyle.linkColor
                text: root.controller && root.controller.hintAreaRichText.length > 0
                      ? root.controller.hintAreaRichText : qsTrId("default_hint")
                onLinkActivated: if (root.controller) root.controller.linkClicked(link)
                onHoveredLinkChanged: if (root.controller) root.controller.linkHoverChanged(hoveredLink.length > 0)
            }
        }

        // Links and the client's own buttons.
        Column {
            objectName: "startScreenButtons"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: OrvanStyle.startScreenMargin
            spacing: 4
            Button {
                objectName: "optionsButton"
                width: OrvanStyle.startScreenButtonWidth
                text: qsTrId("startscreen_options")
                onClicked: root.controller.optionsPressed()
            }
            Button {
                objectName: "manageAccountButton"
                width: OrvanStyle.startScreenButtonWidth
                visible: root.controller ? root.controller.isAuthenticated : false
                text: qsTrId("manage_account")
                onClicked: root.controller.manageAccountPressed()
            }
            Button {
                objectName: "calendarButton"
                width: OrvanStyle.startScreenButtonWidth
                text: qsTrId("startscreen_calendar")
                onClicked: root.controller.requestOpenCalendar()
            }
            Button {
                objectName: "muteAnthemButton"
                width: OrvanStyle.startScreenButtonWidth
                enabled: root.controller ? !root.controller.musicMuted : true
                text: root.controller && root.controller.anthemMuted ? qsTrId("startscreen_unmute_anthem")
                                                                     : qsTrId("startscreen_mute_anthem")
                onClicked: root.controller.muteAnthemPressed()
            }
            Button {
                objectName: "manageClientsButton"
                width: OrvanStyle.startScreenButtonWidth
                text: qsTrId("startscreen_manage_clients")
                onClicked: root.controller.manageClientsPressed()
            }
            Button {
                objectName: "quitButton"
                width: OrvanStyle.startScreenButtonWidth
                text: qsTrId("startscreen_quit")
                onClicked: root.controller.quitPressed()
            }
        }

        Row {
            objectName: "logoLinks"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: 16
            spacing: 8
            Button {
                objectName: "orvanLogoButton"
                flat: true
                palette.windowText: OrvanStyle.lightTextColor
                palette.highlight: OrvanStyle.linkColor
                text: qsTrId("startscreen_product_page")
                onClicked: root.controller.orvanLogoPressed()
            }
            Button {
                objectName: "makerLogoButton"
                flat: true
                palette.windowText: OrvanStyle.lightTextColor
                palette.highlight: OrvanStyle.linkColor
                text: qsTrId("startscreen_maker_page")
                onClicked: root.controller.quenMarLogoPressed()
            }
            Button {
                objectName: "streamsButton"
                flat: true
                palette.windowText: OrvanStyle.lightTextColor
                palette.highlight: OrvanStyle.linkColor
                text: qsTrId("startscreen_streams")
                onClicked: root.controller.twitchLogoPressed()
            }
            Button {
                objectName: "videosButton"
                flat: true
                palette.windowText: OrvanStyle.lightTextColor
                palette.highlight: OrvanStyle.linkColor
                text: qsTrId("startscreen_videos")
                onClicked: root.controller.youTubeLogoPressed()
            }
        }
    }

    // ---- Game screen: empty places the client fills ----------------------
    Item {
        id: mainFrame
        objectName: "mainFrame"
        anchors.fill: parent
        visible: false

        readonly property int leftAndRightStatusActionBarWidth: leftActionBars.width + rightActionBars.width
        Binding {
            target: root.controller
            property: "leftAndRightStatusActionBarWidth"
            value: mainFrame.leftAndRightStatusActionBarWidth
        }

        // The sidebars of each side, the newest closest to the map, and
        // the buttons that open and close them at the inner edge.
        Row {
            id: leftSidebarPlaceholder
            objectName: "leftSidebarPlaceholder"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        }
        SidebarManager {
            id: leftSidebarManager
            objectName: "leftSidebarManager"
            position: "left"
            anchors { left: leftSidebarPlaceholder.right; top: parent.top }
        }
        Row {
            id: rightSidebarPlaceholder
            objectName: "rightSidebarPlaceholder"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            layoutDirection: Qt.RightToLeft
        }
        SidebarManager {
            id: rightSidebarManager
            objectName: "rightSidebarManager"
            position: "right"
            anchors { right: rightSidebarPlaceholder.left; top: parent.top }
        }
        VerticalActionBarContainer {
            id: leftActionBars
            objectName: "leftActionBars"
            position: "left"
            firstVisibleButtonIdCanBeSaved: root.state !== ""
            anchors { left: leftSidebarManager.right; top: parent.top; bottom: parent.bottom }
        }
        VerticalActionBarContainer {
            id: rightActionBars
            objectName: "rightActionBars"
            position: "right"
            firstVisibleButtonIdCanBeSaved: root.state !== ""
            anchors { right: rightSidebarManager.left; top: parent.top; bottom: parent.bottom }
        }
        Item {
            id: centre
            anchors { left: leftActionBars.right; right: rightActionBars.left; top: parent.top; bottom: parent.bottom }
            // Side action bars shown after the sidebars opened can leave the
            // centre narrower than its rows; what does not fit is cut off
            // rather than drawn over the bars and sidebars, and takes none
            // of their clicks.
            clip: true

            Item {
                id: upperPane
                objectName: "gamewindowUpperPane"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: lowerPane.top }
                // The status bar at the edge its controller names, while
                // the option "statusBarEnabled" shows it; none for Invalid.
                Loader {
                    id: statusBarLoader
                    objectName: "statusBarLoader"
                    readonly property QtObject statusController: root.controller ? root.controller.statusBarController : null
                    readonly property int edge: statusController && root.controller.statusBarVisible
                                                ? statusController.dialogAnchor : 0
                    readonly property bool horizontal: edge === 1 || edge === 2
                    active: edge !== 0
                    source: horizontal ? "qrc:/qmlcomponents/StatusBar.qml"
                          : edge === 3 ? "qrc:/qmlcomponents/StatusBarLeft.qml"
                          : edge === 4 ? "qrc:/qmlcomponents/StatusBarRight.qml" : ""
                    x: edge === 4 ? parent.width - width : 0
                    y: edge === 2 ? bottomActionBars.y - height : 0
                    width: horizontal ? parent.width : (item ? item.implicitWidth : 0)
                    height: horizontal ? (item ? item.implicitHeight : 0) : bottomActionBars.y
                    onLoaded: item.statusController = Qt.binding(function() { return statusBarLoader.statusController })
                }
                MapWindowPane {
                    objectName: "mapWindowPane"
                    anchors {
                        left: statusBarLoader.edge === 3 ? statusBarLoader.right : parent.left
                        right: statusBarLoader.edge === 4 ? statusBarLoader.left : parent.right
                        top: statusBarLoader.edge === 1 ? statusBarLoader.bottom : parent.top
                        bottom: statusBarLoader.edge === 2 ? statusBarLoader.top : bottomActionBars.top
                    }
                    FpsLatencyIndicator {
                        objectName: "orvanFpsLatencyIndicator"
                        anchors { left: parent.left; top: parent.top; margins: 4 }
                    }
                }
                HorizontalActionBarContainer {
                    id: bottomActionBars
                    objectName: "bottomActionBars"
                    anchors { left: parent.left; right: parent.right; bottom: cooldownBar.top }
                }
                CooldownBar {
                    id: cooldownBar
                    objectName: "cooldownBar"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                }
            }
            Item {
                id: lowerPane
                objectName: "gamewindowLowerPane"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: root.controller ? root.controller.lowerPaneHeight : 0
                Chat {
                    id: chat
                    objectName: "chat"
                    anchors.fill: parent
                }
            }
        }
        Item { objectName: "bottomPanelPlaceholder"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
        Item { objectName: "tutorialOverlay"; anchors.fill: parent }
        RenderDriver { objectName: "renderDriver" }
    }

    // Above both screens: dialogs and the icon that follows a drag.
    Item { objectName: "dialogPlaceholder"; anchors.fill: parent }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "dragApperanceInstanceIcon"
        visible: false
        width: 32
        height: 32
        animated: true
    }
}
