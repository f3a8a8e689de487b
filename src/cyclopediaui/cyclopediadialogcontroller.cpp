/*
 * Runs the cyclopedia dialog: it owns one controller for each tab and decides which of them is
 * active. Game actions and requests from QML end in switchToTab, where the old tab is hidden, the
 * new one shown and m_CurrentTab set. Before a switch the leaving tab's context goes onto a
 * bounded backlog, from which requestBack takes the newest entry. Opening an already open dialog
 * closes it first, so contexts have to be captured before that. A new session is handed to the
 * tabs and its signals are connected here to refresh the gold and charm point texts.
 */
#include "cyclopediaui/cyclopediadialogcontroller.h"

#include "bosstiaryui/bossslotsdialogcontroller.h"
#include "bosstiaryui/bosstiarydialogcontroller.h"
#include "characterinfoui/characterinfodialogcontroller.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/cyclopediamapdialogcontroller.h"
#include "cyclopediaui/housesinfodialogcontroller.h"
#include "cyclopediaui/iteminfodialogcontroller.h"
#include "cyclopediaui/monsterbonuseffectsdialogcontroller.h"
#include "cyclopediaui/monsterdialogcontroller.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "shared/logging/slotborder.h"

#include <QLocale>
#include <QLoggingCategory>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcCyclopediaDialog, "orvan.gamewindow.cyclopediadialog")

using input::EGameActionType;

// These three numbers go unchanged into the balance requests that showDialog publishes on each
// opening.
constexpr qint32 resourceBonusEffectPoints = 30;
constexpr qint32 resourceBankGold = 0;
constexpr qint32 resourceInventoryGold = 1;
// The tab numbers carried by an OpenCyclopedia action. They are separate from the DialogTab values
// and from the order of the context variant, so the three must not be mixed.
constexpr qint32 itemInfoSelector = 0;
constexpr qint32 monstersSelector = 1;
constexpr qint32 characterInfoSelector = 2;
constexpr qint32 bonusEffectsSelector = 3;
constexpr qint32 mapSelector = 4;
constexpr qint32 housesSelector = 5;
constexpr qint32 bosstiarySelector = 6;
constexpr qint32 bossSlotsSelector = 7;

QString grouped(quint64 value)
{
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(value));
}

} // namespace

// The tabs are created with the controller and stay until it is destroyed, whether the dialog is
// open or not. That is why the getters below can hand out plain pointers. The options go to
// several tabs and are copied; the appearances and the mapper each go to one tab and are moved.
TCyclopediaDialogController::TCyclopediaDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                         std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                                                         std::shared_ptr<config::TClientOptions> pOptions,
                                                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                                                         QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pItemInfoTab(std::make_unique<TItemInfoDialogController>(std::move(pAppearances), pOptions))
    , m_pMonstersTab(std::make_unique<TMonsterDialogController>(pOptions, pEngine, pParentItem))
    , m_pCharacterInfoTab(std::make_unique<TCharacterInfoDialogController>(pEngine, pParentItem, pOptions))
    , m_pBonusEffectsTab(std::make_unique<TMonsterBonusEffectsDialogController>(pEngine, pParentItem))
    , m_pMapTab(std::make_unique<TCyclopediaMapDialogController>(std::move(pMapper), pEngine, pParentItem))
    , m_pHousesTab(std::make_unique<THousesInfoDialogController>(pEngine, pParentItem))
    , m_pBosstiaryTab(std::make_unique<TBosstiaryDialogController>(pEngine, pParentItem))
    , m_pBossSlotsTab(std::make_unique<TBossSlotsDialogController>())
{
    // Its tabs show and ask for one session's data.
    setSessionBound(true);
    publishAnswersOf(m_pItemInfoTab.get(), &TItemInfoDialogController::publishGameAction, "a cyclopedia tab");
    publishAnswersOf(m_pMonstersTab.get(), &TMonsterDialogController::publishGameAction, "a cyclopedia tab");
    // Lets a click on an item in the monsters tab switch this dialog to the item tab, with no game
    // action in between.
    connect(m_pMonstersTab.get(), &TMonsterDialogController::itemInfoDialogRequested, this,
            &TCyclopediaDialogController::onSwitchToItemInfoDialogRequested);
    publishAnswersOf(m_pCharacterInfoTab.get(), &TCharacterInfoDialogController::publishGameAction, "a cyclopedia tab");
    publishAnswersOf(m_pBonusEffectsTab.get(), &TMonsterBonusEffectsDialogController::publishGameAction,
                     "a cyclopedia tab");
    publishAnswersOf(m_pMapTab.get(), &TCyclopediaMapDialogController::publishGameAction, "a cyclopedia tab");
    publishAnswersOf(m_pHousesTab.get(), &THousesInfoDialogController::publishGameAction, "a cyclopedia tab");
}

TCyclopediaDialogController::~TCyclopediaDialogController()
{
    // First of all, so that no signal of the session can arrive while the dialog is taken down.
    m_Connections.disconnectAll();
    clearBacklog();
    // The tab controllers are members and still exist in the destructor's body, so the current tab
    // can be hidden in the normal way.
    closeDialog();
}

// Returned as a plain QObject, a conversion that needs the tab's full type and so stands here with
// the includes. The controller keeps ownership; the same holds for the getters that follow.
QObject* TCyclopediaDialogController::mapDialogControllerObject() const
{
    return m_pMapTab.get();
}

QObject* TCyclopediaDialogController::itemInfoDialogControllerObject() const
{
    return m_pItemInfoTab.get();
}

QObject* TCyclopediaDialogController::monstersDialogControllerObject() const
{
    return m_pMonstersTab.get();
}

QObject* TCyclopediaDialogController::bonusEffectsDialogControllerObject() const
{
    return m_pBonusEffectsTab.get();
}

QObject* TCyclopediaDialogController::characterInfoDialogControllerObject() const
{
    return m_pCharacterInfoTab.get();
}

QObject* TCyclopediaDialogController::bosstiaryDialogControllerObject() const
{
    return m_pBosstiaryTab.get();
}

QObject* TCyclopediaDialogController::housesDialogControllerObject() const
{
    return m_pHousesTab.get();
}

QObject* TCyclopediaDialogController::bossSlotsDialogControllerObject() const
{
    return m_pBossSlotsTab.get();
}

// Returns null for the state without a tab, so callers test the result before they use it.
ICyclopediaDialogTab* TCyclopediaDialogController::tabController(DialogTab tab) const
{
    switch (tab) {
    case ItemInfo:
        return m_pItemInfoTab.get();
    case Monsters:
        return m_pMonstersTab.get();
    case BonusEffects:
        return m_pBonusEffectsTab.get();
    case CharacterInfo:
        return m_pCharacterInfoTab.get();
    case Map:
        return m_pMapTab.get();
    case Houses:
        return m_pHousesTab.get();
    case Bosstiary:
        return m_pBosstiaryTab.get();
    case BossSlots:
        return m_pBossSlotsTab.get();
    default:
        // No tab before the first opening.
        return nullptr;
    }
}

// Handles the two boss tabs and returns true if the selector was one of them. On false nothing was
// shown, and the caller logs the unknown selector.
bool TCyclopediaDialogController::showBossTab(qint32 selector, qint32 raceId)
{
    if (selector == bossSlotsSelector) {
        captureNavigationBacklogContextIfNeedAndShowDialog(BossSlots);
        return true;
    }
    if (selector != bosstiarySelector)
        return false;
    captureNavigationBacklogContextIfNeedAndShowDialog(Bosstiary);
    // Runs after the tab is shown. 0 means that no particular boss was asked for; otherwise the
    // low 16 bits are the race, so 0x00010005 shows race 5.
    if (raceId != 0)
        m_pBosstiaryTab->showBoss(static_cast<cyclopedia::TMonsterRaceID>(raceId & 0xFFFF));
    return true;
}

TCyclopediaDialogController::DialogTab
TCyclopediaDialogController::tabOfContext(const TCyclopediaDialogContext& context)
{
    // The position in this array is the index of the context's alternative, so index 3 gives Map.
    // Its order must follow the alternatives of TCyclopediaDialogContext, and a new alternative
    // needs an entry here, or going back opens the wrong tab.
    static constexpr DialogTab tabs[] = {ItemInfo, Monsters,      BonusEffects, Map,
                                         Houses,   CharacterInfo, Bosstiary,    BossSlots};
    return tabs[context.index()];
}

void TCyclopediaDialogController::createQmlObject()
{
    // Keeps an existing item, so a second call does not create a second dialog.
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(QString::fromLatin1(qmlUrl)));
}

void TCyclopediaDialogController::setMinimapStorages(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkers,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData)
{
    // Of the tabs, the map alone takes these two storages; they are moved on to it.
    m_pMapTab->setMinimapMarkerStorage(std::move(pMarkers));
    m_pMapTab->setStaticData(std::move(pStaticData));
}

void TCyclopediaDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The remembered contexts belong to the previous session's pages and must not be restored with
    // the new one.
    clearBacklog();
    m_pItemInfoTab->setGameSession(pSession);
    m_pMonstersTab->setGameSession(pSession);
    m_pCharacterInfoTab->setGameSession(pSession);
    m_pBonusEffectsTab->setGameSession(pSession);
    m_pMapTab->setGameSession(pSession);
    m_pHousesTab->setGameSession(pSession);
    m_pBosstiaryTab->setGameSession(pSession);
    m_pBossSlotsTab->setGameSession(pSession);
    // Drops the connections to the old session's objects before new ones are added; otherwise a
    // former player's changes would still refresh this dialog.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    // A null session is allowed: the tabs have received it and nothing is connected. Each part of
    // a session may be missing too, so each is tested alone.
    if (m_pSession) {
        if (const auto pPlayerData = m_pSession->getPlayerData())
            m_Connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                      &TCyclopediaDialogController::goldBalanceChanged));
        if (const auto pBonusEffects = m_pSession->getMonsterBonusEffectStorage())
            m_Connections.add(connect(pBonusEffects.get(), &cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged,
                                      this, &TCyclopediaDialogController::monsterBonusPointsChanged));
        // Connected to closeDialog and not to requestClose, so a close asked for by the handler
        // leaves the backlog as it is.
        if (const auto pHandler = m_pSession->getCyclopediaProtocolMessageHandler())
            m_Connections.add(connect(pHandler.get(),
                                      &cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog,
                                      this, &TCyclopediaDialogController::closeDialog));
    }
    // Sent also for a null session, so that the bindings read again and change to the fallback
    // texts.
    emit goldBalanceChanged();
    emit monsterBonusPointsChanged();
}

void TCyclopediaDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime)
{
    // Of the tabs offered, the item, charms and character tabs read it.
    m_pItemInfoTab->setPremiumTimeStorage(pPremiumTime);
    m_pBonusEffectsTab->setPremiumTimeStorage(pPremiumTime);
    m_pCharacterInfoTab->setPremiumTimeStorage(std::move(pPremiumTime));
}

// While the old tab is hidden and the new one shown, m_CurrentTab still names the old one. The
// change signal follows at the end, when the new value is set, and is sent even if the tab stays
// the same.
void TCyclopediaDialogController::switchToTab(DialogTab tab)
{
    // The page of the tab shown stays when it is asked for again (going back
    // within one tab), so the tab keeps its view.
    if (tab != m_CurrentTab) {
        // Hiding comes before showing, so two tabs are not active together. With no current tab
        // there is nothing to hide.
        if (ICyclopediaDialogTab* pCurrent = tabController(m_CurrentTab))
            pCurrent->hideDialogTab();
        // A tab without a controller ends in the state without a tab. closeDialog uses this path
        // to leave the current tab.
        if (ICyclopediaDialogTab* pNext = tabController(tab))
            pNext->showDialogTab();
        else
            tab = NoTabInitialState;
    }
    m_CurrentTab = tab;
    emit dialogTabChanged();
}

void TCyclopediaDialogController::pushContext(const TCyclopediaDialogContext& context)
{
    // Compares with the newest entry only: a context that equals it is dropped, while one that
    // lies further back is stored again, so going from A to B and back to A is kept in full.
    if (!m_Backlog.empty() && m_Backlog.back() == context)
        return;
    m_Backlog.push_back(context);
    // The oldest entry goes first, so the backlog holds at most backlogLimit steps and the newest
    // ones remain reachable.
    if (m_Backlog.size() > backlogLimit)
        m_Backlog.pop_front();
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::clearBacklog()
{
    m_Backlog.clear();
    // Sent even if the backlog was already empty.
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::requestTabSwitch(DialogTab Tab)
{
    answer("switching the cyclopedia's tab", [&] {
        if (Tab == m_CurrentTab)
            return;
        // Captured before the switch, while the tab is still active and holds what the user saw.
        // Without a current tab nothing is stored.
        if (ICyclopediaDialogTab* pCurrent = tabController(m_CurrentTab))
            pushContext(pCurrent->captureContext());
        switchToTab(Tab);
    });
}

// The context must be captured before showDialog, because that starts by closing the dialog, after
// which there is no current tab to ask. If the requested tab is already the current one, no step
// is stored.
void TCyclopediaDialogController::captureNavigationBacklogContextIfNeedAndShowDialog(DialogTab Tab)
{
    if (Tab != m_CurrentTab)
        if (ICyclopediaDialogTab* pCurrent = tabController(m_CurrentTab))
            pushContext(pCurrent->captureContext());
    showDialog(Tab);
}

void TCyclopediaDialogController::showDialog(DialogTab Tab)
{
    // Resets the current tab, so that switchToTab below calls showDialogTab even if the same tab
    // was open. It also means that dialogClosed is sent on each opening.
    closeDialog();
    // Asks for fresh balances of charm points, bank gold and inventory gold each time; the texts
    // follow when the session's objects report changes.
    for (qint32 resource : {resourceBonusEffectPoints, resourceBankGold, resourceInventoryGold})
        publishRequest(std::make_shared<input::TGameActionRequestResourceBalance>(resource));
    if (!dialogItem()) {
        createQmlObject();
        show();
    }
    // Last, so that the dialog's item exists when the tab is told to show itself.
    switchToTab(Tab);
}

void TCyclopediaDialogController::closeDialog()
{
    // The tab is hidden while the dialog's item still exists; destroying the item first would take
    // the page away from under it. The backlog is left alone, as showDialog also comes through
    // here and its steps must survive that.
    switchToTab(NoTabInitialState);
    // The tabs ask for the race details and charms again when shown.
    if (m_pSession) {
        if (const auto pRaces = m_pSession->getMonsterRaceStorage())
            pRaces->clearRaceDetails();
        if (const auto pBonusEffects = m_pSession->getMonsterBonusEffectStorage())
            pBonusEffects->clear();
    }
    destroyQmlObject();
    emit dialogClosed();
}

void TCyclopediaDialogController::requestClose()
{
    // This is the difference from closeDialog: when the user ends the visit, the next opening
    // starts without steps to go back to.
    clearBacklog();
    closeDialog();
}

void TCyclopediaDialogController::requestOpenManageQuickLootDialog()
{
    answer("opening the loot containers", [&] {
        // The cyclopedia is closed completely before the other dialog is asked for, and its way
        // back is dropped.
        clearBacklog();
        closeDialog();
        publishAnswer("managing the loot containers", std::make_shared<input::gameactions::TGameActionSimple>(
                                                          EGameActionType::OpenManageLootContainer));
    });
}

void TCyclopediaDialogController::requestBack()
{
    answer("going back in the cyclopedia", [&] {
        if (m_Backlog.empty())
            return;
        // A copy and not a reference, because pop_back destroys the entry while its context is
        // still needed below.
        const TCyclopediaDialogContext context = m_Backlog.back();
        m_Backlog.pop_back();
        const DialogTab tab = tabOfContext(context);
        // The tab is shown first and restored after that, so showing it does not overwrite the
        // restored view. The tab being left is not stored, so there is no step forward: with
        // Monsters and Map stored and Houses open, going back shows Map and leaves Monsters.
        switchToTab(tab);
        if (ICyclopediaDialogTab* pTab = tabController(tab))
            pTab->restoreContext(context);
        emit navigationBacklogChanged();
    });
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // An error in opening or closing is logged and does not stop the calls after the block, which
    // pass the action on to the map and bosstiary tabs.
    try {
        if (pGameAction->hasType(EGameActionType::OpenCyclopedia)) {
            const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(pGameAction.get());
            // -1 matches none of the selectors. A match below therefore also proves that pOpen is
            // not null, and the branches can use it without a test.
            const qint32 selector = pOpen ? pOpen->getTab() : -1;
            if (selector == itemInfoSelector) {
                captureNavigationBacklogContextIfNeedAndShowDialog(ItemInfo);
                // The item's type rides in the high half of the value, a
                // race's in the low half.
                const auto itemType = static_cast<std::uint16_t>(static_cast<quint32>(pOpen->getValue()) >> 16);
                // The high half alone is the item: 0x00640000 shows item 100. With 0 there the tab
                // opens without a particular item.
                if (itemType != 0)
                    m_pItemInfoTab->showItem(itemType);
            } else if (selector == monstersSelector) {
                captureNavigationBacklogContextIfNeedAndShowDialog(Monsters);
                // The race is selected after the tab is shown. A value of 0 just opens the tab.
                if (pOpen->getValue() != 0)
                    m_pMonstersTab->onMonsterRaceClicked(uint(pOpen->getValue()));
            } else if (selector == characterInfoSelector) {
                captureNavigationBacklogContextIfNeedAndShowDialog(CharacterInfo);
            } else if (selector == bonusEffectsSelector) {
                captureNavigationBacklogContextIfNeedAndShowDialog(BonusEffects);
            } else if (selector == mapSelector) {
                captureNavigationBacklogContextIfNeedAndShowDialog(Map);
                const worldmap::TWorldMapCoordinate at = pOpen->getCoordinate();
                // A coordinate of 0, 0, 0 stands for no place given, and the map then keeps its
                // own position. One part other than 0 is enough to centre on it.
                if (at.getX() != 0 || at.getY() != 0 || at.getZ() != 0)
                    m_pMapTab->centerAtWorldMapCoordinate(at, pOpen->getFloatValue());
            } else if (selector == housesSelector) {
                captureNavigationBacklogContextIfNeedAndShowDialog(Houses);
                // As with the other tabs, 0 means no particular house.
                if (pOpen->getValue() != 0)
                    m_pHousesTab->makeHouseVisible(static_cast<cyclopedia::THouseID>(pOpen->getValue()));
            } else if (pOpen && !showBossTab(selector, pOpen->getValue())) {
                // Reached for a selector that no branch knows. The dialog stays as it was, open or
                // closed.
                qCInfo(lcCyclopediaDialog) << "The cyclopedia's tab" << selector << "is not a tab of the dialog";
            }
        } else if (pGameAction->hasType(EGameActionType::CloseCyclopedia)) {
            requestClose();
        }
    } catch (const std::exception& error) {
        qCWarning(lcCyclopediaDialog) << "Handling game action" << pGameAction->type() << "failed:" << error.what();
    }
    // The map tab receives each action that is not null, not just those that concern the dialog,
    // and also when the handling above has failed.
    m_pMapTab->handleGameAction(pGameAction);
    // The podium notice shows also while another tab is open.
    m_pBosstiaryTab->handleGameAction(pGameAction);
}

void TCyclopediaDialogController::onSwitchToItemInfoDialogRequested(std::uint16_t AppearanceTypeID)
{
    const QString what = QStringLiteral("the item page of %1").arg(AppearanceTypeID);
    ::shared::runLoggingExceptions(lcCyclopediaDialog, what, [&] {
        // Switches within the open dialog instead of using showDialog, which would destroy and
        // rebuild the item and clear the race details. The page being left is stored, so going
        // back returns to the monster. If the item tab is already shown, just its item changes.
        if (m_CurrentTab != ItemInfo) {
            if (ICyclopediaDialogTab* pCurrent = tabController(m_CurrentTab))
                pushContext(pCurrent->captureContext());
            switchToTab(ItemInfo);
        }
        m_pItemInfoTab->showItem(AppearanceTypeID);
    });
}

QString TCyclopediaDialogController::monsterBonusPointsString() const
{
    const auto pBonusEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    // The second argument selects the signed overload without a plus sign. Without a session or
    // storage the text is 0, not the unknown text that the gold balances use.
    return pBonusEffects ? lengthVariantString(pBonusEffects->bonusPoints(), false) : QStringLiteral("0");
}

QString TCyclopediaDialogController::bankGoldBalanceString() const
{
    const auto pPlayerData = m_pSession ? m_pSession->getPlayerData() : nullptr;
    return pPlayerData ? grouped(static_cast<quint64>(pPlayerData->getBankGold())) : qtTrId("dummy_unknown");
}

QString TCyclopediaDialogController::inventoryGoldBalanceString() const
{
    const auto pPlayerData = m_pSession ? m_pSession->getPlayerData() : nullptr;
    return pPlayerData ? grouped(static_cast<quint64>(pPlayerData->getInventoryGold())) : qtTrId("dummy_unknown");
}

// Returns 0 both for an empty purse and for missing player data; the text below tells the two
// apart.
qulonglong TCyclopediaDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pSession ? m_pSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return 0;
    return static_cast<qulonglong>(pPlayerData->getBankGold()) +
           static_cast<qulonglong>(pPlayerData->getInventoryGold());
}

QString TCyclopediaDialogController::totalGoldBalanceString() const
{
    // Tested here because the number alone cannot say whether the player has no gold or is not
    // known yet.
    if (!m_pSession || !m_pSession->getPlayerData())
        return qtTrId("dummy_unknown");
    return lengthVariantString(totalGoldBalance());
}

// Builds one string with several renderings, longest first, separated by the character 0x9C. Qt's
// text elements take such a string as length variants and show the first that fits when they
// elide. 1234567 gives 1,234,567, then 1,234 k, 1,234k, 1 kk and 1kk.
QString TCyclopediaDialogController::lengthVariantString(quint64 value)
{
    // The divisors must rise, because the loop stops at the first one that is larger than the
    // value.
    static const struct
    {
        quint64 divisor;
        const char* suffix;
    } levels[] = {{1000ull, "k"},
                  {1000000ull, "kk"},
                  {1000000000ull, "kkk"},
                  {1000000000000ull, "kkkk"},
                  {1000000000000000ull, "kkkkk"},
                  {1000000000000000000ull, "kkkkkk"}};
    QStringList renderings{grouped(value)};
    for (const auto& level : levels) {
        if (value < level.divisor)
            break;
        // Integer division cuts off and does not round, so 1999 shows as 1 k and a short form does
        // not claim more than there is.
        const QString number = grouped(value / level.divisor);
        renderings << number + QLatin1Char(' ') + QLatin1String(level.suffix) << number + QLatin1String(level.suffix);
    }
    return renderings.join(QChar(0x9c));
}

} // namespace orvan::gamewindow

namespace orvan::gamewindow {

// The signed form of the same variants, with an optional plus sign for values above 0; 0 gets
// none. 2500 with the sign gives +2,500, then +2 k and +2k.
QString TCyclopediaDialogController::lengthVariantString(qint32 value, bool withPlusSign)
{
    const QString prefix = withPlusSign && value > 0 ? QStringLiteral("+") : QString();
    // Three levels are enough here, since a 32-bit value ends a little above two thousand million.
    static const struct
    {
        qint32 divisor;
        const char* suffix;
    } levels[] = {{1000, "k"}, {1000000, "kk"}, {1000000000, "kkk"}};
    QStringList renderings{prefix + QLocale(QLocale::English).toString(value)};
    for (const auto& level : levels) {
        // Tests both signs instead of taking the absolute value, which would overflow for the
        // smallest 32-bit number. -1500 passes the first level, and the division cuts towards
        // zero, so it shows as -1 k.
        if (value < level.divisor && value > -level.divisor)
            break;
        const QString number = prefix + QLocale(QLocale::English).toString(value / level.divisor);
        renderings << number + QLatin1Char(' ') + QLatin1String(level.suffix) << number + QLatin1String(level.suffix);
    }
    return renderings.join(QChar(0x9c));
}

} // namespace orvan::gamewindow
