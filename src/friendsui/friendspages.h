// The five friends pages of the social dialog: the friend list, the
// invitations and blacklist, the account search, the badges and the
// visibility configuration. Each is a tab page that the social dialog
// creates, hands the session (setGameSession), shows and hides; each reads
// the session's friends storages and sends through its friends handler.
#pragma once

#include "friendsui/friendsmodels.h"
#include "gamewindowbase/sessiondialogtabpage.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QPointer>

#include <memory>

// Forward declarations suffice here because the pages name these types only behind pointers and
// references; the constructors and destructors that need the full types are defined out of line.
class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::friends {
class TFriendsStorage;
class TFriendsProtocolMessageHandler;
} // namespace orvan::friends

namespace orvan::gamewindow {

class TMessageDialogController;
class TCharacterInfoDialogController;

// What every friends page shares: the session and the connections made to
// its storages.
class TFriendsPageBase : public ISessionDialogTabPage
{
    Q_OBJECT

public:
    using ISessionDialogTabPage::ISessionDialogTabPage;
    ~TFriendsPageBase() override;

    // Overridable so that a page with more session state can extend it; of the five pages only the
    // account search does so in its own declaration.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession) override;

protected:
    // Empty without a session or without the friend system in it.
    std::shared_ptr<friends::TFriendsStorage> friendsStorage() const;
    // Both getters return a shared pointer by value, so the caller's copy keeps the object alive
    // for the length of its work. Test it before use.
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> friendsHandler() const;

    // Declared before m_Connections and therefore destroyed after it: the page lets go of its
    // session reference only once the connection manager is gone.
    std::shared_ptr<game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
};

// The page has no filter field of its own. showFilter is read back from the proxy, so the proxy's
// integer is the one place where the choice lives and the property cannot drift from what the list
// shows.
class TFriendsFriendListPageController : public TFriendsPageBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendList READ friendList CONSTANT)
    Q_PROPERTY(EShowFilter showFilter READ showFilter WRITE setShowFilter NOTIFY showFilterChanged)

public:
    // These numbers are the integers that the proxy returns from showFilter(): a stored 2 reads
    // back as ShowFriends. Renumbering them changes what a stored proxy value means.
    enum EShowFilter {
        ShowAll = 0,
        ShowCloseFriends = 1,
        ShowFriends = 2,
        ShowContacts = 3,
    };
    // Has to follow the enumeration it names. It puts the values into the meta object, which is
    // where QML finds them once the class is registered.
    Q_ENUM(EShowFilter)

    TFriendsFriendListPageController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* parent = nullptr);
    ~TFriendsFriendListPageController() override;

    // The address of a member, so it stays the same for the page's life and CONSTANT holds. QML
    // borrows the model: a pointer read through a property stays owned by C++.
    QObject* friendList() { return &m_Proxy; }
    // The cast is unchecked, so the proxy must hold a value from 0 to 3; 1 gives ShowCloseFriends.
    EShowFilter showFilter() const { return static_cast<EShowFilter>(m_Proxy.showFilter()); }
    void setShowFilter(EShowFilter filter);
    std::uint32_t awaitingConfirmation() const { return m_AwaitingConfirmation; }
    // A borrowed pointer. It is valid only while the page or another shared pointer still holds
    // the dialog.
    TMessageDialogController* confirmationDialog() const { return m_pConfirmation.get(); }

    void showDialogTab() override;
    void onDialogTabHidden() override;

    // The ID arrives signed, while changeGroup() and askUnfriend() take std::uint32_t. Conversion
    // keeps the bits, so an ID above 2147483647 appears here as a negative number and converts
    // back to the same ID.
    Q_INVOKABLE void showAccountDetails(int AccountIDRaw);
    Q_INVOKABLE void showContextMenuForAccountID(int AccountIDRaw);

signals:
    void showFilterChanged();

private slots:
    // The slot receives no account ID, so the account in question has to be kept by the page
    // between the question and the answer.
    void onConfirmDialogAccepted();

private:
    void refresh();
    void changeGroup(std::uint32_t accountId, friends::EFriendGroup group);
    void askUnfriend(std::uint32_t accountId);

    TFriendListSortProxyModel m_Proxy;
    std::shared_ptr<TMessageDialogController> m_pConfirmation;
    // 0 is the starting value, before any account has been asked about.
    std::uint32_t m_AwaitingConfirmation = 0;
};

// The three models live as long as the page and their properties are constant. Changing
// shownListType therefore changes only which list is meant, not the models that QML is bound to.
class TFriendsInvitesPageController : public TFriendsPageBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* receivedInvites READ receivedInvites CONSTANT)
    Q_PROPERTY(QObject* sentInvites READ sentInvites CONSTANT)
    Q_PROPERTY(QObject* blacklist READ blacklist CONSTANT)
    Q_PROPERTY(EShownListType shownListType READ shownListType WRITE setShownListType NOTIFY shownListTypeChanged)

public:
    // The first value matches the initial m_Shown, so a new page starts on the received
    // invitations.
    enum EShownListType {
        ReceivedInvites = 0,
        SentInvites = 1,
        Blacklist = 2,
    };
    Q_ENUM(EShownListType)

    explicit TFriendsInvitesPageController(QObject* parent = nullptr);
    ~TFriendsInvitesPageController() override;

    QObject* receivedInvites() { return &m_Received; }
    QObject* sentInvites() { return &m_Sent; }
    QObject* blacklist() { return &m_Blacklist; }
    EShownListType shownListType() const { return m_Shown; }
    void setShownListType(EShownListType type);

    void showDialogTab() override;
    void onDialogTabHidden() override;

    Q_INVOKABLE void showContextMenuForSentInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForReceivedInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForBlacklistedAccount(uint BlacklistedAccountID);

signals:
    void shownListTypeChanged();

private:
    void refreshInvites();
    void refreshBlacklist();

    // Received and sent invitations use the same model class in two instances, so a change to
    // TInviteListModel affects both lists.
    TInviteListModel m_Received;
    TInviteListModel m_Sent;
    TBlacklistModel m_Blacklist;
    EShownListType m_Shown = ReceivedInvites;
};

// The page's state comes in two kinds. Values about the found account share the one signal
// dataChanged, since a new result changes them together; the view flags have a signal each, so
// that one can switch without QML reading the whole account again.
class TFriendsAccountSearchPageController : public TFriendsPageBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAccountInfo READ showAccountInfo NOTIFY dataChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY dataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY dataChanged)
    Q_PROPERTY(bool isFriendOrInvited READ isFriendOrInvited NOTIFY dataChanged)
    Q_PROPERTY(bool isOnBlacklist READ isOnBlacklist NOTIFY dataChanged)
    Q_PROPERTY(bool showEmptyTab READ showEmptyTab NOTIFY showEmptyTabChanged)
    Q_PROPERTY(bool showNoResultsFound READ showNoResultsFound NOTIFY showNoResultsFoundChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool hasMainCharacter READ hasMainCharacter NOTIFY dataChanged)
    Q_PROPERTY(bool disableButtonsAfterClick READ disableButtonsAfterClick NOTIFY disableButtonsAfterClickChanged)
    Q_PROPERTY(bool showCharacterInfo READ showCharacterInfo WRITE setShowCharacterInfo NOTIFY showCharacterInfoChanged)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(QString lastGameLogin READ lastGameLogin NOTIFY dataChanged)
    Q_PROPERTY(QObject* accountBadgeList READ accountBadgeList NOTIFY dataChanged)
    Q_PROPERTY(QObject* accountCharacterList READ accountCharacterList NOTIFY dataChanged)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogController CONSTANT)

public:
    // The engine and item host the embedded character view's error message;
    // the options its smooth filtering.
    explicit TFriendsAccountSearchPageController(QQmlEngine* pEngine = nullptr, QQuickItem* pParentItem = nullptr,
                                                 std::shared_ptr<config::TClientOptions> pOptions = nullptr,
                                                 QObject* parent = nullptr);
    // Must stay out of line: m_pCharacterView is a unique pointer to a type that is only declared
    // here, and deleting it needs the full type.
    ~TFriendsAccountSearchPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pSession) override;
    void showDialogTab() override;
    void onDialogTabHidden() override;

    bool showAccountInfo() const;
    bool isOnline() const;
    bool isPremium() const;
    bool isFriendOrInvited() const;
    bool isOnBlacklist() const;
    bool showEmptyTab() const { return m_ShowEmptyTab; }
    bool showNoResultsFound() const { return m_ShowNoResultsFound; }
    bool showLoadingComponent() const { return m_ShowLoadingComponent; }
    bool hasMainCharacter() const;
    bool disableButtonsAfterClick() const { return m_DisableButtonsAfterClick; }
    bool showCharacterInfo() const { return m_ShowCharacterInfo; }
    void setShowCharacterInfo(bool show);
    QString loyaltyTitle() const;
    QString lastGameLogin() const;
    // The pointer itself can change, hence dataChanged as its signal and not CONSTANT as for the
    // models that are members of the other pages. It reads as null when the object has been
    // destroyed.
    QObject* accountBadgeList() const { return m_pBadges.data(); }
    QObject* accountCharacterList() const { return m_pCharacters.data(); }
    QObject* characterInfoDialogController() const;
    // Dereferences the pointer, so it may be called only while the character view exists.
    TCharacterInfoDialogController& characterView() const { return *m_pCharacterView; }

signals:
    void dataChanged();
    void showEmptyTabChanged();
    void showNoResultsFoundChanged();
    void showLoadingComponentChanged();
    void disableButtonsAfterClickChanged();
    void showCharacterInfoChanged();
    // Not the change signal of a property. The receiver has nothing to read back, so the new state
    // travels as the argument.
    void showBackButton(bool Value);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onClickedSearchForCharacter(QString SearchString);
    void openCyclopediaCharacterInfo(int CharacterID);
    void refreshCurrentCharacterInfo();
    void onClickedInviteAsFriend();
    void onClickedSetOnBlacklist();
    void onBackButtonPressed();
    // The character view's reactions.
    void onErrorLoadingCharacter();
    void onNoPermissionToDisplayCharacterSummary();
    void onNoPermissionToInspectCharacter();

private:
    const friends::TAccountSearchResult* result() const;
    // Takes the flag by reference and its signal as a member pointer, so one function serves the
    // separate flags. The two must match: m_ShowEmptyTab belongs with showEmptyTabChanged, and
    // with another signal the QML bindings to showEmptyTab would not be told.
    void setFlag(bool& flag, bool value, void (TFriendsAccountSearchPageController::*changed)());
    void resetView();
    void leaveCharacterView();
    void onResults();

    std::unique_ptr<TCharacterInfoDialogController> m_pCharacterView;
    // A QPointer becomes null by itself when its object is destroyed elsewhere, so the list
    // getters cannot return a dangling pointer to QML.
    QPointer<TAccountCharacterListData> m_pCharacters;
    QPointer<TAccountBadgeListData> m_pBadges;
    // A new page shows the empty tab and none of the other views. The flags are independent
    // booleans, so whoever raises one must also lower those that should disappear.
    bool m_ShowEmptyTab = true;
    bool m_ShowNoResultsFound = false;
    bool m_ShowLoadingComponent = false;
    bool m_DisableButtonsAfterClick = false;
    bool m_ShowCharacterInfo = false;
};

// Carries its source model as a member: callers fill sourceList() and views read the proxy. The
// filter is a plain integer because EBadgeFilter is declared later, in the page that uses this
// class.
class TBadgesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TBadgesSortProxyModel(QObject* parent = nullptr);
    TAccountBadgesModel& sourceList() { return m_Source; }
    int filter() const { return m_Filter; }
    void setFilter(int filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Destroyed before the proxy's base part, which is still there to notice that its source has
    // gone.
    TAccountBadgesModel m_Source{true};
    int m_Filter = 0;
};

class TFriendsBadgesPageController : public TFriendsPageBase
{
    Q_OBJECT
    Q_PROPERTY(EBadgeFilter badgeFilter READ badgeFilter WRITE setBadgeFilter NOTIFY badgeFilterChanged)
    Q_PROPERTY(QObject* badges READ badges CONSTANT)

public:
    // One choice at a time, not bits to combine: 3 is ShowPublic, not ShowLocked together with
    // ShowUnlocked. The proxy stores the same integers.
    enum EBadgeFilter {
        ShowAll = 0,
        ShowLocked = 1,
        ShowUnlocked = 2,
        ShowPublic = 3,
        ShowHidden = 4,
    };
    Q_ENUM(EBadgeFilter)

    explicit TFriendsBadgesPageController(QObject* parent = nullptr);
    ~TFriendsBadgesPageController() override;

    // Unchecked like the friend list's filter: the proxy must hold a value from 0 to 4.
    EBadgeFilter badgeFilter() const { return static_cast<EBadgeFilter>(m_Proxy.filter()); }
    void setBadgeFilter(EBadgeFilter filter);
    QObject* badges() { return &m_Proxy; }

    void showDialogTab() override;
    void onDialogTabHidden() override;

    Q_INVOKABLE void updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers);

signals:
    void badgeFilterChanged();

private:
    void refresh();

    TBadgesSortProxyModel m_Proxy;
};

class TVisibilitySettingsModel : public ::shared::TSimpleVectorAbstractListModel<friends::TVisibilitySetting>
{
    Q_OBJECT

public:
    explicit TVisibilitySettingsModel(QObject* parent = nullptr);
    void setItems(const TItems& items) override;
    // Has to answer the same role numbers that roleNames() publishes; a role added to one needs
    // its counterpart in the other.
    QVariant getItemData(const friends::TVisibilitySetting& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friends::TVisibilitySetting m_Reference;
};

class TFriendsConfigurationPageController : public TFriendsPageBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendSettings READ friendSettings CONSTANT)

public:
    explicit TFriendsConfigurationPageController(QObject* parent = nullptr);
    ~TFriendsConfigurationPageController() override;

    QObject* friendSettings() { return &m_Model; }

    void showDialogTab() override;
    void onDialogTabHidden() override;

    // Takes the three permissions of a group together, so a QML control that toggles one of them
    // must also pass the current values of the other two.
    Q_INVOKABLE void setFriendGroupSetting(int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo,
                                           bool AllowInspect);

private:
    void refresh();

    TVisibilitySettingsModel m_Model;
};

} // namespace orvan::gamewindow
