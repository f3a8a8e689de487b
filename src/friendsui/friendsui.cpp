#include "friendsui/friendsui.h"

#include "friendsui/friendspages.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerFriendsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    const QString madeByTheDialog = QStringLiteral("Made by the social dialog");
    qmlRegisterUncreatableType<TFriendsFriendListPageController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "FriendsFriendListController", madeByTheDialog);
    qmlRegisterUncreatableType<TFriendsInvitesPageController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "FriendsInvitesController", madeByTheDialog);
    qmlRegisterUncreatableType<TFriendsBadgesPageController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "FriendsBadgesController", madeByTheDialog);
    qRegisterMetaType<TAccountCharacterListData*>();
    qRegisterMetaType<TAccountBadgeListData*>();
}

} // namespace orvan::gamewindow
