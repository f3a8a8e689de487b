/*
 * Drives the monsters tab as three views: pages of classifications, pages of races, and one race's
 * details. User requests go out through the session's protocol handler. Signals from the race
 * storage then come back to the on...Changed slots, which set the view, pick a page and build
 * fresh wrapper objects for QML. Page switches are served straight from the storage without a new
 * request. The ids of the last classification, race and charm are shared by these steps: they
 * decide which page is reopened on the way back and what a confirmed charm action applies to.
 */
#include "cyclopediaui/monsterdialogcontroller.h"

#include "analysers/itempricestorage.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/lootblackwhitelist.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/bestiaryqmldata.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/containergameactions.h"
#include "qmlservices/imageproviders.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcMonsterDialog, "orvan.gamewindow.monsterdialog")

// One object per entry of a page: the entries (page - 1) * 15 up to, not
// including, page * 15 or the end.
template <typename TEntries, typename TMake>
void appendPage(QList<QObject*>& objects, const TEntries& entries, int page, TMake make)
{
    // Page 3 of 32 entries runs from index 30 to min(45, 32) = 32 and yields two objects. Pages
    // count from 1, and the callers check the range before they come here.
    const std::size_t perPage = TMonsterDialogController::entriesPerPage;
    const std::size_t end = std::min<std::size_t>(std::size_t(page) * perPage, entries.size());
    for (std::size_t i = std::size_t(page - 1) * perPage; i < end; ++i)
        objects.append(make(entries[i]));
}

// Rounds up, so a partly filled last page counts: 15 entries give 29 / 15 = 1 page, 16 give 30 /
// 15 = 2. No entries give 14 / 15 = 0 pages, which leaves no page number that passes the range
// checks of the page switches.
int pagesFor(std::size_t entries)
{
    return int((entries + TMonsterDialogController::entriesPerPage - 1) / TMonsterDialogController::entriesPerPage);
}

} // namespace

// One confirmation dialog serves both assigning and unassigning a charm, so its accept signal is
// connected once here and m_PendingAction tells the two apart. This connection is not kept in
// m_Connections and therefore outlives a change of session.
TMonsterDialogController::TMonsterDialogController(std::shared_ptr<config::TClientOptions> pOptions,
                                                   QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pOptions(std::move(pOptions))
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmationDialog->setOwner(this);
    m_pConfirmationDialog->setCloseOnClick(true);
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TMonsterDialogController::onConfirmDialogAccepted);
}

TMonsterDialogController::~TMonsterDialogController()
{
    // Cut the storage signals first, so that none can reach a slot that works on the wrappers
    // while they are being deleted.
    m_Connections.disconnectAll();
    qDeleteAll(m_Classifications);
    qDeleteAll(m_Races);
    delete m_pSingleMonster;
}

// Replaces the session, or drops it when null. The view is not rebuilt here; it keeps its present
// objects until the next request or storage signal.
void TMonsterDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The connections belong to the storages of the previous session. Left in place, they would go
    // on rebuilding this tab from signals of a session it no longer reads, and setting the same
    // session again would run each slot twice.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pRaces = m_pSession->getMonsterRaceStorage()) {
        m_Connections.add(connect(pRaces.get(), &cyclopedia::TMonsterRaceStorage::monsterClassificationSummaryChanged,
                                  this, &TMonsterDialogController::onMonsterClassificationSummaryChanged));
        m_Connections.add(connect(pRaces.get(), &cyclopedia::TMonsterRaceStorage::monsterClassificationMonstersChanged,
                                  this, &TMonsterDialogController::onMonsterRacesChanged));
        m_Connections.add(connect(pRaces.get(), &cyclopedia::TMonsterRaceStorage::monsterRaceDetailsChanged, this,
                                  &TMonsterDialogController::onMonsterRaceDetailsChanged));
    }
    // The tracker's signals are forwarded directly to the QML notify signals, because
    // isMonsterTracked and canTrackMoreMonsters compute their answers from the storage on each
    // read and have nothing cached to update.
    if (const auto pTracker = m_pSession->getCreatureTrackerStorage()) {
        m_Connections.add(connect(pTracker.get(), &cyclopedia::TCreatureTrackerStorage::trackedMonstersChanged, this,
                                  &TMonsterDialogController::qmlIsMonsterTrackedChanged));
        m_Connections.add(connect(pTracker.get(), &cyclopedia::TCreatureTrackerStorage::canTrackMoreMonstersChanged,
                                  this, &TMonsterDialogController::qmlCanTrackMoreMonstersChanged));
    }
}

// Starts at the classification view with whatever summaries the storage already holds, then asks
// for current ones. The view is filled at once and rebuilt when the storage reports a change.
void TMonsterDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "showing the monsters tab", [this] {
        const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr;
        if (pRaces)
            pRaces->clearRaceDetails();
        onMonsterClassificationSummaryChanged();
        if (const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr)
            pHandler->openMonsterCyclopedia();
    });
}

// Forgets the remembered position, so that the next opening does not jump to the page of an old
// selection. captureContext reads the classification and race ids, so a context captured after
// this call has lost them.
void TMonsterDialogController::onDialogTabHidden()
{
    m_ClassificationId.clear();
    m_RaceId = 0;
    m_SelectedBonusEffect = 0;
}

TCyclopediaDialogContext TMonsterDialogController::captureContext() const
{
    TMonsterInfoCyclopediaContext context;
    // The numbers are the ones restoreMonsterContext switches on, so both places must change
    // together.
    context.state = m_State == MonsterRaces ? 1 : m_State == SingleMonster ? 2 : 0;
    context.classificationPage = m_ClassificationPage;
    context.classificationIdentifier = m_ClassificationId;
    context.searchText = m_SearchText;
    context.racePage = m_RacePage;
    context.raceIdentifier = m_RaceId;
    return context;
}

// The context is a variant shared by the cyclopedia tabs. One that holds another tab's alternative
// is refused with an exception instead of being ignored.
void TMonsterDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* pContext = std::get_if<TMonsterInfoCyclopediaContext>(&CyclopediaContext);
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    restoreMonsterContext(*pContext);
}

// Replays a captured position. The classification view can be rebuilt at once from the storage,
// while the other two views have to be requested again and appear when their reply reaches the
// matching slot.
void TMonsterDialogController::restoreMonsterContext(const TMonsterInfoCyclopediaContext& context)
{
    switch (context.state) {
    case 0:
        // Set before the rebuild, which consumes it in pageToShow.
        m_PendingClassificationPage = context.classificationPage;
        onMonsterClassificationSummaryChanged();
        break;
    case 1:
        // The races arrive later, so the page is parked here until onMonsterRacesChanged picks it
        // up. A non-empty search text decides that the list came from a search; otherwise the
        // classification is opened.
        m_PendingRacePage = context.racePage;
        if (!context.searchText.isEmpty())
            requestMonsterSearch(context.searchText);
        else
            requestClassificationSelection(context.classificationIdentifier);
        break;
    case 2:
        onMonsterRaceClicked(context.raceIdentifier);
        break;
    default:
        qCWarning(lcMonsterDialog) << "A monsters context of the unknown state" << context.state << "was ignored";
    }
}

void TMonsterDialogController::setState(DialogState state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit qmlDialogStateChanged();
}

// Picks the page for a list that was just replaced. A pending page wins and is used once: 4
// pending of 3 pages gives 3, and the reset to 0 lets later rebuilds follow the position again.
// With no pages the result is 0, which the page switches do not accept. Otherwise position 14
// gives 14 / 15 + 1 = 1, position 15 gives page 2, and a negative position means the entry was not
// found.
int TMonsterDialogController::pageToShow(int& pendingPage, int totalPages, int position)
{
    if (pendingPage != 0) {
        int page = std::min(pendingPage, totalPages);
        if (page < 1)
            page = 0;
        pendingPage = 0;
        return page;
    }
    return position < 0 ? 1 : position / entriesPerPage + 1;
}

// Rebuilds the classification view. It runs for the storage's signal, on showing the tab, on going
// back and on restoring a context, and each of these brings the classification view to the front.
void TMonsterDialogController::onMonsterClassificationSummaryChanged()
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "the classification summaries", [this] {
        setState(MonsterClassification);
        // Page 0 differs from each real page, so the switch at the end gets past its comparison
        // with the current page even when the same page is to be shown with new data.
        m_ClassificationPage = 0;
        m_ClassificationTotalPages = 0;
        int page = 1;
        if (const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr) {
            const auto& summaries = pRaces->classificationSummaries();
            m_ClassificationTotalPages = pagesFor(summaries.size());
            // Looks up the classification visited last, so that going back lands on the page that
            // lists it instead of on page 1.
            const auto found = std::find_if(summaries.begin(), summaries.end(),
                                            [this](const auto& summary) { return summary.name == m_ClassificationId; });
            page = pageToShow(m_PendingClassificationPage, m_ClassificationTotalPages,
                              found == summaries.end() ? -1 : int(found - summaries.begin()));
        }
        requestClassificationPageSwitch(page);
    });
}

void TMonsterDialogController::requestSwitchBackToClassificationSummary()
{
    onMonsterClassificationSummaryChanged();
}

void TMonsterDialogController::requestClassificationPageSwitch(int Page)
{
    QList<QObject*> old;
    // The old wrappers are moved aside, not deleted, because QML may still be bound to them. They
    // are released after the signals below have let it read the new list.
    old.swap(m_Classifications);
    const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr;
    if (pRaces && Page != m_ClassificationPage && Page >= 1 && Page <= m_ClassificationTotalPages) {
        m_ClassificationPage = Page;
        appendPage(m_Classifications, pRaces->classificationSummaries(), Page,
                   [](const auto& summary) { return ownedNatively(new TQmlMonsterClassificationSummary(summary)); });
    }
    emit qmlMonsterClassificationSummaryChanged();
    emit qmlMonsterClassificationPageChanged();
    releaseQmlObjects(old);
}

// Asks for one classification's races; the view changes once onMonsterRacesChanged hears of them.
// Without a handler it returns before touching the ids, so they still describe what is on screen.
void TMonsterDialogController::requestClassificationSelection(const QString& ClassificationIdentifier)
{
    const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    // The argument can be m_ClassificationId itself, as requestSwitchBackToRaceSummary passes it.
    // Clearing the member before this assignment would empty the request too.
    m_ClassificationId = ClassificationIdentifier;
    m_SearchText.clear();
    pHandler->openMonsterClassification(ClassificationIdentifier);
}

// The names are matched here against the static data, ignoring case, and just the ids of the
// matching races are sent. An empty text is contained in every name and so selects the whole
// table.
void TMonsterDialogController::requestMonsterSearch(const QString& SearchText)
{
    const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    // A result list belongs to no single classification. The search text is kept for
    // captureContext, which needs it to repeat the search later.
    m_ClassificationId.clear();
    m_SearchText = SearchText;
    std::vector<cyclopedia::TMonsterRaceID> races;
    for (const auto& monster : staticdata::monsterTable())
        if (monster.name.contains(SearchText, Qt::CaseInsensitive))
            races.push_back(monster.raceId);
    pHandler->openMonsterRaces(races);
}

void TMonsterDialogController::requestSwitchBackToRaceSummary()
{
    requestClassificationSelection(m_ClassificationId);
}

void TMonsterDialogController::onMonsterRacesChanged(const cyclopedia::TMonsterClassificationID& Classification)
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "a list of races", [this, &Classification] {
        setState(MonsterRaces);
        // Taken from the signal rather than from the last request, so the id follows the list that
        // really arrived.
        m_ClassificationId = Classification;
        m_RacePage = 0;
        m_RaceTotalPages = 0;
        int page = 1;
        if (const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr) {
            const auto& races = pRaces->monsterRaces();
            m_RaceTotalPages = pagesFor(races.size());
            // m_RaceId still names the race opened last, so returning from its details shows the
            // page that holds it. At index 31 that is 31 / 15 + 1 = page 3.
            const auto found =
                std::find_if(races.begin(), races.end(), [this](const auto& race) { return race.raceId == m_RaceId; });
            page =
                pageToShow(m_PendingRacePage, m_RaceTotalPages, found == races.end() ? -1 : int(found - races.begin()));
        }
        requestMonsterPageSwitch(page);
    });
}

void TMonsterDialogController::requestMonsterPageSwitch(int Page)
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "a page of races", [this, Page] {
        QList<QObject*> old;
        old.swap(m_Races);
        const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr;
        if (pRaces && Page != m_RacePage && Page >= 1 && Page <= m_RaceTotalPages) {
            m_RacePage = Page;
            // Effects are switched off for the software renderer. The flag is read again for each
            // page and handed to each wrapper as it is built.
            const bool effects = config::activeRenderer() != config::EQtRenderer::Software;
            appendPage(m_Races, pRaces->monsterRaces(), Page,
                       [effects](const auto& race) { return ownedNatively(new TQmlMonsterRace(race, {}, effects)); });
        }
        emit qmlMonsterRacesPageChanged();
        emit qmlMonsterRaceSummaryChanged();
        releaseQmlObjects(old);
    });
}

void TMonsterDialogController::onMonsterRaceClicked(uint RaceIdentifier)
{
    const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    // Remembered before the reply arrives; onMonsterRaceDetailsChanged sets it again from the race
    // that was delivered.
    m_RaceId = cyclopedia::TMonsterRaceID(RaceIdentifier);
    pHandler->openMonsterRace(m_RaceId);
}

// Marks loot items by their value tier, with a glowing border for style 1 or a coloured edge for
// style 2. Style 0, missing options or missing prices leave the items unmarked. The session is
// used without a check, so callers must have one.
void TMonsterDialogController::applyLootValueImages(TQmlMonsterRace& race) const
{
    const qint32 style = m_pOptions ? m_pOptions->getIntOption(config::colorizeLootStyle) : 0;
    if (style == 0)
        return;
    const auto pConfiguration = m_pSession->getCharacterConfigurationManager();
    const auto pPrices = pConfiguration ? pConfiguration->itemPriceStorage() : nullptr;
    if (!pPrices)
        return;
    for (QObject* pGroup : race.monsterLoot()) {
        // The casts are unchecked: they rely on the race's loot groups being TQmlLootOfRarity
        // objects that hold TQmlLoot items. A new kind of object in either list has to be handled
        // here.
        for (QObject* pItem : static_cast<TQmlLootOfRarity*>(pGroup)->lootItems()) {
            auto* pLoot = static_cast<TQmlLoot*>(pItem);
            if (pLoot->isEmpty())
                continue;
            const int tier = pPrices->getValueTier(std::uint16_t(pLoot->appearanceTypeID()));
            if (tier == 0)
                continue;
            // The helpers take the tier and name its cell, tier - 1.
            if (style == 1)
                pLoot->setLootValueImages(orvan::shared::containerSlotGlowingBorderImageUrl(tier), QString());
            else if (style == 2)
                pLoot->setLootValueImages(QString(), orvan::shared::containerSlotColorEdgeImageUrl(tier));
        }
    }
}

// Builds the details view for the delivered race. Storage updates for a race already on screen
// come through here as well, so the wrapper is replaced as a whole and not patched.
void TMonsterDialogController::onMonsterRaceDetailsChanged(const cyclopedia::TMonsterRace& Race)
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "a race's details", [this, &Race] {
        TQmlMonsterRace* pOld = m_pSingleMonster;
        m_pSingleMonster = nullptr;
        m_RaceId = Race.raceId;
        // The race's own classification becomes the current one, so going back asks for that list
        // even if the race was opened from a search.
        m_ClassificationId = Race.classification;
        const bool hasCharm = Race.charmDetails && Race.charmDetails->hasCharm;
        // An assigned charm is preselected, which is what an unassign request then refers to.
        // Without one the selection starts at 0.
        m_SelectedBonusEffect = hasCharm ? Race.charmDetails->charm.id : 0;
        if (m_pSession) {
            const auto pBonusEffects = m_pSession->getMonsterBonusEffectStorage();
            const bool effects = config::activeRenderer() != config::EQtRenderer::Software;
            m_pSingleMonster =
                ownedNatively(new TQmlMonsterRace(Race,
                                                  pBonusEffects ? pBonusEffects->assignableBonusEffects()
                                                                : std::vector<cyclopedia::TMonsterBonusEffect>{},
                                                  effects));
            applyLootValueImages(*m_pSingleMonster);
            if (hasCharm)
                m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(totalGoldBalanceOf(m_pSession) >=
                                                                                  Race.charmDetails->charm.clearCost);
        }
        // The state changes after the new object is in place, so a view that reacts to it already
        // finds the race.
        setState(SingleMonster);
        emit qmlSingleMonsterChanged();
        emit qmlIsMonsterTrackedChanged();
        if (pOld)
            pOld->deleteLater();
    });
}

// Index counts within the assignable effects, the same kind of list the race wrapper was built
// with, and is turned into an effect id here.
void TMonsterDialogController::requestBonusEffectSwitch(int Index)
{
    const auto pBonusEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    if (pBonusEffects && m_pSingleMonster && m_pSingleMonster->hasAssignedCharm()) {
        // A race that already has a charm keeps it selected whatever the index. Just the
        // affordability of removing it is worked out again, as the gold balance may have changed
        // since the details arrived.
        const auto charm = pBonusEffects->getBonusEffect(m_SelectedBonusEffect);
        m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(totalGoldBalanceOf(m_pSession) >=
                                                                          charm.clearCost);
        return;
    }
    if (pBonusEffects && m_pSingleMonster) {
        const auto assignable = pBonusEffects->assignableBonusEffects();
        if (Index >= 0 && std::size_t(Index) < assignable.size()) {
            m_SelectedBonusEffect = assignable[std::size_t(Index)].id;
            return;
        }
    }
    // Reached without a race or storage, or with an index outside the list such as -1 for no
    // choice.
    m_SelectedBonusEffect = 0;
    if (m_pSingleMonster)
        m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(false);
}

void TMonsterDialogController::requestAssignBonusEffect()
{
    const auto pBonusEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    if (!m_pSession)
        return;
    // Recorded before the dialog opens, because the accept signal carries no hint of which
    // question was answered.
    m_PendingAction = EPendingAction::Assign;
    const QString name = pBonusEffects ? pBonusEffects->getBonusEffect(m_SelectedBonusEffect).name : QString();
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
                                       qtTrId("monsters_confirm_assign_charm").arg(name),
                                       TMessageDialogButton::yesNoButtons());
}

void TMonsterDialogController::requestUnassignBonusEffect()
{
    const auto pBonusEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    if (!m_pSession)
        return;
    m_PendingAction = EPendingAction::Unassign;
    const auto charm =
        pBonusEffects ? pBonusEffects->getBonusEffect(m_SelectedBonusEffect) : cyclopedia::TMonsterBonusEffect{};
    m_pConfirmationDialog->showMessage(
        qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm").arg(charm.name, groupedNumber(charm.clearCost)),
        TMessageDialogButton::yesNoButtons());
}

// Sends the action that was recorded when the dialog opened, with the charm and race currently
// remembered.
void TMonsterDialogController::onConfirmDialogAccepted()
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "a confirmed charm action", [this] {
        const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
        if (!pHandler)
            return;
        if (m_PendingAction == EPendingAction::Assign)
            pHandler->assignMonsterBonusEffect(m_SelectedBonusEffect, m_RaceId);
        else
            pHandler->unassignMonsterBonusEffect(m_SelectedBonusEffect);
        // Asks for the race again after the action, so the details and the charm shown are rebuilt
        // from the reply and not guessed here.
        pHandler->openMonsterRace(m_RaceId);
    });
}

bool TMonsterDialogController::isMonsterTracked() const
{
    const auto pTracker = m_pSession ? m_pSession->getCreatureTrackerStorage() : nullptr;
    if (!pTracker || !m_pSingleMonster)
        return false;
    const auto& entries = pTracker->trackedMonsters();
    const auto race = cyclopedia::TMonsterRaceID(m_pSingleMonster->raceID());
    return std::any_of(entries.begin(), entries.end(), [race](const auto& entry) { return entry.raceId == race; });
}

bool TMonsterDialogController::canTrackMoreMonsters() const
{
    const auto pTracker = m_pSession ? m_pSession->getCreatureTrackerStorage() : nullptr;
    return pTracker && pTracker->trackedMonsters().size() < maxTrackedRaces;
}

void TMonsterDialogController::requestToggleBestiaryTracking()
{
    const auto pHandler = m_pSession ? m_pSession->getBestiaryTrackerProtocolMessageHandler() : nullptr;
    if (!pHandler || !m_pSingleMonster)
        return;
    // Sends the opposite of the present state. Nothing is flipped locally; the display follows
    // when the tracker storage reports its change.
    pHandler->trackBestiaryRace(cyclopedia::TMonsterRaceID(m_pSingleMonster->raceID()), !isMonsterTracked());
}

void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    emit publishGameAction(std::make_shared<input::TGameActionToggleWidget>(bestiaryTrackerWidgetType, 255));
}

void TMonsterDialogController::requestSwitchToItemInfo(uint AppearanceTypeID)
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "a switch to the item page", [this, AppearanceTypeID] {
        const auto pAppearances = m_pSession ? m_pSession->getAppearancesManager() : nullptr;
        const auto id = appearances::TAppearanceType::ID(AppearanceTypeID);
        // Checked before the type is fetched, since the id comes from QML as a plain number.
        if (!pAppearances || !pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, id))
            return;
        const auto& cyclopediaType =
            pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, id).cyclopediaType();
        // The item page is opened for the type's cyclopedia entry, which can differ from the
        // clicked id. Types without one open nothing.
        if (cyclopediaType)
            emit itemInfoDialogRequested(*cyclopediaType);
    });
}

void TMonsterDialogController::requestContextMenuForItem(uint AppearanceTypeID)
{
    ::shared::runLoggingExceptions(lcMonsterDialog, "the context menu of a loot item", [this, AppearanceTypeID] {
        const auto pMenu = globalContextMenu();
        if (!m_pSession || !pMenu)
            return;
        const auto typeId = quint16(AppearanceTypeID);
        const auto pConfiguration = m_pSession->getCharacterConfigurationManager();
        const auto pLists = pConfiguration ? pConfiguration->quickLootBlackWhitelistStorage() : nullptr;
        const bool listed = pLists && pLists->contains(typeId);
        // The menu is a global one, so entries left by an earlier user have to go before this one
        // is added.
        pMenu->clearEntries();
        auto* pEntry = pMenu->addEntry(
            qtTrId(listed ? "context_remove_from_loot_blackwhitelist" : "context_add_to_loot_blackwhitelist"),
            QString());
        const auto type = listed ? input::EGameActionType::RemoveFromLootBlackWhitelist
                                 : input::EGameActionType::AddToLootBlackWhitelist;
        // The action and the id are captured by value, because the entry is triggered after this
        // function has returned. Both were settled when the menu was built, so the action matches
        // the text the user read.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, type, typeId] {
            emit publishGameAction(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(type, typeId));
        });
        pMenu->showMenu();
    });
}

bool TMonsterDialogController::clientSettingSmoothFiltering() const
{
    return m_pOptions && m_pOptions->getIntOption(config::antialiasingMode) == 1;
}

QObject* TMonsterDialogController::singleMonsterObject() const
{
    return m_pSingleMonster;
}

} // namespace orvan::gamewindow
