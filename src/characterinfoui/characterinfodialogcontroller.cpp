/*
 * Runs the character pages of the cyclopedia: it requests a page of data from the server, waits
 * for the session's storage to announce the reply, and turns the stored records into QML objects
 * that the property getters hand out. showPage subscribes to the storage and selectPage either
 * builds from stored data or sends a request; both paths end in onCharacterInfoUpdated, which
 * clears the page's objects and builds them again. m_CurrentPage decides which replies are built
 * at once, and the two statistics pages share both a row list and the record behind
 * m_RowFormatter. Without a session there is no storage, so nothing is requested and the page
 * counts as loading. Replaced objects are released through deleteLater, after the members have
 * stopped pointing at them.
 */
#include "characterinfoui/characterinfodialogcontroller.h"

#include "characterinfoui/achievementinfocontroller.h"
#include "characterinfoui/characterinfomodels.h"
#include "characterinfoui/characterinfoqmldata.h"
#include "characterinfoui/inspectobjectqmldata.h"
#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/gamesession.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "shared/experience/experiencetracking.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/skillwheelhandlers.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcCharacterInfoPage, "orvan.gamewindow.characterinfo")

namespace orvan::gamewindow {

namespace {

using EPage = cyclopedia::ECharacterInfoDataType;
using ERowSeparator = game::TSkillsWidgetEntryData::ESeparatorType;

// The page a category selects.
EPage pageOfCategory(TCharacterInfoDialogController::EDialogCategory category)
{
    using C = TCharacterInfoDialogController;
    // The two main menu entries have no page of their own and open the first page of their group.
    // Choosing BattleMainMenu therefore selects the Deaths page, and dialogCategory() then reports
    // Deaths rather than the menu entry.
    switch (category) {
    case C::StatsMainMenu:
    case C::GeneralStats:
        return EPage::GeneralStats;
    case C::BattleMainMenu:
    case C::Deaths:
        return EPage::Deaths;
    case C::CombatStats:
        return EPage::CombatStats;
    case C::Kills:
        return EPage::Kills;
    case C::Achievements:
        return EPage::Achievements;
    case C::Items:
        return EPage::Items;
    case C::OutfitsMountsSummonSkins:
        return EPage::OutfitsMountsSummons;
    case C::StorePurchases:
        return EPage::StorePurchases;
    case C::InspectCharacter:
        return EPage::InspectCharacter;
    case C::Titles:
        return EPage::Titles;
    }
    // A value that matches none of the cases ends up on the general statistics.
    return EPage::GeneralStats;
}

// Native owner, deleted once the page has let go of it.
template <class T>
T* ownedNatively(T* pObject)
{
    // The objects have no parent, so explicit C++ ownership keeps the QML garbage collector from
    // deleting one that a member or list here still refers to.
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
    return pObject;
}

// True for the pages whose builders append to m_StatsSecondBlock and set the formatter's player
// data. A further page that uses either of them would have to be added here.
bool isStatisticsPage(EPage page)
{
    return page == EPage::GeneralStats || page == EPage::CombatStats;
}

// The list is empty as soon as this returns, while the objects live on until the event loop
// deletes them. Entries must not be null, because each is dereferenced.
void releaseAllLater(QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        pObject->deleteLater();
    objects.clear();
}

} // namespace

TCharacterInfoDialogController::TCharacterInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                               std::shared_ptr<config::TClientOptions> pOptions,
                                                               QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pOptions(std::move(pOptions))
    , m_pAchievements(std::make_shared<TAchievementInfoController>())
    , m_pErrorDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    // Null objects fill the two experience slots of the formatter. Neither a new session nor the
    // statistics builders replace them; those change only the player data.
    m_RowFormatter.pExperiencePerHour = std::make_shared<shared::TNullExperiencePerHourProvider>();
    m_RowFormatter.pChangeTracker = std::make_shared<shared::TNullExperienceGainChangeTracker>();
    m_pErrorDialog->setOwner(this);
    m_pErrorDialog->setCloseOnClick(true);
    // The slot receives no hint which message was confirmed, so it relies on m_LastError, set in
    // onErrorReceived before the dialog is shown.
    connect(m_pErrorDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TCharacterInfoDialogController::onErrorMessageOkClicked);
}

TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    // Cutting the storage signals first means no update can rebuild pages while their objects are
    // being released.
    m_Connections.disconnectAll();
    // These are tracking pointers that may already be null, hence the test. The achievements
    // controller is not in the list because its shared pointer releases it.
    for (QObject* pObject :
         std::initializer_list<QObject*>{m_pBaseInfo, m_pAccountInfos, m_pCombatStats, m_pItemSummary,
                                         m_pOutfitMountModel, m_pStorePurchases, m_pTitlesInfo})
        if (pObject)
            pObject->deleteLater();
    for (QList<QObject*>* pList :
         {&m_StatsFirstBlock, &m_StatsSecondBlock, &m_ConcoctionsBlock, &m_Deaths, &m_Kills, &m_InspectPlayerList})
        releaseAllLater(*pList);
}

// Takes over pObject and releases the previous object. The member points to the new object before
// the old one is scheduled for deletion, so a getter never returns one that is on its way out.
// pObject must differ from the object already held, and null just empties the member. Telling QML
// is left to the caller.
template <class T>
void TCharacterInfoDialogController::replace(QPointer<T>& member, T* pObject)
{
    QPointer<T> old = member;
    member = pObject ? ownedNatively(pObject) : nullptr;
    if (old)
        old->deleteLater();
}

// Null as long as no session is set, so callers have to test the result. A non-null result also
// proves that m_pSession is set, which showPage and the builders rely on when they use the session
// without another test.
std::shared_ptr<cyclopedia::TCharacterInfoStorage> TCharacterInfoDialogController::storage() const
{
    return m_pSession ? m_pSession->getCharacterInfoStorage() : nullptr;
}

// --- Properties ---

TCharacterInfoDialogController::EDialogCategory TCharacterInfoDialogController::dialogCategory() const
{
    // The reverse of pageOfCategory. Pages without a category of their own, such as Character,
    // read as GeneralStats.
    switch (m_CurrentPage) {
    case EPage::CombatStats:
        return CombatStats;
    case EPage::Deaths:
        return Deaths;
    case EPage::Kills:
        return Kills;
    case EPage::Achievements:
        return Achievements;
    case EPage::Items:
        return Items;
    case EPage::OutfitsMountsSummons:
        return OutfitsMountsSummonSkins;
    case EPage::StorePurchases:
        return StorePurchases;
    case EPage::InspectCharacter:
        return InspectCharacter;
    case EPage::Titles:
        return Titles;
    default:
        return GeneralStats;
    }
}

bool TCharacterInfoDialogController::dataIsLoading() const
{
    // No storage counts as loading too, so the view waits instead of presenting an empty page as
    // the answer.
    const auto pStorage = storage();
    return !pStorage || !pStorage->hasInfo(m_CurrentPage);
}

// Null until the Character reply has been built and again once the tab is hidden, so bindings have
// to accept null. The same holds for the other page objects, which also vanish whenever their page
// is cleared.
QObject* TCharacterInfoDialogController::characterBaseInfo() const
{
    return m_pBaseInfo;
}

// Filled together with the general statistics, and then only if the storage holds an account
// record.
QObject* TCharacterInfoDialogController::accountInfos() const
{
    return m_pAccountInfos;
}

QObject* TCharacterInfoDialogController::combatStats() const
{
    return m_pCombatStats;
}

// One controller serves the whole life of the dialog. Its content is cleared and refilled in
// place, so this pointer stays the same, unlike the page objects that are replaced.
QObject* TCharacterInfoDialogController::achievementsController() const
{
    return m_pAchievements.get();
}

QObject* TCharacterInfoDialogController::itemSummary() const
{
    return m_pItemSummary;
}

QObject* TCharacterInfoDialogController::outfitMountModel() const
{
    return m_pOutfitMountModel;
}

QObject* TCharacterInfoDialogController::storePurchases() const
{
    return m_pStorePurchases;
}

QObject* TCharacterInfoDialogController::titlesInfo() const
{
    return m_pTitlesInfo;
}

int TCharacterInfoDialogController::currentPage() const
{
    const auto pStorage = storage();
    // Without storage both this and numberOfPages() give 1, which reads as a single page with
    // nowhere to turn.
    return pStorage ? pStorage->currentPage(m_CurrentPage) : 1;
}

int TCharacterInfoDialogController::numberOfPages() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->numberOfPages(m_CurrentPage) : 1;
}

bool TCharacterInfoDialogController::clientSettingSmoothFiltering() const
{
    return m_pOptions && m_pOptions->getAntialiasingMode() == config::EAntialiasingMode::Antialiasing;
}

// --- Session and tab ---

void TCharacterInfoDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The connections belong to the previous session's storage. They are made again by the next
    // showPage, not here.
    m_Connections.disconnectAll();
    // The formatter holds a record taken from the old session, which must not feed rows of the new
    // one.
    m_RowFormatter.pPlayerData.reset();
    // Sets the page that showDialogTab() opens first in a new session. No signal goes out here;
    // selectPage sends it when the tab is shown.
    m_CurrentPage = EPage::InspectCharacter;
    m_pSession = std::move(pSession);
    // Has to pass the member, since pSession was moved from in the line above.
    m_pAchievements->setGameSession(m_pSession);
}

void TCharacterInfoDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime)
{
    // Kept apart from the session: setGameSession resets the formatter's player data but leaves
    // this in place.
    m_RowFormatter.pPremiumStatus = std::move(pPremiumTime);
}

void TCharacterInfoDialogController::showDialogTab(EPage Category)
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "showing the character information",
                                   [&] { showPage(Category); });
}

// Opens the page that was current when the tab was last left, because hiding the tab does not
// touch m_CurrentPage.
void TCharacterInfoDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "showing the character information",
                                   [&] { showPage(m_CurrentPage); });
}

void TCharacterInfoDialogController::showPage(EPage page)
{
    if (const auto pStorage = storage()) {
        // Showing the tab twice without hiding it would otherwise connect the slots a second time
        // and handle each reply twice.
        m_Connections.disconnectAll();
        m_Connections.add(connect(pStorage.get(), &cyclopedia::TCharacterInfoStorage::infoUpdated, this,
                                  &TCharacterInfoDialogController::onCharacterInfoUpdated));
        m_Connections.add(connect(pStorage.get(), &cyclopedia::TCharacterInfoStorage::errorReceived, this,
                                  &TCharacterInfoDialogController::onErrorReceived));
        // Drops what an earlier visit left in the storage, so that the pages are asked for afresh.
        // It must come before the requests below.
        pStorage->resetAllInfo();
        // The base information is requested separately from the selected page. Its reply is built
        // whichever page is current.
        if (const auto pHandler = m_pSession->getCyclopediaProtocolMessageHandler())
            pHandler->openCyclopediaCharacterInfo(m_CharacterId, EPage::Character);
    }
    // Forced, because the page is often the current one already, and selectPage would then return
    // without requesting anything for the storage just reset.
    selectPage(page, true);
}

void TCharacterInfoDialogController::onDialogTabHidden()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "hiding the character information", [&] {
        if (const auto pStorage = storage())
            pStorage->resetAllInfo();
        // clearPages has no case for the Character page, so the base information is taken out by
        // hand. The member is null before clearPages emits dataModelChanged, and the object itself
        // is released only after bindings have had the chance to let go of it.
        QPointer<TCharacterBaseQmlInfo> pBase = m_pBaseInfo;
        m_pBaseInfo = nullptr;
        clearPages({EPage::Character, EPage::GeneralStats, EPage::CombatStats, EPage::Deaths, EPage::Kills,
                    EPage::Achievements, EPage::Items, EPage::OutfitsMountsSummons, EPage::StorePurchases,
                    EPage::InspectCharacter, EPage::AccountInfos, EPage::Titles});
        // From here until the next showPage, replies that still arrive no longer reach this
        // controller.
        m_Connections.disconnectAll();
        if (pBase)
            pBase->deleteLater();
    });
}

TCyclopediaDialogContext TCharacterInfoDialogController::captureContext() const
{
    // Remembers the kind of page and the position within its paged list. Standing on the third
    // page of kills gives {Kills, 3}, which restoreContext turns back into a request.
    const auto pStorage = storage();
    return TCharacterInfoCyclopediaContext{static_cast<qint32>(m_CurrentPage),
                                           pStorage ? pStorage->currentPage(m_CurrentPage) : 1};
}

void TCharacterInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* pContext = std::get_if<TCharacterInfoCyclopediaContext>(&CyclopediaContext);
    // A context of another tab is a caller's mistake and throws, while an unknown page number
    // inside the right type is only logged.
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    // The number is checked before the cast to the enumeration. The upper bound is
    // InspectCharacterSkillWheel, so a page added with a higher value would be refused until this
    // limit is moved.
    if (pContext->first < 0 || pContext->first > static_cast<qint32>(EPage::InspectCharacterSkillWheel)) {
        qCWarning(lcCharacterInfoPage) << "A remembered character information page" << pContext->first
                                       << "does not exist; the page stays";
        return;
    }
    const auto page = static_cast<EPage>(pContext->first);
    // Switches to the page first, which shows or requests its first page, and then asks for the
    // remembered position. For {Deaths, 3} page 1 may appear briefly before the reply for page 3
    // replaces it. If the page is already current, only the second request is sent.
    selectPage(page, false);
    requestPage(page, pContext->second);
}

// --- Pages ---

void TCharacterInfoDialogController::requestPage(EPage page, std::int32_t pageNumber)
{
    // Without a session or handler the request is dropped silently. Page numbers start at 1 and
    // must not be negative, as they are cast to an unsigned type.
    const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (pHandler)
        pHandler->openCyclopediaCharacterInfoPage(m_CharacterId, page, entriesPerPage,
                                                  static_cast<std::uint32_t>(pageNumber));
}

// Makes a page current and gets its content. Unless forced, choosing the page already shown does
// nothing, so its paging position is kept.
void TCharacterInfoDialogController::selectPage(EPage page, bool forced)
{
    if (!forced && page == m_CurrentPage)
        return;
    m_CurrentPage = page;
    if (const auto pStorage = storage()) {
        // Stored data is reused only if it is the first page of the list. If the storage still
        // holds page 3 of the deaths, coming back to Deaths resets it and requests page 1.
        if (pStorage->hasInfo(page) && pStorage->currentPage(page) == 1) {
            // Runs the same path as a fresh reply, so the old objects are cleared before new ones
            // are built.
            onCharacterInfoUpdated(page);
        } else {
            pStorage->resetInfo(page);
            requestPage(page, 1);
        }
    }
    // Both signals follow the change of m_CurrentPage, since the getters behind them read it.
    emit dialogCategoryChanged();
    emit dataIsLoadingChanged();
}

void TCharacterInfoDialogController::setDialogCategory(EDialogCategory Category)
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "choosing a character information page",
                                   [&] { selectPage(pageOfCategory(Category), false); });
}

// Empties the members of the given pages, tells QML once, and only then schedules the single
// objects for deletion. The builders append to their lists, so a page has to pass through here
// before it is built again.
void TCharacterInfoDialogController::clearPages(const std::set<EPage>& pages)
{
    // Tracking pointers, because a slot reacting to the signal below might destroy an object; such
    // entries, and members that were empty from the start, are skipped in the last loop.
    std::vector<QPointer<QObject>> takenOut;
    const auto takeOut = [&takenOut](auto& member) {
        takenOut.emplace_back(member.data());
        member = nullptr;
    };
    for (const EPage page : pages) {
        switch (page) {
        case EPage::GeneralStats:
            releaseAllLater(m_StatsFirstBlock);
            // This block also serves the combat statistics, so clearing either page takes the rows
            // from both.
            releaseAllLater(m_StatsSecondBlock);
            takeOut(m_pAccountInfos);
            break;
        case EPage::CombatStats:
            releaseAllLater(m_StatsSecondBlock);
            releaseAllLater(m_ConcoctionsBlock);
            takeOut(m_pCombatStats);
            break;
        case EPage::Deaths:
            releaseAllLater(m_Deaths);
            break;
        case EPage::Kills:
            releaseAllLater(m_Kills);
            break;
        case EPage::Achievements:
            // Emptied in place, as the controller object outlives the page.
            m_pAchievements->clear();
            break;
        case EPage::Items:
            takeOut(m_pItemSummary);
            break;
        case EPage::OutfitsMountsSummons:
            takeOut(m_pOutfitMountModel);
            break;
        case EPage::StorePurchases:
            takeOut(m_pStorePurchases);
            break;
        case EPage::Titles:
            takeOut(m_pTitlesInfo);
            break;
        case EPage::InspectCharacter:
            releaseAllLater(m_InspectPlayerList);
            break;
        // Character and AccountInfos land here. The base information is swapped by
        // buildBaseInformation, and the account information goes with the general statistics.
        default:
            break;
        }
    }
    // Sent while the objects taken out still exist, so bindings move to the empty members before
    // anything is deleted.
    emit dataModelChanged();
    // Deferred: a binding may still read them in this turn.
    for (const auto& pObject : takenOut)
        if (pObject)
            pObject->deleteLater();
}

void TCharacterInfoDialogController::onCharacterInfoUpdated(EPage DataType)
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage,
                                   QStringLiteral("character information page %1").arg(int(DataType)), [&] {
                                       emit dataIsLoadingChanged();
                                       // The base information is swapped in one step without
                                       // clearing, so it does not go blank between two replies.
                                       if (DataType == EPage::Character)
                                           buildBaseInformation();
                                       else
                                           clearPages({DataType});
                                       // A reply for another page is not built now. Its records
                                       // stay in the storage, where selectPage finds them when
                                       // that page is chosen.
                                       if (DataType != m_CurrentPage) {
                                           // Both statistics pages share their second block: the
                                           // other page's reply must not leave the shown one
                                           // without its rows.
                                           if (isStatisticsPage(DataType) && isStatisticsPage(m_CurrentPage)) {
                                               // Suppose combat data arrives while the general
                                               // statistics are shown: the clearing above has
                                               // emptied the shared block. The shown page is
                                               // cleared as a whole before it is built again, or
                                               // the rows of its first block would appear twice.
                                               clearPages({m_CurrentPage});
                                               buildPage(m_CurrentPage);
                                           }
                                           return;
                                       }
                                       buildPage(DataType);
                                   });
}

// Builds the objects of one page from the storage. Callers clear the page first, because several
// builders append to lists.
void TCharacterInfoDialogController::buildPage(EPage page)
{
    switch (page) {
    // This page combines two records, so the account information is read at the moment the
    // statistics are built.
    case EPage::GeneralStats:
        buildGeneralStatistics();
        buildAccountInformation();
        break;
    case EPage::CombatStats:
        buildCombatStatistics();
        break;
    case EPage::Deaths:
        buildDeaths();
        break;
    case EPage::Kills:
        buildKills();
        break;
    case EPage::Achievements:
        // The list is rebuilt before it is counted, and the signal comes last so that listeners
        // see both results.
        m_pAchievements->rebuildAchievementList();
        m_pAchievements->recountAchievements();
        emit m_pAchievements->achievementsChanged();
        break;
    case EPage::Items:
        buildItemSummary();
        break;
    case EPage::OutfitsMountsSummons:
        buildOutfitsMountsSummonSkins();
        break;
    case EPage::StorePurchases:
        buildStorePurchases();
        break;
    case EPage::InspectCharacter:
        buildInspectedCharacter();
        break;
    case EPage::Titles:
        buildCharacterTitles();
        break;
    default:
        break;
    }
}

void TCharacterInfoDialogController::buildBaseInformation()
{
    if (const auto pStorage = storage())
        replace(m_pBaseInfo, new TCharacterBaseQmlInfo(pStorage->baseInformation()));
    emit dataModelChanged();
}

// Creates one row for the statistics lists. A filled row takes its value from m_RowFormatter,
// whose player data must therefore be set beforehand; captions, spacers and the boost button pass
// false and stay without value or progress bar. The caller has to put the row into a list, since
// nothing else releases it.
game::TSkillsWidgetEntryData* TCharacterInfoDialogController::makeRow(int type, ERowSeparator separator, bool filled)
{
    auto* pRow = ownedNatively(new game::TSkillsWidgetEntryData(type, separator));
    if (filled) {
        m_RowFormatter.update(*pRow);
        pRow->setProgressBarShown(true);
    }
    return pRow;
}

void TCharacterInfoDialogController::buildGeneralStatistics()
{
    namespace row = game::skillsrow;
    // Must precede the first makeRow: the formatter may still hold the combat record from the
    // other statistics page.
    if (const auto pStorage = storage())
        m_RowFormatter.pPlayerData = pStorage->generalStatistics();
    const auto pGeneral = m_RowFormatter.pPlayerData;
    for (const int type : {row::level, row::experience, row::experienceGain}) {
        m_StatsFirstBlock << makeRow(type, ERowSeparator::NONE);
    }
    // A second row of the experience gain type that carries only the boost button. The button
    // appears only if a record exists and says that a boost is offered.
    auto* pBoost = makeRow(row::experienceGain, ERowSeparator::XP_BOOST_BUTTON, false);
    pBoost->setShowButton(pGeneral && pGeneral->isXpBoostOffered());
    m_StatsFirstBlock << pBoost;
    for (const int type : {row::hitpoints, row::mana, row::soulPoints, row::capacity, row::speed, row::food,
                           row::stamina, row::offlineTraining})
        m_StatsFirstBlock << makeRow(type, ERowSeparator::NONE);
    for (const int type : {row::magicLevel, row::fistFighting, row::clubFighting, row::swordFighting, row::axeFighting,
                           row::distanceFighting, row::shielding, row::fishing})
        m_StatsSecondBlock << makeRow(type, ERowSeparator::NONE);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildAccountInformation()
{
    const auto pStorage = storage();
    // Without an account record the member stays null, as clearPages left it.
    if (pStorage && pStorage->accountInfos())
        replace(m_pAccountInfos, new TAccountInfoQmlData(*pStorage->accountInfos()));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildCombatStatistics()
{
    namespace row = game::skillsrow;
    if (const auto pStorage = storage()) {
        const auto pCombat = pStorage->combatStatistics();
        // The object is created even if there is no combat record, and it receives the null
        // pointer as it is.
        replace(m_pCombatStats, new TCombatStatsQmlData(pCombat));
        // Points the formatter at the combat record for the rows below. buildGeneralStatistics
        // sets it back to its own record when that page is built.
        m_RowFormatter.pPlayerData = pCombat;
        const auto pFactory = m_pSession->getAppearanceInstanceFactory();
        if (pCombat) {
            for (const auto& concoction : pCombat->getConcoctions()) {
                QString name;
                // The type is looked up only after the factory confirms it. Otherwise the
                // concoction is still listed with its remaining time, but with an empty name.
                if (pFactory &&
                    pFactory->hasAppearanceType(appearances::EAppearanceKind::Object, concoction.objectTypeId))
                    name = pFactory->getAppearanceType(appearances::EAppearanceKind::Object, concoction.objectTypeId)
                               .name();
                m_ConcoctionsBlock << ownedNatively(
                    new TConcoctionQmlData(concoction.objectTypeId, name, concoction.secondsRemaining));
            }
        }
    }
    // The critical hit type is used twice: first as an unfilled caption, then as the row with the
    // value. Further down, an unfilled spacer separates the two groups.
    m_StatsSecondBlock << makeRow(row::criticalHitChance, ERowSeparator::CAPTION, false);
    for (const int type : {row::criticalHitChance, row::criticalHitExtraDamage, row::lifeLeech, row::manaLeech})
        m_StatsSecondBlock << makeRow(type, ERowSeparator::NONE);
    m_StatsSecondBlock << makeRow(row::noSkill, ERowSeparator::BIGGER_SPACE, false);
    for (const int type : {row::onslaught, row::ruse, row::momentum, row::transcendence})
        m_StatsSecondBlock << makeRow(type, ERowSeparator::NONE);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildDeaths()
{
    // The storage holds one page of the list, so this adds one object per entry of that page and
    // not the whole history.
    if (const auto pStorage = storage())
        for (const auto& death : pStorage->deaths())
            m_Deaths << ownedNatively(new TDeathQmlData(death));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildKills()
{
    if (const auto pStorage = storage())
        for (const auto& kill : pStorage->kills())
            m_Kills << ownedNatively(new TKillQmlData(kill));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildItemSummary()
{
    if (const auto pStorage = storage()) {
        // The proxy is filled and sorted before replace() publishes it, so QML never sees it half
        // prepared.
        auto* pProxy = new TItemSummaryModelSortFilterProxy(m_pOptions);
        pProxy->itemModel().setItems(pStorage->items());
        pProxy->sort(0, Qt::AscendingOrder);
        pProxy->invalidate();
        replace(m_pItemSummary, pProxy);
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildOutfitsMountsSummonSkins()
{
    if (const auto pStorage = storage()) {
        // Without a record an empty model is still published, with its default colours.
        auto* pProxy = new TOutfitMountSummonSkinsListDataModelSortFilterProxy();
        if (const auto pRecord = pStorage->outfitsMountsSummonSkins()) {
            pProxy->entriesModel().setRecord(*pRecord);
            // The values are assigned by position, so the order head, torso, legs, detail has to
            // match the fields. openOutfitDialog reads these colours back from the model.
            pProxy->setOutfitColourIndices(
                {pRecord->outfitHead, pRecord->outfitTorso, pRecord->outfitLegs, pRecord->outfitDetail});
            pProxy->setMountColourIndices(
                {pRecord->mountHead, pRecord->mountTorso, pRecord->mountLegs, pRecord->mountDetail});
        }
        replace(m_pOutfitMountModel, pProxy);
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildStorePurchases()
{
    if (const auto pStorage = storage())
        replace(m_pStorePurchases, new TStorePurchasesQmlData(pStorage->storePurchases()));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildInspectedCharacter()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const auto records = pStorage->inspectedItems();
    // The list stays empty then. No signal is needed, because clearPages has already announced the
    // empty state.
    if (records.empty())
        return;
    // Assigns instead of appending, so the list must have been cleared before, or its earlier
    // objects would never be released.
    m_InspectPlayerList = paperDollEntries(records, nullptr);
    for (QObject* pObject : m_InspectPlayerList)
        ownedNatively(pObject);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildCharacterTitles()
{
    // The context menu of the titles reads the current title from this object and does not open
    // while it is null.
    if (const auto pStorage = storage())
        replace(m_pTitlesInfo, new TCharacterTitlesInfoQmlData(pStorage->characterTitles()));
    emit dataModelChanged();
}

// --- Errors ---

void TCharacterInfoDialogController::onErrorReceived(EPage, cyclopedia::ECharacterInfoErrorType Error)
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "a character information error", [&] {
        using EError = cyclopedia::ECharacterInfoErrorType;
        // Stored before the dialog opens, because the click on OK arrives later and looks here for
        // the reason.
        m_LastError = Error;
        const char* pMessageId = nullptr;
        switch (Error) {
        case EError::NoData:
            pMessageId = "charinfo_error_no_data";
            break;
        case EError::NoPermissionsForCharacterSummary:
            pMessageId = "charinfo_error_no_permission_for_character";
            break;
        case EError::NoPermissionsForInspect:
            pMessageId = "charinfo_error_no_permission_for_inspect";
            break;
        // Other errors are remembered but show no message and emit nothing.
        default:
            return;
        }
        m_pErrorDialog->showMessage(qtTrId("error"), qtTrId(pMessageId), TMessageDialogButton::okButtons());
        // These two signals go out as soon as the message is shown, whereas a refused inspection
        // is reported only after the user confirms it.
        if (Error == EError::NoData)
            emit errorLoadingCharacter();
        else if (Error == EError::NoPermissionsForCharacterSummary)
            emit noPermissionsToViewCharacter();
    });
}

void TCharacterInfoDialogController::onErrorMessageOkClicked()
{
    // Only a refused inspection is announced here; the other reasons were already signalled when
    // the error arrived.
    if (m_LastError == cyclopedia::ECharacterInfoErrorType::NoPermissionsForInspect)
        emit noPermissionsToInspectCharacter();
}

// --- Paging ---

void TCharacterInfoDialogController::previousPaginatedPage()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "the previous page", [&] {
        const auto pStorage = storage();
        // The first page is the lower limit. On page 2 of 5 this requests page 1, and on page 1
        // nothing is sent. The shown number comes from the storage, so it does not change here.
        if (pStorage && pStorage->currentPage(m_CurrentPage) > 1)
            requestPage(m_CurrentPage, pStorage->currentPage(m_CurrentPage) - 1);
    });
}

void TCharacterInfoDialogController::nextPaginatedPage()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "the next page", [&] {
        const auto pStorage = storage();
        // The last page is the upper limit: on 4 of 5 page 5 is requested, and on 5 of 5 nothing
        // happens.
        if (pStorage && pStorage->currentPage(m_CurrentPage) < pStorage->numberOfPages(m_CurrentPage))
            requestPage(m_CurrentPage, pStorage->currentPage(m_CurrentPage) + 1);
    });
}

// --- Buttons of the page ---

void TCharacterInfoDialogController::openStoreWithXpBoostCategory()
{
    constexpr qint32 openCategory = 1;
    constexpr qint32 experienceBoostCategory = 1;
    store::TStoreOpenParameters parameters(0, experienceBoostCategory);
    parameters.kind = openCategory;
    // The store is requested before the cyclopedia is told to close. Both are published as game
    // actions, so this class needs no access to either window.
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(parameters));
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::CloseCyclopedia));
}

void TCharacterInfoDialogController::openBlessingsDialog()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "opening the blessings", [&] {
        if (const auto pHandler = m_pSession ? m_pSession->getBlessingsProtocolMessageHandler() : nullptr)
            pHandler->openBlessingsDialog();
    });
}

void TCharacterInfoDialogController::openItemInformation(int TypeID)
{
    constexpr qint32 itemInformationSelector = 0;
    // Keeps the low 16 bits of the type. An id up to 65535 passes unchanged, while 70000 would
    // become 4464.
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenCyclopedia>(itemInformationSelector, TypeID & 0xFFFF));
}

// Collects the entries of the stored record into the data of the outfit dialog, marks the clicked
// one as selected and opens the dialog as a preview. The flags say which kind OutfitID belongs to,
// and without one of them nothing happens.
void TCharacterInfoDialogController::openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin)
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "the outfit preview", [&] {
        if (!m_pSession || !(IsOutfit || IsMount || IsSummonSkin))
            return;
        const auto pStorage = storage();
        // May be null. The dialog then opens with the selected look alone and empty lists.
        const auto pRecord = pStorage ? pStorage->outfitsMountsSummonSkins() : nullptr;
        const auto pOutfitStorage = m_pSession->getOutfitDialogStorage();
        const auto pPlayerHandler = m_pSession->getPlayerProtocolMessageHandler();
        if (!pOutfitStorage || !pPlayerHandler)
            return;
        auto pData = std::make_shared<game::TSelectOutfitDialogData>();
        pData->m_DialogMode = game::TSelectOutfitDialogData::EDialogMode::CharacterInfoShowSelection;
        // The colours come from the model on the page, not from the record, so the preview matches
        // what the page holds.
        if (m_pOutfitMountModel) {
            const auto& outfit = m_pOutfitMountModel->outfitColourIndices();
            const auto& mount = m_pOutfitMountModel->mountColourIndices();
            pData->m_CurrentHead = outfit.head;
            pData->m_CurrentTorso = outfit.torso;
            pData->m_CurrentLegs = outfit.legs;
            pData->m_CurrentDetail = outfit.detail;
            pData->m_CurrentMountHead = mount.head;
            pData->m_CurrentMountTorso = mount.torso;
            pData->m_CurrentMountLegs = mount.legs;
            pData->m_CurrentMountDetail = mount.detail;
        }
        const auto selected = static_cast<std::uint16_t>(OutfitID);
        // The id goes into exactly one of the three slots. If several flags were set, outfit would
        // win over mount, and mount over summon skin.
        if (IsOutfit) {
            pData->m_CurrentLookType = selected;
            pData->m_Mounted = false;
        } else if (IsMount) {
            pData->m_CurrentMountLookType = selected;
        } else {
            pData->m_CurrentSummon = selected;
        }
        if (pRecord) {
            for (const auto& outfit : pRecord->outfits)
                pData->m_Outfits.push_back({outfit.outfitType, outfit.name, static_cast<std::int32_t>(outfit.offerId),
                                            outfit.addons, game::EOutfitAvailability::Owned});
            for (const auto& mount : pRecord->mounts)
                pData->m_Mounts.push_back({mount.type, mount.name, static_cast<std::int32_t>(mount.offerId),
                                           game::EOutfitAvailability::Owned});
            for (const auto& skin : pRecord->summonSkins)
                pData->m_Summons.push_back(
                    {skin.type, skin.name, static_cast<std::int32_t>(skin.offerId), game::EOutfitAvailability::Owned});
            // The kinds that were not clicked show their first entry. Clicking a mount thus
            // previews it with the first outfit and the first summon skin of the record.
            if (!IsOutfit && !pRecord->outfits.empty())
                pData->m_CurrentLookType = pRecord->outfits.front().outfitType;
            if (!IsMount && !pRecord->mounts.empty())
                pData->m_CurrentMountLookType = pRecord->mounts.front().type;
            if (!IsSummonSkin && !pRecord->summonSkins.empty())
                pData->m_CurrentSummon = pRecord->summonSkins.front().type;
            // Has to follow the choice above, since the addons belong to the look type finally
            // selected. If no outfit in the record matches, they keep their default.
            for (const auto& outfit : pRecord->outfits)
                if (outfit.outfitType == pData->m_CurrentLookType) {
                    pData->m_CurrentAddons = outfit.addons;
                    break;
                }
        }
        // The signal carries no data, so the selection must be in the storage before it is
        // emitted. pData is moved away here and must not be used afterwards.
        pOutfitStorage->setOutfitDialogData(std::move(pData));
        emit pPlayerHandler->showSelectOutfitDialog();
    });
}

// Sends the title choice to the server side handler; 0 takes the title off. Both callers wrap the
// call in runLoggingExceptions, which this method does not do itself.
void TCharacterInfoDialogController::sendCharacterTitle(std::uint8_t titleId)
{
    if (const auto pHandler = m_pSession ? m_pSession->getFriendsProtocolMessageHandler() : nullptr)
        pHandler->setCharacterTitle(titleId);
}

void TCharacterInfoDialogController::resetCharacterTitle()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "taking off the title", [&] { sendCharacterTitle(0); });
}

void TCharacterInfoDialogController::showContextMenuForCharacterTitleID(uint CharacerTitleId)
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "the title menu", [&] {
        const auto pMenu = globalContextMenu();
        if (!m_pTitlesInfo || !m_pSession || !pMenu)
            return;
        // The menu is a global one, so entries from its previous use have to go first.
        pMenu->clearEntries();
        QPointer<TCharacterInfoDialogController> pSelf(this);
        // The menu gets one entry: taking off the title if it is the current one, otherwise
        // choosing it.
        if (CharacerTitleId == m_pTitlesInfo->currentTitleId()) {
            auto* pEntry = pMenu->addEntry(qtTrId("charinfo_character_title_context_rest_title"), {});
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [pSelf] {
                if (pSelf)
                    pSelf->resetCharacterTitle();
            });
        } else {
            // The handler takes one byte, so only the low 8 bits are kept: 258 would be sent as 2.
            // The value is captured by copy because the entry is triggered after this method has
            // returned.
            const auto titleId = static_cast<std::uint8_t>(CharacerTitleId & 0xFF);
            auto* pEntry = pMenu->addEntry(qtTrId("charinfo_character_title_context_set_title"), {});
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [pSelf, titleId] {
                if (pSelf)
                    ::shared::runLoggingExceptions(lcCharacterInfoPage, "choosing a title",
                                                   [&] { pSelf->sendCharacterTitle(titleId); });
            });
        }
        pMenu->showMenu();
    });
}

void TCharacterInfoDialogController::openSkillWheelDialog()
{
    ::shared::runLoggingExceptions(lcCharacterInfoPage, "opening the skill wheel", [&] {
        if (!m_pSession)
            return;
        std::uint32_t characterId = m_CharacterId;
        // An id of 0 means that no particular character is set, so the player's own id is used. If
        // the player creature no longer exists, lock() gives null and the request goes out with 0.
        if (characterId == 0)
            if (const auto pPlayer = m_pSession->getPlayerCreature().lock())
                characterId = pPlayer->id();
        if (const auto pHandler = m_pSession->getSkillWheelProtocolMessageHandler())
            pHandler->requestSkillWheelViaCyclopedia(characterId);
    });
}

} // namespace orvan::gamewindow
