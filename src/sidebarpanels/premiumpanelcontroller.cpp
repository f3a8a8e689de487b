/*
 * Drives the panel from the session's handlers, the premium time storage and incoming game
 * actions. The message objects stay in a map by feature, and a feature list from the server only
 * picks from that map, so the raw pointers given to QML stay owned here. Size and highlight are
 * tied together: a maximised panel takes no highlight, and a change of size ends a running one.
 * The time storage has to be set before the session, because setGameSession consults it at once
 * and a missing storage counts as a reason to show the panel.
 */
#include "sidebarpanels/premiumpanelcontroller.h"

#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "store/storeprotocolmessagehandler.h"

#include "gamewindowbase/gamewindowlogging.h"

#include <QQuickItem>

#include <exception>

namespace orvan::gamewindow {

using orvan::game::EPremiumFeature;

namespace {

constexpr std::uint8_t renewPremiumFeature = 14;

} // namespace

TPremiumPanelController::TPremiumPanelController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_MessagesByFeature(orvan::game::TPremiumMessage::createPremiumFeatureMessages(false))
{
    // Assigned through operator[], so an entry the map already holds for this feature is replaced.
    // onPremiumTimeChanged finds the message under the same number and needs this very type to
    // write m_Days.
    m_MessagesByFeature[EPremiumFeature(renewPremiumFeature)] =
        std::make_shared<orvan::game::TPremiumMessageRenewPremium>(renewPremiumFeature, false);
    m_HighlightTimer.setSingleShot(true);
    // The remaining time decides whether a shorter highlight may replace it.
    m_HighlightTimer.setTimerType(Qt::PreciseTimer);
    m_HighlightTimer.setInterval(storeDeeplinkHighlightMs);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
}

TPremiumPanelController::~TPremiumPanelController()
{
    // Qt cuts an object's connections only in the QObject destructor, when the members of this
    // class are already gone. Disconnecting here keeps a late visibility or session signal from
    // reaching a half-destroyed controller.
    QObject::disconnect(m_ItemVisibleConnection);
    m_SessionConnections.disconnectAll();
}

void TPremiumPanelController::setPanelQuickItem(QQuickItem* pItem)
{
    TSidebarPanelControllerBase::setPanelQuickItem(pItem);
    if (pItem)
        m_ItemVisibleConnection =
            connect(pItem, &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    // The panel starts out hidden; setGameSession, the toggle action or the end of tutorial mode
    // shows it later.
    hide();
}

void TPremiumPanelController::releasePanelQuickItem()
{
    // Cut before the base class lets go of the item, so that hiding or destroying it afterwards no
    // longer reports a visibility change through this controller.
    if (panelQuickItem())
        QObject::disconnect(m_ItemVisibleConnection);
    TSidebarPanelControllerBase::releasePanelQuickItem();
}

bool TPremiumPanelController::itemVisible() const
{
    return panelQuickItem() && panelQuickItem()->isVisible();
}

bool TPremiumPanelController::shouldShow() const
{
    // Without a storage, or with one that knows neither premium nor an end time, the account
    // counts as one without premium.
    if (!m_pPremiumTimeStorage || !m_pPremiumTimeStorage->isPremiumOrHasEndTime())
        return true;
    // The day count matters only for a running premium that has an end: 3 remaining days give
    // true, 4 give false, and premium without an end time gives false whatever the count.
    const bool premiumWithEnd = m_pPremiumTimeStorage->isPremium() && !m_pPremiumTimeStorage->isPremiumWithoutEndTime();
    return premiumWithEnd && m_pPremiumTimeStorage->remainingPremiumDays() <= 3;
}

void TPremiumPanelController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before the pointer changes, so its feature lists and
    // deeplinks cannot mix with those of the new session.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        hide();
        return;
    }
    if (const auto pHandler = m_pGameSession->getPremiumProtocolMessageHandler())
        m_SessionConnections.add(connect(pHandler.get(),
                                         &orvan::game::TPremiumProtocolMessageHandler::newPremiumFeatureList, this,
                                         &TPremiumPanelController::onNewPremiumFeatureList));
    if (const auto pStore = m_pGameSession->getStoreProtocolMessageHandler())
        m_SessionConnections.add(connect(pStore.get(),
                                         &orvan::store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, this,
                                         &TPremiumPanelController::onStoreDeeplinkChanged));
    if (shouldShow()) {
        // Minimised before it is shown, since highlightFor ignores a maximised panel and the first
        // feature list could not light the button.
        setMaximized(false);
        show();
    }
}

void TPremiumPanelController::setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage)
{
    m_pPremiumTimeStorage = std::move(pStorage);
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    const auto found = m_MessagesByFeature.find(EPremiumFeature(renewPremiumFeature));
    auto* pRenew = found == m_MessagesByFeature.end()
                       ? nullptr
                       : dynamic_cast<orvan::game::TPremiumMessageRenewPremium*>(found->second.get());
    // The message is changed in place. If the renew message is in the list QML holds, it is this
    // same object, so the list needs no rebuilding for a new day count.
    if (pRenew && m_pPremiumTimeStorage)
        pRenew->m_Days = std::int32_t(m_pPremiumTimeStorage->remainingPremiumDays());
}

void TPremiumPanelController::setMaximized(bool maximized)
{
    // A call that changes nothing returns before the timer is touched, so it leaves a running
    // highlight alone. That is why handleGameAction calls stopHighlight itself before it minimises
    // the panel.
    if (maximized == m_bMaximized)
        return;
    m_bMaximized = maximized;
    emit maximziedChanged();
    m_HighlightTimer.stop();
    if (m_bHighlightMaximizeButton) {
        m_bHighlightMaximizeButton = false;
        emit highlightMaximizeButtonChanged();
    }
}

void TPremiumPanelController::highlightFor(int milliseconds)
{
    // A highlight is only ever extended. With 400000 ms left from a store offer, the 5000 ms of a
    // feature list are ignored; with 3000 ms left, the timer starts again at 5000.
    if (m_bMaximized || (m_HighlightTimer.isActive() && m_HighlightTimer.remainingTime() >= milliseconds))
        return;
    m_HighlightTimer.start(milliseconds);
    if (!m_bHighlightMaximizeButton) {
        m_bHighlightMaximizeButton = true;
        emit highlightMaximizeButtonChanged();
    }
}

void TPremiumPanelController::stopHighlight()
{
    m_HighlightTimer.stop();
    if (m_bHighlightMaximizeButton) {
        m_bHighlightMaximizeButton = false;
        emit highlightMaximizeButtonChanged();
    }
}

void TPremiumPanelController::onNewPremiumFeatureList(std::vector<orvan::game::EPremiumFeature> features)
{
    // An exception must not leave a slot and run into Qt's event loop, so a failure ends here as a
    // log entry.
    try {
        m_PremiumMessages.clear();
        for (const EPremiumFeature feature : features) {
            const auto found = m_MessagesByFeature.find(feature);
            // A feature without a message is logged and skipped, and the rest of the list still
            // gets through. An empty list empties the panel and still asks for the highlight.
            if (found == m_MessagesByFeature.end()) {
                qCWarning(lcSidebars) << "Premium panel: no message for premium feature" << int(feature);
                continue;
            }
            m_PremiumMessages.append(found->second.get());
        }
        emit premiumMessagesChanged();
        highlightFor(featureListHighlightMs);
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Premium panel: taking the premium feature list failed:" << e.what();
    }
}

void TPremiumPanelController::onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters parameters)
{
    // Parameters that fail this test start nothing, and a highlight that is already running goes
    // on.
    if (parameters.kind != 0 && parameters.kind1Value != 1)
        highlightFor(storeDeeplinkHighlightMs);
}

void TPremiumPanelController::onIsVisibleChanged()
{
    emit isVisibleChanged(itemVisible());
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->type() == togglePremiumPanelActionType) {
        // For an account with neither premium nor an end time the toggle action cannot hide the
        // panel; it only ends the highlight. Without a storage the toggle works as usual.
        if (m_pPremiumTimeStorage && !m_pPremiumTimeStorage->isPremiumOrHasEndTime()) {
            if (m_bHighlightMaximizeButton)
                stopHighlight();
            return;
        }
        stopHighlight();
        if (itemVisible()) {
            hide();
        } else {
            setMaximized(false);
            show();
        }
    } else if (pGameAction->hasType(orvan::input::EGameActionType::ChangeTutorialModeEnabled)) {
        const auto* pTutorial =
            dynamic_cast<const orvan::input::TGameActionChangeTutorialModeEnabled*>(pGameAction.get());
        if (!pTutorial)
            return;
        // Entering tutorial mode hides the panel unconditionally. Leaving it asks shouldShow
        // again, so an account with plenty of premium left does not get the panel back.
        if (pTutorial->getValue()) {
            hide();
        } else if (shouldShow()) {
            setMaximized(false);
            show();
        }
    }
}

} // namespace orvan::gamewindow
