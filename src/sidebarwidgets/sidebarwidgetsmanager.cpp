/*
 * Creates, closes and places the sidebar widgets, and keeps their arrangement in the character's
 * options. Single-instance kinds live in one map and are opened and closed by toggleWidget and
 * closeWidget; battle lists and containers live in storages of their own, and the depot search and
 * trade windows follow protocol requests. Changes of the arrangement lead to
 * saveCurrentOpenWidgets, which stores currentLayout, and restoreSidebarConfigurationFromOptions
 * turns a stored layout back into game actions. A flag blocks saving during the restore. Widgets
 * and sidebars that found no room are remembered, so that saving does not lose them.
 */
#include "sidebarwidgets/sidebarwidgetsmanager.h"

#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "tradeui/playertradecontroller.h"
#include "tradeui/tradeui.h"

#include "analysersui/analysersui.h"
#include "analysersui/analyserwidgetcontrollerbase.h"
#include "analysersui/creaturetrackerwidgetcontroller.h"
#include "chat/chatcolors.h"
#include "chat/chatmessagemode.h"
#include "config/sidebaroptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "containerui/containerstoragecontroller.h"
#include "containerui/depotsearchwidgetcontroller.h"
#include "friendsui/vipwidget.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarmanager.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuingui/imbuementtrackerwidgetcontroller.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/gameactiontype.h"
#include "shared/clock/clockservice.h"
#include "sidebarwidgets/analyticsselectorwidgetcontroller.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/battlelistcontrollerstorage.h"
#include "sidebarwidgets/bosstrackerwidgetcontroller.h"
#include "sidebarwidgets/featurewidgetcontrollers.h"
#include "sidebarwidgets/skillswidgetcontroller.h"
#include "sidebarwidgets/spelllistwidgetcontroller.h"
#include "sidebarwidgets/unjustifiedpointswidgetcontroller.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>

namespace orvan::gamewindow {

namespace {

// Right sidebars count from 0 and left ones from this number, so a map ordered by sidebar id lists
// the right side first. The stored layout uses that same order.
constexpr TSidebarID firstLeftWidgetsSidebarID = 100;

using W = config::EWidgetType;
// The single-instance kinds in the order they close.
const W closingOrder[] = {W::Skills,
                          W::UnjustifiedPoints,
                          W::Prey,
                          W::SpellList,
                          W::LootTracker,
                          W::LootAnalyser,
                          W::WasteAnalyser,
                          W::BossCooldowns,
                          W::QuestTracker,
                          W::ImpactAnalyser,
                          W::DamageInputAnalyser,
                          W::XpAnalyser,
                          W::HuntingSessionAnalyser,
                          W::AnalyticsSelector,
                          W::PartyHuntAnalyser};
// The single-instance kinds in the order the layout lists them, then the
// kinds of the kind map in key order.
const W layoutOrder[] = {W::Skills,
                         W::UnjustifiedPoints,
                         W::Prey,
                         W::SpellList,
                         W::BossCooldowns,
                         W::QuestTracker,
                         W::LootTracker,
                         W::LootAnalyser,
                         W::WasteAnalyser,
                         W::ImpactAnalyser,
                         W::DamageInputAnalyser,
                         W::XpAnalyser,
                         W::HuntingSessionAnalyser,
                         W::AnalyticsSelector,
                         W::PartyHuntAnalyser,
                         W::Vip,
                         W::BestiaryTracker,
                         W::BosstiaryTracker,
                         W::ImbuementTracker};

// The kinds of a fixed order, then the analysers' kinds it does not name.
template <std::size_t N>
std::vector<W> withAnalysers(const W (&order)[N])
{
    // The fixed order comes first; kinds it lacks follow in the order of the analysers' own list.
    // An analyser missing from both arrays is thus still closed and still saved.
    std::vector<W> kinds(std::begin(order), std::end(order));
    for (const TAnalyserWidgetKind& analyser : analyserWidgetKinds()) {
        if (std::find(kinds.begin(), kinds.end(), analyser.type) == kinds.end())
            kinds.push_back(analyser.type);
    }
    return kinds;
}

} // namespace

// Builds the text for log lines. Sidebar 0 is "the first right sidebar", 101 is "the second left
// sidebar", and 10, which is past the ten words, becomes "the right sidebar number 11".
QString TSidebarWidgetsManager::sidebarName(TSidebarID sidebar)
{
    if (sidebar == noSidebarID)
        return QStringLiteral("no sidebar");
    static const char* const ordinals[] = {"first", "second",  "third",  "fourth", "fifth",
                                           "sixth", "seventh", "eighth", "ninth",  "tenth"};
    const bool left = sidebar >= firstLeftWidgetsSidebarID;
    const int place = left ? sidebar - firstLeftWidgetsSidebarID : sidebar;
    const QString side = left ? QStringLiteral("left") : QStringLiteral("right");
    if (place >= static_cast<int>(std::size(ordinals)))
        return QStringLiteral("the %1 sidebar number %2").arg(side).arg(place + 1);
    return QStringLiteral("the %1 %2 sidebar").arg(QString::fromLatin1(ordinals[place]), side);
}

// Makes the connections that last as long as the manager. Those of a session and of the premium
// storage are kept apart, so each group can be cut without touching the others.
TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                               std::shared_ptr<TContainerStorageController> pContainerStorageController,
                                               std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                                               std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                               QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pContainerStorageController(std::move(pContainerStorageController))
    , m_pMapper(std::move(pMapper))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pGameWindowItem(pGameWindowItem)
    , m_pBattleLists(
          std::make_unique<TBattleListControllerStorage>(m_pSidebarManager, m_pMapper, pGameWindowItem, pEngine))
    , m_pEngine(pEngine)
{
    // Moving or resizing has no save call of its own here; the sidebar manager's report of a
    // changed configuration leads to the save.
    if (m_pSidebarManager)
        m_PermanentConnections.add(connect(m_pSidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
                                           &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    if (m_pContainerStorageController)
        m_PermanentConnections.add(connect(m_pContainerStorageController.get(),
                                           &TContainerStorageController::containerRemovedFromStorage, this,
                                           &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    // The battle lists' actions and visibility reports are passed on as the manager's own, so
    // listeners need only one source.
    m_PermanentConnections.add(connect(m_pBattleLists.get(), &TBattleListControllerStorage::publishGameAction, this,
                                       &TSidebarWidgetsManager::publishGameAction));
    m_PermanentConnections.add(connect(m_pBattleLists.get(), &TBattleListControllerStorage::widgetVisible, this,
                                       &TSidebarWidgetsManager::widgetVisible));
    m_PermanentConnections.add(connect(m_pBattleLists.get(), &TBattleListControllerStorage::widgetHidden, this,
                                       &TSidebarWidgetsManager::widgetHidden));
    m_PermanentConnections.add(connect(
        m_pBattleLists.get(), &TBattleListControllerStorage::battleListClosedForRoom, this,
        [this](config::TBattleListID id, TSidebarID sidebar, int identifier, const QString& caption) {
            // The battle list's id goes into the entry as its instance, because several lists can
            // be open, whereas single-instance kinds use 0.
            keepClosedForRoom({config::EWidgetType::BattleList, static_cast<qint32>(id)}, sidebar, identifier, caption);
        }));
    m_PermanentConnections.add(connect(m_pBattleLists.get(),
                                       &TBattleListControllerStorage::battleListRemovedFromStorage, this,
                                       &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    // The manager listens to its own signals, so the follow-up work in the two slots happens for
    // each report, from wherever it was emitted.
    m_PermanentConnections.add(
        connect(this, &TSidebarWidgetsManager::widgetVisible, this, &TSidebarWidgetsManager::onWidgetVisible));
    m_PermanentConnections.add(
        connect(this, &TSidebarWidgetsManager::widgetHidden, this, &TSidebarWidgetsManager::onWidgetHidden));
}

// The connections are cut before the widgets are destroyed, so a report sent during their
// destruction cannot start a save or a close on a manager that is going. The map is then emptied
// while the other members still exist.
TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    m_PermanentConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_Widgets.clear();
}

// Gives null for a kind that is not open. The pointer stays owned by the map and becomes invalid
// once the kind is closed.
TSidebarWidgetControllerBase* TSidebarWidgetsManager::widget(config::EWidgetType type) const
{
    const auto found = m_Widgets.find(type);
    return found != m_Widgets.end() ? found->second.get() : nullptr;
}

// Closes a single-instance kind. The layout is saved and the kind is reported hidden even if it
// was not open, so callers can close without asking first and listeners must accept repeated
// reports.
void TSidebarWidgetsManager::closeWidget(config::EWidgetType type, bool saveWidgetOptions)
{
    const auto found = m_Widgets.find(type);
    if (found != m_Widgets.end()) {
        // Taken out of the map before its options are saved, so that code triggered by the save
        // already finds the kind closed. The widget is destroyed at the end of this block, before
        // the layout is stored.
        std::unique_ptr<TSidebarWidgetControllerBase> pWidget = std::move(found->second);
        m_Widgets.erase(found);
        if (pWidget && saveWidgetOptions)
            pWidget->saveWidgetOptions();
    }
    saveCurrentOpenWidgets();
    emit widgetHidden(static_cast<int>(type));
}

// Leaves the old character and takes the new one. Options are released before widgets close,
// because a save during the closing would store an emptied layout. Connections to the new session
// are made after the closing, and the battle lists receive the session last. A null session just
// leaves everything closed.
void TSidebarWidgetsManager::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    // With the options gone, saveCurrentOpenWidgets returns at once, so the closings further down
    // do not touch the stored layout.
    m_pSidebarOptions.reset();
    // The battle lists save into the character being left before they close.
    m_pBattleLists->setGameSession(nullptr);
    m_pGameSession = std::move(pGameSession);
    // The records of what had no room, and of what the player was told about it, belong to one
    // session; the next character gets its own messages.
    m_ClosedForRoom.clear();
    m_ToldClosedForRoom.clear();
    m_NotOpenedForRoom.clear();
    m_ToldNotOpenedForRoom.clear();
    closeAllWidgets();
    if (m_pGameSession) {
        const auto pManager = m_pGameSession->getCharacterConfigurationManager();
        if (pManager) {
            // Kept for the whole session, since saving and restoring both go through this pointer.
            m_pSidebarOptions = pManager->sidebarOptions();
            m_SessionConnections.add(connect(pManager.get(),
                                             &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                                             this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        // The layout comes back once per login, when all of the character's
        // files are in: the layout read from its file waits for the rest.
        if (m_pSidebarOptions)
            m_SessionConnections.add(
                connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged, this,
                        [this, pWeakManager = std::weak_ptr<config::TCharacterConfigurationManager>(pManager)] {
                            // Held weakly so that the connection does not keep the configuration
                            // manager alive. While the files are being read the change is ignored,
                            // because the report of the loaded configuration triggers the restore
                            // afterwards. If the manager has gone, the restore runs.
                            const auto pReading = pWeakManager.lock();
                            if (!pReading || !pReading->isReadingCharacterFiles())
                                restoreSidebarConfigurationFromOptions();
                        }));
        if (const auto pContainers = m_pGameSession->getContainerProtocolMessageHandler()) {
            using THandler = container::TContainerProtocolMessageHandler;
            // These three handlers open and close windows that have no toggle: the request comes
            // from the protocol side, and a missing handler leaves its window without a way to
            // open.
            m_SessionConnections.add(connect(pContainers.get(), &THandler::requestOpenDepotSearchWidget, this,
                                             &TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest));
            m_SessionConnections.add(connect(pContainers.get(), &THandler::requestCloseDepotSearchWidget, this,
                                             &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest));
        }
        if (const auto pTrade = m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
            using THandler = trade::TPlayerTradeProtocolMessageHandler;
            m_SessionConnections.add(connect(pTrade.get(), &THandler::requestOpenPlayerTradeWidget, this,
                                             &TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest));
            m_SessionConnections.add(connect(pTrade.get(), &THandler::requestClosePlayerTradeWidget, this,
                                             &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest));
        }
        if (const auto pNPCTrade = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
            using THandler = trade::TNPCTradeProtocolMessageHandler;
            m_SessionConnections.add(connect(pNPCTrade.get(), &THandler::requestOpenNPCTradeWidget, this,
                                             &TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest));
            m_SessionConnections.add(connect(pNPCTrade.get(), &THandler::requestCloseNPCTradeWidget, this,
                                             &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest));
        }
    }
    // Given last, when the old widgets are closed and the manager's own connections stand. With no
    // session this passes null once more.
    m_pBattleLists->setGameSession(m_pGameSession);
}

// Exchanges the storage and passes it to the battle lists and to the open widgets that need it.
// Widgets opened later receive it in toggleWidget, so a new widget kind depending on premium time
// needs an entry in both places.
void TSidebarWidgetsManager::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                         this, &TSidebarWidgetsManager::onPremiumTimeChanged));
    // The storage reports later changes only, so its present state is evaluated once here.
    onPremiumTimeChanged();
    m_pBattleLists->setPremiumTimeStorage(m_pPremiumTimeStorage);
    // Asks for the widget and casts in one step: a closed kind gives null, the cast of null gives
    // null, and nothing happens.
    if (auto* pSelector = dynamic_cast<TAnalyticsSelectorWidgetController*>(widget(W::AnalyticsSelector)))
        pSelector->setPremiumTimeStorage(m_pPremiumTimeStorage);
    if (auto* pSkills = dynamic_cast<TSkillsWidgetController*>(widget(W::Skills)))
        pSkills->setPremiumTimeStorage(m_pPremiumTimeStorage);
    for (const TAnalyserWidgetKind& analyser : analyserWidgetKinds())
        if (auto* pAnalyser = dynamic_cast<TAnalyserWidgetControllerBase*>(widget(analyser.type)))
            pAnalyser->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

// Only remembers the width. It is read at the next restore, when the number of sidebars that fit
// is worked out.
void TSidebarWidgetsManager::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    m_LeftAndRightStatusActionBarWidth = NewWidth;
}

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    // Without a premium storage the widget stays open, as nothing is known about the account. It
    // is closed without saving its own options.
    try {
        // The hunting session analyser is for premium accounts only.
        if (m_pPremiumTimeStorage && !m_pPremiumTimeStorage->isPremium() && widget(W::HuntingSessionAnalyser))
            closeWidget(W::HuntingSessionAnalyser, false);
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "Sidebar widgets: following the premium time failed:" << error.what();
    }
}

// Closes the kinds one by one without saving their options. Each closing reports its kind as
// hidden, open or not, and tries to save the layout, so callers first make saving impossible: by
// releasing the options, or by setting the restoring flag.
void TSidebarWidgetsManager::closeSingleInstanceWidgets()
{
    for (const W type : withAnalysers(closingOrder))
        closeWidget(type, false);
    // These kinds are missing from the closing order above and are closed after it.
    for (const W type : {W::Vip, W::BestiaryTracker, W::BosstiaryTracker, W::ImbuementTracker})
        closeWidget(type, false);
}

// Brings the window back to its bare state: no widget windows of this manager, one sidebar on the
// right and none on the left.
void TSidebarWidgetsManager::closeAllWidgets()
{
    // These windows belong to a session and are not part of the saved layout, so dropping the
    // pointers is all that closing them takes.
    m_pDepotSearch.reset();
    m_pPlayerTrade.reset();
    m_pNPCTrade.reset();
    m_pBattleLists->closeAllBattleLists();
    closeSingleInstanceWidgets();
    if (m_pSidebarManager) {
        m_pSidebarManager->setNumberOfSidebars(TSidebarManager::RIGHT, 1);
        m_pSidebarManager->setNumberOfSidebars(TSidebarManager::LEFT, 0);
    }
}

// Opens a closed kind in the target sidebar or closes an open one; when closing, the target is
// ignored. A new widget is created, stored in the map, connected, given the session, placed in the
// sidebar and finally reported visible. A kind that cannot be opened returns early, without any
// report.
void TSidebarWidgetsManager::toggleWidget(config::EWidgetType type, config::TSidebarID target)
{
    if (m_Widgets.count(type) != 0) {
        // The player's own close, so the widget's options are saved, unlike when the manager
        // closes widgets in bulk.
        closeWidget(type, true);
        return;
    }
    std::unique_ptr<TSidebarWidgetControllerBase> pWidget;
    QQuickItem* pItem = m_pGameWindowItem;
    switch (type) {
    case W::Skills: {
        auto pSkills = createSkillsWidget(pItem, m_pEngine);
        // Passed before the session is set further down, so the widget knows the premium state
        // when it first reads character data.
        pSkills->setPremiumTimeStorage(m_pPremiumTimeStorage);
        pWidget = std::move(pSkills);
        break;
    }
    case W::UnjustifiedPoints:
        pWidget = std::make_unique<TUnjustifiedPointsWidgetController>(pItem, m_pEngine);
        break;
    case W::Prey:
        pWidget = std::make_unique<TPreyWidgetController>(pItem, m_pEngine);
        break;
    case W::QuestTracker:
        pWidget = std::make_unique<TQuestTrackerWidgetController>(pItem, m_pEngine);
        break;
    case W::BestiaryTracker:
    case W::BosstiaryTracker:
        // Two kinds share one controller class and differ by this argument; each has its own place
        // in the map, so both can be open together.
        pWidget = std::make_unique<TCreatureTrackerWidgetController>(type == W::BestiaryTracker
                                                                         ? TCreatureTrackerWidgetController::Bestiary
                                                                         : TCreatureTrackerWidgetController::Bosstiary,
                                                                     pItem, m_pEngine);
        break;
    case W::AnalyticsSelector: {
        auto pSelector = std::make_unique<TAnalyticsSelectorWidgetController>(pItem, m_pEngine);
        pSelector->setPremiumTimeStorage(m_pPremiumTimeStorage);
        // The selector follows later openings and closings by these signals. What is already open
        // has sent its report before, so the loop and the check below fill that in.
        connect(this, &TSidebarWidgetsManager::widgetVisible, pSelector.get(),
                &TAnalyticsSelectorWidgetController::onWidgetVisible);
        connect(this, &TSidebarWidgetsManager::widgetHidden, pSelector.get(),
                &TAnalyticsSelectorWidgetController::onWidgetHidden);
        for (const TAnalyserWidgetKind& shown : analyserWidgetKinds()) {
            if (widget(shown.type))
                pSelector->setWidgetVisibility(static_cast<int>(shown.type), true);
        }
        if (widget(W::BossCooldowns))
            pSelector->setWidgetVisibility(static_cast<int>(W::BossCooldowns), true);
        pWidget = std::move(pSelector);
        break;
    }
    case W::ImbuementTracker:
        pWidget = std::make_unique<TImbuementTrackerWidgetController>(pItem, m_pEngine);
        break;
    case W::Vip:
        pWidget = std::make_unique<TVipWidgetController>(m_pMapper, m_pEngine, pItem);
        break;
    case W::SpellList:
        // The spell information goes in at construction; without a session the widget is given
        // null.
        pWidget = std::make_unique<TSpellListWidgetController>(
            m_pGameSession ? m_pGameSession->getSpellInfoStorage() : nullptr, pItem, m_pEngine);
        break;
    case W::BossCooldowns:
        pWidget = std::make_unique<TBossTrackerWidgetController>(pItem, m_pEngine);
        break;
    default:
        if (const TAnalyserWidgetKind* pKind = analyserWidgetKind(type)) {
            // A missing premium storage counts as no premium here. The player gets a status line
            // and the method leaves before anything is created, so the kind is neither stored nor
            // reported visible.
            if (pKind->premiumOnly && !(m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium())) {
                emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
                    qtTrId("battlelist_need_premium"), QColor(24, 114, 195)));
                return;
            }
            pWidget = pKind->create({pItem, m_pEngine, m_pFileSystemHelper, m_pPremiumTimeStorage});
            break;
        }
        // A kind nobody can build, for instance from a stored layout, is logged and left out; the
        // rest of the restore goes on.
        qCInfo(lcSidebars) << "The sidebar widget" << config::widgetTypeName(type) << "(kind" << static_cast<int>(type)
                           << ", sidebar" << target << ") is not available in this client yet";
        return;
    }
    TSidebarWidgetControllerBase* pRaw = pWidget.get();
    // Stored before the connections and the session are set, because a close report that arrives
    // meanwhile looks the widget up by its kind.
    m_Widgets[type] = std::move(pWidget);
    // A report that finds the kind closed already (the second report of a
    // widget whose sidebar went) reports the kind hidden again, as every
    // close of a kind does.
    connectCloseReport(
        pRaw, &TSidebarWidgetControllerBase::widgetClosed, this, [this, type] { return widget(type); },
        [this, type] {
            // The place, identifier and caption are read while the widget still exists; the close
            // that follows destroys it.
            const TSidebarWidgetControllerBase* pOpen = widget(type);
            if (pOpen->isClosedForRoom())
                keepClosedForRoom({type, 0}, pOpen->parentSidebarId(), pOpen->identifier(),
                                  pOpen->closedForRoomCaption());
            closeWidget(type, true);
        },
        [this, type] { closeWidget(type, false); });
    connect(pRaw, &TSidebarWidgetControllerBase::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    // Set after publishGameAction is connected, so an action the widget sends while taking the
    // session is passed on.
    pRaw->setGameSession(m_pGameSession);
    // During the login the stored size is left alone; a widget opened later by the player starts
    // maximised.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pRaw->maximize();
    if (m_pSidebarManager)
        m_pSidebarManager->addWidget(target, pRaw);
    // Now that the kind is open, its entry as closed for lack of room is dropped, or a later close
    // by the player would bring it back into the saved layout.
    forgetReopenedClosedForRoom();
    emit widgetVisible(static_cast<int>(type));
}

// Remembers a widget the sidebar closed because it did not fit, with its sidebar and position, so
// currentLayout can keep writing it. Without this record the next save would drop the widget from
// the character's layout. The player is told once per widget and session.
void TSidebarWidgetsManager::keepClosedForRoom(const config::TSidebarWidgetEntry& entry, TSidebarID sidebar,
                                               int identifier, const QString& caption)
{
    // During a restore the stored layout already holds the widget, and without options there is no
    // layout to keep it in.
    if (m_bRestoring || !m_pSidebarOptions)
        return;
    // A widget already out of its pane has no place of its own any more:
    // it keeps the one the stored layout gives it.
    if (sidebar == noSidebarID || identifier <= 0) {
        // Looks the entry up in the stored layout, where list indexes and sidebar ids differ: with
        // two right sidebars, lists 0 and 1 are sidebars 0 and 1, and list 2 is sidebar 100. An
        // index of 0 becomes identifier 1, since placed widgets count from one. If nothing is
        // found, both values stay as they came.
        const config::TSidebarWidgetsManagerOptions record = m_pSidebarOptions->getSidebarWidgetsManagerOptions();
        const int right = m_pSidebarManager ? m_pSidebarManager->sidebarCount(TSidebarManager::RIGHT) : 1;
        for (int i = 0; i < record.sidebars.size(); ++i) {
            const int position = record.sidebars.at(i).indexOf(entry);
            if (position >= 0) {
                sidebar = static_cast<TSidebarID>(i < right ? i : firstLeftWidgetsSidebarID + (i - right));
                identifier = position + 1;
                break;
            }
        }
    }
    qCInfo(lcSidebars).noquote() << QStringLiteral("The sidebar widget %1 (instance %2) was closed for lack of room "
                                                   "in %3; the stored layout keeps it.")
                                        .arg(config::widgetTypeName(entry.widgetType))
                                        .arg(entry.instance)
                                        .arg(sidebarName(sidebar));
    m_ClosedForRoom.push_back({entry, sidebar, identifier});
    // The entry was recorded above in any case; this list only prevents the same chat message from
    // being repeated.
    if (std::find(m_ToldClosedForRoom.begin(), m_ToldClosedForRoom.end(), entry) != m_ToldClosedForRoom.end())
        return;
    m_ToldClosedForRoom.push_back(entry);
    emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        input::EGameActionType::AddSystemChatMessage,
        qtTrId("sidebar_widget_closed_for_room")
            .arg(caption.isEmpty() ? config::widgetTypeName(entry.widgetType) : caption),
        chat::chatMessageModeColor(chat::EChatmessageMode::STATUS)));
}

// Records the stored contents of sidebars that the restore could not open. It compares the counts
// the layout wants with the counts really opened and keeps the lists in between under the ids
// those sidebars would have had.
void TSidebarWidgetsManager::keepSidebarsNotOpenedForRoom(const config::TSidebarWidgetsManagerOptions& stored,
                                                          int right, int left)
{
    // The counts the layout asks for with room enough; a narrow window opens
    // fewer, and one narrow login must not cost the player the others.
    const auto [storedRight, storedLeft] = sidebarCountsForLayout(stored, 0);
    // With three right lists and one left list stored but only one right sidebar opened, lists 1
    // and 2 are kept for sidebars 1 and 2, and list 3 for sidebar 100. The check against the
    // number of lists stops a count from reading past the end.
    const int lists = stored.sidebars.size();
    for (int i = right; i < storedRight && i < lists; ++i)
        m_NotOpenedForRoom[static_cast<TSidebarID>(i)] = stored.sidebars.at(i);
    for (int j = left; j < storedLeft && storedRight + j < lists; ++j)
        m_NotOpenedForRoom[static_cast<TSidebarID>(firstLeftWidgetsSidebarID + j)] =
            stored.sidebars.at(storedRight + j);
    for (const auto& [sidebar, entries] : m_NotOpenedForRoom) {
        // An empty sidebar loses nothing, so no message is needed; it stays recorded because the
        // later lists depend on its place.
        if (entries.isEmpty() || std::find(m_ToldNotOpenedForRoom.begin(), m_ToldNotOpenedForRoom.end(), sidebar) !=
                                     m_ToldNotOpenedForRoom.end())
            continue;
        m_ToldNotOpenedForRoom.push_back(sidebar);
        qCInfo(lcSidebars).noquote() << QStringLiteral("The window has no room for %1, which was not opened; the "
                                                       "stored layout keeps its %2 widgets.")
                                            .arg(sidebarName(sidebar))
                                            .arg(entries.size());
        const bool leftSide = sidebar >= firstLeftWidgetsSidebarID;
        // People count from one on each side: sidebar 1 is shown as right number 2, and 101 as
        // left number 2.
        const int number = leftSide ? sidebar - firstLeftWidgetsSidebarID + 1 : sidebar + 1;
        const QString text =
            leftSide ? qtTrId("sidebar_left_not_opened_for_room") : qtTrId("sidebar_right_not_opened_for_room");
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            input::EGameActionType::AddSystemChatMessage, text.arg(number).arg(entries.size()),
            chat::chatMessageModeColor(chat::EChatmessageMode::STATUS)));
    }
}

// Drops the records of widgets that are open again. From then on the open widget itself stands for
// the entry, and closing it removes it from the layout.
void TSidebarWidgetsManager::forgetReopenedClosedForRoom()
{
    const auto isOpen = [this](const TClosedForRoom& kept) {
        switch (kept.m_Entry.widgetType) {
        case config::EWidgetType::BattleList:
            return m_pBattleLists->battleLists().count(static_cast<config::TBattleListID>(kept.m_Entry.instance)) != 0;
        case config::EWidgetType::Container:
            // Containers are not looked up here, so their records stay; currentLayout leaves out a
            // kept entry that is already placed in the same sidebar.
            return false;
        default:
            return widget(kept.m_Entry.widgetType) != nullptr;
        }
    };
    m_ClosedForRoom.erase(std::remove_if(m_ClosedForRoom.begin(), m_ClosedForRoom.end(), isOpen),
                          m_ClosedForRoom.end());
}

// This slot and the ones after it each fix one kind and pass the target on. toggleSlots maps the
// kinds to them, so a toggle action ends in the same code as a direct call.
void TSidebarWidgetsManager::onToggleSkillsWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::Skills, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleUnjustifiedPointsWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::UnjustifiedPoints, TargetSidebarId);
}

void TSidebarWidgetsManager::onTogglePreyWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::Prey, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleSpellListWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::SpellList, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleBossTrackerWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::BossCooldowns, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleQuestTrackerWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::QuestTracker, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleLootTrackerWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::LootTracker, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleLootAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::LootAnalyser, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleWasteAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::WasteAnalyser, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleImpactAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::ImpactAnalyser, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleDamageInputAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::DamageInputAnalyser, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleHuntingSessionAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::HuntingSessionAnalyser, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleProgressAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::XpAnalyser, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleAnalyticsSelectorWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::AnalyticsSelector, TargetSidebarId);
}

void TSidebarWidgetsManager::onTogglePartyHuntAnalyserWidget(config::TSidebarID TargetSidebarId)
{
    toggleWidget(W::PartyHuntAnalyser, TargetSidebarId);
}

namespace {

// The kinds with a toggle slot of their own.
using TToggleSlot = void (TSidebarWidgetsManager::*)(config::TSidebarID);
// Built on the first call and shared after that. A kind without an entry is still toggled by
// handleGameAction, which then calls toggleWidget directly.
const std::map<config::EWidgetType, TToggleSlot>& toggleSlots()
{
    static const std::map<config::EWidgetType, TToggleSlot> table = {
        {W::Skills, &TSidebarWidgetsManager::onToggleSkillsWidget},
        {W::UnjustifiedPoints, &TSidebarWidgetsManager::onToggleUnjustifiedPointsWidget},
        {W::Prey, &TSidebarWidgetsManager::onTogglePreyWidget},
        {W::SpellList, &TSidebarWidgetsManager::onToggleSpellListWidget},
        {W::BossCooldowns, &TSidebarWidgetsManager::onToggleBossTrackerWidget},
        {W::QuestTracker, &TSidebarWidgetsManager::onToggleQuestTrackerWidget},
        {W::LootTracker, &TSidebarWidgetsManager::onToggleLootTrackerWidget},
        {W::LootAnalyser, &TSidebarWidgetsManager::onToggleLootAnalyserWidget},
        {W::WasteAnalyser, &TSidebarWidgetsManager::onToggleWasteAnalyserWidget},
        {W::ImpactAnalyser, &TSidebarWidgetsManager::onToggleImpactAnalyserWidget},
        {W::DamageInputAnalyser, &TSidebarWidgetsManager::onToggleDamageInputAnalyserWidget},
        {W::HuntingSessionAnalyser, &TSidebarWidgetsManager::onToggleHuntingSessionAnalyserWidget},
        {W::XpAnalyser, &TSidebarWidgetsManager::onToggleProgressAnalyserWidget},
        {W::AnalyticsSelector, &TSidebarWidgetsManager::onToggleAnalyticsSelectorWidget},
        {W::PartyHuntAnalyser, &TSidebarWidgetsManager::onTogglePartyHuntAnalyserWidget},
    };
    return table;
}

} // namespace

// Takes an action through the manager, then the battle lists, then the VIP widget, if open. None
// of them stops it for the next one. An exception is logged and ends the handling of this action,
// without reaching the caller.
void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        if (pGameAction->type() == static_cast<qint32>(input::EGameActionType::ToggleWidget)) {
            // Both the type number and the class must match, because the cast gives the access to
            // the kind and the target sidebar.
            if (const auto pToggle = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(pGameAction)) {
                const auto type = static_cast<config::EWidgetType>(pToggle->getWidgetType());
                // Kinds with a slot go through it and others go to toggleWidget, except battle
                // lists and the number 2, which are not toggled here. The battle lists see the
                // same action just below.
                const auto found = toggleSlots().find(type);
                if (found != toggleSlots().end())
                    (this->*found->second)(pToggle->getValue());
                else if (type != config::EWidgetType::BattleList && pToggle->getWidgetType() != 2)
                    toggleWidget(type, pToggle->getValue());
            }
        }
        m_pBattleLists->handleGameAction(pGameAction);
        // A battle list the sidebar closed for room is the player's again
        // once it is open.
        if (!m_ClosedForRoom.empty() &&
            (pGameAction->type() == static_cast<qint32>(input::EGameActionType::ToggleWidget) ||
             std::dynamic_pointer_cast<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(pGameAction)))
            forgetReopenedClosedForRoom();
        // The VIP widget takes every action; it answers its own.
        if (auto* pVip = dynamic_cast<TVipWidgetController*>(widget(W::Vip)))
            pVip->handleGameAction(pGameAction);
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "Sidebar widgets: handling game action" << pGameAction->type()
                              << "failed:" << error.what();
    }
}

// Together with onWidgetHidden this ties the imbuement reports to the tracker. As closeWidget
// reports closed kinds as well, the request to stop can be sent more than once.
void TSidebarWidgetsManager::onWidgetVisible(int widgetType)
{
    if (widgetType == static_cast<int>(W::ImbuementTracker))
        trackImbuements(true);
}

void TSidebarWidgetsManager::onWidgetHidden(int widgetType)
{
    if (widgetType == static_cast<int>(W::ImbuementTracker))
        trackImbuements(false);
}

void TSidebarWidgetsManager::trackImbuements(bool on)
{
    // The server reports the equipment's imbuements only while the tracker
    // shows them.
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr)
        pHandler->trackImbuements(on);
}

// The regular update of the widgets that show passing time. Closed ones are skipped by the null
// checks. An exception is logged and skips the remaining widgets for this round; the next call
// starts again from the top.
void TSidebarWidgetsManager::updateWithTimestamp(qint64 currentTimestamp)
{
    try {
        m_pBattleLists->triggerUpdate();
        if (auto* pQuests = dynamic_cast<TQuestTrackerWidgetController*>(widget(W::QuestTracker)))
            pQuests->triggerUpdate();
        if (m_pDepotSearch)
            m_pDepotSearch->updateWithTimestamp(currentTimestamp);
        if (auto* pImbuements = dynamic_cast<TImbuementTrackerWidgetController*>(widget(W::ImbuementTracker)))
            pImbuements->updateRemainingTimes(currentTimestamp);
        // The boss tracker counts its cooldowns down on the session clock.
        if (auto* pBosses = dynamic_cast<TBossTrackerWidgetController*>(widget(W::BossCooldowns)))
            if (const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr)
                pBosses->proxy().trackerModel().setCurrentTime(pClock->getMilliseconds());
        // Containers are visited through their storage, as the manager holds no map of them
        // itself.
        if (m_pContainerStorageController) {
            for (const auto& entry : m_pContainerStorageController->containerControllers())
                entry.second->slotModel().updateWithTimestamp(currentTimestamp);
        }
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "Sidebar widgets: the frame update failed:" << error.what();
    }
}

// Builds the layout to store from what is open now plus what had no room. Widgets are grouped by
// sidebar and sorted by identifier, and each group becomes one list. Kept widgets join their open
// sidebar, and sidebars that were never opened are added as stored. Nothing is changed, so the
// restore can also use it for a comparison.
config::TSidebarWidgetsManagerOptions TSidebarWidgetsManager::currentLayout() const
{
    // Starts from the default layout, which is also the answer when there is nothing reliable to
    // read: during a restore, without options or without a sidebar manager.
    config::TSidebarWidgetsManagerOptions layout = config::TSidebarOptions::defaultSidebarLayout();
    if (m_bRestoring || !m_pSidebarOptions || !m_pSidebarManager)
        return layout;
    // One widget on its way into the layout: its position in the sidebar, used for sorting, and
    // the entry that gets stored.
    struct TPlaced
    {
        int m_Identifier;
        config::TSidebarWidgetEntry m_Entry;
    };
    std::map<TSidebarID, std::vector<TPlaced>> groups;
    // Merely naming the key creates an empty group, so an open sidebar without widgets still gets
    // its list and the later ones do not move up.
    for (const auto& entry : m_pSidebarManager->sidebars())
        groups[entry.first];
    for (const auto& [id, pList] : m_pBattleLists->battleLists())
        groups[pList->parentSidebarId()].push_back(
            {pList->identifier(), {config::EWidgetType::BattleList, static_cast<qint32>(id)}});
    // Goes through the kinds in a fixed order, which decides between widgets with equal
    // identifiers, because the sort below is stable. The same arrangement thus gives the same
    // layout each time.
    for (const W type : withAnalysers(layoutOrder)) {
        if (const TSidebarWidgetControllerBase* pWidget = widget(type))
            groups[pWidget->parentSidebarId()].push_back({pWidget->identifier(), {type, 0}});
    }
    if (m_pContainerStorageController) {
        for (const auto& [id, pWindow] : m_pContainerStorageController->containerControllers())
            groups[pWindow->parentSidebarId()].push_back(
                {pWindow->identifier(), {config::EWidgetType::Container, static_cast<qint32>(id)}});
    }
    // Beside the widgets of their sidebar, while it is open: closing the
    // sidebar is the player's close.
    for (const TClosedForRoom& kept : m_ClosedForRoom) {
        // The group exists while the sidebar is open. If the player closed the sidebar, its kept
        // widgets are left out along with it.
        const auto group = groups.find(kept.m_Sidebar);
        if (group == groups.end() || kept.m_Sidebar == noSidebarID)
            continue;
        // An entry that is already in the group is not added again, so a container reopened in the
        // same sidebar appears once.
        const bool open = std::any_of(group->second.begin(), group->second.end(),
                                      [&](const TPlaced& placed) { return placed.m_Entry == kept.m_Entry; });
        // Sorted in by its old identifier, after an open widget with the same one. With open
        // widgets at 1 and 2 and a kept one at 2, the kept one becomes the third.
        if (!open)
            group->second.push_back({kept.m_Identifier, kept.m_Entry});
    }
    int leftCount = m_pSidebarManager->sidebarCount(TSidebarManager::LEFT);
    if (!m_NotOpenedForRoom.empty()) {
        // Collects what already has a place, so a widget that was moved out of an unopened sidebar
        // is not stored twice.
        std::vector<config::TSidebarWidgetEntry> placed;
        for (const auto& [sidebar, group] : groups) {
            for (const TPlaced& widget : group) {
                // Only identifiers from 1 up stand for a place in a pane; the final loop filters
                // by the same rule.
                if (widget.m_Identifier > 0)
                    placed.push_back(widget.m_Entry);
            }
        }
        // The stored primary battle list is whichever list is primary now.
        const auto isPlaced = [&](const config::TSidebarWidgetEntry& entry) {
            if (entry.widgetType == config::EWidgetType::BattleList && entry.instance == config::primaryBattleListID &&
                m_pBattleLists->primaryBattleList())
                return true;
            return std::find(placed.begin(), placed.end(), entry) != placed.end();
        };
        int rightCount = m_pSidebarManager->sidebarCount(TSidebarManager::RIGHT);
        for (const auto& [sidebar, entries] : m_NotOpenedForRoom) {
            // An open sidebar holds what the player put there.
            if (groups.count(sidebar) != 0)
                continue;
            auto& group = groups[sidebar];
            // Numbered afresh from 1, so that the entries pass the final filter and keep their
            // stored order. Entries placed elsewhere leave no gap: of three with the middle one
            // placed, the others get 1 and 2.
            int position = 1;
            for (const config::TSidebarWidgetEntry& entry : entries) {
                if (!isPlaced(entry))
                    group.push_back({position++, entry});
            }
            // Raises the count so that the sidebar falls inside it: id 101 needs at least two on
            // the left, id 2 at least three on the right.
            if (sidebar >= firstLeftWidgetsSidebarID)
                leftCount = std::max(leftCount, sidebar - firstLeftWidgetsSidebarID + 1);
            else
                rightCount = std::max(rightCount, sidebar + 1);
        }
        // A sidebar between them that the player closed stays, empty, so
        // that each list keeps its place.
        for (int id = 0; id < rightCount; ++id)
            groups[static_cast<TSidebarID>(id)];
        // Same for the left side. Without the empty groups the lists would close up, and the next
        // restore would put widgets into the wrong sidebars.
        for (int id = 0; id < leftCount; ++id)
            groups[static_cast<TSidebarID>(firstLeftWidgetsSidebarID + id)];
    }
    // The default's lists are replaced by the real ones; other fields of the default stay, apart
    // from the left count set at the end.
    layout.sidebars.clear();
    for (auto& [sidebar, placed] : groups) {
        // Groups come in order of sidebar id, right before left, which is what
        // sidebarCountsForLayout and the restore expect of the stored lists.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const TPlaced& a, const TPlaced& b) { return a.m_Identifier < b.m_Identifier; });
        QList<config::TSidebarWidgetEntry> entries;
        for (const TPlaced& widget : placed) {
            if (widget.m_Identifier > 0)
                entries.append(widget.m_Entry);
        }
        layout.sidebars.append(entries);
    }
    // Needed to read the lists back: they carry no side, and the last ones, as many as this count,
    // belong to the left.
    layout.leftSidebarCount = leftCount;
    return layout;
}

// Stores the present arrangement in the character's options. It is called after nearly any change,
// often several times in a row, and returns without storing while a restore runs, without a
// session, or before the character's configuration is loaded.
void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    // Without the container windows the layout holds the other kinds only;
    // their entries join with the container storage.
    if (m_bRestoring || !m_pSidebarOptions)
        return;
    // Until the character's files are read the sidebars show what the last
    // session left; storing that would replace the character's own layout.
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (!pManager || !pManager->isConfigurationLoaded())
        return;
    // A sidebar kept closed for room that is open again is the player's.
    for (auto kept = m_NotOpenedForRoom.begin(); kept != m_NotOpenedForRoom.end();) {
        // A valid id means the sidebar is open, so its own widgets count from now on. Erasing
        // returns the next element, which keeps the loop valid.
        if (m_pSidebarManager && m_pSidebarManager->isValidSidebarId(kept->first))
            kept = m_NotOpenedForRoom.erase(kept);
        else
            ++kept;
    }
    m_pSidebarOptions->setSidebarWidgetsManagerOptions(currentLayout());
}

// Works out how many sidebars to open on the right and on the left. Three lists with a left count
// of 1 give two right and one left, as far as the limits per side allow. If the window is too
// narrow for all of them, the answer is one right and none left, not a gradual reduction.
std::pair<int, int> TSidebarWidgetsManager::sidebarCountsForLayout(const config::TSidebarWidgetsManagerOptions& layout,
                                                                   qreal windowWidth,
                                                                   qreal leftAndRightStatusActionBarWidth)
{
    const qint64 stored = layout.sidebars.size();
    // An empty layout still counts as one sidebar, so the right side gets at least one.
    qint64 total = std::max<qint64>(stored, 1);
    // The left count must leave a list for the right side. Two lists with a left count of 2 are
    // therefore read as two right and none left, and a negative count as none.
    qint64 left = layout.leftSidebarCount >= 0 && layout.leftSidebarCount < total ? layout.leftSidebarCount : 0;
    // A damaged layout opens no more sidebars than a side can hold.
    qint64 right = std::min<qint64>(total - left, maximumRightSidebars);
    left = std::min<qint64>(left, maximumLeftSidebars);
    // Counted again after both limits, so the width is tested against the sidebars that would
    // really open.
    total = right + left;
    // The side action bars stand between the sidebars and the map, so the
    // room the map keeps is counted after them.
    const auto needed = static_cast<qreal>(TSidebarManager::windowWidthForSidebars(
        total, static_cast<qint64>(std::ceil(std::max<qreal>(leftAndRightStatusActionBarWidth, 0)))));
    // A width of 0 skips the test. keepSidebarsNotOpenedForRoom uses that to learn what the layout
    // wants regardless of the window.
    if (windowWidth > 0 && windowWidth < needed) {
        right = 1;
        left = 0;
    }
    return {static_cast<int>(right), static_cast<int>(left)};
}

// Translates one stored list into actions, in stored order, because the order of opening decides
// the order in the sidebar. It only collects them; the caller publishes them later.
void TSidebarWidgetsManager::appendRestoreActions(std::vector<std::shared_ptr<input::IGameAction>>& actions,
                                                  config::TSidebarID sidebar,
                                                  const QList<config::TSidebarWidgetEntry>& entries) const
{
    // The actions carry the sidebar in one byte, which holds the left ids from 100 on as well.
    const auto sidebarByte = static_cast<quint8>(sidebar);
    for (const auto& entry : entries) {
        switch (entry.widgetType) {
        case config::EWidgetType::BattleList:
            // A battle list is named by its instance, as several can be open.
            actions.push_back(std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                sidebarByte, static_cast<quint8>(entry.instance)));
            break;
        case config::EWidgetType::Container:
            actions.push_back(std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(
                sidebarByte, static_cast<quint8>(entry.instance)));
            break;
        default:
            // A toggle opens only what is closed, so the caller must have closed the
            // single-instance kinds before; otherwise the restore would close them.
            actions.push_back(
                std::make_shared<input::TGameActionToggleWidget>(static_cast<qint32>(entry.widgetType), sidebarByte));
            break;
        }
    }
}

// Rebuilds the sidebars from the stored layout. If they already match, nothing is closed.
// Otherwise the widgets are closed, container windows are taken out of their sidebars, the sidebar
// counts are set and the stored widgets are opened by actions. Container windows left without a
// place are queued at the end, also after a failure.
void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    // Tells the end of the method whether the teardown had begun, because container windows need
    // placing again from that moment on.
    bool rebuilding = false;
    try {
        if (!m_pSidebarOptions) {
            m_bRestoring = false;
            return;
        }
        // A copy, so the loops below read an unchanged layout whatever happens to the options
        // during the rebuild.
        const config::TSidebarWidgetsManagerOptions stored = m_pSidebarOptions->getSidebarWidgetsManagerOptions();
        if (m_bRestoring) {
            m_bRestoring = false;
            return;
        }
        // The present layout includes widgets and sidebars that had no room, so those alone do not
        // count as a difference. This also ends the round trip after a save, where the stored and
        // the present layout agree.
        if (!config::TSidebarOptions::layoutDiffers(stored, currentLayout())) {
            // Nothing to rebuild; the windows the login opened still get
            // their places once the character's settings are in.
            const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
            if (pManager && pManager->isConfigurationLoaded() && m_pContainerStorageController &&
                !m_pContainerStorageController->isLoginRampUpFinished())
                placeRemainingContainerWindows();
            return;
        }
        // Set before anything closes. The closings below would otherwise each store a layout with
        // fewer widgets, and the stored arrangement would be gone.
        m_bRestoring = true;
        rebuilding = true;
        // The stored layout holds them; the restore tries them again.
        m_ClosedForRoom.clear();
        m_NotOpenedForRoom.clear();
        m_pBattleLists->closeAllBattleLists();
        closeSingleInstanceWidgets();
        // The container windows stay open and leave their sidebars; the
        // layout puts them back or they are queued at the end.
        if (m_pContainerStorageController) {
            // Marks the container storage as still in its login phase;
            // placeRemainingContainerWindows ends that phase.
            m_pContainerStorageController->setLoginRampUpFinished(false);
            for (const auto& entry : m_pContainerStorageController->containerControllers()) {
                TContainerController* pWindow = entry.second.get();
                // Windows outside an open sidebar have nothing to be removed from and are picked
                // up later by the placing.
                if (!m_pSidebarManager || !m_pSidebarManager->isValidSidebarId(pWindow->parentSidebarId()))
                    continue;
                if (const auto pSidebar = m_pSidebarManager->sidebar(pWindow->parentSidebarId()))
                    pSidebar->removeWidget(pWindow);
            }
        }

        // Without a window item the width is 0, which counts as unknown and lets all the stored
        // sidebars open.
        const qreal width = m_pGameWindowItem ? m_pGameWindowItem->width() : 0;
        const auto [right, left] = sidebarCountsForLayout(stored, width, m_LeftAndRightStatusActionBarWidth);
        // The sidebars must exist before the actions below name them as targets.
        if (m_pSidebarManager) {
            m_pSidebarManager->setNumberOfSidebars(TSidebarManager::RIGHT, right);
            m_pSidebarManager->setNumberOfSidebars(TSidebarManager::LEFT, left);
        }
        std::vector<std::shared_ptr<input::IGameAction>> actions;
        // The lists follow one another, right side first: with two right and one left, list 2 goes
        // to sidebar 100. The check against the number of lists covers an empty layout, which
        // still opens one sidebar.
        const int lists = stored.sidebars.size();
        for (int i = 0; i < right && i < lists; ++i)
            appendRestoreActions(actions, i, stored.sidebars.at(i));
        for (int j = 0; j < left && right + j < lists; ++j)
            appendRestoreActions(actions, firstLeftWidgetsSidebarID + j, stored.sidebars.at(right + j));
        // Published after all have been collected, in layout order. They travel the same way as
        // the player's own actions and do not call toggleWidget directly.
        for (const auto& pAction : actions)
            emit publishGameAction(pAction);
        // Comes after the opening, so the messages about missing sidebars follow the widgets that
        // did open.
        keepSidebarsNotOpenedForRoom(stored, right, left);
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "Sidebar widgets: restoring the layout failed:" << error.what();
    }
    // Runs after a failed rebuild too, since the container windows have already left their
    // sidebars and would otherwise stay out of sight. It has its own exception handling so that
    // the flag below is still reset.
    if (rebuilding) {
        try {
            placeRemainingContainerWindows();
        } catch (const std::exception& error) {
            qCWarning(lcSidebars) << "Sidebar widgets: placing the container windows failed:" << error.what();
        }
    }
    // Saving works again from here on. If this stayed set, later changes of the sidebars would no
    // longer be stored.
    m_bRestoring = false;
}

// Opens the depot search once and puts it into a sidebar with space. The order matters: close
// report and action forwarding are connected before the session is set, and the widget joins the
// sidebar when it is ready.
void TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest()
{
    try {
        // A repeated request leaves the open window, with whatever the player entered, as it is.
        if (m_pDepotSearch)
            return;
        m_pDepotSearch = std::make_unique<TDepotSearchWidgetController>(m_pMapper, m_pEventFilterManager,
                                                                        m_pClientOptions, m_pGameWindowItem, m_pEngine);
        // The getter reads the member when a report arrives, so a window that was closed in the
        // meantime is seen as null.
        connectCloseReport(
            m_pDepotSearch.get(), &TSidebarWidgetControllerBase::widgetClosed, this,
            [this] { return m_pDepotSearch.get(); }, [this] { onDepotSearchWidgetCloseRequest(); });
        connect(m_pDepotSearch.get(), &TSidebarWidgetControllerBase::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
        m_pDepotSearch->setGameSession(m_pGameSession);
        m_pDepotSearch->maximize();
        if (m_pSidebarManager)
            m_pSidebarManager->addWidgetToSidebarWithSpace(m_pDepotSearch.get());
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "The depot search window could not be opened:" << error.what();
        // A window that was only partly set up is dropped, so the next request can try again
        // rather than stop at the check above.
        m_pDepotSearch.reset();
    }
}

// Reached from the protocol side and from the window's own close report; a second call finds a
// null pointer and does nothing.
void TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest()
{
    m_pDepotSearch.reset();
}

// Opens a fresh trade window for each request. Unlike the depot search and the NPC trade, one
// still open is replaced and not kept.
void TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest()
{
    try {
        // The old window goes before the new one is created, so the two never stand in the sidebar
        // together.
        m_pPlayerTrade.reset();
        auto pTrade = trade::createPlayerTradeController(m_pGameWindowItem, m_pEngine);
        // The owning pointer moves into the member on the next line; the plain one serves the
        // remaining steps through the base class.
        TSidebarWidgetControllerBase* pRaw = pTrade.get();
        m_pPlayerTrade = std::move(pTrade);
        connectCloseReport(
            pRaw, &TSidebarWidgetControllerBase::widgetClosed, this, [this] { return m_pPlayerTrade.get(); },
            [this] { onPlayerTradeWidgetCloseRequest(); });
        connect(pRaw, &TSidebarWidgetControllerBase::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
        pRaw->setGameSession(m_pGameSession);
        pRaw->maximize();
        if (m_pSidebarManager)
            m_pSidebarManager->addWidgetToSidebarWithSpace(pRaw);
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "The player trade window could not be opened:" << error.what();
        m_pPlayerTrade.reset();
    }
}

void TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest()
{
    m_pPlayerTrade.reset();
}

// Keeps a window that is already open, so repeated requests do not rebuild it. It also differs
// from the other two in not being maximised here.
void TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest()
{
    if (m_pNPCTrade)
        return;
    try {
        auto pTrade = trade::createNPCTradeController(m_pGameWindowItem, m_pEngine, m_pEventFilterManager);
        TSidebarWidgetControllerBase* pRaw = pTrade.get();
        m_pNPCTrade = std::move(pTrade);
        // Connected before the session is set, so a close reported while the window takes the
        // session is not missed.
        connectCloseReport(
            pRaw, &TSidebarWidgetControllerBase::widgetClosed, this, [this] { return m_pNPCTrade.get(); },
            [this] { onNPCTradeWidgetCloseRequest(); });
        connect(pRaw, &TSidebarWidgetControllerBase::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
        pRaw->setGameSession(m_pGameSession);
        if (m_pSidebarManager)
            m_pSidebarManager->addWidgetToSidebarWithSpace(pRaw);
    } catch (const std::exception& error) {
        qCWarning(lcSidebars) << "The NPC trade window could not be opened:" << error.what();
        m_pNPCTrade.reset();
    }
}

void TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest()
{
    m_pNPCTrade.reset();
}

// Ends the login phase of the container windows and queues each one that no sidebar holds. The
// restore calls it after a rebuild, and also when the layout already matched but the phase was
// still open.
void TSidebarWidgetsManager::placeRemainingContainerWindows()
{
    if (!m_pContainerStorageController)
        return;
    // Set before the queueing, so the storage handles the queued windows as in normal play.
    m_pContainerStorageController->setLoginRampUpFinished(true);
    // The ids are gathered first and queued in a second loop, so that queueing cannot disturb the
    // map while it is being walked.
    std::vector<container::TContainerID> unplaced;
    for (const auto& [id, pWindow] : m_pContainerStorageController->containerControllers()) {
        if (pWindow->parentSidebarId() == noSidebarID)
            unplaced.push_back(id);
    }
    for (const container::TContainerID id : unplaced)
        m_pContainerStorageController->enqueueContainerForDisplay(id);
}

} // namespace orvan::gamewindow
