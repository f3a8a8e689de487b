// The social dialog: the one window of the friend system and the team
// finder, with seven tab pages. The two team-finder pages are made here; the
// five friends pages come from the friends' own area through
// installFriendsPages (until then empty placeholder pages stand in).
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <array>
#include <memory>

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class ISessionDialogTabPage;
class TTeamAssemblePageController;
class TTeamJoinPageController;

// The dialog owns its pages through QObject parenthood and keeps the error notice as a member.
// m_Tab decides which page counts as shown. The friends pages can be replaced, while the two team
// pages stay for the dialog's whole life.
class TSocialDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* friendListController READ friendListController CONSTANT)
    Q_PROPERTY(QObject* invitesController READ invitesController CONSTANT)
    Q_PROPERTY(QObject* accountSearchController READ accountSearchController CONSTANT)
    Q_PROPERTY(QObject* badgesController READ badgesController CONSTANT)
    Q_PROPERTY(QObject* configurationController READ configurationController CONSTANT)
    Q_PROPERTY(QObject* joinTeamController READ joinTeamController CONSTANT)
    Q_PROPERTY(QObject* assembleTeamController READ assembleTeamController CONSTANT)
    Q_PROPERTY(bool friendsPagesInstalled READ friendsPagesInstalled CONSTANT)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY buttonVisibleChanged)
    Q_PROPERTY(bool refreshButtonVisible READ refreshButtonVisible NOTIFY dialogTabChanged)
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    // The numbers are used in arithmetic: page() turns FriendList to FriendsConfiguration into
    // array indexes 0 to 4, and handleGameAction adds 1 to the action's tab. Inserting or
    // reordering values breaks both.
    enum EDialogTab {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7
    };
    Q_ENUM(EDialogTab)
    enum EFriendGroup {
        NoFriend = 0,
        Contact = 1,
        Friend = 2,
        CloseFriend = 3
    };
    Q_ENUM(EFriendGroup)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/SocialDialog.qml");
    // Fixes the size of the array that installFriendsPages takes, and must match the number of
    // tabs from FriendList to FriendsConfiguration.
    static constexpr int friendsPageCount = 5;
    using TFriendsPages = std::array<ISessionDialogTabPage*, friendsPageCount>;

    TSocialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TSocialDialogController() override;

    // The friend list, invitations, account search, badges and configuration
    // pages, in this order; the dialog takes them over (their QObject parent
    // becomes the dialog). Only before the first session.
    void installFriendsPages(const TFriendsPages& pages);
    // Turns true after any installFriendsPages call, even when some entries were null.
    bool friendsPagesInstalled() const { return m_bFriendsPagesInstalled; }

    // Null ends the session: friends errors are no longer listened to, and the pages are given the
    // null as well.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    void setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage);
    void setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);

    void createQmlObject() override;
    // Leaves the current tab before the base class closes, so the page's hideDialogTab runs first.
    void close() override;
    void onTopDialogShown() override;

    EDialogTab dialogTab() const { return m_Tab; }
    // Handed out as plain QObject pointers for QML. A friends page pointer fetched before
    // installFriendsPages becomes invalid when that page is replaced, as the old page is deleted.
    QObject* friendListController() const;
    QObject* invitesController() const;
    QObject* accountSearchController() const;
    QObject* badgesController() const;
    QObject* configurationController() const;
    QObject* joinTeamController() const;
    QObject* assembleTeamController() const;
    // These references hold until the dialog is destroyed, since the team pages are created in the
    // constructor and not replaced.
    TTeamJoinPageController& joinTeamPage() { return *m_pJoinPage; }
    TTeamAssemblePageController& assembleTeamPage() { return *m_pAssemblePage; }
    TMessageDialogController& messageDialog() { return m_MessageDialog; }
    bool backButtonVisible() const { return m_bBackButtonVisible; }
    // Depends on m_Tab alone, which is why the property is notified by dialogTabChanged and not by
    // buttonVisibleChanged.
    bool refreshButtonVisible() const { return m_Tab == JoinTeam; }
    bool hasPremium() const;

    Q_INVOKABLE void requestClose();
    // Does nothing when NewTab is already current.
    Q_INVOKABLE void requestTabSwitch(orvan::gamewindow::TSocialDialogController::EDialogTab NewTab);
    Q_INVOKABLE void signalBackButtonClicked();
    Q_INVOKABLE void onRefreshButtonClicked();

signals:
    void dialogTabChanged();
    void buttonVisibleChanged();
    void premiumTimeChanged();
    void backButtonClicked();

public slots:
    void showDialog(orvan::gamewindow::TSocialDialogController::EDialogTab Tab);
    void closeDialog();
    // Acts on types 278 and 279; other types and a null action are ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The friend system's errors, from the session's friends handler.
    void onCannotUseFriendSystemError();
    void onGenericFriendSystemError(const QString& Text);

private slots:
    // Has to remain a slot with this signature, because installFriendsPages connects to it by
    // text.
    void onShowBackButton(bool Value);

private:
    ISessionDialogTabPage* page(EDialogTab tab) const;
    void switchTab(EDialogTab tab);
    void joinPage(ISessionDialogTabPage* pPage);

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_Connections;
    // Kept apart from m_Connections, which setGameSession empties; the link to the premium storage
    // has to survive a change of session.
    QMetaObject::Connection m_PremiumConnection;
    // Holds no null once the constructor has run.
    TFriendsPages m_FriendsPages{};
    TTeamJoinPageController* m_pJoinPage = nullptr;
    TTeamAssemblePageController* m_pAssemblePage = nullptr;
    TMessageDialogController m_MessageDialog;
    EDialogTab m_Tab = NoTabInitialState;
    bool m_bBackButtonVisible = false;
    bool m_bFriendsPagesInstalled = false;
};

} // namespace orvan::gamewindow
