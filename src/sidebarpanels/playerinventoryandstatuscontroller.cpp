/*
 * Feeds the inventory and status panel and turns its clicks, drags and mode buttons into game
 * actions. setGameSession links the session's data sources, and refreshFromPlayerData copies their
 * values into members that QML reads. setPanelQuickItem builds the slot objects and hands them to
 * the QML item; onInventoryChanged fills them and needs both a session and an item, so whichever
 * arrives second triggers the fill. Slot events ask slotActions what the slot offers and publish
 * the fitting action. Combat and chase mode are also written to the sidebar options, and
 * sendTactics publishes the four tactics settings as one action.
 */
#include "sidebarpanels/playerinventoryandstatuscontroller.h"

#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerrenderprovider.h"
#include "container/containerslotqmlinformation.h"
#include "container/containerstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/creaturegameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/gameactionlists.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "sidebarpanels/playerstateicons.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <map>

namespace orvan::gamewindow {

using orvan::input::EGameActionType;

namespace {

// The background of each slot number; slot 0 stands for any slot.
const std::map<int, QString>& slotNames()
{
    // The numbers have to run from 1 without a gap, because setPanelQuickItem takes the size of
    // this map as the highest slot number.
    static const std::map<int, QString> names = {
        {1, QStringLiteral("head")},  {2, QStringLiteral("neck")},        {3, QStringLiteral("back")},
        {4, QStringLiteral("torso")}, {5, QStringLiteral("right-hand")},  {6, QStringLiteral("left-hand")},
        {7, QStringLiteral("legs")},  {8, QStringLiteral("feet")},        {9, QStringLiteral("finger")},
        {10, QStringLiteral("hip")},  {11, QStringLiteral("store-inbox")}};
    return names;
}

// A click on a slot: the first offered action of each kind, in this order;
// 1 is a separator.
const std::vector<qint32>& inventoryClickTypes()
{
    static const std::vector<qint32> types{9,   11, 242, 3,   4,   27, 2,   1,   144, 271,
                                           194, 1,  246, 255, 256, 1,  267, 265, 1,   153};
    return types;
}

// The click list without the context menu itself and the smart click.
const std::vector<qint32>& inventoryContextMenuTypes()
{
    // Built once, on the first call, from a copy of the click list, so a change to that list
    // carries over to the menu.
    static const std::vector<qint32> types = [] {
        std::vector<qint32> menu = inventoryClickTypes();
        // Both numbers have to stay in the click list: std::find would otherwise return the end
        // iterator, which erase must not be given. Each pass removes the first match, and each
        // number occurs once.
        for (const qint32 dropped : {2, 194})
            menu.erase(std::find(menu.begin(), menu.end(), dropped));
        return menu;
    }();
    return types;
}

// Has to equal the number of the store-inbox entry in slotNames.
constexpr int storeInboxSlot = 11;
using TCursorRegion = TMouseCursorController::EMouseCursorRegion;

// Slot 5 gives /images/inventory-right-hand.png. A number without an entry, which includes slot 0,
// gets an empty name and so gives /images/inventory-.png.
QString slotImage(int slot)
{
    const auto found = slotNames().find(slot);
    return QStringLiteral("/images/inventory-%1.png").arg(found == slotNames().end() ? QString() : found->second);
}

} // namespace

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseMapper, QObject* pParent)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
{
    setParent(pParent);
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    // Comes first, so that no signal from the session reaches the controller while its slots and
    // icons are taken down.
    m_SessionConnections.disconnectAll();
    // The item goes before the slot objects it shows.
    TPlayerInventoryAndStatusController::releasePanelQuickItem();
    QObject::disconnect(m_OptionsConnection);
    // The list holds plain pointers that this class owns. The member is emptied before the objects
    // are deleted, so a read of it during the deletion finds no dangling pointer.
    const QList<QObject*> states = m_PlayerStates;
    m_PlayerStates.clear();
    qDeleteAll(states);
}

// Takes over a new session, or ends the current one when given null: the links and the sidebar
// options are dropped, gamesessionDisconnected is emitted and nothing further is read.
void TPlayerInventoryAndStatusController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old session may live on elsewhere, so its links are cut before the pointer changes;
    // otherwise its signals would still trigger refreshes here.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        emit gamesessionDisconnected();
        return;
    }
    // The options have to be in place before the refresh further down, since setCombatMode and
    // setChaseMode write into them.
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_pSidebarOptions = pManager->sidebarOptions();
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_SessionConnections.add(connect(pPlayerData.get(), &orvan::game::TPlayerData::playerDataChanged, this,
                                         &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    // The equipment arrives after the session starts: without this link the
    // slots would keep the contents they had when the session was set.
    if (const auto pContainers = m_pGameSession->getContainerStorage())
        if (const auto pInventory = pContainers->getInventoryContainer())
            m_SessionConnections.add(connect(pInventory.get(), &orvan::container::TInventoryContainer::inventoryChanged,
                                             this, &TPlayerInventoryAndStatusController::onInventoryChanged));
    // The session is held through an interface, so the signal is found on its QObject side by its
    // text signature. Qt checks such a signature at run time: after a rename the code still
    // compiles, and connect merely prints a warning and links nothing.
    if (auto* pSession = dynamic_cast<QObject*>(m_pGameSession.get()))
        m_SessionConnections.add(
            connect(pSession, SIGNAL(playerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature>)),
                    this, SLOT(onPlayerCreatureAdded(std::weak_ptr<orvan::creatures::TCreature>))));
    if (m_pSidebarOptions)
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &orvan::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                    &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
    if (const auto pDailyRewards = m_pGameSession->getDailyRewardProtocolMessageHandler())
        m_SessionConnections.add(connect(
            pDailyRewards.get(), &orvan::dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged, this,
            &TPlayerInventoryAndStatusController::onRestingAreaStateChanged));
    // The stored tactics come first and the player data second, so the player data wins. With a
    // stored combat mode of 2 and an attack mode of 1, the member becomes 2, then 1, and the 1 is
    // written back to the options. The reverse order would put the stored 2 back on display.
    applyPlayerTacticsAndInventorySizeFromOptions();
    refreshFromPlayerData();
    onInventoryChanged();
    // The resting state belongs to the previous session and is cleared until the new one reports
    // its own. The refresh above may have rebuilt the icons with the old values, so they are built
    // again, but just when there was something to clear.
    if (m_bInRestingArea || m_bRestingAreaHasBonus || !m_RestingAreaBonusText.isEmpty()) {
        m_bInRestingArea = false;
        m_bRestingAreaHasBonus = false;
        m_RestingAreaBonusText.clear();
        rebuildPlayerStates();
    }
}

void TPlayerInventoryAndStatusController::setPanelQuickItem(QQuickItem* pItem)
{
    TSidebarPanelControllerBase::setPanelQuickItem(pItem);
    // The links to an earlier item go before the null check, so passing null also detaches the
    // panel's signals.
    m_ItemConnections.disconnectAll();
    if (!pItem)
        return;
    // The model holds plain pointers into m_SlotObjects, so it is emptied before the objects
    // themselves are destroyed.
    m_SlotModel.clear();
    m_SlotObjects.clear();
    // The bound is inclusive because slot 0 has an object too: eleven names give twelve objects, 0
    // to 11. The position in the list therefore equals the slot number, which onInventoryChanged
    // relies on.
    for (int slot = 0; slot <= int(slotNames().size()); ++slot) {
        auto pSlot = std::make_unique<orvan::container::TContainerSlotQmlInformation>();
        // The unique_ptr deletes the object. Without this mark the QML engine could treat a
        // parentless object as its own and delete it as well.
        QQmlEngine::setObjectOwnership(pSlot.get(), QQmlEngine::CppOwnership);
        pSlot->setBackgroundImage(slotImage(slot));
        // The plain pointer has to be stored first, since the move below leaves pSlot empty.
        m_SlotModel.append(pSlot.get());
        m_SlotObjects.push_back(std::move(pSlot));
    }
    if (m_pClientOptions) {
        // This method can run again for a new item. Without the cut each further run would add a
        // link, and one change of the options would call the slot several times.
        QObject::disconnect(m_OptionsConnection);
        m_OptionsConnection =
            connect(m_pClientOptions.get(), &orvan::config::TClientOptions::containerStorageControllerOptionsChanged,
                    this, &TPlayerInventoryAndStatusController::onInventoryOptionsChanged);
    }
    // New slot objects know nothing of the expiry option yet, so it is applied by hand once.
    onInventoryOptionsChanged();
    // The property receives the list as it stands at this moment, so the slots have to be complete
    // before it is set.
    pItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(m_SlotModel));
    // The signals are declared in QML and have no C++ member to point to, so they are linked by
    // text. Names and parameter types have to match the QML declarations; a mismatch shows up at
    // run time.
    const auto link = [&](const char* signal, const char* slot) {
        m_ItemConnections.add(connect(pItem, signal, this, slot));
    };
    link(SIGNAL(slotClicked(int, int, int)), SLOT(onSlotClicked(int, int, int)));
    link(SIGNAL(slotEntered(int)), SLOT(onSlotEntered(int)));
    link(SIGNAL(slotExited(int)), SLOT(onSlotExited(int)));
    link(SIGNAL(slotStartDrag(int, QObject*)), SLOT(onSlotStartDrag(int, QObject*)));
    link(SIGNAL(slotDragDropped(int)), SLOT(onSlotDragDropped(int)));
    link(SIGNAL(slotTargetSelected(int)), SLOT(onSlotTargetSelected(int)));
    link(SIGNAL(stopClicked()), SLOT(onStopButtonClicked()));
    // Fills the slots when the session was set before the item; without a session the call returns
    // at once.
    onInventoryChanged();
}

// Undoes setPanelQuickItem in a fixed order: first the links, then the hover state and the cursor
// region, then the item in the base class, and last the slot objects, which the item may show
// until it is released.
void TPlayerInventoryAndStatusController::releasePanelQuickItem()
{
    m_ItemConnections.disconnectAll();
    m_HoveredSlot = -1;
    leaveCursorRegion();
    TSidebarPanelControllerBase::releasePanelQuickItem();
    m_SlotModel.clear();
    m_SlotObjects.clear();
}

void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    if (!m_pGameSession || !panelQuickItem() || m_SlotObjects.empty())
        return;
    // Reading goes through the session's provider, and a failure is logged here instead of leaving
    // a slot that Qt calls.
    try {
        const auto pProvider = m_pGameSession->getContainerRenderProvider();
        if (!pProvider)
            return;
        for (const auto& [slot, record] : pProvider->getInventorySlotInformation()) {
            // The slot number serves as an index, so a record outside the built objects is
            // skipped: with twelve objects, 0 to 11 are used and 12 is passed over.
            if (slot >= 0 && std::size_t(slot) < m_SlotObjects.size())
                m_SlotObjects[std::size_t(slot)]->setSlotData(record);
        }
        // The item under a resting pointer may have changed, and with it the action a click would
        // cause, so the cursor is chosen anew without waiting for a mouse move.
        updateMouseCursorForCurrentSlot();
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: reading the inventory failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onInventoryOptionsChanged()
{
    // Without client options the expiry text is shown.
    const bool showExpiry =
        !m_pClientOptions || m_pClientOptions->getBoolOption(orvan::config::EClientOption::showExpireInInventory);
    for (const auto& pSlot : m_SlotObjects)
        pSlot->setTimedText(showExpiry);
}

// The caller supplies the time; before an item is set, or after its release, there are no slots
// and the loop does nothing.
void TPlayerInventoryAndStatusController::updateWithTimestamp(qint64 timestamp)
{
    for (const auto& pSlot : m_SlotObjects)
        pSlot->updateTimedText(timestamp);
}

bool TPlayerInventoryAndStatusController::inventoryMinimized() const
{
    return m_pSidebarOptions && m_pSidebarOptions->getSidebarPanelsOptions().minimizeInventory;
}

// The state has no member of its own: inventoryMinimized reads it from the options each time.
// Without sidebar options a request is therefore dropped, as there is nowhere to keep it.
void TPlayerInventoryAndStatusController::setInventoryMinimized(bool minimized)
{
    if (!m_pSidebarOptions || m_pSidebarOptions->getSidebarPanelsOptions().minimizeInventory == minimized)
        return;
    orvan::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.minimizeInventory = minimized;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
    emit inventoryMinimizedChanged();
}

QString TPlayerInventoryAndStatusController::blessings() const
{
    if (m_ActiveBlessings.empty())
        return qtTrId("inventory_blessing_tooltip_empty");
    QStringList names;
    // The set is sorted, so the tooltip lists the blessings by rising number, one per line: 3 and
    // 1 give the name for 1, a line break, then the name for 3.
    for (const qint32 value : m_ActiveBlessings)
        names << orvan::game::blessingName(value);
    return qtTrId("inventory_blessing_tooltip").arg(names.join(QLatin1Char('\n')));
}

// Writes the members directly. setCombatMode and setChaseMode would store the values back into the
// options they were just read from. Nothing is published either, since this merely restores the
// display.
void TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions()
{
    if (m_pSidebarOptions) {
        const orvan::config::TTactics& tactics = m_pSidebarOptions->getSidebarPanelsOptions().tactics;
        m_CombatMode = tactics.combatMode;
        m_bChaseEnabled = tactics.chaseModeEnabled;
    }
    // The three signals go out even without options or a change, so QML reads the values again
    // after each switch of session.
    emit inventoryMinimizedChanged();
    emit combatModeChanged();
    emit chaseModeChanged();
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded(std::weak_ptr<orvan::creatures::TCreature> pCreature)
{
    // A weak pointer, so the panel does not prolong the creature's life; users of it have to lock
    // it and cope with null.
    m_pPlayerCreature = pCreature;
    if (const auto pAlive = pCreature.lock()) {
        // The killer mark and the guild flag belong to the creature and not to the player data, so
        // their signals are led into the same refresh, which reads both.
        m_SessionConnections.add(connect(pAlive.get(), &orvan::creatures::TCreature::playerKillerMarkChanged, this,
                                         &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        m_SessionConnections.add(connect(pAlive.get(), &orvan::creatures::TCreature::playerGuildFlagChanged, this,
                                         &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
}

// The entry point for signals. Qt does not support exceptions that escape from a slot, so they end
// here, whereas setGameSession calls refreshFromPlayerData directly and passes them to its caller.
void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    try {
        refreshFromPlayerData();
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: refreshing after a player data change failed:" << e.what();
    }
}

// Compares most values with the copy in the member and signals on a difference, so frequent calls
// cost QML little. Without a session or player data the copies stay as they are.
void TPlayerInventoryAndStatusController::refreshFromPlayerData()
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<orvan::game::TPlayerData> pData = m_pGameSession->getPlayerData();
    if (!pData)
        return;
    if (int(pData->getSoulpoints()) != m_Soulpoints) {
        m_Soulpoints = pData->getSoulpoints();
        emit soulpointsChanged();
    }
    const quint32 free = pData->getFreeCapacity();
    // A total above the base means a boost: base 400 and total 450 give true, equal values give
    // false. Free capacity and boost share one signal, so they are compared together.
    const bool boost = pData->getBaseCapacity() < pData->getTotalCapacity();
    if (free != m_FreeCapacity || boost != m_bHasCapacityBoost) {
        m_FreeCapacity = free;
        m_bHasCapacityBoost = boost;
        emit capacityChanged();
    }
    // Collects the reasons for new status icons, so that several changes in one refresh lead to a
    // single rebuild at the end.
    bool rebuild = false;
    const std::vector<qint32> states = pData->getPlayerStates();
    if (states != m_StateIds) {
        m_StateIds = states;
        rebuild = true;
    }
    const std::set<qint32> blessings = pData->getBlessings();
    if (blessings != m_ActiveBlessings) {
        m_ActiveBlessings = blessings;
        emit blessingChanged();
    }
    // The colour can change while the set of blessings stays the same, so it is compared on its
    // own; a refresh that changes both emits blessingChanged twice.
    const qint32 completion = pData->getBlessingCompletion();
    const QString colour = completion == 2   ? QStringLiteral("green")
                           : completion == 1 ? QStringLiteral("gold")
                                             : QStringLiteral("grey");
    if (colour != m_BlessingButtonColor) {
        m_BlessingButtonColor = colour;
        emit blessingChanged();
    }
    // These setters store a new mode in the options but publish nothing. The values come from the
    // player data here, so sending them out as tactics would just echo them.
    setCombatMode(pData->getAttackMode());
    setChaseMode(pData->getChaseMode());
    m_bSecureModeEnabled = pData->getSecureMode();
    emit secureModeEnabledChanged();
    if (pData->getPvpMode() != m_PvpMode) {
        m_PvpMode = pData->getPvpMode();
        emit pvpModeChanged();
    }
    if (pData->isExpertModeButtonEnabled() != m_bExpertModeButtonEnable) {
        m_bExpertModeButtonEnable = pData->isExpertModeButtonEnabled();
        emit exportModeButtonEnableChanged();
    }
    // A remaining food time of exactly zero counts as hungry; the icon list is rebuilt when this
    // answer flips, not on each tick of the time.
    const bool hungry = pData->getFoodTime().count() == 0;
    if (hungry != m_bHungry) {
        m_bHungry = hungry;
        rebuild = true;
    }
    // Without a living creature both marks keep their last values.
    if (const auto pCreature = m_pPlayerCreature.lock()) {
        const quint8 mark = pCreature->playerKillerFlag();
        const quint8 guild = pCreature->guildFlag();
        // The range test relies on the war flags being numbered without a gap from
        // GUILD_FLAG_WAR_ALLY to GUILD_FLAG_WAR_NEUTRAL.
        const bool war =
            guild >= orvan::creatures::GUILD_FLAG_WAR_ALLY && guild <= orvan::creatures::GUILD_FLAG_WAR_NEUTRAL;
        if (mark != m_PlayerKillingMark || war != m_bGuildWarMark) {
            m_PlayerKillingMark = mark;
            m_bGuildWarMark = war;
            rebuild = true;
        }
    }
    if (rebuild)
        rebuildPlayerStates();
}

void TPlayerInventoryAndStatusController::rebuildPlayerStates()
{
    // QML drops the old objects before they go.
    const QList<QObject*> old = m_PlayerStates;
    m_PlayerStates.clear();
    // Fills the emptied list with new icon objects. They belong to this class and live until the
    // next rebuild or the destructor.
    buildPlayerStateIcons(m_StateIds, m_PlayerStates, m_bInRestingArea, m_bRestingAreaHasBonus, m_bGuildWarMark,
                          m_bHungry, m_PlayerKillingMark, m_RestingAreaBonusText);
    emit playerStatesChanged();
    qDeleteAll(old);
}

void TPlayerInventoryAndStatusController::onRestingAreaStateChanged(bool InRestingArea, bool HasBonus,
                                                                    QString BonusText)
{
    // A repeated report with the same three values ends here, which spares QML a full exchange of
    // the icon objects.
    if (InRestingArea == m_bInRestingArea && HasBonus == m_bRestingAreaHasBonus && BonusText == m_RestingAreaBonusText)
        return;
    m_bInRestingArea = InRestingArea;
    m_bRestingAreaHasBonus = HasBonus;
    m_RestingAreaBonusText = BonusText;
    rebuildPlayerStates();
}

// Tells by its return value whether the mode changed, and callers use that to decide about
// sendTactics. The signal is emitted either way, so a button that changed its look on the click
// reads the real mode again. The range is not checked here; handleGameAction does that for modes
// that arrive as actions.
bool TPlayerInventoryAndStatusController::setCombatMode(int mode)
{
    const bool changed = mode != m_CombatMode;
    if (changed) {
        m_CombatMode = mode;
        // Has to follow the assignment, because it writes the members and not the argument.
        storeTacticsInOptions();
    }
    emit combatModeChanged();
    return changed;
}

bool TPlayerInventoryAndStatusController::setChaseMode(bool chase)
{
    const bool changed = chase != m_bChaseEnabled;
    if (changed) {
        m_bChaseEnabled = chase;
        storeTacticsInOptions();
    }
    emit chaseModeChanged();
    return changed;
}

// Stores combat and chase mode; secure mode and PvP mode are not written here. The record is read
// whole and written back whole, so the other panel settings are kept.
void TPlayerInventoryAndStatusController::storeTacticsInOptions()
{
    if (!m_pSidebarOptions)
        return;
    orvan::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.tactics.combatMode = m_CombatMode;
    options.tactics.chaseModeEnabled = m_bChaseEnabled;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

// The action carries the four settings together, so a change to one sends the other three as they
// stand. The members have to be up to date before the call.
void TPlayerInventoryAndStatusController::sendTactics()
{
    emit publishGameAction(std::make_shared<orvan::input::TGameActionSetTactics>(
        m_CombatMode, quint8(m_bChaseEnabled), quint8(m_bSecureModeEnabled), m_PvpMode));
}

void TPlayerInventoryAndStatusController::onCombatModeOffensiveRequested()
{
    // The modes are 1 for offensive, 2 for balanced and 3 for defensive. A click on the mode
    // already set publishes nothing.
    if (setCombatMode(1))
        sendTactics();
}

void TPlayerInventoryAndStatusController::onCombatModeBalancedRequested()
{
    if (setCombatMode(2))
        sendTactics();
}

void TPlayerInventoryAndStatusController::onCombatModeDefensiveRequested()
{
    if (setCombatMode(3))
        sendTactics();
}

void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool ChaseOpponents)
{
    if (setChaseMode(ChaseOpponents))
        sendTactics();
}

void TPlayerInventoryAndStatusController::onToggleChaseMode()
{
    // The negated value differs from the current one by definition, so the result needs no check
    // before sending.
    setChaseMode(!m_bChaseEnabled);
    sendTactics();
}

void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool SecureModeEnabled)
{
    // An unchanged value still gets its signal, so QML returns to the stored state, but no action
    // is published.
    if (SecureModeEnabled == m_bSecureModeEnabled) {
        emit secureModeEnabledChanged();
        return;
    }
    m_bSecureModeEnabled = SecureModeEnabled;
    emit secureModeEnabledChanged();
    sendTactics();
}

void TPlayerInventoryAndStatusController::requestPvpMode(int mode)
{
    // Unlike combat mode, a repeated PvP mode ends without a signal. The modes are 0 dove, 1 white
    // hand, 2 yellow hand and 3 red fist.
    if (mode == m_PvpMode)
        return;
    m_PvpMode = mode;
    emit pvpModeChanged();
    sendTactics();
}

void TPlayerInventoryAndStatusController::onPvPModeDoveRequested()
{
    requestPvpMode(0);
}
void TPlayerInventoryAndStatusController::onPvPModeWhiteHandRequested()
{
    requestPvpMode(1);
}
void TPlayerInventoryAndStatusController::onPvPModeYellowHandRequested()
{
    requestPvpMode(2);
}
void TPlayerInventoryAndStatusController::onPvPModeRedFistRequested()
{
    requestPvpMode(3);
}

void TPlayerInventoryAndStatusController::onBlessingsButtonClicked()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        pHandler->openBlessingsDialog();
}

void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    try {
        if (!m_pGameSession)
            return;
        // The action is not built here but picked from those the slot offers; if the inbox slot
        // offers no such action, the click has no effect.
        if (auto pOpen = orvan::input::findGameActionOfType(slotActions(storeInboxSlot),
                                                            qint32(EGameActionType::OpenInNewWindow)))
            emit publishGameAction(std::move(pOpen));
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: opening the store inbox failed:" << e.what();
    }
}

// Without a session or a provider the list is empty, so callers need no check of their own. It is
// asked for anew on each call and so fits the slot's present contents.
std::vector<std::shared_ptr<orvan::input::IGameAction>> TPlayerInventoryAndStatusController::slotActions(int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider)
        return {};
    return pProvider->getInventorySlotGameActions(slot);
}

void TPlayerInventoryAndStatusController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    try {
        if (!m_pGameSession || !m_pMouseMapper)
            return;
        // The offered actions are narrowed to the click list before the mouse mapper sees them, so
        // other actions of the slot, such as the move used for dragging, depend on that list to be
        // reachable by a click.
        const auto candidates = orvan::input::createGameActions(slotActions(SlotIDRaw), inventoryClickTypes());
        if (candidates.empty())
            return;
        actOnMouseClick(
            *m_pMouseMapper, orvan::input::EMouseInputArea::OBJECT_SLOT, MouseButtonRaw, KeyboardModifiersRaw,
            candidates, inventoryContextMenuTypes(),
            [this](std::shared_ptr<orvan::input::IGameAction> pAction) { emit publishGameAction(pAction); });
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: a click on slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotIDRaw)
{
    try {
        // Set before the update below, which takes the slot from this member.
        m_HoveredSlot = SlotIDRaw;
        // The flag prevents a second entry into the region before it was left. It is set just when
        // a cursor controller exists, so a later exit has an entry to match.
        if (const auto pCursor = TMouseCursorController::instance(); pCursor && !m_bInCursorRegion) {
            m_bInCursorRegion = true;
            pCursor->onEnterRegion(TCursorRegion::CONTAINER);
        }
        updateMouseCursorForCurrentSlot();
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: entering slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotIDRaw)
{
    if (m_HoveredSlot == SlotIDRaw)
        m_HoveredSlot = -1;
    leaveCursorRegion();
}

// Can be called at any time: without a previous entry it does nothing. releasePanelQuickItem
// relies on this to give up the region when the panel goes while the pointer is over it.
void TPlayerInventoryAndStatusController::leaveCursorRegion()
{
    if (!m_bInCursorRegion)
        return;
    m_bInCursorRegion = false;
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(TCursorRegion::CONTAINER);
}

void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    try {
        if (m_HoveredSlot < 0 || !m_pGameSession || !m_bInCursorRegion)
            return;
        const auto pCursor = TMouseCursorController::instance();
        if (!pCursor)
            return;
        // Asks the mapper what a left click would pick among the slot's actions.
        // queryKeyboardModifiers reads the keys as they are held now, not as of the last event Qt
        // delivered, so the cursor fits a key pressed in the meantime.
        const auto candidates = slotActions(m_HoveredSlot);
        const auto pAction =
            m_pMouseMapper && !candidates.empty()
                ? m_pMouseMapper->gameActionFor(orvan::input::EMouseInputArea::OBJECT_SLOT, Qt::LeftButton,
                                                int(QGuiApplication::queryKeyboardModifiers()), candidates)
                : nullptr;
        // Without a mapper, an offered action or a match the cursor goes back to the default,
        // which clears the shape left by the previous slot.
        pCursor->setRegionCursor(TCursorRegion::CONTAINER,
                                 pAction ? TMouseCursorController::cursorShapeForGameAction(pAction)
                                         : TMouseCursorController::EMouseCursorKind::DEFAULT);
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: the cursor over slot" << m_HoveredSlot << "failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    try {
        if (!m_pGameSession)
            return;
        // A slot that offers no move gives null, the cast passes null on, and no drag starts.
        const auto pMove = std::dynamic_pointer_cast<orvan::input::TGameActionMoveObject>(
            orvan::input::findGameActionOfType(slotActions(SlotIDRaw), qint32(EGameActionType::MoveObject)));
        // The drag controller is looked up in the root context of the engine that runs the panel,
        // so without an item there is no engine and the drag is dropped.
        QQmlEngine* pEngine = panelQuickItem() ? qmlEngine(panelQuickItem()) : nullptr;
        TDragAndDropController* pDragAndDrop =
            pEngine ? TDragAndDropController::fromQmlContext(pEngine->rootContext()) : nullptr;
        if (pMove && pDragAndDrop)
            pDragAndDrop->startDrag(pSource, pMove);
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: a drag from slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotIDRaw)
{
    try {
        if (!m_pGameSession)
            return;
        QQmlEngine* pEngine = panelQuickItem() ? qmlEngine(panelQuickItem()) : nullptr;
        TDragAndDropController* pDragAndDrop =
            pEngine ? TDragAndDropController::fromQmlContext(pEngine->rootContext()) : nullptr;
        if (!pDragAndDrop)
            return;
        const Qt::KeyboardModifiers modifiers = pDragAndDrop->dropModifiers();
        // Null means that no drag was under way, and the drop is ignored.
        const std::shared_ptr<orvan::input::TGameActionMoveObject> pMove = pDragAndDrop->takeDragData();
        if (!pMove)
            return;
        // The target is known just now, at the drop, so it is added to the move that the drag
        // carried. Each slot number serves as an inventory location.
        pMove->setDestinationLocation(std::make_shared<orvan::input::TLocationInventoryGameActionContext>(SlotIDRaw));
        // Without client options a drop moves the whole stack by default; the held modifier keys
        // are then applied to that default.
        const bool moveAll = !m_pClientOptions || m_pClientOptions->getBoolOption(
                                                      orvan::config::EClientOption::dragAndDropDefaultActionIsMoveAll);
        emit publishGameAction(applyStackModifiersToMoveAction(pMove, modifiers, moveAll));
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: a drop on slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotIDRaw)
{
    try {
        if (!m_pGameSession)
            return;
        // The slot itself has to offer a target action; otherwise the selection is ignored.
        if (auto pAction =
                orvan::input::findGameActionOfType(slotActions(SlotIDRaw), qint32(EGameActionType::TargetSelected)))
            emit publishGameAction(std::move(pAction));
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: a target selection on slot" << SlotIDRaw << "failed:" << e.what();
    }
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    if (m_pGameSession)
        emit publishGameAction(
            std::make_shared<orvan::input::gameactions::TGameActionSimple>(EGameActionType::StopPlayer));
}

// Lets actions from elsewhere change the same settings as the panel's buttons. They go through the
// same setters, so storing, signals and the sending of tactics work alike for both.
void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pGameSession)
        return;
    try {
        switch (orvan::input::EGameActionType(pGameAction->type())) {
        case EGameActionType::SetCombatMode: {
            const auto* pSet = dynamic_cast<const orvan::input::TGameActionSetCombatMode*>(pGameAction.get());
            // A failed cast gives 0, which lies outside 1 to 3, so the action is ignored just like
            // one with an invalid mode.
            const int mode = pSet ? pSet->getCombatMode() : 0;
            if (mode >= 1 && mode <= 3 && setCombatMode(mode))
                sendTactics();
            break;
        }
        case EGameActionType::SetPvPMode: {
            const auto* pSet = dynamic_cast<const orvan::input::TGameActionSetPvPMode*>(pGameAction.get());
            // The fallback is -1 and not 0 as above, because 0 is a valid PvP mode.
            const int mode = pSet ? pSet->getPvPMode() : -1;
            if (mode >= 0 && mode <= 3)
                requestPvpMode(mode);
            break;
        }
        case EGameActionType::SetChaseMode:
            if (const auto* pSet = dynamic_cast<const orvan::input::TGameActionSetChaseMode*>(pGameAction.get());
                pSet && setChaseMode(pSet->getEnabled()))
                sendTactics();
            break;
        case EGameActionType::ToggleChaseOpponents:
            onToggleChaseMode();
            break;
        case EGameActionType::ToggleSecureMode:
            m_bSecureModeEnabled = !m_bSecureModeEnabled;
            emit secureModeEnabledChanged();
            sendTactics();
            break;
        case EGameActionType::SetSecureMode:
            if (const auto* pSet = dynamic_cast<const orvan::input::TGameActionSetSecureMode*>(pGameAction.get()))
                onSecureModeEnabledRequested(pSet->getEnabled());
            break;
        case EGameActionType::PlayerStartedWalking: {
            // Walking while a target is attacked ends the chase, unless automatic chase is
            // switched on; missing client options count as off. An attack target id of 0 means no
            // target. If chase was already off, setChaseMode returns false and nothing is sent.
            const bool autoChase =
                m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::EClientOption::autoChaseEnabled);
            const auto pCreatures = m_pGameSession->getCreatureStorage();
            if (!autoChase && pCreatures && pCreatures->attackTargetId() != 0 && setChaseMode(false))
                sendTactics();
            break;
        }
        case EGameActionType::ShowCapacityWarning: {
            const auto pData = m_pGameSession->getPlayerData();
            // The warning is passed on just for players who have not reached Main yet; for others,
            // or without player data, the action ends here.
            if (pData && !pData->hasReachedMain())
                emit showCapacityWarning();
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Inventory panel: handling game action" << pGameAction->type()
                              << "failed:" << e.what();
    }
}

} // namespace orvan::gamewindow
