import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog of TSocialDialogController: a tab bar over the page of
// the current tab (the team finder's two pages and the five friends pages),
// and the refresh, back and close buttons. Escape closes the dialog, Return
// does nothing.
OrvanDialogFrame {
    id: dialog
    objectName: "socialDialog"

    property QtObject controller: null
    readonly property int currentTab: controller ? controller.dialogTab : SocialDialogController.NoTabInitialState
    readonly property var tabs: [
        { tab: SocialDialogController.JoinTeam, caption: "social_jointeam_tab_caption",
          tooltip: "social_jointeam_tab_caption", icon: "/images/social/icon-findpartygroup.png" },
        { tab: SocialDialogController.AssembleTeam, caption: "social_assembleteam_tab_caption",
          tooltip: "social_assembleteam_tab_caption", icon: "/images/social/icon-createpartygroup.png" },
        { tab: SocialDialogController.FriendList, caption: "social_friendlist_tab_caption",
          tooltip: "social_friendlist_tab_caption", icon: "/images/social/icon-friends-friendlist.png" },
        { tab: SocialDialogController.Invites, caption: "social_friendsinvites_tab_caption",
          tooltip: "social_friendsinvites_tab_tooltip", icon: "/images/social/icon-friends-invites.png" },
        { tab: SocialDialogController.AccountSearch, caption: "social_accountsearch_tab_caption",
          tooltip: "social_accountsearch_tab_tooltip", icon: "/images/social/icon-friends-accountsearch.png" },
        { tab: SocialDialogController.Badges, caption: "social_badges_tab_caption",
          tooltip: "social_badges_tab_caption", icon: "/images/social/icon-friends-badges.png" },
        { tab: SocialDialogController.FriendsConfiguration, caption: "social_friendsconfiguration_tab_caption",
          tooltip: "social_friendsconfiguration_tab_caption", icon: "/images/social/icon-friends-configuration.png" }
    ]

    function pageSource(tab) {
        switch (tab) {
        case SocialDialogController.JoinTeam: return "qrc:/qml/TeamJoinPage.qml"
        case SocialDialogController.AssembleTeam: return "qrc:/qml/TeamAssemblePage.qml"
        }
        // The friends pages come with the friends' area.
        if (!controller || !controller.friendsPagesInstalled)
            return ""
        switch (tab) {
        case SocialDialogController.FriendList: return "qrc:/qml/FriendsFriendListPage.qml"
        case SocialDialogController.Invites: return "qrc:/qml/FriendsInvitesPage.qml"
        case SocialDialogController.AccountSearch: return "qrc:/qml/FriendsAccountSearchPage.qml"
        case SocialDialogController.Badges: return "qrc:/qml/FriendsBadgesPage.qml"
        case SocialDialogController.FriendsConfiguration: return "qrc:/qml/FriendsConfigurationPage.qml"
        }
        return ""
    }
    function pageController(tab) {
        if (!controller)
            return null
        switch (tab) {
        case SocialDialogController.FriendList: return controller.friendListController
        case SocialDialogController.Invites: return controller.invitesController
        case SocialDialogController.AccountSearch: return controller.accountSearchController
        case SocialDialogController.Badges: return controller.badgesController
        case SocialDialogController.FriendsConfiguration: return controller.configurationController
        case SocialDialogController.JoinTeam: return controller.joinTeamController
        case SocialDialogController.AssembleTeam: return controller.assembleTeamController
        }
        return null
    }
    function switchTo(tab) {
        if (controller)
            controller.requestTabSwitch(tab)
    }

    width: 753
    caption: qsTrId("social_dialog_caption")
    separatorAboveButtons: true
    returnAccepts: false
    initialFocusItem: tabBar
    onRejected: if (controller) controller.requestClose()

    OrvanDialogTabBar {
        id: tabBar
        objectName: "socialTabBar"
        focus: true
        spacing: 2
        tabs: dialog.tabs
        currentTab: dialog.currentTab
        // The page's own fields keep the keys while they need them.
        shortcutsEnabled: !(pageLoader.item && pageLoader.item.needsTabNavigation === true)
        onTabRequested: dialog.switchTo(tab)
    }

    // The page's room: 420 pixels, or what a page's content asks for beyond
    // that (its implicit height), so that no page reaches past the dialog.
    Item {
        objectName: "socialPageArea"
        width: parent.width
        height: Math.max(420, pageLoader.item ? pageLoader.item.implicitHeight : 0)

        Loader {
            id: pageLoader
            objectName: "socialPageLoader"
            anchors.fill: parent
            property int loadedTab: 0
            source: dialog.pageSource(dialog.currentTab)
            onSourceChanged: loadedTab = dialog.currentTab
            onLoaded: {
                item.controller = Qt.binding(function () { return dialog.pageController(dialog.currentTab) })
                if (item.initialFocusItem) {
                    item.initialFocusItem.Keys.forwardTo = [tabBar]
                    item.initialFocusItem.forceActiveFocus()
                }
            }
        }
        // Before a tab change the old page drops its bindings.
        Connections {
            target: dialog
            function onCurrentTabChanged() {
                if (pageLoader.item && pageLoader.loadedTab !== dialog.currentTab)
                    pageLoader.item.controller = null
            }
        }
        Text {
            objectName: "socialPagePlaceholder"
            anchors.centerIn: parent
            visible: pageLoader.status !== Loader.Ready && dialog.currentTab !== SocialDialogController.NoTabInitialState
            text: qsTrId("social_page_not_available")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }

    dialogButtons: [
        // The hover text lies beside the button, not in it: a disabled
        // button takes no hover, and the text is for the disabled button.
        Item {
            width: refreshButton.width
            height: refreshButton.height
            visible: dialog.controller ? dialog.controller.refreshButtonVisible : false
            NoticeButton {
                id: refreshButton
                objectName: "refreshButton"
                enabled: dialog.controller ? dialog.controller.hasPremium : false
                opacity: enabled ? 1 : 0.5
                label: qsTrId("refresh")
                onClicked: if (dialog.controller) dialog.controller.onRefreshButtonClicked()
            }
            ToolTipArea {
                objectName: "refreshNoPremiumToolTip"
                acceptedButtons: Qt.NoButton
                visible: !refreshButton.enabled
                text: qsTrId("teamfinder_no_teams_no_premium")
            }
        },
        NoticeButton {
            objectName: "backButton"
            visible: dialog.controller ? dialog.controller.backButtonVisible : false
            label: qsTrId("back")
            onClicked: if (dialog.controller) dialog.controller.signalBackButtonClicked()
        },
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
