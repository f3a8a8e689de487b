/*
 * Turns inspection replies of the game session into two QML dialogs, one for objects and one for a
 * player. The object dialog works on demand: an inspect action subscribes to the reply signal and
 * sends the request, and the first fitting reply fills the record list and ends the subscription.
 * The player dialog stays subscribed for as long as it has the session and opens when the protocol
 * handler asks for it. Both fill their list before they create and show the QML item, and both
 * release the records on closing.
 */
#include "cyclopediaui/inspectdialogcontrollers.h"

#include "gamewindowbase/mousecursorcontroller.h"

#include "chat/chatcolors.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gamesession.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "shared/logging/slotborder.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcInspectDialogs, "orvan.gamewindow.inspect")

namespace orvan::gamewindow {

namespace {

// The character information page of the cyclopedia.
constexpr qint32 characterInfoPage = 2;

// Missing options count as smoothing off, and so does a mode other than Antialiasing.
bool smoothFiltering(const std::shared_ptr<config::TClientOptions>& pOptions)
{
    return pOptions && pOptions->getAntialiasingMode() == config::EAntialiasingMode::Antialiasing;
}

// Deferred deletion lets QML bindings that still hold a record finish the current event loop turn.
// The list is emptied at once, so a second call finds nothing to delete twice.
void releaseLater(QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        pObject->deleteLater();
    objects.clear();
}

} // namespace

// --- The object dialog ---

TInspectObjectDialogController::TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> pOptions,
                                                               QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pOptions(std::move(pOptions))
{
    // It shows what one session's server said of an object.
    setSessionBound(true);
}

TInspectObjectDialogController::~TInspectObjectDialogController()
{
    // The reply connection goes first, so that no reply can fill the list while the controller is
    // being taken down.
    m_Connections.disconnectAll();
    releaseLater(m_Objects);
}

void TInspectObjectDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // An inspection still awaited is the old session's.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
}

bool TInspectObjectDialogController::clientSettingSmoothFiltering() const
{
    return smoothFiltering(m_pOptions);
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcInspectDialogs, "an inspect action", [&] {
        // The cast also yields null for a null action, so a null action, one of another kind and a
        // missing session all end here.
        const auto* pInspect = dynamic_cast<const input::TGameActionInspectObject*>(pGameAction.get());
        if (!pInspect || !m_pSession)
            return;
        const auto pHandler = m_pSession->getGameProtocolMessageHandler();
        const input::TGameActionContextPtr pContext = pInspect->getLocation();
        if (!pHandler || !pContext)
            return;
        // A newer inspection replaces one still awaited. With both connections left in place, one
        // reply would run showDialog twice.
        m_Connections.disconnectAll();
        // The connection is made before the request goes out. The same signal also carries replies
        // for the cyclopedia's item page, hence the check of the window; a reply for another
        // window leaves the connection waiting.
        m_Connections.add(
            connect(pHandler.get(), &game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                    [this](std::vector<game::TInspectObjectData> list, game::EInspectionListWindow window) {
                        if (window == game::EInspectionListWindow::InspectionWindow)
                            showDialog(std::move(list));
                    }));
        // Nothing was sent, so no reply will come. A connection left behind would open the dialog
        // on some later, unrelated reply.
        if (!requestInspection(*pHandler, *pContext))
            m_Connections.disconnectAll();
    });
}

// Expects m_pSession to be set, which handleGameAction has checked; it is dereferenced here
// without a test.
bool TInspectObjectDialogController::requestInspection(game::TGameProtocolMessageHandler& gameHandler,
                                                       const input::IGameActionContext& context)
{
    // A trade's rows are no places on the map: their own handlers name the
    // row the server knows them by.
    if (const auto* pNpcRow = dynamic_cast<const input::TLocationNpcTradeGameActionContext*>(&context)) {
        const auto pTrade = m_pSession->getNPCTradeProtocolMessageHandler();
        if (!pTrade ||
            !dynamic_cast<const appearances::TObjectAppearanceInstance*>(pNpcRow->appearanceInstance().get())) {
            qCWarning(lcInspectDialogs) << "An NPC trade row without an object, or without a trade, is not inspected";
            return false;
        }
        pTrade->inspectObject(pNpcRow->appearanceInstance());
        return true;
    }
    if (const auto* pTradeSlot = dynamic_cast<const input::TLocationPlayerTradeGameActionContext*>(&context)) {
        const auto pTrade = m_pSession->getPlayerTradeProtocolMessageHandler();
        // The index is tested before it is cast to unsigned, where -1 would turn into 4294967295.
        if (!pTrade || pTradeSlot->index() < 0) {
            qCWarning(lcInspectDialogs) << "A trade offer's object is not inspected; slot" << pTradeSlot->index()
                                        << "of side" << pTradeSlot->list();
            return false;
        }
        // The trade handler's own answer is passed on, so a false from it also makes the caller
        // drop the waiting connection.
        return pTrade->inspectObject(static_cast<std::uint32_t>(pTradeSlot->index()), pTradeSlot->list());
    }
    gameHandler.sendInspectObjectForContext(context);
    return true;
}

void TInspectObjectDialogController::clearObjects()
{
    releaseLater(m_Objects);
    emit inspectObjectListChanged();
}

void TInspectObjectDialogController::showDialog(std::vector<game::TInspectObjectData> InspectObjectList)
{
    ::shared::runLoggingExceptions(lcInspectDialogs, "an object inspection", [&] {
        // close() ends the subscription and releases the previous records, so this reply starts
        // from an empty list and a later one does not reopen the dialog unasked.
        close();
        clearObjects();
        for (const game::TInspectObjectData& data : InspectObjectList)
            m_Objects.append(new TInspectObjectQMLData(data, this));
        emit inspectObjectListChanged();
        // The item comes after the list, so the bindings of a newly made item read the full set at
        // once.
        createQmlObject();
        show();
    });
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    answer("copying the inspection", [&] {
        QString text;
        // The cast relies on showDialog being the one place that fills m_Objects. The records'
        // texts are joined in list order with nothing put between them.
        for (QObject* pObject : m_Objects)
            text += static_cast<TInspectObjectQMLData*>(pObject)->clipboardReadyText();
        publishAnswer("copying the details", std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(text));
    });
}

void TInspectObjectDialogController::close()
{
    // Closing also gives up an inspection still awaited, so its reply no longer opens the dialog.
    m_Connections.disconnectAll();
    clearObjects();
    TDialogControllerBase::close();
}

void TInspectObjectDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

// --- The player dialog ---

TInspectPlayerDialogController::TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> pOptions,
                                                               QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pOptions(std::move(pOptions))
{
    // It shows one session's player and asks that session for more.
    setSessionBound(true);
}

TInspectPlayerDialogController::~TInspectPlayerDialogController()
{
    m_Connections.disconnectAll();
    releaseLater(m_Entries);
}

void TInspectPlayerDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    // Unlike the object dialog's connection, this one outlives close(), so the next player
    // inspection can open the dialog again. Without a session or a handler there is none.
    if (const auto pHandler = m_pSession->getGameProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(), &game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog,
                                  this, &TInspectPlayerDialogController::showDialog));
}

bool TInspectPlayerDialogController::clientSettingSmoothFiltering() const
{
    return smoothFiltering(m_pOptions);
}

bool TInspectPlayerDialogController::showCharacterInfoButton() const
{
    // The player is read from the last entry, so the order in which paperDollEntries returns its
    // records matters. The button shows when that entry's name equals the own creature's display
    // name; a creature that is already gone gives false.
    if (!m_pSession || m_Entries.isEmpty())
        return false;
    const std::shared_ptr<creatures::TCreature> pOwn = m_pSession->getPlayerCreature().lock();
    const auto* pPlayer = static_cast<const TInspectObjectQMLData*>(m_Entries.back());
    return pOwn && pOwn->displayName() == pPlayer->objectName();
}

void TInspectPlayerDialogController::clearEntries()
{
    releaseLater(m_Entries);
    emit inspectObjectListChanged();
}

void TInspectPlayerDialogController::showDialog(std::vector<game::TInspectObjectData> InspectObjectList,
                                                std::uint32_t InspectedPlayerId)
{
    ::shared::runLoggingExceptions(lcInspectDialogs, "a player inspection", [&] {
        close();
        clearEntries();
        // An empty list still opens the dialog, but without entries, which hides the character
        // button and makes openSkillWheelDialog do nothing.
        if (!InspectObjectList.empty()) {
            m_Entries = paperDollEntries(InspectObjectList, this);
            emit inspectObjectListChanged();
        }
        // close() leaves the id and its flag alone; it is the emptied entry list that tells the
        // other methods nothing is inspected.
        m_PlayerId = InspectedPlayerId;
        m_HasPlayerId = true;
        createQmlObject();
        show();
    });
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    answer("opening the character information", [&] {
        publishAnswer("the character information",
                      std::make_shared<input::TGameActionOpenCyclopedia>(characterInfoPage));
        close();
    });
}

void TInspectPlayerDialogController::copyToClipboarClicked(const QString& Text)
{
    answer("copying the player inspection", [&] {
        publishAnswer("copying the details", std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(Text));
    });
}

void TInspectPlayerDialogController::openSkillWheelDialog()
{
    answer("opening the inspected player's wheel", [&] {
        // The id starts at 0, so the flag and not the value tells whether an id has arrived.
        if (!m_pSession || m_Entries.isEmpty() || !m_HasPlayerId)
            return;
        publishAnswer("the skill wheel", std::make_shared<input::TGameActionCreature>(
                                             input::EGameActionType::InspectPlayerByCreature, m_PlayerId));
    });
}

void TInspectPlayerDialogController::close()
{
    // A link of the page may have left the pointing hand on.
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->setPointingHand(false);
    clearEntries();
    TDialogControllerBase::close();
}

void TInspectPlayerDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

} // namespace orvan::gamewindow
