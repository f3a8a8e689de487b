/*
 * Connects the friends pages to the rest of the client: it registers with QML the page classes
 * whose enumerations QML has to name, and builds the five pages for the social dialog.
 * Registration has to come before the QML that uses those names is loaded.
 */
#include "friendsui/friendsui.h"

#include "friendsui/friendspages.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerFriendsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // The text QML reports when a file tries to create one of these types itself.
    const QString madeByTheDialog = QStringLiteral("Made by the social dialog");
    // Uncreatable, since the pages are made in C++; QML needs the names only to reach enumeration
    // values such as the filters. The search and configuration pages declare no enumeration and
    // are not registered.
    qmlRegisterUncreatableType<TFriendsFriendListPageController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "FriendsFriendListController", madeByTheDialog);
    qmlRegisterUncreatableType<TFriendsInvitesPageController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "FriendsInvitesController", madeByTheDialog);
    qmlRegisterUncreatableType<TFriendsBadgesPageController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                             "FriendsBadgesController", madeByTheDialog);
    qRegisterMetaType<TAccountCharacterListData*>();
    qRegisterMetaType<TAccountBadgeListData*>();
}

// The position in the array is the tab position, so index 2 is the account search. The pages are
// made without a parent.
std::array<ISessionDialogTabPage*, 5> createFriendsPages(const TGameWindowControllerContext& context)
{
    return {
        new TFriendsFriendListPageController(context.pQmlEngine, context.pDialogPlaceholder),
        new TFriendsInvitesPageController(),
        new TFriendsAccountSearchPageController(context.pQmlEngine, context.pDialogPlaceholder, context.pClientOptions),
        new TFriendsBadgesPageController(), new TFriendsConfigurationPageController()};
}

} // namespace orvan::gamewindow
