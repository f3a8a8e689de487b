/*
 * Turns the server's chat messages into entries in the channel storage, text on the map and
 * floating numbers. Each public handler runs its work inside runLoggingExceptions, so a malformed
 * message is given up by throwing. Speech passes through talk and the server's own texts through
 * serverText; both convert the mode first and then choose the targets by it. The options are kept
 * as a copy in m_Options, refreshed when the client options report a change, and the player's name
 * is kept in lower case for comparison. Map output and console output are switched separately, so
 * a text hidden in one may still appear in the other.
 */
#include "chatsession/chatprotocolmessagehandler.h"

#include "analysers/itempricestorage.h"

#include "chat/chatcolors.h"
#include "chat/chatmodeconverters.h"
#include "chat/htmlformattinghelper.h"
#include "chat/whiteblacklist.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatsessionlogging.h"
#include "chatsession/textstorage.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "input/chatgameactions.h"
#include "shared/clipboard/orvanurltools.h"
#include "shared/clock/clockservice.h"
#include "shared/color/eightbitcolor.h"
#include "shared/logging/slotborder.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <stdexcept>

namespace orvan::chat {

namespace pp = orvan::protobuf::protocol;
using config::EClientOption;
using M = EChatmessageMode;

namespace {

// Reading an unset position gives protobuf's default instance and does not fail, so messages
// without a position can be converted too.
worldmap::TWorldMapCoordinate chatPosition(const pp::Coordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(::shared::TCoordinate(
        static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()), static_cast<qint32>(coordinate.z())));
}

// A field the reader left unset is no mode at all: the message is dropped.
template <class TMessage>
EChatmessageMode modeOf(const TMessage& message)
{
    // Without this test mode() would return the enum's default for an unset field, and the text
    // would be shown as if the server had chosen that mode.
    if (!message.has_mode())
        throw std::runtime_error("EChatmessageMode is unset");
    return toClientChatmessageMode(message.mode());
}

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList namesOf(const google::protobuf::RepeatedPtrField<std::string>& names)
{
    QStringList list;
    list.reserve(names.size());
    for (const std::string& name : names)
        list.push_back(fromUtf8(name));
    return list;
}

// The inviting or excluding player's name in a channel-management text.
QString managingPlayerName(const QString& text)
{
    // The name is cut out of the English sentence, since the message has no field for it that is
    // read here. "Bob invites you to Bob's Channel." has the marker at index 3, so left(3) gives
    // "Bob". A text that fits neither sentence gives an empty name, which the caller takes as "do
    // not filter".
    static const QString invites = QStringLiteral(" invites you to ");
    static const QString excluded = QStringLiteral("You have been excluded from the channel ");
    static const QString channelEnd = QStringLiteral("'s Channel.");
    const int invitesAt = text.indexOf(invites);
    if (invitesAt >= 0)
        return text.left(invitesAt);
    if (!text.startsWith(excluded))
        return {};
    // The search starts behind the 40 characters of the prefix. In "You have been excluded from
    // the channel Bob's Channel." the end is found at 43, and mid(40, 3) gives "Bob".
    const int end = text.indexOf(channelEnd, excluded.size());
    return end < 0 ? QString() : text.mid(excluded.size(), end - excluded.size());
}

} // namespace

TChatProtocolMessageHandler::TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                                         std::shared_ptr<TTextStorage> pTextStorage,
                                                         std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                                         std::shared_ptr<::shared::IClockService> pClock,
                                                         std::shared_ptr<config::TClientOptions> pClientOptions,
                                                         std::shared_ptr<orvan::shared::TOrvanUrlTools> pUrlTools,
                                                         std::weak_ptr<creatures::TCreature> pPlayer)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pChannelStorage(std::move(pChannelStorage))
    , m_pClock(std::move(pClock))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
    registerChatChannelMetaTypes();
    // Called once by hand because the signal connected below reports only later changes.
    onChatProtocolMessageHandlerOptionsChanged();
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::chatProtocolMessageHandlerOptionsChanged, this,
                &TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged);
    // The weak pointer may already be expired; the own name then stays empty until the slot is
    // called with a living creature.
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
}

TChatProtocolMessageHandler::~TChatProtocolMessageHandler() = default;

// May be called again at any time. An empty pointer switches both the speech filter and the
// channel management filter off.
void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

// Copies each option the message handling needs, so handling a message doesn't look options up. A
// new option has to be added here, otherwise its member in m_Options keeps its initial value.
// Without client options the copy stays as it is.
void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const auto flag = [this](EClientOption option) { return m_pClientOptions->getBoolOption(option); };
    m_Options.showTextualEffects = flag(EClientOption::gameWindowShowTextualEffects);
    m_Options.showOwnSpells = flag(EClientOption::gameWindowShowOwnSpells);
    m_Options.showOthersSpells = flag(EClientOption::gameWindowShowOthersSpells);
    m_Options.showMessages = flag(EClientOption::gameWindowShowMessages);
    m_Options.showPrivateMessages = flag(EClientOption::gameWindowShowPrivateMessages);
    m_Options.showBoostedCreatureMessages = flag(EClientOption::gameWindowShowBoostedCreatureMessages);
    m_Options.showOfflineTrainingMessages = flag(EClientOption::gameWindowShowOfflineTrainingMessages);
    m_Options.showStoreMessages = flag(EClientOption::gameWindowShowStoreMessages);
    m_Options.showPotionMessages = flag(EClientOption::gameWindowShowPotionMessages);
    m_Options.showHotkeyUsageMessages = flag(EClientOption::gameWindowShowHotkeyUsageMessages);
    m_Options.showLootMessages = flag(EClientOption::gameWindowShowLootMessages);
    m_Options.consoleInfoMessages = flag(EClientOption::consoleShowInfoMessages);
    m_Options.consoleEventMessages = flag(EClientOption::consoleShowEventMessages);
    m_Options.consoleStatusMessagesOwn = flag(EClientOption::consoleShowStatusMessagesOwn);
    m_Options.consoleStatusMessagesOfOthers = flag(EClientOption::consoleShowStatusMessagesOfOthers);
    m_Options.openNewPrivateMessagesInNewTab = flag(EClientOption::openNewPrivateMessagesInNewTab);
    m_Options.consoleJoinLeaveMessages = flag(EClientOption::consoleShowJoinLeaveMessages);
    // A number, unlike the flags above: 0 leaves loot uncoloured and any other value turns the
    // colouring on.
    m_Options.colorizeLootStyle = m_pClientOptions->getIntOption(EClientOption::colorizeLootStyle);
}

void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // An expired pointer leaves the previous name in place. The name is lowered once here, so
    // isOwnName has to lower only the other side.
    if (const auto pCreature = pPlayer.lock())
        m_OwnName = pCreature->displayName().toLower();
}

// The test for an empty own name matters before the player is known: without it a message with an
// empty speaker would count as the player's own.
bool TChatProtocolMessageHandler::isOwnName(const QString& name) const
{
    return !m_OwnName.isEmpty() && name.toLower() == m_OwnName;
}

// Three filters are tried in turn. The modes that are exempt from filtering skip only the first
// one, while the yell and private message filters look at the mode themselves. A YELL from a
// speaker who passes the first filter is still dropped if isYellFiltered says so.
bool TChatProtocolMessageHandler::isFilteredTalk(EChatmessageMode mode, const QString& speaker)
{
    if (!m_pWhiteBlacklist)
        return false;
    if (!m_pWhiteBlacklist->isModeNeverFiltered(mode) && m_pWhiteBlacklist->isMessageFiltered(speaker))
        return true;
    if (mode == M::YELL && m_pWhiteBlacklist->isYellFiltered(speaker))
        return true;
    return mode == M::PRIVATE_FROM && m_pWhiteBlacklist->isPrivateMessageFiltered(speaker);
}

// Here the name has to be read from the text. If none is found the message is let through, so an
// unknown wording is shown and not lost.
bool TChatProtocolMessageHandler::isFilteredChannelManagement(EChatmessageMode mode, const QString& text)
{
    if (!m_pWhiteBlacklist || m_pWhiteBlacklist->isModeNeverFiltered(mode))
        return false;
    const QString name = managingPlayerName(text);
    return !name.isEmpty() && m_pWhiteBlacklist->isMessageFiltered(name);
}

// Runs talk inside the logging border, because talk throws when the mode is unset and an exception
// must not travel on into Qt's signal delivery.
void TChatProtocolMessageHandler::handleTalkMessage(const pp::GameserverMessageTalk& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageTalk", [&] { talk(message); });
}

// showMessages is the master switch for speech on the map; callers test their narrower options
// first. The text colour is looked up only when the text is really shown.
void TChatProtocolMessageHandler::mapSpeech(EChatmessageMode mode, const QString& speaker, const QString& text,
                                            const worldmap::TWorldMapCoordinate& position)
{
    if (m_Options.showMessages)
        m_pTextStorage->addOnMapText(speaker, speechVolumeFromChatmessageMode(mode), text,
                                     textOverlayMessageModeColor(mode), position);
}

void TChatProtocolMessageHandler::talk(const pp::GameserverMessageTalk& message)
{
    const EChatmessageMode mode = modeOf(message);
    const QString speaker = fromUtf8(message.speaker_name());
    // Stands before the switch, so a filtered speaker leaves no entry, no map text and no new
    // private tab.
    if (isFilteredTalk(mode, speaker))
        return;
    // Cleaned once at this point, so the chat entry and the map text get the same result. Without
    // URL tools the text is used as received.
    const QString text = m_pUrlTools ? m_pUrlTools->sanitizeUrls(fromUtf8(message.text())) : fromUtf8(message.text());
    const auto level = static_cast<quint16>(message.speaker_level());
    const quint32 statementId = message.statement_id();
    const bool traded = message.speaker_recently_traded();
    const auto channelId = static_cast<quint16>(message.channel_id());
    const worldmap::TWorldMapCoordinate position = chatPosition(message.position());
    const QDateTime now = m_pClock->getCurrentDateTime();

    switch (mode) {
    case M::SAY:
    case M::WHISPER:
    case M::YELL:
        // Only the chat entry is put in capitals: a yelled "help" is stored as "HELP", while
        // mapSpeech receives "help".
        m_pChannelStorage->addLocalChatEntry(now, chatMessageModeColor(mode), mode == M::YELL ? text.toUpper() : text,
                                             speaker, level, traded, statementId);
        mapSpeech(mode, speaker, text, position);
        break;
    case M::SPELL:
        m_pChannelStorage->addLocalChatEntry(now, chatMessageModeColor(mode), text, speaker, level, traded,
                                             statementId);
        // The options decide only about the map; the entry above is stored in either case. With
        // showOwnSpells off and showOthersSpells on, the player's own spell words stay off the map
        // and those of others appear.
        if (isOwnName(speaker) ? m_Options.showOwnSpells : m_Options.showOthersSpells)
            mapSpeech(mode, speaker, text, position);
        break;
    // Barks leave no chat entry, so with showMessages off nothing of them remains.
    case M::BARK_LOW:
    case M::BARK_LOUD:
        mapSpeech(mode, speaker, text, position);
        break;
    case M::POTION:
        if (m_Options.showPotionMessages)
            mapSpeech(mode, speaker, text, position);
        break;
    case M::BARK_LOGGED:
        mapSpeech(mode, speaker, text, position);
        // Stored as a plain entry without a speaker. The context menu therefore offers no copying
        // of a name on such a line.
        m_pChannelStorage->getLocalChatChannel()->addEntry(
            TChatEntry(EChatEntryKind::ENTRY_PLAIN, now, chatMessageModeColor(mode), text));
        break;
    case M::PRIVATE_FROM:
        privateMessage(speaker, text, level, traded, statementId);
        break;
    // The log entry keeps the speaker, level and statement id and does not depend on showMessages,
    // which governs only the text in the centre of the map.
    case M::GAMEMASTER_BROADCAST:
    case M::GAMEMASTER_PRIVATE_FROM:
        m_pChannelStorage->addServerLogStatementEntry(now, chatMessageModeColor(mode), text, speaker, level, traded,
                                                      statementId);
        if (m_Options.showMessages)
            m_pTextStorage->addCentreTextFromSpeaker(speaker, text, textOverlayMessageModeColor(mode));
        break;
    // As speech this mode goes straight into the server log. The same mode in serverText passes
    // through consoleLine and so obeys consoleEventMessages.
    case M::GAME:
        if (m_Options.showMessages)
            m_pTextStorage->addCentreText(text, textOverlayMessageModeColor(mode));
        m_pChannelStorage->addServerLogEntry(now, chatMessageModeColor(mode), text);
        break;
    // The first block of an NPC's speech also sets the bubble at the speaker's position; the
    // blocks that follow as NPC_FROM only add text.
    case M::NPC_FROM_START_BLOCK:
        m_pChannelStorage->addNpcEntry(now, chatMessageModeColor(mode), text, speaker);
        if (m_Options.showMessages) {
            m_pTextStorage->setNpcSpeechBubble(speaker, textOverlayMessageModeColor(mode), position);
            m_pTextStorage->addNpcText(speaker, text);
        }
        break;
    case M::NPC_FROM:
        m_pChannelStorage->addNpcEntry(now, chatMessageModeColor(mode), text, speaker);
        if (m_Options.showMessages)
            m_pTextStorage->addNpcText(speaker, text);
        break;
    case M::CHANNEL:
    case M::CHANNEL_HIGHLIGHT:
    case M::GAMEMASTER_CHANNEL:
        if (!m_pChannelStorage->findOpenChannelById(channelId))
            qCWarning(lcChatProtocolMessageHandler).noquote()
                << "GameserverMessageTalk: talk in the channel" << channelId << "that is not open; dropped";
        m_pChannelStorage->addChannelEntry(now, chatMessageModeColor(mode), channelId, text, speaker, level, traded,
                                           statementId);
        break;
    // Modes that are not speech end here without any output; many of them are handled in
    // serverText, which has its own switch.
    default:
        break;
    }
}

void TChatProtocolMessageHandler::privateMessage(const QString& speaker, const QString& text, quint16 level,
                                                 bool traded, quint32 statementId)
{
    // A new tab is opened only for a speaker without a conversation. With the option on, Bob's
    // first message opens one, and his second finds the channel and goes straight to the entry.
    if (m_Options.openNewPrivateMessagesInNewTab && !isOwnName(speaker) &&
        !m_pChannelStorage->findChannel(TMessageToChatChannelIdentifier::create(speaker))) {
        // The conversation is opened before the action is published, so whoever reacts to the
        // action can already find it. Both come before the entry below, which then has its
        // channel.
        m_pChannelStorage->openPrivateConversation(speaker, false);
        emit publishGameAction(std::make_shared<input::TGameActionOpenMessageToChatChannel>(speaker));
    }
    m_pChannelStorage->addPrivateEntry(m_pClock->getCurrentDateTime(), chatMessageModeColor(M::PRIVATE_FROM), speaker,
                                       text, speaker, level, traded, statementId);
    // Both switches must be on for the map text; the entry is stored regardless.
    if (m_Options.showMessages && m_Options.showPrivateMessages)
        m_pTextStorage->addPrivateText(speaker, text, textOverlayMessageModeColor(M::PRIVATE_FROM));
}

void TChatProtocolMessageHandler::handleMessageMessage(const pp::GameserverMessageMessage& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageMessage",
                                   [&] { serverText(message); });
}

// Sorts the modes into four groups with one console option each. With consoleStatusMessagesOwn on
// and consoleStatusMessagesOfOthers off, DAMAGE_DEALED is written and DAMAGE_OTHERS is held back.
// The answer concerns the console only and has no effect on map text or floating numbers.
bool TChatProtocolMessageHandler::isHeldBackFromConsole(EChatmessageMode mode) const
{
    switch (mode) {
    case M::LOGIN:
    case M::GAME:
        return !m_Options.consoleEventMessages;
    case M::LOOK:
    case M::LOOT:
    case M::TRADE_NPC:
    case M::HOTKEY_USE:
        return !m_Options.consoleInfoMessages;
    case M::DAMAGE_DEALED:
    case M::DAMAGE_RECEIVED:
    case M::HEAL:
    case M::EXP:
    case M::STATUS:
    case M::MANA:
        return !m_Options.consoleStatusMessagesOwn;
    case M::DAMAGE_OTHERS:
    case M::HEAL_OTHERS:
    case M::EXP_OTHERS:
        return !m_Options.consoleStatusMessagesOfOthers;
    // A mode that is not listed is written whatever the options say, for example ADMIN, REPORT or
    // STORE. A new mode that should obey an option needs its case above.
    default:
        return false;
    }
}

// The common way into the server log for serverText, so the console options are tested in one
// place. Cases that write to the channel storage directly bypass them.
void TChatProtocolMessageHandler::consoleLine(EChatmessageMode mode, const QString& text)
{
    if (!isHeldBackFromConsole(mode))
        m_pChannelStorage->addServerLogEntry(m_pClock->getCurrentDateTime(), chatMessageModeColor(mode), text);
}

void TChatProtocolMessageHandler::floatingNumber(const worldmap::TWorldMapCoordinate& position, qint64 value,
                                                 quint32 colorByte)
{
    // A value of 0 means that there is no number to show. The caller can therefore pass the second
    // damage value without a test: 30 and 0 give one effect, 30 and 12 give two.
    if (!m_Options.showTextualEffects || value == 0 || !m_pEffectStorage)
        return;
    // The effect gets its start time from the millisecond clock, while chat entries use the
    // clock's date and time.
    m_pEffectStorage->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(
        position, value, orvan::shared::createColorFromEightBitRGB(static_cast<int>(colorByte)),
        m_pClock->getMilliseconds()));
}

// Works in the same order as talk: mode, text, position, then a switch over the mode. In most
// cases the map output depends on onMap and the console output on consoleLine, each without regard
// to the other.
void TChatProtocolMessageHandler::serverText(const pp::GameserverMessageMessage& message)
{
    const EChatmessageMode mode = modeOf(message);
    const QString text = m_pUrlTools ? m_pUrlTools->sanitizeUrls(fromUtf8(message.text())) : fromUtf8(message.text());
    const worldmap::TWorldMapCoordinate position = chatPosition(message.position());
    const auto channelId = static_cast<quint16>(message.channel_id());
    const bool onMap = m_Options.showMessages;
    // The colour is looked up before the switch although some cases, such as GUILD, make no use of
    // it. A throw from the lookup gives an invalid QColor here, so it can't cost a message that
    // needs only a console entry.
    const QColor overlayColor = [mode] {
        try {
            return textOverlayMessageModeColor(mode);
        } catch (const std::runtime_error&) {
            return QColor();
        }
    }();

    switch (mode) {
    case M::CHANNEL_MANAGEMENT:
        // The only filter in this function, since the other modes don't name a player to test. It
        // returns before anything is stored.
        if (isFilteredChannelManagement(mode, text))
            return;
        m_pChannelStorage->addChannelOrServerLogEntry(m_pClock->getCurrentDateTime(), chatMessageModeColor(mode),
                                                      channelId, text);
        break;
    // The two modes share their place on the map but not their console option: LOGIN follows
    // consoleEventMessages and STATUS follows consoleStatusMessagesOwn.
    case M::LOGIN:
    case M::STATUS:
        if (onMap)
            m_pTextStorage->setStatusText(text, overlayColor, false);
        consoleLine(mode, text);
        break;
    // Shown only on the map, without a console line. With showMessages off these texts leave no
    // trace.
    case M::FAILURE:
    case M::MESSAGE_TO_CONFIRMED:
        if (onMap)
            m_pTextStorage->setStatusText(text, overlayColor, false);
        break;
    // LOOK and TRADE_NPC follow consoleInfoMessages in the console, while ACHIEVEMENT is in no
    // group and is written every time.
    case M::LOOK:
    case M::TRADE_NPC:
    case M::ACHIEVEMENT:
        if (onMap)
            m_pTextStorage->setInfoText(text, overlayColor, false);
        consoleLine(mode, text);
        break;
    case M::HOTKEY_USE:
        // Two switches guard the map text. The console line has its own, consoleInfoMessages, so a
        // use hidden on the map can still be logged.
        if (onMap && m_Options.showHotkeyUsageMessages)
            m_pTextStorage->setInfoText(text, overlayColor, false);
        consoleLine(mode, text);
        break;
    // Of these four only GAME can be held back from the console, by consoleEventMessages.
    case M::ADMIN:
    case M::GAME:
    case M::GAME_HIGHLIGHT:
    case M::REPORT:
        if (onMap)
            m_pTextStorage->addCentreText(text, overlayColor);
        consoleLine(mode, text);
        break;
    // The extra option hides only the map text. The mode is in no console group, so the line is
    // still logged; the same is true of offline training and store texts.
    case M::BOOSTED_CREATURE:
        if (onMap && m_Options.showBoostedCreatureMessages)
            m_pTextStorage->addCentreText(text, overlayColor);
        consoleLine(mode, text);
        break;
    case M::OFFLINE_TRAINING_PROGRESS:
        if (onMap && m_Options.showOfflineTrainingMessages)
            m_pTextStorage->addCentreText(text, overlayColor);
        consoleLine(mode, text);
        break;
    case M::STORE:
        if (onMap && m_Options.showStoreMessages)
            m_pTextStorage->addCentreText(text, overlayColor);
        consoleLine(mode, text);
        break;
    case M::DAMAGE_DEALED:
    case M::DAMAGE_RECEIVED:
    case M::DAMAGE_OTHERS:
        // Damage may consist of two parts with a colour each. Both numbers are shown at the same
        // position, and a part of 0 is skipped by floatingNumber.
        floatingNumber(position, message.value(), message.value_color());
        floatingNumber(position, message.secondary_value(), message.secondary_value_color());
        consoleLine(mode, text);
        break;
    case M::HEAL:
    case M::EXP:
    case M::HEAL_OTHERS:
    case M::EXP_OTHERS:
    case M::MANA:
        floatingNumber(position, message.value(), message.value_color());
        consoleLine(mode, text);
        break;
    case M::GAME_SERVERLOG:
        consoleLine(mode, text);
        break;
    // Loot needs one text for the map and another for the channel, and its own colour rule, so the
    // shared text and overlay colour don't fit.
    case M::LOOT:
        handleLootMessageForChannelAndStatusMessage(text);
        break;
    // Written straight to the channel storage, so no console option holds it back; only the text
    // on the map depends on showMessages.
    case M::PARTY_MANAGEMENT:
        m_pChannelStorage->addChannelOrServerLogEntry(m_pClock->getCurrentDateTime(), chatMessageModeColor(mode),
                                                      channelId, text);
        if (onMap)
            m_pTextStorage->addCentreText(text, overlayColor);
        break;
    case M::GUILD:
    case M::PARTY:
        m_pChannelStorage->addChannelOrServerLogEntry(m_pClock->getCurrentDateTime(), chatMessageModeColor(mode),
                                                      channelId, text);
        break;
    default:
        break;
    }
}

// Until a storage is set, object names in loot texts stay uncoloured even if the player has chosen
// a colouring style.
void TChatProtocolMessageHandler::setItemPriceStorage(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPrices)
{
    m_pItemPrices = std::move(pItemPrices);
}

void TChatProtocolMessageHandler::handleLootMessageForChannelAndStatusMessage(const QString& text)
{
    // An object coding shows its name, coloured by the object's value when
    // the player wants loot coloured.
    const bool colour = m_Options.colorizeLootStyle != 0 && m_pItemPrices;
    // Passed to both replacements below, so the channel and the map show the same name for an
    // object. Colouring needs the option and the price storage; otherwise the name is returned
    // unchanged.
    const auto objectName = [this, colour](quint16 objectType, const QString& name) {
        return colour ? m_pItemPrices->getValueColoredText(objectType, name) : name;
    };
    QString channelText = text;
    THtmlFormattingHelper::replaceObjectCodings(channelText, objectName);
    // The map text is rich text from the server: escaped first, so that only
    // the colour codings become tags and nothing else can load or link.
    QString mapText = text.toHtmlEscaped();
    // Object codings go first and colour codings last, so that any colour codings the coloured
    // names bring along are turned into tags as well.
    THtmlFormattingHelper::replaceObjectCodings(mapText, objectName);
    THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(mapText);
    // With colouring on, the rest of the line is light grey and the item colours stand out from
    // it. This depends on the style alone, so it also holds while no price storage is set.
    const QColor color =
        m_Options.colorizeLootStyle != 0 ? QColor(0xF0, 0xF0, 0xF0) : textOverlayMessageModeColor(M::LOOT);
    // The last argument is true because this text carries tags; the calls in serverText pass false
    // with text that was not escaped.
    if (m_Options.showLootMessages && m_Options.showMessages)
        m_pTextStorage->setInfoText(mapText, color, true);
    // Once a loot channel exists it receives each loot text, even with consoleInfoMessages off.
    // Without one the option decides, as for other information lines.
    if (m_pChannelStorage->getLootChannel() || !isHeldBackFromConsole(M::LOOT))
        m_pChannelStorage->addLootEntry(m_pClock->getCurrentDateTime(), color, channelText);
}

void TChatProtocolMessageHandler::handleOpenChannelMessage(const pp::GameserverMessageOpenChannel& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageOpenChannel", [&] {
        // The false marks a channel that is not the player's own; handleOpenOwnChannelMessage
        // makes the same call with true. That mark can matter later, as the context menu offers
        // invite and exclude only on own channels.
        m_pChannelStorage->openServerChannel(static_cast<quint16>(message.channel_id()), fromUtf8(message.name()),
                                             false, namesOf(message.participants().participants()),
                                             namesOf(message.participants().other_players()),
                                             m_pClock->getCurrentDateTime());
    });
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(const pp::GameserverMessageOpenOwnChannel& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageOpenOwnChannel", [&] {
        m_pChannelStorage->openServerChannel(static_cast<quint16>(message.channel_id()), fromUtf8(message.name()), true,
                                             namesOf(message.participants().participants()),
                                             namesOf(message.participants().other_players()),
                                             m_pClock->getCurrentDateTime());
    });
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(const pp::GameserverMessageCloseChannel& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageCloseChannel", [&] {
        const auto channelId = static_cast<quint16>(message.channel_id());
        // A close for a channel that is not open is logged and ignored, so closeChannelByServer is
        // reached only with an open channel.
        if (!m_pChannelStorage->findOpenChannelById(channelId)) {
            qCWarning(lcChatProtocolMessageHandler).noquote()
                << "GameserverMessageCloseChannel: close of the channel" << channelId << "that is not open; ignored";
            return;
        }
        m_pChannelStorage->closeChannelByServer(channelId);
    });
}

void TChatProtocolMessageHandler::handleChannelsMessage(const pp::GameserverMessageChannels& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageChannels", [&] {
        TChatChannelIdentifierList channels;
        // The extra two places are for the NPC and loot entries added after the loop.
        channels.reserve(static_cast<std::size_t>(message.channels_size()) + 2);
        for (const pp::Channel& channel : message.channels()) {
            const auto channelId = static_cast<quint16>(channel.channel_id());
            const QString name = fromUtf8(channel.name());
            // The id 65535 does not become an ordinary channel identifier but an entry for opening
            // the player's own private channel. An id such as 5 becomes a normal one with its id
            // and name.
            channels.push_back(channelId == 65535 ? TOwnPrivateChannelToOpenIdentifier::create(name)
                                                  : TChannelIDChatChannelIdentifier::create(channelId, name));
        }
        // These two don't come from the server's list. They are added every time, so even an empty
        // list reaches the receivers with two entries.
        channels.push_back(TNpcChatChannelIdentifier::create());
        channels.push_back(TLootChannelIdentifier::create());
        emit currentlyAvailableChannels(channels);
    });
}

// Opens the conversation under the name the server sent, without the option test that
// privateMessage makes for incoming texts.
void TChatProtocolMessageHandler::handlePrivateChannelMessage(const pp::GameserverMessagePrivateChannel& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessagePrivateChannel",
                                   [&] { m_pChannelStorage->openPrivateConversation(fromUtf8(message.name()), true); });
}

void TChatProtocolMessageHandler::handleChannelEventMessage(const pp::GameserverMessageChannelEvent& message)
{
    ::shared::runLoggingExceptions(lcChatProtocolMessageHandler, "GameserverMessageChannelEvent",
                                   [&] { channelEvent(message); });
}

void TChatProtocolMessageHandler::channelEvent(const pp::GameserverMessageChannelEvent& message)
{
    // Checked before the option below, so a malformed event is reported even when join and leave
    // lines are switched off.
    if (!message.has_event())
        throw std::runtime_error("EChannelEvent is unset");
    const int number = static_cast<int>(message.event());
    // Guards the cast that follows: 0 to 4 are accepted, while 5 would give an EChannelEvent
    // without a matching case and throws here.
    if (number < 0 || number > 4)
        throw std::runtime_error(QStringLiteral("EChannelEvent %1 couldn't be converted").arg(number).toStdString());
    const auto event = static_cast<EChannelEvent>(number);
    // Valid events other than joining and leaving produce no line, whatever the option says.
    if (!m_Options.consoleJoinLeaveMessages || (event != EChannelEvent::JOIN && event != EChannelEvent::LEAVE))
        return;
    // These are translation ids, not texts. qtTrId looks them up when the event arrives and
    // returns the id itself if no translation is loaded.
    const char* textId = event == EChannelEvent::JOIN ? "chat_user_entered_channel" : "chat_user_left_channel";
    // The name and the translation are joined without a space, so the translated text has to begin
    // with its own. The entry is meant for an open channel only, and no warning is logged here for
    // another id.
    m_pChannelStorage->addChannelEntryIfOpen(m_pClock->getCurrentDateTime(), QColor(0xF0, 0xF0, 0xF0),
                                             static_cast<quint16>(message.channel_id()),
                                             fromUtf8(message.name()) + qtTrId(textId));
}

} // namespace orvan::chat
