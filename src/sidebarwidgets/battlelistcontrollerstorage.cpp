/*
 * Opens, tracks and closes battle lists in response to game actions and session changes. Actions
 * arrive in handleGameAction, which closes a list, promotes one or has createBattleList build one.
 * That step settles the identifier and moves the stored options before the controller exists, then
 * checks premium before anything reaches the sidebar or the map. The map holds the open lists,
 * while the primary and party pointers are second references into it, so every closing path has to
 * clear both. Session changes replace the options, and triggerUpdate refills the one model the
 * lists share.
 */
#include "sidebarwidgets/battlelistcontrollerstorage.h"

#include "config/sidebaroptions.h"
#include "game/battlelistrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarmanager.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/gameactiontype.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/battlelistdatamodel.h"

#include <QQuickItem>

#include <exception>

namespace orvan::gamewindow {

// The model is a QObject child of the storage, so it is deleted with it and needs no delete here.
// The window item sits in a QPointer, which turns null if the item is destroyed first.
TBattleListControllerStorage::TBattleListControllerStorage(
    std::shared_ptr<TSidebarManager> pSidebarManager, std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
    QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : m_pModel(new TBattleListDataModel(this))
    , m_pMapper(std::move(pMapper))
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_pGameWindowItem(pGameWindowItem)
    , m_pEngine(pEngine)
{
}

TBattleListControllerStorage::~TBattleListControllerStorage()
{
    // The lists' proxies read the model: they go first.
    m_pPrimary.reset();
    m_pParty.reset();
    m_BattleLists.clear();
}

void TBattleListControllerStorage::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The order matters: the old session's signals are cut first, and the lists are closed while
    // the old session and its options are still held. With a null session the options stay empty,
    // and the methods here that edit them skip that work.
    m_SessionConnections.disconnectAll();
    closeAllBattleLists();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions.reset();
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pManager->sidebarOptions();
        m_SessionConnections.add(connect(m_pGameSession.get(), &game::IGameSession::loginRampUpFinished, this,
                                         &TBattleListControllerStorage::onLoginRampUpFinished));
    }
}

void TBattleListControllerStorage::closeAllBattleLists()
{
    // Saved into the options of the session being left.
    for (const auto& entry : m_BattleLists)
        entry.second->saveWidgetOptions();
    m_BattleLists.clear();
    if (m_pPrimary) {
        // The pointer is cleared before the signal, so a slot that asks for the primary list gets
        // null. Nothing is reported if no primary was open.
        m_pPrimary.reset();
        emit widgetHidden(primaryWidgetType);
    }
    if (m_pParty) {
        m_pParty.reset();
        emit widgetHidden(partyWidgetType);
    }
}

void TBattleListControllerStorage::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Kept as well as handed out, because createBattleList passes it to lists opened later.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    for (const auto& entry : m_BattleLists)
        entry.second->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

bool TBattleListControllerStorage::loginRampUpFinished() const
{
    return m_pGameSession && m_pGameSession->isLoginRampUpFinished();
}

void TBattleListControllerStorage::publishStatusLine(const char* textId, const QColor& color)
{
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(qtTrId(textId), color));
}

void TBattleListControllerStorage::createBattleList(config::TSidebarID placement, config::TBattleListID requested,
                                                    bool makePrimary, bool partyView)
{
    if (requested == config::primaryBattleListID)
        makePrimary = true;
    // The primary and the party list count towards the limit too. The check comes before any
    // stored options are moved, so a refusal changes nothing.
    if (static_cast<int>(m_BattleLists.size()) >= maximumBattleLists) {
        publishStatusLine(partyView ? "battlelist_party_can_not_open_more" : "battlelist_can_not_open_more",
                          QColor(240, 240, 240));
        return;
    }
    config::TBattleListID id = requested;
    // A requested identifier is kept if it is below twenty and free; otherwise the lowest free one
    // is taken. With 0, 1 and 3 open, a request for 3 gives 2. Fewer than twenty lists are open
    // here, so the search ends at 19 at the latest.
    if (id >= maximumBattleLists || m_BattleLists.count(id) != 0) {
        id = 0;
        while (m_BattleLists.count(id) != 0)
            ++id;
    }
    if (m_pSidebarOptions) {
        if (makePrimary) {
            m_pSidebarOptions->movePrimaryBattleListOptionsTo(id);
        } else if (partyView) {
            // A primary record in the way is parked first.
            const auto& all = m_pSidebarOptions->getBattleListsOptions();
            const auto found = all.find(id);
            if (found != all.end() && found->second.isPrimary) {
                // Copied by value, because the entry behind found is removed on the next line and
                // its content is still needed after that.
                const auto parked = found->second;
                m_pSidebarOptions->removeBattleListWidgetOptions(id);
                m_pSidebarOptions->setBattleListWidgetOptions(config::primaryBattleListID, parked);
            }
            m_pSidebarOptions->movePartyViewBattleListOptionsTo(id);
        }
    }

    auto pController = std::make_shared<TBattleListController>(id, m_pMapper, m_pModel, m_pGameWindowItem, m_pEngine);
    connectCloseReport(
        pController.get(), &TBattleListController::battleListClosed, this,
        [this, id]() -> const QObject* {
            // Looked up by identifier at the time of the call; null means that no list is stored
            // under it any more.
            const auto found = m_BattleLists.find(id);
            return found != m_BattleLists.end() ? found->second.get() : nullptr;
        },
        [this, id] { onBattleListClosed(id); });
    connect(pController.get(), &TBattleListController::publishGameAction, this,
            &TBattleListControllerStorage::publishGameAction);
    pController->setGameSession(m_pGameSession);
    pController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    if (loginRampUpFinished())
        pController->maximize();

    // The controller's own options decide, not the makePrimary argument. A party list needs
    // premium as well, and a missing premium storage counts as no premium. The new list is in
    // neither the sidebar nor the map yet, so returning drops this reference without any hidden
    // signal being due.
    if (!pController->isPrimary() && !(m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium())) {
        pController->removeThisBattleListOptionsIfNotSpecialBattleList();
        publishStatusLine("battlelist_need_premium", QColor(24, 114, 195));
        return;
    }

    if (m_pSidebarManager) {
        if (placement == noSidebarID)
            m_pSidebarManager->addWidgetToSidebarWithSpace(pController.get());
        else
            m_pSidebarManager->addWidget(placement, pController.get());
    }
    // Stored before the visible signals, so their slots already find the list. Primary and party
    // are separate flags, and one list may set both pointers.
    m_BattleLists[id] = pController;
    if (pController->isPrimary()) {
        m_pPrimary = pController;
        emit widgetVisible(primaryWidgetType);
    }
    if (pController->isPartyView()) {
        m_pParty = pController;
        emit widgetVisible(partyWidgetType);
    }
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // An exception ends here as a log line instead of travelling back into the signal's sender.
    // Steps finished before it are not rolled back.
    try {
        switch (static_cast<input::EGameActionType>(pGameAction->type())) {
        case input::EGameActionType::ToggleWidget: {
            const auto pToggle = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(pGameAction);
            if (!pToggle)
                break;
            const config::TSidebarID placement = pToggle->getValue();
            if (pToggle->getWidgetType() == primaryWidgetType) {
                if (m_pPrimary)
                    m_pPrimary->onRequestClose();
                else
                    createBattleList(placement, noSidebarID, true, false);
            } else if (pToggle->getWidgetType() == partyWidgetType) {
                if (m_pParty)
                    m_pParty->onRequestClose();
                else
                    createBattleList(placement, noSidebarID, false, true);
            }
            break;
        }
        case input::EGameActionType::OpenSecondaryBattleListInSpecificSidebar:
            if (const auto pOpen =
                    std::dynamic_pointer_cast<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(pGameAction))
                createBattleList(pOpen->getSidebar(), pOpen->getFlag(), false, false);
            break;
        case input::EGameActionType::MakeBattleListPrimary:
            if (const auto pMake = std::dynamic_pointer_cast<input::TGameActionMakeBattleListPrimary>(pGameAction))
                makeBattleListPrimary(pMake->getValue());
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        qCWarning(lcBattleList) << "Battle lists: handling game action" << pGameAction->type()
                                << "failed:" << error.what();
    }
}

void TBattleListControllerStorage::makeBattleListPrimary(config::TBattleListID id)
{
    if (!m_pSidebarOptions)
        return;
    // Remembered so that it can be restored when the wanted list turns out not to be open.
    const auto previous = m_pPrimary;
    m_pPrimary.reset();
    emit widgetHidden(primaryWidgetType);
    auto copy = m_pSidebarOptions->getBattleListsOptions();
    for (auto& entry : copy) {
        // Exactly the record with this identifier ends up primary. With 0 primary and 2 open,
        // promoting 2 clears the flag on 0 and sets it on 2. This happens in a copy, so the stored
        // options are untouched until the outcome is known.
        entry.second.isPrimary = entry.first == id;
        if (entry.first == id) {
            const auto open = m_BattleLists.find(id);
            if (open != m_BattleLists.end()) {
                m_pPrimary = open->second;
                emit widgetVisible(primaryWidgetType);
            }
        }
    }
    // Succeeds only if the identifier has both an options record and an open list. Otherwise the
    // edited copy is dropped and the former primary, if any, is shown again.
    if (m_pPrimary) {
        m_pSidebarOptions->setBattleListsOptions(copy);
    } else {
        m_pPrimary = previous;
        if (m_pPrimary)
            emit widgetVisible(primaryWidgetType);
    }
}

void TBattleListControllerStorage::onBattleListClosed(orvan::config::TBattleListID id)
{
    const auto found = m_BattleLists.find(id);
    // A repeated report for a list already removed ends here.
    if (found == m_BattleLists.end())
        return;
    const TBattleListController& list = *found->second;
    if (list.isClosedForRoom())
        emit battleListClosedForRoom(id, list.parentSidebarId(), list.identifier(), list.closedForRoomCaption());
    if (m_pPrimary == found->second) {
        m_pPrimary.reset();
        emit widgetHidden(primaryWidgetType);
    }
    if (m_pParty == found->second) {
        m_pParty.reset();
        emit widgetHidden(partyWidgetType);
    }
    // Erased last, since list and found refer to this entry up to here.
    m_BattleLists.erase(found);
    emit battleListRemovedFromStorage();
}

void TBattleListControllerStorage::triggerUpdate()
{
    try {
        // Without a session or provider the model receives an empty list, so no creatures of an
        // earlier session remain in it.
        const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListRenderProvider() : nullptr;
        // The provider's list is handed on as it is, not copied.
        if (pProvider)
            m_pModel->setEntries(pProvider->createDrawCommands());
        else
            m_pModel->setEntries({});
    } catch (const std::exception& error) {
        qCWarning(lcBattleList) << "Battle lists: update failed:" << error.what();
    }
}

void TBattleListControllerStorage::onLoginRampUpFinished()
{
    if (!m_pSidebarOptions)
        return;
    auto copy = m_pSidebarOptions->getBattleListsOptions();
    for (auto it = copy.begin(); it != copy.end();) {
        // Records survive if their list is open or if they are primary or party view. With 0
        // primary, 1 open and 4 neither, only 4 is dropped. Run before the lists are opened, this
        // would discard the records of ordinary ones.
        const bool keep = m_BattleLists.count(it->first) != 0 || it->second.isPrimary || it->second.isPartyView;
        it = keep ? std::next(it) : copy.erase(it);
    }
    m_pSidebarOptions->setBattleListsOptions(copy);
}

} // namespace orvan::gamewindow
