#include "friendsui/friendspages.h"

#include "characterinfoui/characterinfodialogcontroller.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "friendsui/friendsuilogging.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/socialgameactions.h"
#include "shared/logging/slotborder.h"
#include "shared/text/textformatting.h"

#include <QDateTime>

#include <algorithm>

namespace orvan::gamewindow {

using friends::EFriendGroup;

namespace {

// Account ids reach QML as int; the bits are the unsigned id's.
std::uint32_t accountIdOf(int raw)
{
    return static_cast<std::uint32_t>(raw);
}

} // namespace

TFriendsPageBase::~TFriendsPageBase() = default;

void TFriendsPageBase::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
}

std::shared_ptr<friends::TFriendsStorage> TFriendsPageBase::friendsStorage() const
{
    return m_pSession ? m_pSession->getFriendsStorage() : nullptr;
}

std::shared_ptr<friends::TFriendsProtocolMessageHandler> TFriendsPageBase::friendsHandler() const
{
    return m_pSession ? m_pSession->getFriendsProtocolMessageHandler() : nullptr;
}

// --- friend list ---------------------------------------------------------------------------------

TFriendsFriendListPageController::TFriendsFriendListPageController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                   QObject* parent)
    : TFriendsPageBase(parent)
    , m_pConfirmation(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmation->setOwner(this);
    m_pConfirmation->setCloseOnClick(true);
    connect(m_pConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TFriendsFriendListPageController::onConfirmDialogAccepted);
}

TFriendsFriendListPageController::~TFriendsFriendListPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsFriendListPageController::setShowFilter(EShowFilter filter)
{
    if (filter == showFilter())
        return;
    m_Proxy.setShowFilter(filter);
    emit showFilterChanged();
}

void TFriendsFriendListPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    const auto pStorage = friendsStorage();
    const auto pHandler = friendsHandler();
    if (!pStorage || !pHandler)
        return;
    m_Connections.add(connect(pStorage->friendListStorage().get(),
                              &friends::TFriendsFriendListStorage::friendListChanged, this,
                              &TFriendsFriendListPageController::refresh));
    refresh();
    pHandler->requestFriendList();
}

void TFriendsFriendListPageController::onDialogTabHidden()
{
    m_AwaitingConfirmation = 0;
}

void TFriendsFriendListPageController::refresh()
{
    const auto pStorage = friendsStorage();
    m_Proxy.sourceList().setItems(pStorage ? pStorage->friendListStorage()->friendList().entries
                                           : std::vector<friends::TFriendList::TFriendEntry>());
    m_Proxy.refresh();
}

void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    ::shared::runLoggingExceptions(lcFriendsPages, "the friend list's account details", [&] {
        const auto pStorage = friendsStorage();
        const QString name =
            pStorage ? pStorage->friendListStorage()->friendList().mainCharacterName(accountIdOf(AccountIDRaw))
                     : QString();
        emit publishGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>(name));
    });
}

void TFriendsFriendListPageController::showContextMenuForAccountID(int AccountIDRaw)
{
    ::shared::runLoggingExceptions(lcFriendsPages, "the friend list's menu", [&] {
        const std::uint32_t accountId = accountIdOf(AccountIDRaw);
        const auto pStorage = friendsStorage();
        const auto pMenu = globalContextMenu();
        if (!pStorage || !pMenu)
            return;
        const auto& entries = pStorage->friendListStorage()->friendList().entries;
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [accountId](const auto& e) { return e.character.accountId == accountId; });
        const int group = it == entries.end() ? 0 : it->friendGroup;
        pMenu->clearEntries();
        const std::pair<const char*, EFriendGroup> choices[] = {
            {"friends_changefriendgroup_contacts", EFriendGroup::Contact},
            {"friends_changefriendgroup_friends", EFriendGroup::Friend},
            {"friends_changefriendgroup_close_friends", EFriendGroup::CloseFriend},
        };
        for (const auto& [textId, choice] : choices) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(textId), QString());
            pEntry->setCheckable(true);
            pEntry->setChecked(group == static_cast<int>(choice));
            connect(pEntry, &TContextMenuEntryItem::triggered, this,
                    [this, accountId, group = choice] { changeGroup(accountId, group); });
        }
        pMenu->addSeparator();
        connect(pMenu->addEntry(qtTrId("friends_unfriend"), QString()), &TContextMenuEntryItem::triggered, this,
                [this, accountId] { askUnfriend(accountId); });
        pMenu->showMenu();
    });
}

void TFriendsFriendListPageController::changeGroup(std::uint32_t accountId, EFriendGroup group)
{
    const auto pStorage = friendsStorage();
    const auto pHandler = friendsHandler();
    if (!pStorage || !pHandler)
        return;
    pHandler->changeFriendGroup(accountId, group);
    // The client shows its own change at once; the storage announces it.
    pStorage->friendListStorage()->setFriendGroup(accountId, static_cast<std::int32_t>(group));
}

void TFriendsFriendListPageController::askUnfriend(std::uint32_t accountId)
{
    m_AwaitingConfirmation = accountId;
    const auto pStorage = friendsStorage();
    if (!pStorage)
        return;
    const QString name = pStorage->friendListStorage()->friendList().mainCharacterName(accountId);
    m_pConfirmation->showMessage(qtTrId("friends_unfriend_confirmation_title"),
                                 qtTrId("friends_unfriend_confirmation").arg(name.toHtmlEscaped()),
                                 TMessageDialogButton::yesNoButtons());
}

void TFriendsFriendListPageController::onConfirmDialogAccepted()
{
    ::shared::runLoggingExceptions(lcFriendsPages, "the unfriend confirmation", [&] {
        const std::uint32_t accountId = m_AwaitingConfirmation;
        m_AwaitingConfirmation = 0;
        const auto pStorage = friendsStorage();
        const auto pHandler = friendsHandler();
        if (!pStorage || !pHandler || accountId == 0)
            return;
        pHandler->removeFriend(accountId);
        pStorage->friendListStorage()->removeFriend(accountId);
    });
}

// --- invitations and blacklist -------------------------------------------------------------------

TFriendsInvitesPageController::TFriendsInvitesPageController(QObject* parent)
    : TFriendsPageBase(parent)
{
}

TFriendsInvitesPageController::~TFriendsInvitesPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsInvitesPageController::setShownListType(EShownListType type)
{
    if (type == m_Shown)
        return;
    m_Shown = type;
    emit shownListTypeChanged();
}

void TFriendsInvitesPageController::showDialogTab()
{
    setShownListType(ReceivedInvites);
    m_Connections.disconnectAll();
    const auto pStorage = friendsStorage();
    const auto pHandler = friendsHandler();
    if (!pStorage || !pHandler)
        return;
    const auto* pInvites = pStorage->inviteStorage().get();
    m_Connections.add(connect(pInvites, &friends::TFriendsInviteStorage::inviteListChanged, this,
                              &TFriendsInvitesPageController::refreshInvites));
    m_Connections.add(connect(pInvites, &friends::TFriendsInviteStorage::blacklistChanged, this,
                              &TFriendsInvitesPageController::refreshBlacklist));
    refreshInvites();
    refreshBlacklist();
    pHandler->requestInviteList();
    pHandler->requestBlacklist();
}

void TFriendsInvitesPageController::onDialogTabHidden()
{
    m_Connections.disconnectAll();
}

void TFriendsInvitesPageController::refreshInvites()
{
    if (const auto pStorage = friendsStorage()) {
        m_Received.setItems(pStorage->inviteStorage()->receivedInvites());
        m_Sent.setItems(pStorage->inviteStorage()->sentInvites());
    }
}

void TFriendsInvitesPageController::refreshBlacklist()
{
    if (const auto pStorage = friendsStorage())
        m_Blacklist.setItems(pStorage->inviteStorage()->blacklist());
}

namespace {

using TRequest = void (*)(friends::TFriendsProtocolMessageHandler&, std::uint32_t);

// Each entry keeps the session it was made with.
void showRequestMenu(QObject* pContext, const std::shared_ptr<game::IGameSession>& pSession, std::uint32_t accountId,
                     std::initializer_list<std::pair<const char*, TRequest>> entries, std::size_t separatorBefore)
{
    const auto pMenu = globalContextMenu();
    if (!pSession || !pMenu)
        return;
    pMenu->clearEntries();
    std::size_t n = 0;
    for (const auto& [textId, request] : entries) {
        if (n++ == separatorBefore)
            pMenu->addSeparator();
        QObject::connect(pMenu->addEntry(qtTrId(textId), QString()), &TContextMenuEntryItem::triggered, pContext,
                         [pSession, accountId, request = request] {
                             ::shared::runLoggingExceptions(lcFriendsPages, "a friends menu entry", [&] {
                                 if (const auto pHandler = pSession->getFriendsProtocolMessageHandler())
                                     request(*pHandler, accountId);
                             });
                         });
    }
    pMenu->showMenu();
}

} // namespace

void TFriendsInvitesPageController::showContextMenuForSentInvite(uint InvitedAccountID)
{
    showRequestMenu(this, m_pSession, InvitedAccountID,
                    {{"friends_cancel_invite", [](auto& h, std::uint32_t id) { h.cancelInvite(id); }}}, 99);
}

void TFriendsInvitesPageController::showContextMenuForReceivedInvite(uint InvitedAccountID)
{
    showRequestMenu(
        this, m_pSession, InvitedAccountID,
        {{"friends_accept_invite_contact",
          [](auto& h, std::uint32_t id) { h.acceptInvite(id, EFriendGroup::Contact); }},
         {"friends_accept_invite_friend", [](auto& h, std::uint32_t id) { h.acceptInvite(id, EFriendGroup::Friend); }},
         {"friends_accept_invite_closefriend",
          [](auto& h, std::uint32_t id) { h.acceptInvite(id, EFriendGroup::CloseFriend); }},
         {"friends_decline_invite", [](auto& h, std::uint32_t id) { h.declineInvite(id); }},
         {"friends_blacklist_inviter",
          [](auto& h, std::uint32_t id) {
              h.declineInvite(id);
              h.addToBlacklist(id);
          }}},
        3);
}

void TFriendsInvitesPageController::showContextMenuForBlacklistedAccount(uint BlacklistedAccountID)
{
    showRequestMenu(this, m_pSession, BlacklistedAccountID,
                    {{"friends_remove_from_blacklist", [](auto& h, std::uint32_t id) { h.removeFromBlacklist(id); }}},
                    99);
}

// --- account search ------------------------------------------------------------------------------

TFriendsAccountSearchPageController::TFriendsAccountSearchPageController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pOptions, QObject* parent)
    : TFriendsPageBase(parent)
    , m_pCharacterView(std::make_unique<TCharacterInfoDialogController>(pEngine, pParentItem, std::move(pOptions)))
    , m_pCharacters(new TAccountCharacterListData({}, this))
    , m_pBadges(new TAccountBadgeListData({}, this))
{
    auto* pView = m_pCharacterView.get();
    connect(pView, &TCharacterInfoDialogController::errorLoadingCharacter, this,
            &TFriendsAccountSearchPageController::onErrorLoadingCharacter);
    connect(pView, &TCharacterInfoDialogController::noPermissionsToViewCharacter, this,
            &TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary);
    connect(pView, &TCharacterInfoDialogController::noPermissionsToInspectCharacter, this,
            &TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter);
    connect(pView, &TCharacterInfoDialogController::publishGameAction, this,
            &TFriendsAccountSearchPageController::publishGameAction);
}

TFriendsAccountSearchPageController::~TFriendsAccountSearchPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsAccountSearchPageController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_Connections.disconnectAll();
    TFriendsPageBase::setGameSession(std::move(pSession));
    const auto pStorage = friendsStorage();
    const auto pHandler = friendsHandler();
    if (pStorage && pHandler) {
        const auto* pSearch = pStorage->accountSearchStorage().get();
        m_Connections.add(connect(pSearch, &friends::TFriendsAccountSearchStorage::receivedAccountSearchResults, this,
                                  &TFriendsAccountSearchPageController::onResults));
        m_Connections.add(
            connect(pSearch, &friends::TFriendsAccountSearchStorage::receivedNoResultsFound, this, [this] {
                setFlag(m_ShowEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
                setFlag(m_ShowNoResultsFound, true, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
            }));
        m_Connections.add(
            connect(pHandler.get(), &friends::TFriendsProtocolMessageHandler::errorReceived, this, [this] {
                setFlag(m_ShowLoadingComponent, false,
                        &TFriendsAccountSearchPageController::showLoadingComponentChanged);
                setFlag(m_DisableButtonsAfterClick, false,
                        &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
            }));
    }
    m_pCharacterView->setGameSession(m_pSession);
    emit dataChanged();
}

void TFriendsAccountSearchPageController::setFlag(bool& flag, bool value,
                                                  void (TFriendsAccountSearchPageController::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*changed)();
}

const friends::TAccountSearchResult* TFriendsAccountSearchPageController::result() const
{
    const auto pStorage = friendsStorage();
    return pStorage ? &pStorage->accountSearchStorage()->searchResult() : nullptr;
}

bool TFriendsAccountSearchPageController::showAccountInfo() const
{
    return result() && result()->showAccountInformation;
}

bool TFriendsAccountSearchPageController::isOnline() const
{
    return result() && result()->isOnline;
}

bool TFriendsAccountSearchPageController::isPremium() const
{
    return result() && result()->isPremium;
}

bool TFriendsAccountSearchPageController::isFriendOrInvited() const
{
    return result() && result()->isFriendOrInvited;
}

bool TFriendsAccountSearchPageController::isOnBlacklist() const
{
    return result() && result()->isOnBlacklist;
}

bool TFriendsAccountSearchPageController::hasMainCharacter() const
{
    return result() && result()->hasMainCharacter;
}

QString TFriendsAccountSearchPageController::loyaltyTitle() const
{
    return result() ? result()->loyaltyTitle : QString();
}

QString TFriendsAccountSearchPageController::lastGameLogin() const
{
    if (!result())
        return qtTrId("dummy_unknown");
    return orvan::shared::formatDate(static_cast<int>(result()->lastGameLogin));
}

QObject* TFriendsAccountSearchPageController::characterInfoDialogController() const
{
    return m_pCharacterView.get();
}

void TFriendsAccountSearchPageController::onResults()
{
    setFlag(m_ShowEmptyTab, false, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_DisableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    const friends::TAccountSearchResult* pResult = result();
    if (!pResult)
        return;
    // The old objects may still be read by bindings until they see the new ones.
    if (m_pCharacters)
        m_pCharacters->deleteLater();
    if (m_pBadges)
        m_pBadges->deleteLater();
    m_pCharacters = new TAccountCharacterListData(pResult->characters, this);
    m_pBadges = new TAccountBadgeListData(pResult->badges, this);
    emit dataChanged();
}

void TFriendsAccountSearchPageController::resetView()
{
    setFlag(m_ShowEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_ShowNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::showDialogTab()
{
    resetView();
}

void TFriendsAccountSearchPageController::onDialogTabHidden()
{
    resetView();
    leaveCharacterView();
}

void TFriendsAccountSearchPageController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcFriendsPages, "an account search action", [&] {
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::FriendsDialogSearchAccount))
            return;
        const auto pSearch = std::dynamic_pointer_cast<input::TGameActionFriendsDialogSearchAccount>(pGameAction);
        if (!pSearch)
            return;
        resetView();
        setFlag(m_ShowLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
        if (const auto pHandler = friendsHandler())
            pHandler->searchAccount(pSearch->getAccountName());
    });
}

void TFriendsAccountSearchPageController::onClickedSearchForCharacter(QString SearchString)
{
    ::shared::runLoggingExceptions(lcFriendsPages, "an account search", [&] {
        const auto pHandler = friendsHandler();
        if (!pHandler)
            return;
        setFlag(m_ShowLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
        pHandler->searchAccount(SearchString);
    });
}

void TFriendsAccountSearchPageController::onClickedInviteAsFriend()
{
    ::shared::runLoggingExceptions(lcFriendsPages, "a friend invitation", [&] {
        const auto pHandler = friendsHandler();
        if (!pHandler || !result())
            return;
        pHandler->sendInvite(result()->accountId);
        setFlag(m_DisableButtonsAfterClick, true,
                &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    });
}

void TFriendsAccountSearchPageController::onClickedSetOnBlacklist()
{
    ::shared::runLoggingExceptions(lcFriendsPages, "a blacklisting", [&] {
        const auto pHandler = friendsHandler();
        if (!pHandler || !result())
            return;
        pHandler->addToBlacklist(result()->accountId);
        setFlag(m_DisableButtonsAfterClick, true,
                &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    });
}

void TFriendsAccountSearchPageController::openCyclopediaCharacterInfo(int CharacterID)
{
    m_pCharacterView->setCharacterId(static_cast<std::uint32_t>(CharacterID));
    if (m_ShowCharacterInfo)
        return;
    m_ShowCharacterInfo = true;
    m_pCharacterView->showDialogTab(cyclopedia::ECharacterInfoDataType::InspectCharacter);
    emit showBackButton(true);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::setShowCharacterInfo(bool show)
{
    if (show == m_ShowCharacterInfo)
        return;
    m_ShowCharacterInfo = show;
    if (show)
        m_pCharacterView->showDialogTab(cyclopedia::ECharacterInfoDataType::InspectCharacter);
    else
        m_pCharacterView->hideDialogTab();
    emit showBackButton(show);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::leaveCharacterView()
{
    if (!m_ShowCharacterInfo)
        return;
    m_ShowCharacterInfo = false;
    m_pCharacterView->hideDialogTab();
    emit showBackButton(false);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::refreshCurrentCharacterInfo()
{
    m_pCharacterView->showDialogTab();
}

void TFriendsAccountSearchPageController::onBackButtonPressed()
{
    leaveCharacterView();
}

void TFriendsAccountSearchPageController::onErrorLoadingCharacter()
{
    leaveCharacterView();
}

void TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary()
{
    leaveCharacterView();
}

void TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter()
{
    // The summary may still be shown where the equipment may not.
    m_pCharacterView->showDialogTab(cyclopedia::ECharacterInfoDataType::GeneralStats);
}

// --- badges --------------------------------------------------------------------------------------

TBadgesSortProxyModel::TBadgesSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_Source);
}

void TBadgesSortProxyModel::setFilter(int filter)
{
    m_Filter = filter;
    invalidateFilter();
}

bool TBadgesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_Source.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const bool unlocked = index.data(TAccountBadgesModel::PageIsBadgeUnlocked).toBool();
    const bool visible = index.data(TAccountBadgesModel::PageIsBadgeVisible).toBool();
    switch (m_Filter) {
    case TFriendsBadgesPageController::ShowAll:
        return true;
    case TFriendsBadgesPageController::ShowLocked:
        return !unlocked;
    case TFriendsBadgesPageController::ShowUnlocked:
        return unlocked;
    case TFriendsBadgesPageController::ShowPublic:
        return visible;
    case TFriendsBadgesPageController::ShowHidden:
        return !visible;
    default:
        return false;
    }
}

TFriendsBadgesPageController::TFriendsBadgesPageController(QObject* parent)
    : TFriendsPageBase(parent)
{
}

TFriendsBadgesPageController::~TFriendsBadgesPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsBadgesPageController::setBadgeFilter(EBadgeFilter filter)
{
    if (filter == badgeFilter())
        return;
    m_Proxy.setFilter(filter);
    emit badgeFilterChanged();
}

void TFriendsBadgesPageController::showDialogTab()
{
    setBadgeFilter(ShowAll);
    m_Connections.disconnectAll();
    const auto pStorage = friendsStorage();
    const auto pHandler = friendsHandler();
    if (!pStorage || !pHandler)
        return;
    refresh();
    m_Connections.add(connect(pStorage.get(), &friends::TFriendsStorage::accountBadgesChanged, this,
                              &TFriendsBadgesPageController::refresh));
    pHandler->requestBadges();
}

void TFriendsBadgesPageController::onDialogTabHidden()
{
    m_Connections.disconnectAll();
}

void TFriendsBadgesPageController::refresh()
{
    if (const auto pStorage = friendsStorage())
        m_Proxy.sourceList().setItems(pStorage->accountBadges());
    m_Proxy.setFilter(m_Proxy.filter());
}

void TFriendsBadgesPageController::updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers)
{
    ::shared::runLoggingExceptions(lcFriendsPages, "a badge's visibility", [&] {
        if (const auto pHandler = friendsHandler())
            pHandler->changeBadgeVisibility(BadgeID, ShouldBeVisibleForOthers);
    });
}

// --- configuration -------------------------------------------------------------------------------

TVisibilitySettingsModel::TVisibilitySettingsModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

void TVisibilitySettingsModel::setItems(const TItems& items)
{
    // The first entry for everybody (group 0) is what every other group at
    // least allows.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [](const friends::TVisibilitySetting& s) { return s.friendGroup == 0; });
    m_Reference = it == items.end() ? friends::TVisibilitySetting() : *it;
    TSimpleVectorAbstractListModel::setItems(items);
}

QVariant TVisibilitySettingsModel::getItemData(const friends::TVisibilitySetting& item, int role) const
{
    const bool everybody = item.friendGroup == 0;
    switch (role - Qt::UserRole) {
    case 1:
        return item.friendGroup;
    case 2:
        return item.showCharacterInfo || m_Reference.showCharacterInfo;
    case 3:
        return item.showAccountInfo || m_Reference.showAccountInfo;
    case 4:
        return item.allowInspect || m_Reference.allowInspect;
    case 5:
        return everybody || !m_Reference.showCharacterInfo;
    case 6:
        return everybody || !m_Reference.showAccountInfo;
    case 7:
        return everybody || !m_Reference.allowInspect;
    default:
        return {};
    }
}

QHash<int, QByteArray> TVisibilitySettingsModel::roleNames() const
{
    return {{Qt::UserRole + 1, "settingType"},
            {Qt::UserRole + 2, "showCharacterInfo"},
            {Qt::UserRole + 3, "showAccountInfo"},
            {Qt::UserRole + 4, "allowInspect"},
            {Qt::UserRole + 5, "enableShowCharacterInfo"},
            {Qt::UserRole + 6, "enableShowAccountInfo"},
            {Qt::UserRole + 7, "enableAllowInspect"}};
}

TFriendsConfigurationPageController::TFriendsConfigurationPageController(QObject* parent)
    : TFriendsPageBase(parent)
{
}

TFriendsConfigurationPageController::~TFriendsConfigurationPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsConfigurationPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    const auto pStorage = friendsStorage();
    const auto pHandler = friendsHandler();
    if (!pStorage || !pHandler)
        return;
    m_Connections.add(connect(pStorage.get(), &friends::TFriendsStorage::visibilitySettingsChanged, this,
                              &TFriendsConfigurationPageController::refresh));
    refresh();
    pHandler->requestSettings();
}

void TFriendsConfigurationPageController::onDialogTabHidden()
{
    m_Connections.disconnectAll();
}

void TFriendsConfigurationPageController::refresh()
{
    const auto pStorage = friendsStorage();
    if (!pStorage)
        return;
    std::vector<friends::TVisibilitySetting> settings = pStorage->visibilitySettings();
    std::stable_sort(settings.begin(), settings.end(),
                     [](const auto& a, const auto& b) { return a.friendGroup > b.friendGroup; });
    m_Model.setItems(settings);
}

void TFriendsConfigurationPageController::setFriendGroupSetting(int FriendGroupID, bool ShowCharacterInfo,
                                                                bool ShowAccountInfo, bool AllowInspect)
{
    ::shared::runLoggingExceptions(lcFriendsPages, "a visibility setting", [&] {
        if (const auto pHandler = friendsHandler())
            pHandler->changeSetting({FriendGroupID, ShowCharacterInfo, ShowAccountInfo, AllowInspect});
    });
}

} // namespace orvan::gamewindow
