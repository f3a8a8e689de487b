/*
 * Shows one page at a time of the bosses that the session's storage lets through its filter. The
 * storage owns both entries and filter; the controller keeps only the page number, the page size
 * and a flag for a restore in progress. A filter setter copies the filter, changes one field and
 * hands it back, and the page follows when the storage signals new entries. That signal leads to
 * rebuildKeepingContext, which ends in restoreContext, where the rows are set and the page is
 * told. A session has to be set first: without one the getters fall back to defaults and requests
 * do nothing.
 */
#include "bosstiaryui/bosstiarydialogcontroller.h"

#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "game/gamesession.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcBosstiaryPage, "orvan.gamewindow.bosstiary")

using TBossFilter = bossbestiary::TBosstiaryFilter;

// A boss the static data lacks shows the unknown name; each race is logged
// once.
QString shownBossName(const bossbestiary::TBosstiaryEntry& entry)
{
    if (!entry.name.isEmpty())
        return entry.name;
    // The set outlives any single model, since views ask for a name again and again as rows are
    // drawn. insert().second is true only for a race not yet in the set, so a second read of race
    // 500 logs nothing.
    static std::set<cyclopedia::TMonsterRaceID> logged;
    if (logged.insert(entry.raceId).second)
        qCWarning(lcBosstiaryPage) << "The bosstiary lists the boss race" << entry.raceId
                                   << "that the static data lacks";
    return qtTrId("dummy_unknown");
}

// Anything other than 1 and 2 falls to "bane": 0 is its proper number, but 7 would give it too.
// The result is part of a translation id, so the words must match the ids.
const char* rarityWord(int rarity)
{
    return rarity == 1 ? "archfoe" : rarity == 2 ? "nemesis" : "bane";
}

} // namespace

QString bossRaritySource(int rarity)
{
    return orvan::shared::bosstiaryCategoryIconPath(rarity);
}

// The row is found with the lookup for unlock kills, which serves here because boss points use the
// same table type. The numbers in the text are therefore points, not kills.
QString bossRarityTooltip(int rarity, const bossbestiary::TBossGradeTable& bossPoints)
{
    const auto& row = bossbestiary::unlockKillsOfCategory(bossPoints, rarity);
    // The id must stay in a named object, as constData() points into it while qtTrId reads it.
    // Rarity 1 gives "bosstiary_archfoe".
    const QByteArray word = QByteArray("bosstiary_") + rarityWord(rarity);
    // Each arg() replaces the lowest place marker still left, so the order of the calls is the
    // order of the markers: the word, then prowess, expertise and mastery.
    return qtTrId("bosstiary_rarity_tooltip")
        .arg(qtTrId(word.constData()))
        .arg(row.prowess)
        .arg(row.expertise)
        .arg(row.mastery);
}

// QML delegates use these names. A new role needs an entry here and a case in getItemData; without
// the entry QML can't reach it by name, and without the case it reads as undefined.
QHash<int, QByteArray> TBossesModel::roleNames() const
{
    return {{BossRaceIdRole, "bossRaceId"},
            {NameRole, "name"},
            {KillsRole, "kills"},
            {KillsForProwessRole, "killsForProwess"},
            {KillsForExpertiseRole, "killsForExpertise"},
            {KillsForMasteryRole, "killsForMastery"},
            {BossRaritySourceRole, "bossRaritySource"},
            {BossRarityTooltipRole, "bossRarityTooltip"},
            {TrackedRole, "tracked"}};
}

QVariant TBossesModel::getItemData(const bossbestiary::TBosstiaryEntry& entry, int role) const
{
    const int rarity = static_cast<int>(entry.rarity);
    // The thresholds depend on the rarity and come from the model's table, not from the entry. Two
    // bosses of the same rarity therefore show the same three numbers whatever their kills.
    const auto& kills = bossbestiary::unlockKillsOfCategory(m_UnlockKills, rarity);
    switch (role) {
    case BossRaceIdRole:
        return entry.raceId;
    case NameRole:
        return shownBossName(entry);
    case KillsRole:
        return entry.kills;
    case KillsForProwessRole:
        return kills.prowess;
    case KillsForExpertiseRole:
        return kills.expertise;
    case KillsForMasteryRole:
        return kills.mastery;
    case BossRaritySourceRole:
        return bossRaritySource(rarity);
    case BossRarityTooltipRole:
        return bossRarityTooltip(rarity, m_BossPoints);
    case TrackedRole:
        return entry.tracked;
    // Roles this model doesn't serve, Qt::DisplayRole among them, get an invalid QVariant, which
    // views take as no data.
    default:
        return {};
    }
}

void TBossesModel::setUnlockKills(const bossbestiary::TBossGradeTable& table)
{
    // The table is kept even while the model has no rows, so rows set later find it in place.
    m_UnlockKills = table;
    // With no rows the last index would be -1, hence the check. With eight rows the range runs
    // from 0 to 7.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1),
                         {KillsForProwessRole, KillsForExpertiseRole, KillsForMasteryRole});
}

void TBossesModel::setBossPoints(const bossbestiary::TBossGradeTable& table)
{
    m_BossPoints = table;
    // Boss points appear only in the tooltip, so the other roles needn't be read again.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {BossRarityTooltipRole});
}

TBosstiaryDialogController::TBosstiaryDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pModel(std::make_unique<TBossesModel>())
{
    m_pMessageDialog->setOwner(this);
    m_pMessageDialog->setCloseOnClick(true);
}

TBosstiaryDialogController::~TBosstiaryDialogController()
{
    // Cut here, while the members still exist. QObject's own destructor would cut them too, but
    // only after the model is gone, and the storage can outlive this controller and signal in
    // between.
    m_Connections.disconnectAll();
}

void TBosstiaryDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The old connections go before the session is replaced; otherwise a former storage that
    // someone else keeps alive would go on driving this page.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    // A null session ends here: the old links are cut and the model's rows stay as they are.
    if (!m_pSession)
        return;
    if (const auto pStorage = m_pSession->getBosstiaryStorage()) {
        using S = bossbestiary::TBosstiaryStorage;
        m_Connections.add(connect(pStorage.get(), &S::bosstiaryEntriesChanged, this,
                                  &TBosstiaryDialogController::onBosstiaryEntriesChanged));
        m_Connections.add(connect(pStorage.get(), &S::unlockKillRequirementsChanged, this,
                                  &TBosstiaryDialogController::onUnlockKillRequirementsChanged));
        m_Connections.add(connect(pStorage.get(), &S::bossPointsGrantedChanged, this,
                                  &TBosstiaryDialogController::onBossPointsGrantedChanged));
    }
    // Signal is joined to signal: the tracker's news passes straight on to QML, which then asks
    // canTrackMoreBosses() again.
    if (const auto pTracker = m_pSession->getCreatureTrackerStorage())
        m_Connections.add(connect(pTracker.get(), &cyclopedia::TCreatureTrackerStorage::canTrackMoreBossesChanged, this,
                                  &TBosstiaryDialogController::canTrackMoreBossesChanged));
    // Connections bring only later changes, so the present tables are fetched by hand. They come
    // before the rebuild so that its rows are read with the right thresholds.
    onUnlockKillRequirementsChanged();
    onBossPointsGrantedChanged();
    if (!m_Restoring)
        rebuildKeepingContext();
}

int TBosstiaryDialogController::numberOfPages() const
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return 1;
    const std::size_t n = pStorage->filteredEntries().size();
    const std::size_t s = m_BossesPerPage;
    // Rounds up without a fraction: 17 bosses at 8 a page give 16 / 8 + 1 = 3, and 16 give 15 / 8
    // + 1 = 2. The check for zero keeps n - 1 from wrapping round and s from dividing by zero.
    const std::size_t pages = (n != 0 && s != 0) ? ((n - 1) / s) + 1 : 0;
    // An empty result still counts as one page, so page 1 is valid at any time.
    return static_cast<int>(std::max<std::size_t>(pages, 1));
}

void TBosstiaryDialogController::refreshPage()
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return;
    // A page past the end falls back to the first, not to the last: on page 5, a filter that
    // leaves two pages leads to page 1. requestNextPage relies on this too.
    if (numberOfPages() < m_CurrentPage)
        m_CurrentPage = 1;
    const auto filtered = pStorage->filteredEntries();
    // Pages count from 1 and entries from 0. Page 3 at 8 a page starts at entry 16; with 20
    // entries the loop stops at the end of the list and the page has four rows.
    const std::size_t first = static_cast<std::size_t>(m_CurrentPage - 1) * m_BossesPerPage;
    std::vector<bossbestiary::TBosstiaryEntry> page;
    for (std::size_t i = first; i < filtered.size() && i < first + m_BossesPerPage; ++i)
        page.push_back(filtered[i]);
    m_pModel->setItems(page);
}

void TBosstiaryDialogController::rebuildKeepingContext()
{
    // Captured before the refresh, because refreshPage can set the page back to 1. restoreContext
    // then puts the old page in again, checks it against the page count and emits the signals that
    // refreshPage doesn't.
    const TCyclopediaDialogContext context = captureContext();
    refreshPage();
    restoreContext(context);
}

void TBosstiaryDialogController::setPage(int page, int bossesPerPage)
{
    // Zero and negative numbers become 1, which keeps the offset in refreshPage from going below
    // zero. Callers must pass a page that fits 16 bits and a size that fits 8, as captured
    // contexts do.
    m_CurrentPage = static_cast<std::uint16_t>(std::max(page, 1));
    m_BossesPerPage = static_cast<std::uint8_t>(std::max(bossesPerPage, 1));
}

void TBosstiaryDialogController::onBosstiaryEntriesChanged()
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "the bosstiary's new entries", [&] {
        // During a restore this does nothing. restoreContext sets the storage's filter, and a
        // signal from that would otherwise start a rebuild that calls restoreContext again,
        // without end.
        if (m_pSession && !m_Restoring)
            rebuildKeepingContext();
    });
}

void TBosstiaryDialogController::onUnlockKillRequirementsChanged()
{
    // Runs as a slot and is also called directly by setGameSession. Without a storage the model
    // keeps the table it has.
    if (const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr)
        m_pModel->setUnlockKills(pStorage->unlockKillRequirements());
}

void TBosstiaryDialogController::onBossPointsGrantedChanged()
{
    if (const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr)
        m_pModel->setBossPoints(pStorage->bossPointsGranted());
}

QString TBosstiaryDialogController::searchString() const
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    return pStorage ? pStorage->filter().searchString : QString();
}

bool TBosstiaryDialogController::flag(bool TBossFilter::*pFlag) const
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    // The member pointer picks the field, so one function serves the eight getters: with
    // &TBossFilter::showBaneBosses it reads showBaneBosses. Without a storage each flag reads
    // false.
    return pStorage ? pStorage->filter().*pFlag : false;
}

// Only hands the filter over. Nothing is refreshed or emitted here; the page moves on when the
// storage signals its entries.
void TBosstiaryDialogController::changeFilter(const TBossFilter& filter)
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "a change of the bosstiary's filter", [&] {
        if (const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr)
            pStorage->setFilter(filter);
    });
}

void TBosstiaryDialogController::setSearchString(const QString& text)
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return;
    // Works on a copy of the whole filter so that the rarity and progress flags survive a new
    // search text.
    TBossFilter filter = pStorage->filter();
    filter.searchString = text;
    changeFilter(filter);
}

void TBosstiaryDialogController::setFlag(bool TBossFilter::*pFlag, bool on)
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return;
    TBossFilter filter = pStorage->filter();
    filter.*pFlag = on;
    changeFilter(filter);
}

QString TBosstiaryDialogController::rarityTooltip(int rarity) const
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    // Reads the points from the storage rather than from the model's copy, so it works for
    // rarities with no boss on the page.
    return pStorage ? bossRarityTooltip(rarity, pStorage->bossPointsGranted()) : QString();
}

bool TBosstiaryDialogController::canTrackMoreBosses() const
{
    const auto pTracker = m_pSession ? m_pSession->getCreatureTrackerStorage() : nullptr;
    return pTracker ? pTracker->canTrackMoreBosses() : false;
}

void TBosstiaryDialogController::showBoss(cyclopedia::TMonsterRaceID raceId)
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    // 0 stands for no race, both in the argument and in the record that the lookup below returns
    // when it finds nothing.
    if (raceId == 0 || !pStorage)
        return;
    const auto record = staticdata::findBossMonsterByRaceID(raceId);
    if (record.raceId == 0) {
        static std::set<cyclopedia::TMonsterRaceID> logged;
        if (logged.insert(raceId).second)
            qCWarning(lcBosstiaryPage) << "The bosstiary was opened for the unknown boss race" << raceId;
        return;
    }
    // Starts from a default filter instead of the current one, so flags the player had switched
    // off can't hide the boss. The page number isn't touched; if the search leaves fewer pages,
    // refreshPage goes to the first.
    TBossFilter filter;
    filter.searchString = qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(record.name);
    changeFilter(filter);
}

void TBosstiaryDialogController::requestPreviousPage()
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "the bosstiary's previous page", [&] {
        // On page 1 this gives 0, which the next line lifts to 1 again, so going back stops at the
        // first page.
        m_CurrentPage = static_cast<std::uint16_t>(m_CurrentPage - 1);
        m_CurrentPage = std::max<std::uint16_t>(m_CurrentPage, 1);
        refreshPage();
        emit pagesChanged();
    });
}

void TBosstiaryDialogController::requestNextPage()
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "the bosstiary's next page", [&] {
        // Past the last page the view starts over: on page 3 of 3 this gives 4, and refreshPage
        // turns it into 1. The next line covers 65535, where the cast wraps to 0.
        m_CurrentPage = static_cast<std::uint16_t>(m_CurrentPage + 1);
        m_CurrentPage = std::max<std::uint16_t>(m_CurrentPage, 1);
        refreshPage();
        emit pagesChanged();
    });
}

void TBosstiaryDialogController::requestToggleBosstiaryTracking(int RaceID, bool ShouldTrack)
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "tracking a boss", [&] {
        // Keeps the low 16 bits of the int that QML passes: 65541 would become 5. The row's
        // tracked mark isn't changed here; it follows the entries in the storage.
        if (const auto pHandler = m_pSession ? m_pSession->getBestiaryTrackerProtocolMessageHandler() : nullptr)
            pHandler->trackBestiaryRace(static_cast<cyclopedia::TMonsterRaceID>(RaceID & 0xFFFF), ShouldTrack);
    });
}

void TBosstiaryDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "a game action of the bosstiary", [&] {
        // The type is checked first and the class after it, since only the class gives access to
        // the text. Other actions pass by without a message.
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::ShowBosstiaryMessageDialog))
            return;
        const auto* pDialog = dynamic_cast<const input::TGameActionShowMessageDialog*>(pGameAction.get());
        if (!pDialog)
            return;
        m_pMessageDialog->showMessage(qtTrId("bosstiary_free_podium_received"), pDialog->getText(),
                                      TMessageDialogButton::okButtons());
    });
}

void TBosstiaryDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "showing the bosstiary", [&] {
        // Only sends the request; the rows come later, through onBosstiaryEntriesChanged.
        if (const auto pHandler = m_pSession ? m_pSession->getBossBestiaryProtocolMessageHandler() : nullptr)
            pHandler->requestOpenBosstiary();
    });
}

void TBosstiaryDialogController::onDialogTabHidden()
{
    ::shared::runLoggingExceptions(lcBosstiaryPage, "hiding the bosstiary", [&] {
        // The page goes back to 1 before the storage is cleared. Should the clearing signal new
        // entries, the rebuild captures page 1 and not the page the player left.
        m_CurrentPage = 1;
        m_pModel->clear();
        // An exception during restoreContext would leave the flag set and block later rebuilds, so
        // hiding the tab clears it.
        m_Restoring = false;
        if (const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr)
            pStorage->clearEntriesAndFilter();
    });
}

TCyclopediaDialogContext TBosstiaryDialogController::captureContext() const
{
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    const TBossFilter filter = pStorage ? pStorage->filter() : TBossFilter();
    TBosstiaryCyclopediaContext context;
    context.filter.text = filter.searchString;
    // The order is a contract with the targets in restoreContext: 0 to 2 are rarities, 3 and 4 few
    // or no kills, 5 to 7 grades. Changing one list alone would restore the wrong boxes, as the
    // array has no names.
    const bool flags[8] = {filter.showBaneBosses,      filter.showArchfoeBosses,  filter.showNemesisBosses,
                           filter.showNoKillBosses,    filter.showFewKillsBosses, filter.showProwessBosses,
                           filter.showExpertiseBosses, filter.showMasteryBosses};
    std::copy(std::begin(flags), std::end(flags), std::begin(context.filter.flags));
    context.currentPage = m_CurrentPage;
    context.bossesPerPage = m_BossesPerPage;
    return context;
}

void TBosstiaryDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // get_if gives null when the variant holds another tab's context. The check comes before any
    // change, so a refused context leaves filter and page alone.
    const auto* pContext = std::get_if<TBosstiaryCyclopediaContext>(&CyclopediaContext);
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    const auto pStorage = m_pSession ? m_pSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return;
    // Set before setFilter, so that entry signals during the restore don't start a rebuild of
    // their own.
    m_Restoring = true;
    TBossFilter filter;
    filter.searchString = pContext->filter.text;
    // The pointers lead into the local filter, which must be filled completely before it is handed
    // to the storage below.
    bool* const targets[8] = {&filter.showBaneBosses,      &filter.showArchfoeBosses,  &filter.showNemesisBosses,
                              &filter.showNoKillBosses,    &filter.showFewKillsBosses, &filter.showProwessBosses,
                              &filter.showExpertiseBosses, &filter.showMasteryBosses};
    for (int i = 0; i < 8; ++i)
        *targets[i] = pContext->filter.flags[i];
    // Filter, then page, then refresh: refreshPage counts pages from the filtered entries, so with
    // the old filter a valid page could be thrown back to 1.
    pStorage->setFilter(filter);
    setPage(pContext->currentPage, pContext->bossesPerPage);
    refreshPage();
    // Both are emitted even if nothing differs, as the page number may have been corrected and the
    // filter came from outside the page.
    emit pagesChanged();
    emit filterChanged();
    m_Restoring = false;
}

} // namespace orvan::gamewindow
