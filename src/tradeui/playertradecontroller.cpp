/*
 * Shows both sides of a player trade and sends the player's answers to the protocol handler. Data
 * flows one way: the trade storage signals a changed offer, the matching slot rebuilds that side's
 * list of row objects, and the page is told to read it again. Requests from the page go to the
 * handler and change nothing in the lists. The storage and the handler are fetched from the
 * session on each use, so a missing session leads to empty lists, placeholder names and requests
 * that send nothing. The position of an object in its list is also its slot number in the trade,
 * which looking and inspecting rely on.
 */
#include "tradeui/playertradecontroller.h"

#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/appearanceinstance.h"
#include "shared/logging/slotborder.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcPlayerTradeWidget, "orvan.trade.widget")

namespace orvan::trade {

using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

TPlayerTradeObject::TPlayerTradeObject(std::uint32_t slotId, QObject* pParent)
    : QObject(pParent)
    , m_SlotId(slotId)
{
}

TPlayerTradeObject::~TPlayerTradeObject() = default;

// Reads all the values into locals first, then compares, then stores, so that the single signal at
// the end goes out when every property already has its new value.
void TPlayerTradeObject::setItem(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto typeId =
        static_cast<std::uint16_t>(qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlTypeID(pInstance));
    // The clamp keeps a large count from wrapping in 8 bits: 300 becomes 255 here, where a bare
    // cast would give 44. A negative count becomes 0.
    const auto count = static_cast<std::uint8_t>(std::clamp(TInfo::getQmlCumulativeCount(pInstance), 0, 0xFF));
    const auto tier = static_cast<std::uint8_t>(std::clamp(TInfo::getQmlUpgradeTier(pInstance), 0, 0xFF));
    const ELiquidType liquid = TInfo::getQmlLiquidType(pInstance);
    const EHookDirection hook = TInfo::getQmlHookDirection(pInstance);
    // An unchanged object stops here, so the page doesn't evaluate its bindings again for nothing.
    if (typeId == m_AppearanceId && count == m_ObjectCount && tier == m_UpgradeTier && liquid == m_LiquidType &&
        hook == m_HookDirection)
        return;
    m_AppearanceId = typeId;
    m_ObjectCount = count;
    m_UpgradeTier = tier;
    m_LiquidType = liquid;
    m_HookDirection = hook;
    emit itemChanged();
}

TPlayerTradeController::TPlayerTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    // The page calls the controller through this property. Without a page item there is nothing to
    // set.
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TPlayerTradeController::~TPlayerTradeController()
{
    deleteObjects(m_OwnOffer);
    deleteObjects(m_CounterOffer);
}

// The row objects have no parent, so nothing else frees them. deleteLater keeps them alive until
// control is back in the event loop, because page bindings may still read them during the current
// call. Clearing the list at once stops it from handing them out again.
void TPlayerTradeController::deleteObjects(QList<QObject*>& list)
{
    for (QObject* pObject : list)
        pObject->deleteLater();
    list.clear();
}

void TPlayerTradeController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Comes before the session is replaced, so that the old storage can no longer trigger a
    // rebuild.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Emptying and announcing come before the storage check. With a null session the page then
    // ends up with empty lists instead of the last trade's objects.
    deleteObjects(m_OwnOffer);
    deleteObjects(m_CounterOffer);
    emit ownOfferChanged();
    emit counterOfferChanged();
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage)
        return;
    m_SessionConnections.add(connect(pStorage.get(), &TPlayerTradeStorage::ownOfferChanged, this,
                                     &TPlayerTradeController::onOwnOfferChanged));
    m_SessionConnections.add(connect(pStorage.get(), &TPlayerTradeStorage::counterOfferChanged, this,
                                     &TPlayerTradeController::onCounterOfferChanged));
    // The storage may have received an offer before the connections above existed, and that signal
    // won't come again. Both sides are therefore read once by hand.
    onOwnOfferChanged();
    onCounterOfferChanged();
}

// The page reads this again on ownOfferChanged, so a name that arrives together with an offer
// replaces the placeholder.
QString TPlayerTradeController::ownName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->ownName() : qtTrId("dummy_unknown");
}

QString TPlayerTradeController::tradePartnerName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->tradePartnerName() : qtTrId("dummy_unknown");
}

// Builds new row objects instead of updating the old ones, so sides of different length need no
// special case. It emits nothing; the calling slot does that afterwards.
void TPlayerTradeController::rebuild(QList<QObject*>& list, bool own)
{
    deleteObjects(list);
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage)
        return;
    const TTradeObjects& objects = own ? pStorage->ownOffer() : pStorage->counterOffer();
    for (std::size_t slot = 0; slot < objects.size(); ++slot) {
        // The loop index becomes the slot ID and, through the append below, the list position.
        // Skipping an entry here would shift every later slot number sent to the server.
        auto* pObject = new TPlayerTradeObject(static_cast<std::uint32_t>(slot));
        // The object has no parent, so the QML engine might otherwise take it over and garbage
        // collect it while m_OwnOffer or m_CounterOffer still points to it.
        QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
        pObject->setItem(objects[slot]);
        list.append(pObject);
    }
}

void TPlayerTradeController::onOwnOfferChanged()
{
    ::shared::runLoggingExceptions(lcPlayerTradeWidget, "the own offer", [&] {
        // Must finish before the signal, because the page reads the list while the signal is being
        // delivered. If it throws, the signal is not sent.
        rebuild(m_OwnOffer, true);
        emit ownOfferChanged();
    });
}

void TPlayerTradeController::onCounterOfferChanged()
{
    ::shared::runLoggingExceptions(lcPlayerTradeWidget, "the counter offer", [&] {
        rebuild(m_CounterOffer, false);
        emit counterOfferChanged();
    });
}

// Leaves the widget open, unlike rejectTrade: after accepting, the trade still waits for the
// server to end it.
void TPlayerTradeController::acceptTrade()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    if (pHandler)
        pHandler->acceptTrade();
}

// Closing the widget by its button or on request also ends up here, so a trade can't stay open
// behind a closed widget. widgetClosed is sent even without a handler; otherwise the widget would
// remain when the session is gone.
void TPlayerTradeController::rejectTrade()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    if (pHandler)
        pHandler->rejectTrade();
    emit widgetClosed();
}

void TPlayerTradeController::onCloseClicked()
{
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

void TPlayerTradeController::saveWidgetOptions()
{
}

void TPlayerTradeController::onWidgetOptionsChanged()
{
}

void TPlayerTradeController::look(int slotIndex, std::int32_t side, const QList<QObject*>& list)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    // The index comes from the page and is checked before the cast to unsigned, where -1 would
    // turn into 4294967295. With three objects 0 to 2 pass, while 3 is dropped.
    if (!pHandler || slotIndex < 0 || slotIndex >= list.size())
        return;
    pHandler->lookTrade(static_cast<std::uint32_t>(slotIndex), side);
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    look(SlotIndex, OWN_OFFER, m_OwnOffer);
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    look(SlotIndex, COUNTER_OFFER, m_CounterOffer);
}

void TPlayerTradeController::showContextMenu(int slotIndex, std::int32_t side, const QList<QObject*>& list)
{
    const auto pMenu = gamewindow::globalContextMenu();
    if (!pMenu)
        return;
    // The menu is a global one shared with other users, so entries from its last use have to go
    // first.
    pMenu->clearEntries();
    auto* pLook = pMenu->addEntry(qtTrId("context_look"), QString());
    // The click comes later, when the offer may have been rebuilt. The lambda therefore keeps only
    // the index and the side and picks the current list at that moment. With this as the context
    // object, the connection ends if the controller is destroyed while the menu is open.
    connect(pLook, &gamewindow::TContextMenuEntryItem::triggered, this,
            [this, slotIndex, side] { look(slotIndex, side, side == OWN_OFFER ? m_OwnOffer : m_CounterOffer); });
    auto* pInspect = pMenu->addEntry(qtTrId("context_inspect_object"), QString());
    connect(pInspect, &gamewindow::TContextMenuEntryItem::triggered, this, [this, slotIndex, side] {
        const QList<QObject*>& current = side == OWN_OFFER ? m_OwnOffer : m_CounterOffer;
        // Repeats the range check that look makes for its own entry, since the offer may have
        // become shorter while the menu was open.
        if (slotIndex < 0 || slotIndex >= current.size())
            return;
        // Inspecting is published as a game action that carries the slot and the side, while
        // looking goes straight to the trade handler.
        emit publishGameAction(std::make_shared<input::TGameActionInspectObject>(
            std::make_shared<input::TLocationPlayerTradeGameActionContext>(slotIndex, side)));
    });
    Q_UNUSED(list);
    if (!pMenu->entries().isEmpty())
        pMenu->showMenu();
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, OWN_OFFER, m_OwnOffer);
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, COUNTER_OFFER, m_CounterOffer);
}

} // namespace orvan::trade
