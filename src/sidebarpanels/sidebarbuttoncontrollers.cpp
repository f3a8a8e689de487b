/*
 * Turns notifications from the session's handlers into lit buttons, and clicks into open-dialog
 * actions sent through publishGameAction. Each controller keeps a pending target, such as a news
 * type, a deeplink or a race, and puts it into the action on a click, so the dialog opens at the
 * matching place. connectToGameSession has to run for each new session, since it attaches the
 * controller to that session's handlers. News, store and cyclopedia share a highlight timer
 * through their base class, while bosstiary and social have none and stay lit until their reason
 * is cleared.
 */
#include "sidebarpanels/sidebarbuttoncontrollers.h"

#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/gamesession.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "input/socialgameactions.h"
#include "news/newsprotocolmessagehandler.h"
#include "store/storeprotocolmessagehandler.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

namespace orvan::gamewindow {

namespace {

// The cyclopedia's tab selectors of the open-cyclopedia action.
constexpr qint32 monstersTab = 1;
constexpr qint32 mapTab = 4;
constexpr qint32 bosstiaryTab = 6;

} // namespace

TTimedSidebarButtonControllerBase::TTimedSidebarButtonControllerBase(QObject* pParent)
    : TSidebarButtonControllerBase(pParent)
{
    // Signal to signal: whatever the timer reports as a change goes out as the button's own
    // change, so QML reads the highlight again without the subclasses emitting anything.
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TSidebarButtonControllerBase::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
            [this](bool isProtected) { onHighlightTimeout(isProtected); });
}

void TTimedSidebarButtonControllerBase::endHighlight()
{
    // startHighlight never asks for protection, so for news and cyclopedia this stops the timer.
    // Only the store starts protected highlights, and it ends them through its own slot.
    if (!m_HighlightTimer.isProtected())
        m_HighlightTimer.stop();
}

// ---- news ---------------------------------------------------------------

void TNewsButtonController::onOpenNewsButtonClicked()
{
    // The type goes into the action before it is reset below. With nothing pending the dialog is
    // opened with type 0.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenNewsDialog>(m_PendingNewsType));
    endHighlight();
    m_PendingNewsType = 0;
}

void TNewsButtonController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Leaves at most one news handler connected. On the first call the handle is still empty, and
    // disconnecting an empty handle does nothing in Qt.
    disconnect(m_NewsHandlerConnection);
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getNewsProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    // The lambda turns the enum into the plain number the slot takes. Passing this as context lets
    // Qt drop the lambda together with the controller.
    m_NewsHandlerConnection = connect(pHandler.get(), &orvan::news::TNewsProtocolMessageHandler::showGameNewsMessage,
                                      this, [this](orvan::news::ENewsType type, bool notificationOnly) {
                                          onShowGameNewsMessage(static_cast<qint32>(type), notificationOnly);
                                      });
}

void TNewsButtonController::onShowGameNewsMessage(qint32 NewsType, bool NotificationOnly)
{
    // Stored before the check below, because onOpenNewsButtonClicked reads it. Type 2 with
    // NotificationOnly false publishes the open action for 2 at once and puts the button out
    // again; type 2 with NotificationOnly true leaves it lit, and a click opens 2. Type 0 only
    // lights the button.
    m_PendingNewsType = NewsType;
    startHighlight();
    if (!NotificationOnly && NewsType != 0)
        onOpenNewsButtonClicked();
}

void TNewsButtonController::onHighlightNewsButtonEnds()
{
    endHighlight();
    m_PendingNewsType = 0;
}

void TNewsButtonController::onHighlightTimeout(bool)
{
    // The protection flag can be ignored, as this button never starts a protected highlight.
    onHighlightNewsButtonEnds();
}

// ---- store --------------------------------------------------------------

void TStoreButtonController::onOpenStoreButtonClicked()
{
    // The click itself changes neither deeplink nor highlight. Both are cleared in
    // onRequestOpenStoreDialog, once the store handler asks for the dialog.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenStore>(m_StoreDeeplink));
}

void TStoreButtonController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The connections end with the handler, so a session change needs no
    // disconnection.
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    connect(pHandler.get(), &orvan::store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, this,
            &TStoreButtonController::onStoreDeeplinkChanged);
    connect(pHandler.get(), &orvan::store::TStoreProtocolMessageHandler::requestOpenStoreDialog, this,
            &TStoreButtonController::onRequestOpenStoreDialog);
    connect(pHandler.get(), &orvan::store::TStoreProtocolMessageHandler::storeButtonIndicatorsChanged, this,
            &TStoreButtonController::onStoreButtonIndicatorsChanged);
}

void TStoreButtonController::onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters StoreDeeplink)
{
    m_StoreDeeplink = StoreDeeplink;
    // A kind of 0 withdraws the deeplink. The end is then requested as unprotected, so a button
    // lit by a sale stays lit and only the deeplink is dropped.
    if (StoreDeeplink.kind != 0)
        m_HighlightTimer.start(false);
    else
        onHighlightStoreButtonEnds(false);
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    // A sale or a new offer lights the button, protected against a cleared
    // deeplink; set again, it restarts the ten minutes.
    if (SaleFlag != m_bSaleFlag) {
        m_bSaleFlag = SaleFlag;
        emit changed();
    }
    // Kept apart from the comparison above: a second call with SaleFlag still true starts the
    // timer again although the flag itself has not changed.
    if (m_bSaleFlag)
        m_HighlightTimer.start(true);
    if (NewFlag != m_bNewFlag) {
        m_bNewFlag = NewFlag;
        emit changed();
    }
    if (m_bNewFlag)
        m_HighlightTimer.start(true);
}

void TStoreButtonController::onHighlightStoreButtonEnds(bool Protected)
{
    // An unprotected highlight ends with either argument, a protected one only when Protected is
    // true.
    if (!m_HighlightTimer.isProtected() || Protected)
        m_HighlightTimer.stop();
    // Forgotten even if the highlight goes on, so the next click opens the store with default
    // parameters instead of a withdrawn offer.
    m_StoreDeeplink = orvan::store::TStoreOpenParameters();
}

void TStoreButtonController::onRequestOpenStoreDialog()
{
    // Opening the store ends every highlight and forgets the deeplink.
    onHighlightStoreButtonEnds(true);
}

// ---- cyclopedia ---------------------------------------------------------

TCyclopediaButtonController::~TCyclopediaButtonController()
{
    // Done before the members go, since a raid or monster signal arriving later would write to a
    // destroyed m_Reason.
    m_Connections.disconnectAll();
}

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    std::shared_ptr<orvan::input::IGameAction> pAction;
    // The variant holds one alternative at a time, so at most one of these tests succeeds. Race 35
    // opens the monsters tab with 35; a raid opens the map tab with race 0 and its coordinate, and
    // an imminent raid adds its scale factor.
    if (const auto* pRace = std::get_if<std::uint16_t>(&m_Reason))
        pAction = std::make_shared<orvan::input::TGameActionOpenCyclopedia>(monstersTab, qint32(*pRace));
    else if (const auto* pActive = std::get_if<TActiveRaid>(&m_Reason))
        pAction = std::make_shared<orvan::input::TGameActionOpenCyclopedia>(mapTab, 0, pActive->at);
    else if (const auto* pImminent = std::get_if<TImminentRaid>(&m_Reason))
        pAction =
            std::make_shared<orvan::input::TGameActionOpenCyclopedia>(mapTab, 0, pImminent->at, pImminent->scaleFactor);
    else
        // Without a pending target the cyclopedia opens at its first tab.
        pAction = std::make_shared<orvan::input::TGameActionOpenCyclopedia>(0);
    // The pointers used above point into m_Reason, so the reason may be cleared only after the
    // action has been built and published.
    emit publishGameAction(pAction);
    stopHighlight();
}

void TCyclopediaButtonController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // A race or raid reported by the old session must not be opened in the next one, so the reason
    // goes first, even when the new session is null.
    stopHighlight();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        m_Connections.add(
            connect(pHandler.get(),
                    &orvan::cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster, this,
                    &TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage));
    if (const auto pMap = m_pGameSession->getCyclopediaMapStorage()) {
        m_Connections.add(connect(pMap.get(), &orvan::cyclopedia::TCyclopediaMapStorage::activeRaidAdded, this,
                                  &TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded));
        m_Connections.add(connect(pMap.get(), &orvan::cyclopedia::TCyclopediaMapStorage::imminentRaidAnnouncement, this,
                                  &TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged));
    }
}

void TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage(std::uint16_t MonsterRaceID)
{
    highlightFor(MonsterRaceID);
}

void TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded(
    orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    highlightFor(TActiveRaid{WorldMapCoordinate});
}

void TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged(
    orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate, float MapScaleFactor)
{
    highlightFor(TImminentRaid{WorldMapCoordinate, MapScaleFactor});
}

void TCyclopediaButtonController::onHighlightCyclopediaButtonEnds()
{
    stopHighlight();
}

void TCyclopediaButtonController::onHighlightTimeout(bool)
{
    onHighlightCyclopediaButtonEnds();
}

void TCyclopediaButtonController::highlightFor(THighlightReason reason)
{
    // The newest notice wins: a raid that follows a monster notice replaces it, and the click
    // opens the map. The reason is set before the timer starts, so code reacting to the change
    // signal already finds it.
    m_Reason = std::move(reason);
    // The timer's change signal is the button's.
    startHighlight();
}

void TCyclopediaButtonController::stopHighlight()
{
    endHighlight();
    // Back to the empty alternative, which makes the next click open the first tab.
    m_Reason = std::monostate{};
}

// ---- bosstiary ----------------------------------------------------------

void TBosstiaryButtonController::onOpenBosstiaryButtonClicked()
{
    // Unlike the highlight, the tab does not depend on a pending boss: an unlit button opens the
    // same tab with race 0. The race is read here, before it is reset below.
    emit publishGameAction(
        std::make_shared<orvan::input::TGameActionOpenCyclopedia>(bosstiaryTab, qint32(m_HighlightedBossRace)));
    if (m_HighlightedBossRace != 0) {
        m_HighlightedBossRace = 0;
        emit changed();
    }
}

void TBosstiaryButtonController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Cleared even for a null session. The signal is sent only if the button was lit, so QML is
    // not notified for nothing.
    if (m_HighlightedBossRace != 0) {
        m_HighlightedBossRace = 0;
        emit changed();
    }
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getBossBestiaryProtocolMessageHandler() : nullptr)
        m_Connections.add(connect(pHandler.get(),
                                  &bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight,
                                  this, &TBosstiaryButtonController::onHighlightRequested));
}

void TBosstiaryButtonController::onHighlightRequested(quint16 BossRaceID)
{
    // A repeated request for the same race is dropped. After race 35, a request for 40 replaces it
    // and one for 0 puts the button out, because highlighted tests for a race other than 0.
    if (BossRaceID == m_HighlightedBossRace)
        return;
    m_HighlightedBossRace = BossRaceID;
    emit changed();
}

// ---- social -------------------------------------------------------------

TSocialButtonController::TSocialButtonController(std::shared_ptr<TDialogControllerBase> pSocialDialog, QObject* pParent)
    : TSidebarButtonControllerBase(pParent)
    , m_pSocialDialog(std::move(pSocialDialog))
{
}

TSocialButtonController::~TSocialButtonController()
{
    // The handlers belong to the session and may outlive this button, so their signals are cut
    // while m_Reason and the dialog pointer still exist.
    m_Connections.disconnectAll();
}

void TSocialButtonController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // While the dialog is open the reason is left as it is; otherwise the notice of the old
    // session is dropped.
    if (m_Reason != NoReason && !socialDialogShown()) {
        m_Reason = NoReason;
        emit changed();
    }
    // The session is used only to reach its handlers and is not kept. Qt ends the connections by
    // itself if a handler is destroyed first.
    m_Connections.disconnectAll();
    if (!pGameSession)
        return;
    if (const auto pFriends = pGameSession->getFriendsProtocolMessageHandler()) {
        using THandler = orvan::friends::TFriendsProtocolMessageHandler;
        m_Connections.add(connect(pFriends.get(), &THandler::newFriendInviteReceived, this,
                                  &TSocialButtonController::onFriendsInviteReceived));
        m_Connections.add(connect(pFriends.get(), &THandler::newFriendshipReceived, this,
                                  &TSocialButtonController::onFriendshipEstablishedReceived));
    }
    if (const auto pTeamFinder = pGameSession->getTeamFinderProtocolMessageHandler()) {
        using THandler = orvan::teamfinder::TTeamFinderProtocolMessageHandler;
        m_Connections.add(connect(pTeamFinder.get(), &THandler::ownTeamUpdateAvailable, this,
                                  &TSocialButtonController::onOwnTeamUpdateAvailable));
        m_Connections.add(connect(pTeamFinder.get(), &THandler::teamLisUpdateAvailable, this,
                                  &TSocialButtonController::onTeamLisUpdateAvailable));
    }
}

bool TSocialButtonController::socialDialogShown() const
{
    // Without a dialog the answer is false, so notices are still taken and a click still clears
    // them.
    return m_pSocialDialog && m_pSocialDialog->isShown();
}

void TSocialButtonController::onSocialButtonClicked()
{
    // Indexed by EReason, so it needs one entry per enumerator in the same order. A friend invite
    // (1) opens tab 1, an established friendship (2) tab 0, an own team update (3) tab 6; a team
    // list update (4) shares tab 5 with the click that has no reason.
    static constexpr qint32 tabByReason[] = {5, 1, 0, 6, 5};
    // Looked up before the reason is cleared below; afterwards the result would be tab 5 for any
    // notice.
    const qint32 tab = tabByReason[m_Reason];
    if (m_Reason != NoReason && !socialDialogShown()) {
        m_Reason = NoReason;
        emit changed();
    }
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenSocialDialog>(tab));
}

void TSocialButtonController::noteReason(EReason reason)
{
    // A notice that arrives while the dialog is open does not light the button. Otherwise the
    // latest one replaces the earlier: an invite followed by an own team update makes the click
    // open tab 6.
    if (reason == m_Reason || socialDialogShown())
        return;
    m_Reason = reason;
    emit changed();
}

} // namespace orvan::gamewindow
