/*
 * Joins the console's QML item, the tab bar and two channel views to the chat channels of the
 * current game session. Work arrives as calls from QML, as signals of the views, tabs and dialogs,
 * or as game actions through handleGameAction; most of it leaves again as publishGameAction, so
 * opening, closing and sending are requested here and carried out elsewhere. A typed line passes
 * through sendChatInput, which returns the text to leave in the input line. setGameSession must
 * save and unlink the old session before it links the new one, because the remembered channels are
 * read from the tabs.
 */
#include "chatui/chatcontroller.h"

#include "chat/chatcolors.h"
#include "chat/chatmessagemode.h"
#include "chatsession/chatchannel.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatgameactionprovider.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatui/chatchannelcontroller.h"
#include "chatui/chatchanneltabcontroller.h"
#include "chatui/chatinputparser.h"
#include "chatui/openchatchanneldialogcontroller.h"
#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "creatures/creature.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "hotkeys/chatmodemanager.h"
#include "input/chatgameactions.h"
#include "input/gameactionlists.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "shared/clipboard/orvanurltools.h"
#include "shared/clock/clockservice.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QLocale>
#include <QMetaObject>
#include <QQuickItem>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace orvan::gamewindow {

namespace {

using chat::EChatChannelKind;
using input::EGameActionType;

// Gives the enumerator as the plain number that IGameAction::type() returns, so that the two can
// be compared.
constexpr qint32 chatActionNumber(EGameActionType type)
{
    return input::toNumber(type);
}

constexpr int optionalPvpWorldType = 1;
// An action of this type from the mouse mapper is not published; onChatChannelTabClicked opens the
// tab's context menu in its place.
constexpr int tabContextMenuActionType = 2;

// The context menu of a tab, 1 standing for a separator.
const std::vector<qint32>& tabMenuTypes()
{
    // Built at the first call and kept for the program's life, which is what makes returning a
    // reference valid.
    static const std::vector<qint32> types{83, 84, 1,  165, 166, 167, 1,  45, 48, 49,
                                           1,  52, 54, 53,  1,   50,  51, 1,  56, 47};
    return types;
}

// Tells the two kinds that the close and subscription toggle actions leave alone. A missing
// identifier counts as one of them, so a caller that stops on true also stops when there is no
// channel.
bool isLocalOrServerLog(const chat::TChatChannelIdentifierPtr& pIdentifier)
{
    if (!pIdentifier)
        return true;
    const EChatChannelKind kind = pIdentifier->getKind();
    return kind == EChatChannelKind::CHANNEL_LOCAL_CHAT || kind == EChatChannelKind::CHANNEL_SERVER_LOG;
}

// -1 whispers and 1 yells; any other number, such as 0 or 5, is spoken normally.
qint32 speechVolumeOf(int volume)
{
    if (volume == -1)
        return static_cast<qint32>(chat::ESpeechVolume::SPEECH_WHISPER);
    if (volume == 1)
        return static_cast<qint32>(chat::ESpeechVolume::SPEECH_YELL);
    return static_cast<qint32>(chat::ESpeechVolume::SPEECH_SAY);
}

} // namespace

// The views are built from the members m_pClientOptions and m_pMouseMapper, as the parameters of
// nearly the same name are empty after std::move. Members are initialised in the order the class
// declares them, so these two have to stay declared before the views.
TChatController::TChatController(qint32 historyCapacity, QQuickItem* pDialogParentItem, QQuickItem* pConsoleItem,
                                 QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                 std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<::shared::IClockService> pClock,
                                 std::shared_ptr<shared::TOrvanUrlTools> pUrlTools,
                                 std::shared_ptr<chat::TChatModeManager> pChatModeManager)
    : m_InputHistory(historyCapacity)
    , m_pConsoleItem(pConsoleItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pPrimaryView(std::make_unique<TChatChannelController>(m_pClientOptions, m_pMouseMapper, false))
    , m_pSecondaryView(std::make_unique<TChatChannelController>(m_pClientOptions, m_pMouseMapper, true))
    , m_pTabs(std::make_unique<TChatChannelTabController>())
    , m_pOpenChannelDialog(std::make_unique<TOpenChatChannelDialogController>(pEngine, pDialogParentItem))
    , m_pInviteDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("chat_invite_player_caption"), qtTrId("chat_enter_character_name"), playerNameMaximumLength, pEngine,
          pDialogParentItem))
    , m_pExcludeDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("chat_exclude_player_caption"), qtTrId("chat_enter_character_name"), playerNameMaximumLength, pEngine,
          pDialogParentItem))
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
{
    for (TDialogControllerBase* pDialog : std::initializer_list<TDialogControllerBase*>{
             m_pOpenChannelDialog.get(), m_pInviteDialog.get(), m_pExcludeDialog.get(), m_pMessageDialog.get()})
        pDialog->setSessionBound(true);
    // QML reaches the controller and its models through these properties, which the destructor
    // sets back to null. The secondary model is left out here: showSecondaryChannel sets it once
    // there is a channel to show.
    setConsoleProperty("chatController", QVariant::fromValue<QObject*>(this));
    setConsoleProperty("chatChannelModel", QVariant::fromValue<QObject*>(m_pPrimaryView.get()));
    setConsoleProperty("chatChannelTabModel", QVariant::fromValue<QObject*>(m_pTabs.get()));

    connect(this, &TChatController::selectAllChatInput, this, [this] { invokeConsole("onSelectAllChatInput"); });
    connect(m_pPrimaryView.get(), &TChatChannelController::scrollViewToEnd, this,
            [this] { invokeConsole("onTriggerScrollChatListToEnd"); });
    connect(m_pSecondaryView.get(), &TChatChannelController::scrollViewToEnd, this,
            [this] { invokeConsole("onTriggerScrollSecondaryChatListToEnd"); });
    // Both views raise the same requests and share the handlers; the identifier in the signal
    // tells which channel is meant.
    for (TChatChannelController* pView : {m_pPrimaryView.get(), m_pSecondaryView.get()}) {
        connect(pView, &TChatChannelController::requestCloseChannel, this, &TChatController::onRequestCloseChannel);
        connect(pView, &TChatChannelController::requestSubscribeToServerLog, this,
                &TChatController::onRequestSubscribeToServerLog);
        connect(pView, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    }
    connect(m_pOpenChannelDialog.get(), &TOpenChatChannelDialogController::requestOpenChanel, this,
            &TChatController::onRequestOpenChanel);
    connect(m_pTabs.get(), &TChatChannelTabController::chatChannelTabClicked, this,
            &TChatController::onChatChannelTabClicked);
    connect(m_pInviteDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(m_pExcludeDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(m_pMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TChatController::closeMessageDialog);
    if (m_pChatModeManager)
        connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                &TChatController::chatModeChanged);

    // Started by setGameSession when it links a session's channels. Until it fires, new tab
    // activation stays off; a change of session stops it, so a late timeout cannot switch
    // activation on for a bar without channels.
    m_ActivationTimer.setSingleShot(true);
    m_ActivationTimer.setInterval(activationDelayMilliseconds);
    connect(&m_ActivationTimer, &QTimer::timeout, this, [this] { m_pTabs->setNewTabActivation(true); });
    m_IgnoreFlashTimer.setSingleShot(true);
    m_IgnoreFlashTimer.setInterval(flashMilliseconds);
    // Ends the flash that setFlash began. The flag is cleared before the signal, so a listener
    // that reads the property gets the new value.
    connect(&m_IgnoreFlashTimer, &QTimer::timeout, this, [this] {
        if (!m_bMessageIgnoredFlash)
            return;
        m_bMessageIgnoredFlash = false;
        emit messageIgnoredFlashChanged();
    });
    m_ExivaFlashTimer.setSingleShot(true);
    m_ExivaFlashTimer.setInterval(flashMilliseconds);
    connect(&m_ExivaFlashTimer, &QTimer::timeout, this, [this] {
        if (!m_bExivaSuppressedFlash)
            return;
        m_bExivaSuppressedFlash = false;
        emit exivaSuppressedFlashChanged();
    });

    // Restores the chat mode that saveOpenChannels stored. Without a mode manager or options the
    // mode stays as it is.
    if (m_pChatModeManager && m_pClientOptions)
        m_pChatModeManager->setChatMode(m_pClientOptions->getChatOptions().chatModeOn ? chat::EChatMode::CHAT_ON
                                                                                      : chat::EChatMode::CHAT_OFF);
}

TChatController::~TChatController()
{
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    // Saving is therefore guarded, and it comes first, while tabs, session and options are all
    // still there.
    try {
        saveOpenChannels();
    } catch (const std::exception& exception) {
        qCCritical(lcChatController) << "Saving the open channels at the end failed:" << exception.what();
    }
    // QObject cuts its connections in its own destructor, which runs after the members of this
    // class are gone. Cutting them here keeps the handlers, which use the views and the storage,
    // from running in between.
    m_SessionConnections.disconnectAll();
    // The models are owned by this object and die right after this body, so the console has to let
    // go of them first.
    setConsoleProperty("chatChannelTabModel", QVariant::fromValue<QObject*>(nullptr));
    setConsoleProperty("chatChannelModel", QVariant::fromValue<QObject*>(nullptr));
    setConsoleProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(nullptr));
    setConsoleProperty("chatController", QVariant::fromValue<QObject*>(nullptr));
}

void TChatController::setConsoleProperty(const char* name, const QVariant& value)
{
    if (m_pConsoleItem)
        m_pConsoleItem->setProperty(name, value);
}

// Without a console item the result is an invalid QVariant, which reads as an empty string or as
// 0. Callers such as the PressEnterInChat case need no check of their own.
QVariant TChatController::consoleProperty(const char* name) const
{
    return m_pConsoleItem ? m_pConsoleItem->property(name) : QVariant();
}

// Calls a QML function by name if the console has it. The lookup adds "()", so
// "onSelectAllChatInput" is sought as "onSelectAllChatInput()" and a function with parameters is
// not found. A missing one is skipped without a warning.
void TChatController::invokeConsole(const char* function)
{
    if (m_pConsoleItem && m_pConsoleItem->metaObject()->indexOfMethod(QByteArray(function) + "()") >= 0)
        QMetaObject::invokeMethod(m_pConsoleItem.data(), function);
}

// Depends on both the session and its world type, which is why exivaOptionsAvailableChanged is
// raised by setGameSession as well as by the session's worldTypeSet.
bool TChatController::exivaOptionsAvailable() const
{
    return m_pGameSession && m_pGameSession->getWorldType() == optionalPvpWorldType;
}

int TChatController::chatMode() const
{
    return m_pChatModeManager ? static_cast<int>(m_pChatModeManager->getChatMode()) : 0;
}

// Moves the console from one session to another; null detaches it. The order matters: first save
// and hide while the old tabs exist, then cut the connections, then empty the views, and link the
// new session last.
void TChatController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // With the old session still in place.
    hideSecondaryChannel();
    // Reads the rows of m_pTabs, so it has to run before the tabs lose their storage further down.
    saveOpenChannels();
    // The input history belongs to the old session.
    m_InputHistory.clear();
    setConsoleProperty("currentChatInput", QString());
    // Unlink the views and tabs from the old session.
    m_SessionConnections.disconnectAll();
    m_pPrimaryView->setChatChannel(nullptr);
    m_pSecondaryView->setChatChannel(nullptr);
    // The session connections are already cut, so a change of the current tab caused by this no
    // longer reaches the handler that looks up channels in the old storage.
    m_pTabs->setChatChannelStorage(nullptr);
    m_pTabs->setNewTabActivation(false);
    m_ActivationTimer.stop();
    // Drop the old session's storage and handler.
    m_pChatProtocolMessageHandler.reset();
    m_pStorage.reset();
    // A name typed into a moderation dialog that is still open must not go to a channel number of
    // the previous session.
    m_pModerationTarget.reset();
    m_pGameSession = pGameSession;
    // Link the new session's channels, if it has any.
    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getChatProtocolMessageHandler() : nullptr;
    // Both parts are needed: the storage supplies the channels and the handler the channel list.
    // If either is missing, the console runs without channels.
    if (pStorage && pHandler) {
        m_pStorage = pStorage;
        m_pTabs->setChatChannelStorage(m_pStorage);
        // The connection that keeps the primary view on the current tab is made only after this
        // line, so the tab that is current at the start has to be shown by hand.
        m_pPrimaryView->setChatChannel(m_pStorage->findChannel(m_pTabs->currentIdentifier()));
        m_SessionConnections.add(connect(m_pTabs.get(), &TChatChannelTabController::currentChatChannelChanged, this,
                                         [this](const chat::TChatChannelIdentifierPtr& pIdentifier) {
                                             m_pPrimaryView->setChatChannel(m_pStorage && pIdentifier
                                                                                ? m_pStorage->findChannel(pIdentifier)
                                                                                : nullptr);
                                         }));
        m_SessionConnections.add(connect(m_pStorage.get(), &chat::TChatChannelStorage::chatChannelRemoved, this,
                                         &TChatController::onChatChannelRemoved));
        m_pChatProtocolMessageHandler = pHandler;
        m_SessionConnections.add(connect(pHandler.get(), &chat::TChatProtocolMessageHandler::currentlyAvailableChannels,
                                         m_pOpenChannelDialog.get(),
                                         &TOpenChatChannelDialogController::showChannelList));
        // The remembered channels are requested after login and not now. openChannelsFromConfig
        // also sets the flag that lets saveOpenChannels write.
        m_SessionConnections.add(connect(m_pGameSession.get(), &game::IGameSession::gameLoginSuccessful, this,
                                         &TChatController::openChannelsFromConfig));
        m_ActivationTimer.start();
        m_SessionConnections.add(connect(m_pGameSession.get(), &game::IGameSession::worldTypeSet, this,
                                         &TChatController::exivaOptionsAvailableChanged));
    } else {
        // With the flag down saveOpenChannels returns early, so an empty tab bar cannot overwrite
        // the remembered channels. openChannelsFromConfig raises it again.
        m_bChannelsRestored = false;
    }
    // The views follow the session even without channels.
    m_pPrimaryView->setGameSession(m_pGameSession);
    m_pSecondaryView->setGameSession(m_pGameSession);
    emit exivaOptionsAvailableChanged();
}

// Rebuilds the remembered channels from the tabs now open, so a channel the player has closed
// drops out. Rows are read from left to right, and openChannelsFromConfig requests the numbered
// channels in that same order.
void TChatController::saveOpenChannels()
{
    // m_bChannelsRestored is the important guard: before the remembered channels have been
    // requested, the tabs do not yet show what the player had open, and saving them would lose the
    // list.
    if (!m_pGameSession || !m_bChannelsRestored || !m_pClientOptions)
        return;
    config::TChatOptions options;
    for (int row = 0; row < m_pTabs->rowCount(); ++row) {
        const auto pIdentifier = m_pTabs->identifierAt(row);
        if (!pIdentifier)
            continue;
        if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_ID) {
            const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(pIdentifier.get());
            // The limit itself is still remembered; numbered channels above it are left out, and
            // so are tabs of other kinds except loot.
            if (pNumbered != nullptr && pNumbered->getChannelId() <= highestRememberedChannelId)
                options.openChannels.push_back(pNumbered->getChannelId());
        } else if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_LOOT) {
            options.lootChannelOpen = true;
        }
    }
    // Without a mode manager this stores false, the same as chat mode off.
    options.chatModeOn = m_pChatModeManager && m_pChatModeManager->getChatMode() == chat::EChatMode::CHAT_ON;
    m_pClientOptions->setChatOptions(options);
}

// Publishes one open request for each remembered channel and leaves it to the receivers to open
// them. The name given to a numbered channel is filler, as the options store just the number.
void TChatController::openChannelsFromConfig()
{
    try {
        if (m_pClientOptions) {
            const config::TChatOptions& options = m_pClientOptions->getChatOptions();
            for (const quint16 channelId : options.openChannels)
                emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
                    EGameActionType::OpenChatChannel,
                    chat::TChannelIDChatChannelIdentifier::create(channelId, QStringLiteral("Channel to open"))));
            if (options.lootChannelOpen)
                emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
                    EGameActionType::OpenChatChannel, chat::TLootChannelIdentifier::create()));
        }
        // Reached only if no request threw. After a failure this line is skipped and the error is
        // logged, so a restore that broke off does not itself permit saving.
        m_bChannelsRestored = true;
    } catch (const std::exception& exception) {
        qCCritical(lcChatController) << "Reopening the remembered channels failed:" << exception.what();
    }
}

// Shared by both flashes; the arguments pick the flag, its timer and its signal. A second call
// during a flash emits nothing but restarts the timer, so the flash ends one full interval after
// the latest call and not after the first.
void TChatController::setFlash(bool& flash, QTimer& timer, void (TChatController::*changed)())
{
    if (!flash) {
        flash = true;
        emit(this->*changed)();
    }
    timer.start();
}

void TChatController::onMessageFiltered()
{
    setFlash(m_bMessageIgnoredFlash, m_IgnoreFlashTimer, &TChatController::messageIgnoredFlashChanged);
}

void TChatController::onExivaSuppressed()
{
    setFlash(m_bExivaSuppressedFlash, m_ExivaFlashTimer, &TChatController::exivaSuppressedFlashChanged);
}

// Parses a line, turns it into an action for the right receiver and returns what the input line
// should hold next: usually nothing, but after a private message the prefix for the same
// recipient. The volume comes from the console, and a prefix in the text overrides it.
// sayInLocalChat sends a plain line to local chat whatever the tab is.
QString TChatController::sendChatInput(const QString& text, int volume, bool sayInLocalChat)
{
    // The guard comes before the history, so that a line holding the
    // password stays in no memory of the console.
    if (m_pGameSession && m_pGameSession->containsLoginPassword(text)) {
        m_pMessageDialog->showMessage(qtTrId("chat_account_warning_caption"),
                                      qtTrId("chat_account_warning_description"), TMessageDialogButton::okButtons());
        return {};
    }
    // Comes before the checks below, so a line that cannot be sent, for example because no tab is
    // current, is still handed to the history.
    m_InputHistory.add(text);
    const chat::TChatChannelIdentifierPtr pCurrentTab = m_pTabs->currentIdentifier();
    if (text.isEmpty() || !m_pGameSession || !pCurrentTab || !m_pChatProtocolMessageHandler)
        return {};

    qint32 speechVolume = speechVolumeOf(volume);
    const auto pOwnChannel = m_pStorage ? m_pStorage->findOwnPrivateChannel() : nullptr;
    TParsedChatInput parsed = parseChatInput(text);
    // Runs after parsing and on the message part alone, so a recipient's name is not altered.
    if (m_pUrlTools)
        parsed.text = m_pUrlTools->sanitizeUrls(parsed.text);

    // What the caller puts back into the input line. For the recipient Bob a private message gives
    // "*Bob* " and a gamemaster's gives "@Bob@ ", so the next line goes to the same player.
    QString remaining;
    switch (parsed.kind) {
    // Nothing is sent and the empty result clears the input line.
    case EChatInputKind::INVALID_PRIVATE_PREFIX:
        return {};
    case EChatInputKind::SAY:
        speechVolume = static_cast<qint32>(chat::ESpeechVolume::SPEECH_SAY);
        break;
    case EChatInputKind::YELL:
        speechVolume = static_cast<qint32>(chat::ESpeechVolume::SPEECH_YELL);
        break;
    case EChatInputKind::WHISPER:
        speechVolume = static_cast<qint32>(chat::ESpeechVolume::SPEECH_WHISPER);
        break;
    case EChatInputKind::PRIVATE_MESSAGE:
        remaining = QStringLiteral("*%1* ").arg(parsed.recipient);
        break;
    case EChatInputKind::GAMEMASTER_PRIVATE_MESSAGE:
        remaining = QStringLiteral("@%1@ ").arg(parsed.recipient);
        break;
    // Both commands act on the player's own private channel, whichever tab is current. Without
    // such a channel, or without a name after the command, nothing is published. They return here
    // and never reach the sending part below.
    case EChatInputKind::INVITE:
    case EChatInputKind::EXCLUDE: {
        const auto* pOwnIdentifier =
            pOwnChannel ? dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(pOwnChannel->getIdentifier().get())
                        : nullptr;
        if (pOwnIdentifier != nullptr && !parsed.text.isEmpty()) {
            if (parsed.kind == EChatInputKind::INVITE)
                emit publishGameAction(std::make_shared<input::TGameActionInvitePlayerToChatChannel>(
                    pOwnIdentifier->getChannelId(), parsed.text));
            else
                emit publishGameAction(std::make_shared<input::TGameActionExcludePlayerFromChatChannel>(
                    pOwnIdentifier->getChannelId(), parsed.text));
        }
        return {};
    }
    default:
        break;
    }

    const EChatChannelKind tabKind = pCurrentTab->getKind();
    // Stays 0 for tabs that are not numbered channels. The sending code below uses it just where
    // the tab's kind is CHANNEL_ID.
    quint16 channelId = 0;
    if (tabKind == EChatChannelKind::CHANNEL_ID) {
        if (const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(pCurrentTab.get()))
            channelId = pNumbered->getChannelId();
    }
    QString ownName;
    // The session gives the creature as a weak reference. If it is gone, the name stays empty and
    // the line is still sent.
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
        ownName = pPlayer->displayName();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const quint16 ownLevel = pPlayerData ? pPlayerData->getLevel() : 0;

    // A prefix without a message sends nothing. With a recipient given, the prefix is returned, so
    // the player can go on typing after it.
    if (parsed.text.isEmpty())
        return remaining;

    bool sent = false;
    // Used for actions that really carry the line. The flag it sets keeps the notice about
    // characters away from lines that were not sent.
    const auto publish = [this, &sent](std::shared_ptr<input::IGameAction> pAction) {
        sent = true;
        emit publishGameAction(std::move(pAction));
    };

    switch (parsed.kind) {
    case EChatInputKind::PLAIN:
        // The order of these tests decides the target: local chat comes first, so sayInLocalChat
        // wins even if an NPC tab or a numbered channel is current. Only then does the kind of the
        // tab count.
        if (m_pPrimaryView->writesToLocalChat() || sayInLocalChat) {
            publish(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(parsed.text, speechVolume));
        } else if (tabKind == EChatChannelKind::CHANNEL_NPC) {
            publish(std::make_shared<input::TGameActionSendChatMessageToNpc>(parsed.text, ownName, ownLevel));
        } else if (tabKind == EChatChannelKind::CHANNEL_ID) {
            publish(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(parsed.text, channelId, 0));
        } else if (tabKind == EChatChannelKind::CHANNEL_MESSAGE_TO) {
            publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
                parsed.text, pCurrentTab->getDisplayName(), ownName, ownLevel, 0));
        }
        break;
    case EChatInputKind::SAY:
    // The prefix has already replaced speechVolume above, so a line marked as a yell is yelled
    // even with the console's volume at -1. The current tab plays no part.
    case EChatInputKind::YELL:
    case EChatInputKind::WHISPER:
        publish(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(parsed.text, speechVolume));
        break;
    case EChatInputKind::GAMEMASTER_BROADCAST:
        publish(std::make_shared<input::TGameActionSendChatMessage>(parsed.text));
        break;
    case EChatInputKind::GAMEMASTER_CHANNEL:
        // Needs a numbered channel as the target. Otherwise a status line is shown; that action
        // bypasses publish, so sent stays false. The last argument is 1 here and 0 for a plain
        // line to the same channel.
        if (tabKind == EChatChannelKind::CHANNEL_ID && !m_pPrimaryView->writesToLocalChat())
            publish(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(parsed.text, channelId, 1));
        else
            emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(qtTrId("chat_invalid_channel"),
                                                                                     QColor(0xF0, 0xF0, 0xF0)));
        break;
    case EChatInputKind::PRIVATE_MESSAGE:
        publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(parsed.text, parsed.recipient, ownName,
                                                                                 ownLevel, 0));
        // In the recipient's own tab a plain line already goes to that player, so the prefix is
        // dropped. The comparison is exact: writing to "bob" in the tab of "Bob" keeps "*bob* ".
        if (tabKind == EChatChannelKind::CHANNEL_MESSAGE_TO && pCurrentTab->getDisplayName() == parsed.recipient)
            remaining.clear();
        break;
    case EChatInputKind::GAMEMASTER_PRIVATE_MESSAGE:
        // Differs from the private message in its last argument, 1 against 0, and keeps its prefix
        // in any tab.
        publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(parsed.text, parsed.recipient, ownName,
                                                                                 ownLevel, 1));
        break;
    default:
        break;
    }
    if (sent)
        noticeCharactersOutsideLatin1(parsed.text);
    return remaining;
}

void TChatController::noticeCharactersOutsideLatin1(const QString& text)
{
    // The game server's texts are Latin-1: other characters go out as "?".
    // The line is still sent; the player hears why once, not at every line.
    if (m_bLatin1NoticeShown)
        return;
    // Looks at UTF-16 units: "é" is 0xE9 and passes, the euro sign is 0x20AC and does not. An
    // emoji consists of two surrogates, both above 0xFF, so it is found as well.
    const bool outside = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    if (!outside)
        return;
    m_bLatin1NoticeShown = true;
    m_pMessageDialog->showMessage(qtTrId("chat_latin1_notice_caption"), qtTrId("chat_latin1_notice_description"),
                                  TMessageDialogButton::okButtons());
}

// The way in for QML. It ends a temporary chat mode before sending, as the PressEnterInChat case
// does, and returns the text for the input line. An exception is logged here and not passed on to
// QML; the result is then empty.
QString TChatController::sendChatMessage(QString ChatMessage, int ChatVolume)
{
    try {
        if (m_pChatModeManager)
            m_pChatModeManager->leaveTemporaryChatMode();
        return sendChatInput(ChatMessage, ChatVolume, false);
    } catch (const std::exception& exception) {
        qCCritical(lcChatController) << "Sending a chat line failed:" << exception.what();
        return {};
    }
}

// Goes out as an action instead of calling sendChatInput directly; dispatchGameAction handles
// actions of this class when they come back in.
void TChatController::sendKeyword(QString Keyword)
{
    emit publishGameAction(std::make_shared<input::TGameActionSetCurrentChatChannelInputText>(Keyword, 1, 0));
}

QString TChatController::getOlderChatInputHistoryEntry()
{
    return m_InputHistory.stepBack();
}

QString TChatController::getNewerChatInputHistoryEntry()
{
    return m_InputHistory.stepForward();
}

void TChatController::addEntryToChatInputHistory(QString ChatInputText)
{
    // A line with the password never enters the history, by no way in.
    if (m_pGameSession && m_pGameSession->containsLoginPassword(ChatInputText))
        return;
    m_InputHistory.add(ChatInputText);
}

void TChatController::requestChannelList()
{
    emit publishGameAction(std::make_shared<input::TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowIgnorelist));
}

void TChatController::openExivaOptionsDialog()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowExivaOptions));
}

void TChatController::onChatModeButtonClicked()
{
    if (m_pChatModeManager)
        m_pChatModeManager->toggleChatMode();
}

void TChatController::onChatInputClicked()
{
    if (m_pChatModeManager)
        m_pChatModeManager->switchChatModeOnWhenOff();
}

// Treats a click on the second view like one on a tab. With no channel shown the identifier is
// null, which onChatChannelTabClicked answers with a shorter menu.
void TChatController::onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const auto pChannel = m_pSecondaryView->chatChannel();
    onChatChannelTabClicked(pChannel ? pChannel->getIdentifier() : nullptr,
                            static_cast<Qt::MouseButton>(MouseButtonRaw), Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatController::onSelectTabAsSecondaryChannel(int RowId)
{
    const auto pIdentifier = m_pTabs->identifierAt(RowId);
    if (!pIdentifier) {
        qCDebug(lcChatController) << "No tab to split off at row" << RowId;
        return;
    }
    showSecondaryChannel(pIdentifier);
}

void TChatController::closeMessageDialog()
{
    m_pMessageDialog->close();
}

void TChatController::onRequestOpenChanel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    emit publishGameAction(
        std::make_shared<input::TGameActionChatChannel>(EGameActionType::OpenChatChannel, std::move(pIdentifier)));
}

void TChatController::onRequestCloseChannel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    emit publishGameAction(
        std::make_shared<input::TGameActionChatChannel>(EGameActionType::CloseChatChannel, std::move(pIdentifier)));
}

void TChatController::onRequestSubscribeToServerLog(
    bool Subscribe, std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
        Subscribe ? EGameActionType::SubscribeToServerLog : EGameActionType::UnsubscribeServerLog,
        std::move(pIdentifier)));
}

// The provider lists the actions possible for the channel, and the mapper picks one by mouse
// button and modifier keys. That action is published at once, unless it is the one that asks for
// the context menu.
void TChatController::onChatChannelTabClicked(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier,
                                              Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    try {
        // Without a session or a mapper there is nothing to choose from, so the click is ignored.
        if (!m_pGameSession || !m_pMouseMapper)
            return;
        const auto pProvider = m_pGameSession->getChatGameActionProvider();
        if (!pProvider)
            return;
        const auto actions = pProvider->getChatChannelGameActions(pIdentifier);
        const auto pAction =
            m_pMouseMapper->gameActionFor(input::EMouseInputArea::CHAT_CHANNEL_TAB, static_cast<qint32>(MouseButton),
                                          static_cast<qint32>(KeyboardModifiers), actions);
        if (!pAction)
            return;
        if (pAction->type() != tabContextMenuActionType) {
            emit publishGameAction(pAction);
            return;
        }
        std::vector<input::TGameActionPtr> menu;
        // A real channel gets the menu laid out by tabMenuTypes. Without one, just the entries
        // that choose a secondary channel remain, since the others need a channel to act on.
        if (pIdentifier) {
            menu = input::createContextMenuGameActions(actions, tabMenuTypes());
        } else {
            for (const auto& pCandidate : actions)
                if (pCandidate && pCandidate->type() == chatActionNumber(EGameActionType::SelectAsSecondaryChat))
                    menu.push_back(pCandidate);
        }
        // An empty list opens no menu.
        const auto pMenu = globalContextMenu();
        if (!menu.empty() && pMenu)
            pMenu->showGameActionsWithModifierShortcuts(menu, input::EMouseInputArea::CHAT_CHANNEL_TAB,
                                                        *m_pMouseMapper);
    } catch (const std::exception& exception) {
        qCCritical(lcChatController) << "Handling a click on a chat tab failed:" << exception.what();
    }
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(QString PlayerName)
{
    // Takes the target out of the member before publishing, so one opened dialog leads to at most
    // one invitation. It is the channel chosen when the dialog opened, even if the player has
    // changed tabs since.
    const auto pTarget = std::move(m_pModerationTarget);
    m_pModerationTarget.reset();
    // A dynamic_cast of a null pointer yields null, so a missing target needs no test of its own
    // and getKind is not called on it.
    const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(pTarget.get());
    if (pNumbered != nullptr && pTarget->getKind() == EChatChannelKind::CHANNEL_ID)
        emit publishGameAction(
            std::make_shared<input::TGameActionInvitePlayerToChatChannel>(pNumbered->getChannelId(), PlayerName));
}

// Works as for invitations and uses the same m_pModerationTarget, which openModerationDialog sets
// for either dialog.
void TChatController::onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName)
{
    const auto pTarget = std::move(m_pModerationTarget);
    m_pModerationTarget.reset();
    const auto* pNumbered = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(pTarget.get());
    if (pNumbered != nullptr && pTarget->getKind() == EChatChannelKind::CHANNEL_ID)
        emit publishGameAction(
            std::make_shared<input::TGameActionExcludePlayerFromChatChannel>(pNumbered->getChannelId(), PlayerName));
}

// Takes care of the second view alone; the primary one follows the tab bar through
// currentChatChannelChanged.
void TChatController::onChatChannelRemoved(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const auto pShown = m_pSecondaryView->chatChannel();
    if (pShown && pShown->getIdentifier() == pIdentifier)
        hideSecondaryChannel();
}

void TChatController::showSecondaryChannel(const chat::TChatChannelIdentifierPtr& pIdentifier)
{
    // Comes first, so the channel shown before loses its mark and two channels are never marked by
    // this method. It also means that an unknown or null identifier leaves the second view closed.
    hideSecondaryChannel();
    if (!m_pGameSession || !pIdentifier || !m_pStorage)
        return;
    const auto pChannel = m_pStorage->findChannel(pIdentifier);
    if (!pChannel)
        return;
    // The view gets its channel before the console gets the view as its model at the end, so QML
    // does not start on an empty model.
    m_pSecondaryView->setChatChannel(pChannel);
    pChannel->setShownAsSecondary(true);
    // The channel's lines are in view from now on, so the mark on its tab is cleared. A channel
    // without a tab gives a negative row and is passed over.
    const int row = m_pTabs->indexOfIdentifier(pIdentifier);
    if (row >= 0)
        m_pTabs->clearTabHighlight(row);
    setConsoleProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(m_pSecondaryView.get()));
}

// Undoes showSecondaryChannel in reverse: the console drops the model first, then the channel
// loses its mark, then the view loses the channel. The mark has to go before
// setChatChannel(nullptr), as the channel is reached through the view. With nothing shown the call
// does no harm.
void TChatController::hideSecondaryChannel()
{
    setConsoleProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(nullptr));
    if (const auto pChannel = m_pSecondaryView->chatChannel()) {
        pChannel->setShownAsSecondary(false);
        m_pSecondaryView->setChatChannel(nullptr);
    }
}

// Appends the text of one view to a log file named after its channel and reports the outcome in
// the server log. Without a channel nothing is written or reported.
void TChatController::saveChannelContents(bool secondary)
{
    TChatChannelController* pView = secondary ? m_pSecondaryView.get() : m_pPrimaryView.get();
    const auto pChannel = pView->chatChannel();
    if (!pChannel || !pChannel->getIdentifier())
        return;
    const QString name = pChannel->getIdentifier()->getDisplayName();
    // Read once, so the header in the file and the server log entry carry the same time.
    const QDateTime now = m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime();
    // English day and month names whatever the system's language.
    const QLocale english(static_cast<QLocale::Language>(31), static_cast<QLocale::Country>(224));
    // The pattern has no AM or PM mark, so hh counts from 00 to 23.
    const QString timeText = english.toString(now, QStringLiteral("ddd MMM dd hh:mm:ss yyyy"));
    // The text is appended to what the file already holds, and the leading line break sets this
    // block apart from the one before.
    const QString header = QStringLiteral("\n") + qtTrId("chat_save_contents").arg(name, timeText);
    const QString body = pView->allRowsPlainText();

    // Stays false if there is no file system helper, so that case is reported as a failure too.
    bool written = false;
    QString path;
    // arg with two strings fills both places in one pass. Chained calls would also replace a "%2"
    // that a player wrote in the chat or that stands in the header.
    if (m_pFileSystemHelper)
        path = m_pFileSystemHelper->appendToLogTextFile(name, QStringLiteral("%1\n%2").arg(header, body), &written);
    if (!written)
        qCWarning(lcChatController) << "Saving the text of a chat channel failed";

    // The player is told of success with the path and of failure without it.
    if (m_pGameSession && m_pStorage) {
        const QString notice =
            written ? qtTrId("chat_append_contents").arg(name, path) : qtTrId("chat_append_contents_failed").arg(name);
        m_pStorage->addServerLogEntry(now, chat::chatMessageModeColor(chat::EChatmessageMode::STATUS), notice);
    }
}

// Opens the dialog that asks for a player's name and returns at once. The answer arrives later
// through textEntered, so the channel has to be remembered until then.
void TChatController::openModerationDialog(bool exclude, bool secondary)
{
    const auto pChannel = (secondary ? m_pSecondaryView : m_pPrimaryView)->chatChannel();
    if (!pChannel)
        return;
    // Keeps the identifier of the channel shown now; the receiver of the name checks whether it is
    // a numbered one.
    m_pModerationTarget = pChannel->getIdentifier();
    (exclude ? m_pExcludeDialog : m_pInviteDialog)->showWithText(QString());
}

// The way in for game actions. Some cases in dispatchGameAction cast to a reference, which throws
// std::bad_cast if the action's class does not fit its type; that is caught and logged here with
// the type number.
void TChatController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        dispatchGameAction(*pGameAction);
    } catch (const std::exception& exception) {
        qCCritical(lcChatController) << "Handling game action" << pGameAction->type() << "failed:" << exception.what();
    }
}

void TChatController::dispatchGameAction(const input::IGameAction& action)
{
    const qint32 type = action.type();
    // Tells which view an action means: true for the secondary one. An action of another class
    // counts as the primary view, because the pointer cast gives null and does not throw.
    const auto visibleFlag = [&action] {
        const auto* pVisible = dynamic_cast<const input::TGameActionVisibleChatChannel*>(&action);
        return pVisible != nullptr && pVisible->getValue() != 0;
    };
    switch (static_cast<EGameActionType>(type)) {
    case EGameActionType::CloseCurrentChatChannel: {
        const auto pCurrent = m_pTabs->currentIdentifier();
        // Local chat and the server log stay open. For other channels the close is requested as an
        // action, and the tab remains until the channel is actually removed.
        if (pCurrent && !isLocalOrServerLog(pCurrent))
            emit publishGameAction(
                std::make_shared<input::TGameActionChatChannel>(EGameActionType::CloseChatChannel, pCurrent));
        break;
    }
    // Both types lead to the same result. The pointer cast lets an action of another class pass
    // without effect, unlike the reference casts further down.
    case EGameActionType::ShowAsSecondaryChat:
    case EGameActionType::SelectAsSecondaryChat:
        if (const auto* pChannelAction = dynamic_cast<const input::TGameActionChatChannel*>(&action))
            showSecondaryChannel(pChannelAction->getChannel());
        break;
    case EGameActionType::HideAsSecondaryChat:
        hideSecondaryChannel();
        break;
    // Reads the channel's present state and publishes the opposite request; the state itself is
    // not changed here.
    case EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel: {
        const auto pCurrent = m_pTabs->currentIdentifier();
        if (!m_pGameSession || !m_pStorage || !pCurrent || isLocalOrServerLog(pCurrent))
            break;
        const auto pChannel = m_pStorage->findChannel(pCurrent);
        if (!pChannel)
            break;
        emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
            pChannel->isSubscribedToServerLog() ? EGameActionType::UnsubscribeServerLog
                                                : EGameActionType::SubscribeToServerLog,
            pCurrent));
        break;
    }
    case EGameActionType::SaveChannel:
        saveChannelContents(visibleFlag());
        break;
    case EGameActionType::SelectAllInChannel:
        (visibleFlag() ? m_pSecondaryView : m_pPrimaryView)->selectAll();
        break;
    case EGameActionType::PressEnterInChat: {
        // Text and volume are read before the mode changes and before anything is written back. If
        // sending throws, the lines after it are skipped and the typed text stays in the input
        // line.
        const QString input = consoleProperty("currentChatInput").toString();
        const int volume = consoleProperty("currentSpeechVolume").toInt();
        if (m_pChatModeManager)
            m_pChatModeManager->leaveTemporaryChatMode();
        const QString remaining = sendChatInput(input, volume, false);
        // Usually empty; after a private message it holds the prefix, such as "*Bob* ", ready for
        // the next line.
        setConsoleProperty("currentChatInput", remaining);
        setConsoleProperty("currentSpeechVolumeButtonState", QString());
        break;
    }
    case EGameActionType::SetCurrentChatChannelInputText: {
        const auto& setText = dynamic_cast<const input::TGameActionSetCurrentChatChannelInputText&>(action);
        // Sent at once with volume 0, which is normal speech, and to local chat if the spell flag
        // is set. The returned prefix is ignored and the input line emptied. Without the flag for
        // sending, the text is just placed in the input line for the player to edit.
        if (setText.getSendAutomatically() != 0) {
            sendChatInput(setText.getText(), 0, setText.getSpell() != 0);
            setConsoleProperty("currentChatInput", QString());
        } else {
            setConsoleProperty("currentChatInput", setText.getText());
        }
        break;
    }
    case EGameActionType::InviteToVisibleChatChannel:
        openModerationDialog(false, visibleFlag());
        break;
    case EGameActionType::ExcludeFromVisibleChatChannel:
        openModerationDialog(true, visibleFlag());
        break;
    case EGameActionType::DisplayNextChatChannelTab:
        m_pTabs->onMakeNextChannelCurrent();
        break;
    case EGameActionType::DisplayPreviousChatChannelTab:
        m_pTabs->onMakePreviousChannelCurrent();
        break;
    case EGameActionType::SelectAllText:
        // Typed text takes precedence: the list's selection is started anew at 0, 0 and the
        // console is told to select the input. With an empty input line the whole list of the
        // primary view is selected.
        if (!consoleProperty("currentChatInput").toString().isEmpty()) {
            m_pPrimaryView->startNewSelection(0, 0);
            emit selectAllChatInput();
        } else {
            m_pPrimaryView->selectAll();
        }
        break;
    // The first selection found wins, in the order input line, primary view, secondary view. With
    // none, the clipboard is left alone.
    case EGameActionType::RequestCopySelectedTextToClipboard: {
        const QString selected = consoleProperty("currentChatInputselectedText").toString();
        if (!selected.isEmpty())
            emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(selected));
        else if (m_pPrimaryView->hasSelection())
            m_pPrimaryView->copySelectedText();
        else if (m_pSecondaryView->hasSelection())
            m_pSecondaryView->copySelectedText();
        break;
    }
    case EGameActionType::RecentlyTraded: {
        const auto& traded = dynamic_cast<const input::TGameActionRecentlyTraded&>(action);
        // The name comes from the server: the dialog shows it as plain text.
        m_pMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
        m_pMessageDialog->showMessage(qtTrId("recently_traded_titel"),
                                      qtTrId("recently_traded_text").arg(traded.getName()),
                                      TMessageDialogButton::okButtons());
        break;
    }
    case EGameActionType::ExivaSuppressed:
        onExivaSuppressed();
        break;
    // Types not listed above are ignored without a log entry.
    default:
        break;
    }
}

} // namespace orvan::gamewindow
