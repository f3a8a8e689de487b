/*
 * Drives the two classes between the server messages and the chat: one turns received messages
 * into channel lines, speech bubbles, map texts, damage numbers and sounds, the other turns game
 * actions into requests and local changes. The fixture gives both the same channels, texts,
 * options and block list, so an action such as ignoring a name steers how the next server message
 * is handled. Tests feed in a message or an action and read the outcome from those shared objects
 * or from a recorded signal. Options set through the fixture are reread at once, while a change
 * made by an action is announced from the event loop, which then has to run.
 */
#include "analysers/itempricestorage.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/chatprotocolmessagehandler.h"

#include "chat/chatcolors.h"
#include "chat/chatmodeconverters.h"
#include "chat/whiteblacklist.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/clientchatentryfactory.h"
#include "chatsession/textstorage.h"
#include "common/testtranslator.h"
#include "common/warningcapture.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "shared/clipboard/orvanurltools.h"
#include "support/settableclockservice.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>

using namespace orvan::chat;
using orvan::config::EClientOption;
namespace pp = orvan::protobuf::protocol;

namespace {

// Keeps the numbers a handler produces in a list of its own. The override doesn't call the base
// class, so a test can count the effects and read their value and colour without the real storage
// taking part.
class TRecordingEffectStorage : public orvan::effects::TEffectStorage
{
public:
    TRecordingEffectStorage()
        : TEffectStorage(100)
    {
    }
    void addNumericalEffect(const orvan::effects::TNumericalEffectPointer& pEffect) override
    {
        numbers.push_back(pEffect);
    }
    std::vector<orvan::effects::TNumericalEffectPointer> numbers;
};

// Notes which sounds were asked for, in order, and drops the channel argument, so a test can tell
// the kinds of sound apart but not the channel they were for.
class TRecordingSounds : public IChatSoundService
{
public:
    void playChatSound(EChatSound sound, const TChatChannelIdentifierPtr&) override { played.push_back(sound); }
    std::vector<EChatSound> played;
};

// One complete chat set-up around a player called "Hero". Tests that go through a table build a
// new one for each row, so that counts start at zero and an option cleared for one row doesn't
// reach the next.
struct HandlerFixture
{
    HandlerFixture()
    {
        pClock->set(0);
        // The player gets name and place before being handed to the storages and the protocol
        // handler. The name matters later: talk by "HERO" has to be recognised as the player's
        // own.
        pPlayer->setName(QStringLiteral("Hero"));
        pPlayer->setPosition(10, 10, 7);
        pTexts->onPlayerCreatureAddedToGameSession(pPlayer);
        pChannels->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        // Built in the body and not as member initialisers, so the player is already set up and
        // known to both storages when the handlers receive them.
        pProtocol = std::make_unique<TChatProtocolMessageHandler>(
            pEffects, pTexts, pChannels, pClock, pOptions, std::make_shared<orvan::shared::TOrvanUrlTools>(), pPlayer);
        pActions = std::make_unique<TChatGameActionHandler>(pChannels, pTexts, pOptions, pClock);
        // Both handlers get the same list. A name ignored through pActions is thereby filtered by
        // pProtocol, which the ignore test relies on.
        pProtocol->setWhiteBlacklist(pList);
        pActions->setWhiteBlacklist(pList);
    }

    // The options announce a change from the event loop, which most calls here don't run. Calling
    // the handler's slot directly makes the new value count for the very next message; without it
    // the handler could still work with the old one.
    void setOption(EClientOption option, bool value)
    {
        pOptions->setBoolOption(option, value);
        pProtocol->onChatProtocolMessageHandlerOptionsChanged();
    }

    // Builds a talk message spoken at (11, 10, 7), one field beside the player at (10, 10, 7) on
    // the same floor. The channel id is set even when it is 0, and the mode goes through the
    // converter because the protocol has its own enum.
    static pp::GameserverMessageTalk talk(EChatmessageMode mode, const QString& speaker, const QString& text,
                                          quint32 channelId = 0)
    {
        pp::GameserverMessageTalk message;
        message.set_mode(toProtobufChatmessageMode(mode));
        message.set_speaker_name(speaker.toStdString());
        message.set_speaker_level(20);
        message.set_statement_id(5);
        message.set_text(text.toStdString());
        message.set_channel_id(channelId);
        message.mutable_position()->set_x(11);
        message.mutable_position()->set_y(10);
        message.mutable_position()->set_z(7);
        return message;
    }

    // Builds a server text that can carry two numbers, each with its own colour number. The
    // secondary colour 5 comes out as QColor(0, 0, 255) where the damage number is checked below.
    static pp::GameserverMessageMessage serverText(EChatmessageMode mode, const QString& text, qint64 value = 0,
                                                   qint32 secondValue = 0)
    {
        pp::GameserverMessageMessage message;
        message.set_mode(toProtobufChatmessageMode(mode));
        message.set_text(text.toStdString());
        message.set_value(value);
        message.set_value_color(180);
        message.set_secondary_value(secondValue);
        message.set_secondary_value_color(5);
        return message;
    }

    quint32 localLines() const { return pChannels->getLocalChatChannel()->getEntryCount(); }
    quint32 serverLogLines() const { return pChannels->getServerLogChannel()->getEntryCount(); }

    // Held as a member so that the texts stay installed for as long as the fixture lives. Being
    // declared first, it is set up before the other members and destroyed after them. A test that
    // needs more texts adds a translator of its own.
    const orvan::testsupport::TScopedTranslator english{
        {{{"", "speech_bubble_volume_say"}, QStringLiteral("%1 says:")},
         {{"", "speech_bubble_volume_whisper"}, QStringLiteral("%1 whispers:")},
         {{"", "speech_bubble_volume_yell"}, QStringLiteral("%1 yells:")},
         {{"", "speech_bubble_volume_cast"}, QStringLiteral("%1 casts:")},
         {{"", "speech_npc_header"}, QStringLiteral("%1 says:")},
         {{"", "ignoring_player_log_message"}, QStringLiteral("Ignoring %1.")},
         {{"", "unignoring_player_log_message"}, QStringLiteral("No longer ignoring %1.")}}};
    // From here the order of declaration matters: pTexts and pChannels take pClock, and pChannels
    // also takes pSounds, so these have to be initialised before them.
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    std::shared_ptr<orvan::config::TClientOptions> pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::shared_ptr<TRecordingEffectStorage> pEffects = std::make_shared<TRecordingEffectStorage>();
    std::shared_ptr<TRecordingSounds> pSounds = std::make_shared<TRecordingSounds>();
    std::shared_ptr<TTextStorage> pTexts = std::make_shared<TTextStorage>(pClock);
    std::shared_ptr<TChatChannelStorage> pChannels =
        std::make_shared<TChatChannelStorage>(1000, std::make_shared<TClientChatEntryFactory>(pClock), pSounds);
    std::shared_ptr<TWhiteBlacklist> pList = std::make_shared<TWhiteBlacklist>();
    std::shared_ptr<orvan::creatures::TCreature> pPlayer = orvan::creatures::TCreature::create(1);
    // Declared last, so the handlers are destroyed first, while the objects they work on still
    // exist.
    std::unique_ptr<TChatProtocolMessageHandler> pProtocol;
    std::unique_ptr<TChatGameActionHandler> pActions;
};

// The requests a handler sends, in order.
template <class TMessage>
std::shared_ptr<std::vector<TMessage>> record(TChatGameActionHandler* pHandler,
                                              void (TChatGameActionHandler::*signal)(TMessage))
{
    // The list is shared between the caller and the connected lambda, so it stays valid for
    // whichever of them lasts longer. The element type is deduced from the signal, which therefore
    // has to take its message by value: a vector of references can't be formed.
    auto pSent = std::make_shared<std::vector<TMessage>>();
    // Connected without a receiver object, so the lambda runs directly while the signal is
    // emitted. A request can be read from the list as soon as handleGameAction returns, with no
    // event loop. Requests sent before the call to record are not in the list.
    QObject::connect(pHandler, signal, [pSent](const TMessage& message) { pSent->push_back(message); });
    return pSent;
}

} // namespace

// Follows one sentence through the talk modes and checks two outputs separately: the line in the
// local chat and the bubble over the map. A mode may feed both, the bubble alone or neither.
TEST(ChatProtocolMessageHandlerTest, TalkModesReachChatAndMap)
{
    struct Case
    {
        EChatmessageMode mode;
        QString speaker;
        quint32 localLines;
        qint32 bubbles;
        QString chatText;
        QColor chatColor;
    };
    const QColor yellow(0xF0, 0xF0, 0x00);
    // A yell is raised to capitals in the chat line. BARK_LOW and POTION make a bubble but no
    // line, BARK_LOGGED makes both and has its own colour, and LOOT, which comes as a server text
    // elsewhere in these tests, yields nothing when sent as talk.
    const Case cases[] = {
        {EChatmessageMode::SAY, QStringLiteral("Ann"), 1, 1, QStringLiteral("Hello there"), yellow},
        {EChatmessageMode::WHISPER, QStringLiteral("Ann"), 1, 1, QStringLiteral("Hello there"), yellow},
        {EChatmessageMode::YELL, QStringLiteral("Ann"), 1, 1, QStringLiteral("HELLO THERE"), yellow},
        {EChatmessageMode::SPELL, QStringLiteral("Ann"), 1, 1, QStringLiteral("Hello there"), yellow},
        {EChatmessageMode::BARK_LOW, QStringLiteral("Rat"), 0, 1, {}, {}},
        {EChatmessageMode::BARK_LOGGED, QStringLiteral("Rat"), 1, 1, QStringLiteral("Hello there"),
         QColor(0xFF, 0x66, 0x00)},
        {EChatmessageMode::POTION, QStringLiteral("Ann"), 0, 1, {}, {}},
        {EChatmessageMode::LOOT, QStringLiteral("Ann"), 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        HandlerFixture f;
        f.pProtocol->handleTalkMessage(HandlerFixture::talk(c.mode, c.speaker, QStringLiteral("Hello there")));
        EXPECT_EQ(f.localLines(), c.localLines);
        // An assertion that ends the test, because the bubble at index 0 is read further down and
        // must exist by then.
        ASSERT_EQ(f.pTexts->getPersonalizedSpeechBubbleCount(), c.bubbles);
        // Rows that expect no line leave text and colour empty. Those values are placeholders and
        // are not compared.
        if (c.localLines > 0) {
            const TChatEntry line = f.pChannels->getLocalChatChannel()->getEntry(0);
            EXPECT_EQ(line.text, c.chatText);
            EXPECT_EQ(line.color, c.chatColor);
        }
        if (c.bubbles > 0) {
            const auto pBubble = f.pTexts->getPersonalizedSpeechBubble(0);
            // The bubble stands at the position carried by the message, (11, 10, 7), and not at
            // the player's own (10, 10, 7).
            EXPECT_EQ(pBubble->getPosition(), orvan::worldmap::TWorldMapCoordinate(::shared::TCoordinate(11, 10, 7)));
            // The bubble shows the text as received; its own rule raises a yell.
            EXPECT_EQ(pBubble->getLines().front().text.toUpper(), QStringLiteral("HELLO THERE"));
        }
    }
}

// Talk in a channel the client never opened is dropped with a warning that
// names the message kind.
TEST(ChatProtocolMessageHandlerTest, TalkInAChannelNeverOpenedIsLogged)
{
    HandlerFixture f;
    // Created after the fixture, so that warnings from setting up the handlers don't mix with
    // those of the call being tested.
    orvan::testsupport::TWarningCapture capture;
    f.pProtocol->handleTalkMessage(
        HandlerFixture::talk(EChatmessageMode::CHANNEL, QStringLiteral("Ann"), QStringLiteral("hello"), 4321));
    const QStringList warnings = capture.warnings();
    // Looks for one warning containing both the message kind and the channel number. Other
    // warnings don't fail the test, but they are all printed if the count is wrong.
    const QStringList dropped = warnings.filter(QStringLiteral("GameserverMessageTalk: talk in the channel 4321"));
    EXPECT_EQ(dropped.size(), 1) << warnings.join('\n').toStdString();
}

// The server's close of a channel the client does not have open (never
// opened, or closed already) changes nothing and is logged with its kind.
TEST(ChatProtocolMessageHandlerTest, CloseOfAChannelNotOpenIsLogged)
{
    HandlerFixture f;
    pp::GameserverMessageOpenChannel open;
    open.set_channel_id(3);
    open.set_name("Game Chat");
    f.pProtocol->handleOpenChannelMessage(open);
    pp::GameserverMessageCloseChannel close;
    orvan::testsupport::TWarningCapture capture;
    // The same message object is sent three times with just the id changed. Channel 3 comes twice
    // on purpose: its first close succeeds and must stay silent, so the two ids give one warning
    // each.
    for (const std::uint32_t channel : {4321u, 3u, 3u}) {
        close.set_channel_id(channel);
        f.pProtocol->handleCloseChannelMessage(close);
    }
    const QStringList warnings = capture.warnings();
    EXPECT_EQ(
        warnings.filter(QStringLiteral("GameserverMessageCloseChannel: close of the channel 4321 that is not open"))
            .size(),
        1)
        << warnings.join('\n').toStdString();
    // The first close of channel 3 closes it; the second finds it closed.
    EXPECT_EQ(warnings.filter(QStringLiteral("GameserverMessageCloseChannel: close of the channel 3 that is not open"))
                  .size(),
              1)
        << warnings.join('\n').toStdString();
    EXPECT_EQ(f.pChannels->findOpenChannelById(3), nullptr);
}

// Clears map options one after another without resetting them, and checks that each takes away its
// text over the map while the chat lines keep coming. The bubble count reaches 1 with Ann's spell
// and stays there to the end.
TEST(ChatProtocolMessageHandlerTest, OptionsGateTheMapTexts)
{
    HandlerFixture f;
    f.setOption(EClientOption::gameWindowShowOwnSpells, false);
    // "HERO" differs from the player's name "Hero" in letter case and still counts as the player's
    // own spell, so the option suppresses its bubble. Ann's spell in the next step is not covered
    // by that option.
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::SPELL, QStringLiteral("HERO"), "spell"));
    EXPECT_EQ(f.pTexts->getPersonalizedSpeechBubbleCount(), 0);
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::SPELL, QStringLiteral("Ann"), "spell"));
    EXPECT_EQ(f.pTexts->getPersonalizedSpeechBubbleCount(), 1);
    f.setOption(EClientOption::gameWindowShowPotionMessages, false);
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::POTION, QStringLiteral("Bo"), "aah"));
    EXPECT_EQ(f.pTexts->getPersonalizedSpeechBubbleCount(), 1);
    f.setOption(EClientOption::gameWindowShowMessages, false);
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::SAY, QStringLiteral("Cy"), "hi"));
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::GAME, QStringLiteral("Save")));
    EXPECT_EQ(f.pTexts->getPersonalizedSpeechBubbleCount(), 1);
    EXPECT_FALSE(f.pTexts->isCentreTextShowing());
    // The three local lines are the two spells and Cy's "hi"; a potion message writes no line in
    // any case. The server text went to the server log, although its centre text was held back.
    EXPECT_EQ(f.localLines(), 3u);
    EXPECT_EQ(f.serverLogLines(), 1u);
}

// The first answer has to create the NPC channel, because nothing opened it before. The second
// joins the same channel and the same bubble.
TEST(ChatProtocolMessageHandlerTest, NpcAnswerOpensItsChannelAndBubbleWithTheKeywordColoured)
{
    HandlerFixture f;
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::NPC_FROM_START_BLOCK, QStringLiteral("Mira"),
                                                        QStringLiteral("Ask me for a {job}.")));
    f.pProtocol->handleTalkMessage(
        HandlerFixture::talk(EChatmessageMode::NPC_FROM, QStringLiteral("Mira"), QStringLiteral("Or {trade}.")));
    const auto pNpc = f.pChannels->findChannel(TNpcChatChannelIdentifier::create());
    ASSERT_TRUE(pNpc);
    EXPECT_EQ(pNpc->getEntryCount(), 2u);
    // The channel keeps the braces around the keyword as received, while the bubble turns them
    // into a colour tag. Code that reads channel entries must therefore expect the braces.
    EXPECT_EQ(pNpc->getEntry(0).text, QStringLiteral("Ask me for a {job}."));
    ASSERT_EQ(f.pTexts->getNpcSpeechBubbleCount(), 1);
    EXPECT_EQ(f.pTexts->getNpcSpeechBubble(0).current().text,
              QStringLiteral("Ask me for a <font color=\"#20a0ff\">job</font>."));
    // The second answer doesn't replace the first and doesn't open another bubble: it waits behind
    // the text now showing, so there is one bubble with one pending text.
    EXPECT_EQ(f.pTexts->getNpcSpeechBubble(0).pendingCount(), 1u);
    // One sound for each answer, including the one that opened the channel. The parentheses make a
    // vector of two equal elements; braces would list two different values.
    EXPECT_EQ(f.pSounds->played, std::vector<EChatSound>(2, EChatSound::CHAT_MESSAGE_ARRIVED));
}

// A private message goes to one of two places, its own conversation or the local chat, as the
// option decides. The sound differs with the place, while the text over the map is the same both
// ways.
TEST(ChatProtocolMessageHandlerTest, PrivateMessageOpensAConversationWhenTheOptionAsks)
{
    for (const bool newTab : {true, false}) {
        SCOPED_TRACE(newTab);
        HandlerFixture f;
        f.setOption(EClientOption::openNewPrivateMessagesInNewTab, newTab);
        // Has to be listening before the message arrives, because the action is published while
        // the message is being handled.
        QSignalSpy published(f.pProtocol.get(), &TChatProtocolMessageHandler::publishGameAction);
        f.pProtocol->handleTalkMessage(
            HandlerFixture::talk(EChatmessageMode::PRIVATE_FROM, QStringLiteral("Ann"), QStringLiteral("psst")));
        const auto pConversation =
            f.pChannels->findChannel(TMessageToChatChannelIdentifier::create(QStringLiteral("Ann")));
        EXPECT_EQ(bool(pConversation), newTab);
        ASSERT_EQ(published.count(), newTab ? 1 : 0);
        if (newTab) {
            // A conversation opened by an incoming message must not take over the tab the player
            // is using. One the player opens himself, such as the loot channel in the last test,
            // is activated.
            EXPECT_FALSE(pConversation->isActivatedOnOpen());
            EXPECT_EQ(pConversation->getEntryCount(), 1u);
            EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<orvan::input::IGameAction>>()->type(), 44);
        }
        EXPECT_EQ(f.localLines(), newTab ? 0u : 1u);
        EXPECT_EQ(f.pSounds->played.front(),
                  newTab ? EChatSound::CHAT_MESSAGE_ARRIVED : EChatSound::PRIVATE_MESSAGE_IN_LOCAL_CHAT);
        EXPECT_EQ(f.pTexts->getPrivateText(), QStringLiteral("Ann:\npsst"));

        // The player's own message (own name in other letter case) opens no conversation.
        f.pProtocol->handleTalkMessage(
            HandlerFixture::talk(EChatmessageMode::PRIVATE_FROM, QStringLiteral("HERO"), QStringLiteral("me")));
        EXPECT_FALSE(f.pChannels->findChannel(TMessageToChatChannelIdentifier::create(QStringLiteral("HERO"))));
        EXPECT_EQ(published.count(), newTab ? 1 : 0);
        // The own message goes to the local chat under either setting. With the option on it is
        // the first line there; with it off it follows Ann's, which makes two.
        EXPECT_EQ(f.localLines(), newTab ? 1u : 2u);
    }
}

// For each mode of server text, checks where the text appears (server log, status, info or centre
// text) and how many numbers rise over the map.
TEST(ChatProtocolMessageHandlerTest, ServerTextsByMode)
{
    struct Case
    {
        EChatmessageMode mode;
        qint64 value;
        qint32 secondValue;
        quint32 serverLogLines;
        std::size_t numbers;
        bool status;
        bool info;
        bool centre;
    };
    // A value of 0 makes no number: DAMAGE_DEALED with 0 and 25 gives one, DAMAGE_RECEIVED with 10
    // and 25 gives two. HEAL gives one although both values are set. SAY is not a server text
    // mode, so it leaves no trace, not even for its value of 5.
    const Case cases[] = {
        {EChatmessageMode::LOGIN, 0, 0, 1, 0, true, false, false},
        {EChatmessageMode::FAILURE, 0, 0, 0, 0, true, false, false},
        {EChatmessageMode::LOOK, 0, 0, 1, 0, false, true, false},
        {EChatmessageMode::GAME_HIGHLIGHT, 0, 0, 1, 0, false, false, true},
        {EChatmessageMode::DAMAGE_DEALED, 0, 25, 1, 1, false, false, false},
        {EChatmessageMode::DAMAGE_RECEIVED, 10, 25, 1, 2, false, false, false},
        {EChatmessageMode::HEAL, 10, 25, 1, 1, false, false, false},
        {EChatmessageMode::GAME_SERVERLOG, 0, 0, 1, 0, false, false, false},
        {EChatmessageMode::PARTY_MANAGEMENT, 0, 0, 1, 0, false, false, true},
        {EChatmessageMode::SAY, 5, 0, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        HandlerFixture f;
        f.pProtocol->handleMessageMessage(
            HandlerFixture::serverText(c.mode, QStringLiteral("You see a rock."), c.value, c.secondValue));
        EXPECT_EQ(f.serverLogLines(), c.serverLogLines);
        EXPECT_EQ(f.pEffects->numbers.size(), c.numbers);
        EXPECT_EQ(f.pTexts->isStatusTextShowing(), c.status);
        EXPECT_EQ(f.pTexts->isInfoTextShowing(), c.info);
        EXPECT_EQ(f.pTexts->isCentreTextShowing(), c.centre);
    }
    HandlerFixture f;
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::DAMAGE_DEALED, "hit", 0, 25));
    ASSERT_EQ(f.pEffects->numbers.size(), 1u);
    // The first value is 0, so the one number comes from the secondary value 25, drawn in the
    // secondary colour.
    EXPECT_EQ(f.pEffects->numbers[0]->value(), 25);
    EXPECT_EQ(f.pEffects->numbers[0]->color(), QColor(0, 0, 255));
    // The console line and the rising numbers have separate options, so both are cleared. The next
    // hit carries two non-zero values, yet neither count moves from 1.
    f.setOption(EClientOption::consoleShowStatusMessagesOwn, false);
    f.setOption(EClientOption::gameWindowShowTextualEffects, false);
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::DAMAGE_DEALED, "hit", 3, 25));
    EXPECT_EQ(f.serverLogLines(), 1u);
    EXPECT_EQ(f.pEffects->numbers.size(), 1u);
}

TEST(ChatProtocolMessageHandlerTest, EachConsoleOptionHoldsBackItsOwnModesOnly)
{
    // Each server text mode beside the console option that holds it back
    // (none for the modes that always reach the console), tried with each
    // option cleared on its own.
    using M = EChatmessageMode;
    constexpr EClientOption events = EClientOption::consoleShowEventMessages;
    constexpr EClientOption info = EClientOption::consoleShowInfoMessages;
    constexpr EClientOption own = EClientOption::consoleShowStatusMessagesOwn;
    constexpr EClientOption others = EClientOption::consoleShowStatusMessagesOfOthers;
    const std::pair<M, std::optional<EClientOption>> modes[] = {
        {M::LOGIN, events},
        {M::GAME, events},
        {M::LOOK, info},
        {M::TRADE_NPC, info},
        {M::HOTKEY_USE, info},
        {M::DAMAGE_DEALED, own},
        {M::DAMAGE_RECEIVED, own},
        {M::HEAL, own},
        {M::EXP, own},
        {M::STATUS, own},
        {M::MANA, own},
        {M::DAMAGE_OTHERS, others},
        {M::HEAL_OTHERS, others},
        {M::EXP_OTHERS, others},
        {M::GAME_SERVERLOG, std::nullopt},
        {M::ADMIN, std::nullopt},
        {M::GAME_HIGHLIGHT, std::nullopt},
    };
    // Runs 17 modes against 4 options, each pair in a new fixture. A mode tied to the wrong option
    // fails twice: once where it should have been held back and once where it should not.
    for (const auto& [mode, holdingOption] : modes) {
        for (const EClientOption cleared : {events, info, own, others}) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << ", option "
                                              << static_cast<int>(cleared) << " cleared");
            HandlerFixture f;
            f.setOption(cleared, false);
            f.pProtocol->handleMessageMessage(HandlerFixture::serverText(mode, QStringLiteral("text")));
            // An empty optional is unequal to every option, so the modes paired with std::nullopt
            // expect their line in all four runs.
            EXPECT_EQ(f.serverLogLines(), holdingOption == cleared ? 0u : 1u);
        }
    }
}

TEST(ChatProtocolMessageHandlerTest, EachMapOptionHidesItsOwnServerTextOnly)
{
    // Each server text mode that an option of its own keeps off the map,
    // beside that option and whether it shows as the centre text (else as
    // the info text), tried with no option and with each option cleared on
    // its own; the console line stays.
    using M = EChatmessageMode;
    using O = EClientOption;
    const std::tuple<M, O, bool> modes[] = {
        {M::HOTKEY_USE, O::gameWindowShowHotkeyUsageMessages, false},
        {M::BOOSTED_CREATURE, O::gameWindowShowBoostedCreatureMessages, true},
        {M::OFFLINE_TRAINING_PROGRESS, O::gameWindowShowOfflineTrainingMessages, true},
        {M::STORE, O::gameWindowShowStoreMessages, true},
        {M::LOOT, O::gameWindowShowLootMessages, false},
    };
    // The empty entry is the control run with every option left as it starts. The last entry,
    // gameWindowShowMessages, belongs to no single mode and hides them all.
    const std::optional<O> clearedOptions[] = {std::nullopt,
                                               O::gameWindowShowHotkeyUsageMessages,
                                               O::gameWindowShowBoostedCreatureMessages,
                                               O::gameWindowShowOfflineTrainingMessages,
                                               O::gameWindowShowStoreMessages,
                                               O::gameWindowShowLootMessages,
                                               O::gameWindowShowMessages};
    for (const auto& [mode, ownOption, centre] : modes) {
        for (const std::optional<O>& cleared : clearedOptions) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << ", option "
                                              << (cleared ? static_cast<int>(*cleared) : -1) << " cleared");
            HandlerFixture f;
            if (cleared)
                f.setOption(*cleared, false);
            f.pProtocol->handleMessageMessage(HandlerFixture::serverText(mode, QStringLiteral("text")));
            // With nothing cleared, the empty optional differs from both options, so the text is
            // expected. Example: LOOT is hidden by clearing gameWindowShowLootMessages or
            // gameWindowShowMessages and stays visible when gameWindowShowStoreMessages is
            // cleared.
            const bool shown = cleared != ownOption && cleared != O::gameWindowShowMessages;
            // Both places are checked in each run, so a text that turns up in the wrong one fails
            // as well as a text that is missing.
            EXPECT_EQ(f.pTexts->isInfoTextShowing(), shown && !centre);
            EXPECT_EQ(f.pTexts->isCentreTextShowing(), shown && centre);
            EXPECT_EQ(f.serverLogLines(), 1u);
        }
    }
}

TEST(ChatProtocolMessageHandlerTest, LootTextOverTheMapIsEscapedRichText)
{
    HandlerFixture f;
    // Holds the text back from the server log. The map text and, further down, the loot channel
    // must still receive it, because this option covers neither.
    f.setOption(EClientOption::consoleShowInfoMessages, false);
    // Holds the three forms that need different treatment: a raw tag, an object written as
    // {number|name} and a name with an explicit colour.
    const QString loot = QStringLiteral("Loot of a rat: <img src=x>, {3031|gold coin} and {#ff0000|cheese}");
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::LOOT, loot));
    EXPECT_EQ(f.serverLogLines(), 0u);
    ASSERT_TRUE(f.pTexts->isInfoTextShowing());
    // The text is marked as rich, so any tag in it would be interpreted. That is why the raw "<img
    // src=x>" must arrive escaped, while the colour tag added by the handler stays a real tag.
    EXPECT_TRUE(f.pTexts->isInfoTextRich());
    EXPECT_EQ(f.pTexts->getInfoText(),
              QStringLiteral("Loot of a rat: &lt;img src=x&gt;, gold coin and <font color=\"#ff0000\">cheese</font>"));

    // The loot channel receives texts only once it is open, so the first loot message left nothing
    // there and this one becomes entry 0.
    f.pChannels->getOrOpenChannel(TLootChannelIdentifier::create(), true);
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::LOOT, loot));
    // Entries are stored unescaped and keep the {#colour|name} form, so the conversion to tags is
    // left to whatever displays them. The object form is already reduced to its name, since no
    // prices are set here to choose a colour.
    EXPECT_EQ(f.pChannels->getLootChannel()->getEntry(0).text,
              QStringLiteral("Loot of a rat: <img src=x>, gold coin and {#ff0000|cheese}"));
}

TEST(ChatProtocolMessageHandlerTest, LootTextsColourObjectsByValue)
{
    HandlerFixture f;
    auto pPrices = std::make_shared<orvan::cyclopedia::TItemPriceStorage>(nullptr);
    // Two prices far enough apart to fall into different colour steps: the object worth 5000 is
    // drawn in #00f000, the one worth 20 in #aaaaaa.
    pPrices->setMarketPrices({{3031, 5000}, {3032, 20}});
    // Without a price storage the object names stay uncoloured, as the test before this one shows.
    f.pProtocol->setItemPriceStorage(pPrices);
    f.pChannels->getOrOpenChannel(TLootChannelIdentifier::create(), true);
    const QString loot = QStringLiteral("Loot of a rat: {3031|shield} and {3032|cheese}");
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::LOOT, loot));
    // One result in two notations: the channel entry carries the colours as {#colour|name}, the
    // map text as font tags.
    EXPECT_EQ(f.pChannels->getLootChannel()->getEntry(0).text,
              QStringLiteral("Loot of a rat: {#00f000|shield} and {#aaaaaa|cheese}"));
    EXPECT_EQ(f.pTexts->getInfoText(), QStringLiteral("Loot of a rat: <font color=\"#00f000\">shield</font> and "
                                                      "<font color=\"#aaaaaa\">cheese</font>"));
    // Coloured names stand out best on a light grey line.
    EXPECT_EQ(f.pChannels->getLootChannel()->getEntry(0).color, QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(f.pTexts->getInfoTextColor(), QColor(0xF0, 0xF0, 0xF0));
    // Without colouring, the plain names in the loot colour.
    f.pOptions->setIntOption(EClientOption::colorizeLootStyle, 0);
    // The integer option is set past the fixture's helper, which takes booleans, so the handler
    // has to be told to reread by hand.
    f.pProtocol->onChatProtocolMessageHandlerOptionsChanged();
    f.pProtocol->handleMessageMessage(HandlerFixture::serverText(EChatmessageMode::LOOT, loot));
    EXPECT_EQ(f.pChannels->getLootChannel()->getEntry(1).text, QStringLiteral("Loot of a rat: shield and cheese"));
    EXPECT_EQ(f.pChannels->getLootChannel()->getEntry(1).color, QColor(0x00, 0xF0, 0x00));
    EXPECT_EQ(f.pTexts->getInfoTextColor(), QColor(0x00, 0xF0, 0x00));
}

// Follows four running counts: local lines, server log lines, bubbles and filtered messages. A
// message that is dropped must raise the filtered count and none of the others.
TEST(ChatProtocolMessageHandlerTest, IgnoredTalkIsDroppedAndAnnounced)
{
    HandlerFixture f;
    QSignalSpy filtered(f.pList.get(), &TWhiteBlacklist::messageFiltered);
    // Ignored as "ann", spoken as "Ann" and released as "ANN" below: names match regardless of
    // letter case. The action writes its own notice to the server log, which is the one line
    // counted next.
    f.pActions->handleGameAction(std::make_shared<orvan::input::TGameActionIgnoreName>(QStringLiteral("ann")));
    EXPECT_EQ(f.serverLogLines(), 1u);

    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::SAY, QStringLiteral("Ann"), "hi"));
    EXPECT_EQ(f.localLines(), 0u);
    EXPECT_EQ(f.pTexts->getPersonalizedSpeechBubbleCount(), 0);
    EXPECT_EQ(filtered.count(), 1);
    // Barks and NPC speech are never filtered.
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::BARK_LOGGED, QStringLiteral("Ann"), "grr"));
    EXPECT_EQ(f.localLines(), 1u);
    // An invitation by an ignored player is dropped; others' are kept.
    pp::GameserverMessageMessage invite = HandlerFixture::serverText(
        EChatmessageMode::CHANNEL_MANAGEMENT, QStringLiteral("Ann invites you to her private chat channel."));
    f.pProtocol->handleMessageMessage(invite);
    EXPECT_EQ(f.serverLogLines(), 1u);
    // Such server texts carry no speaker field, so the ignored name is found in the sentence
    // itself. Here it stands inside the name of the channel.
    f.pProtocol->handleMessageMessage(
        HandlerFixture::serverText(EChatmessageMode::CHANNEL_MANAGEMENT,
                                   QStringLiteral("You have been excluded from the channel Ann's Channel.")));
    EXPECT_EQ(f.serverLogLines(), 1u);
    // The three are Ann's talk, her invitation and the exclusion from her channel. The bark is not
    // among them.
    EXPECT_EQ(filtered.count(), 3);

    f.pActions->handleGameAction(std::make_shared<orvan::input::TGameActionUnignoreName>(QStringLiteral("ANN")));
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::SAY, QStringLiteral("Ann"), "hi"));
    f.pProtocol->handleMessageMessage(invite);
    // The bark from before and Ann's new "hi" make two local lines. The server log holds the
    // notice of ignoring, the notice of releasing and the invitation that now gets through.
    EXPECT_EQ(f.localLines(), 2u);
    EXPECT_EQ(f.serverLogLines(), 3u);

    // These two switches work on a kind of message and not on a name: Bo is on no list, yet his
    // yell and his private message are filtered. His ordinary talk passes as the third local line.
    f.pList->setIgnoreYelling(true);
    f.pList->setIgnorePrivateMessages(true);
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::YELL, QStringLiteral("Bo"), "hey"));
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::PRIVATE_FROM, QStringLiteral("Bo"), "hey"));
    f.pProtocol->handleTalkMessage(HandlerFixture::talk(EChatmessageMode::SAY, QStringLiteral("Bo"), "hey"));
    EXPECT_EQ(f.localLines(), 3u);
    EXPECT_EQ(filtered.count(), 5);
}

// Goes from the list of channels on offer, through opening one, to events and messages that must
// be dropped without harm to what is already there.
TEST(ChatProtocolMessageHandlerTest, ChannelsListEventsAndBadInput)
{
    HandlerFixture f;
    // The text begins with a space because the handler puts the name straight in front of it.
    const orvan::testsupport::TScopedTranslator joinText{
        {{{"", "chat_user_entered_channel"}, QStringLiteral(" has entered the channel.")}}};
    pp::GameserverMessageChannels list;
    auto* pTrade = list.add_channels();
    pTrade->set_channel_id(5);
    pTrade->set_name("Trade");
    auto* pOwn = list.add_channels();
    // The id 65535 stands for an own private channel that has yet to be opened. The handler must
    // turn it into that special kind, not into an ordinary channel with a number.
    pOwn->set_channel_id(65535);
    pOwn->set_name("Hero's Channel");
    QSignalSpy available(f.pProtocol.get(), &TChatProtocolMessageHandler::currentlyAvailableChannels);
    f.pProtocol->handleChannelsMessage(list);
    ASSERT_EQ(available.count(), 1);
    const auto channels = available.at(0).at(0).value<TChatChannelIdentifierList>();
    // The server lists two channels; the handler appends the NPC and the loot channel, which the
    // server doesn't send.
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[0]->getKind(), EChatChannelKind::CHANNEL_ID);
    EXPECT_EQ(channels[1]->getKind(), EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN);
    EXPECT_EQ(channels[2]->getKind(), EChatChannelKind::CHANNEL_NPC);
    EXPECT_EQ(channels[3]->getKind(), EChatChannelKind::CHANNEL_LOOT);

    pp::GameserverMessageOpenChannel open;
    open.set_channel_id(3);
    open.set_name("Game Chat");
    f.pProtocol->handleOpenChannelMessage(open);
    pp::GameserverMessageChannelEvent event;
    event.set_channel_id(3);
    event.set_name("Ann");
    event.set_event(pp::CHANNEL_EVENT_JOIN);
    f.pProtocol->handleChannelEventMessage(event);
    // Channel 4 was never opened, so this event has nowhere to go. The single entry counted below
    // shows that it didn't end up in channel 3.
    event.set_channel_id(4);
    event.set_event(pp::CHANNEL_EVENT_LEAVE);
    f.pProtocol->handleChannelEventMessage(event);
    const auto pGameChat = f.pChannels->findOpenChannelById(3);
    ASSERT_EQ(pGameChat->getEntryCount(), 1u);
    EXPECT_EQ(pGameChat->getEntry(0).text, QStringLiteral("Ann has entered the channel."));

    // An unset event or mode drops the message without leaving the slot.
    event.clear_event();
    // Back to the open channel, so that the missing event is the one reason left for dropping the
    // message.
    event.set_channel_id(3);
    f.pProtocol->handleChannelEventMessage(event);
    pp::GameserverMessageTalk noMode = HandlerFixture::talk(EChatmessageMode::SAY, QStringLiteral("Ann"), "hi");
    // With its mode this message would add a local line, so the count of zero below comes from the
    // missing mode.
    noMode.clear_mode();
    f.pProtocol->handleTalkMessage(noMode);
    EXPECT_EQ(pGameChat->getEntryCount(), 1u);
    EXPECT_EQ(f.localLines(), 0u);
}

// Entering and leaving a channel are written into it; invitations,
// exclusions and pending invitations are not.
TEST(ChatProtocolMessageHandlerTest, EachChannelEventWritesItsOwnLineOrNone)
{
    HandlerFixture f;
    const orvan::testsupport::TScopedTranslator texts{
        {{{"", "chat_user_entered_channel"}, QStringLiteral(" has entered the channel.")},
         {{"", "chat_user_left_channel"}, QStringLiteral(" has left the channel.")}}};
    f.pChannels->openServerChannel(3, QStringLiteral("Game Chat"), false, {}, {}, {});
    const struct
    {
        pp::EChannelEvent event;
        const char* line; // nullptr: nothing written
    } rows[] = {
        {pp::CHANNEL_EVENT_JOIN, "Ann has entered the channel."},
        {pp::CHANNEL_EVENT_LEAVE, "Ann has left the channel."},
        {pp::CHANNEL_EVENT_INVITE, nullptr},
        {pp::CHANNEL_EVENT_EXCLUDE, nullptr},
        {pp::CHANNEL_EVENT_PENDING, nullptr},
    };
    const auto pChannel = f.pChannels->findOpenChannelById(3);
    ASSERT_TRUE(pChannel);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        // Lines from earlier rows stay in the channel, so each row compares with the count before
        // it. The same number is then the index of the new entry.
        const std::size_t before = pChannel->getEntryCount();
        pp::GameserverMessageChannelEvent event;
        event.set_channel_id(3);
        event.set_name("Ann");
        event.set_event(row.event);
        f.pProtocol->handleChannelEventMessage(event);
        if (!row.line) {
            EXPECT_EQ(pChannel->getEntryCount(), before);
            continue;
        }
        ASSERT_EQ(pChannel->getEntryCount(), before + 1);
        EXPECT_EQ(pChannel->getEntry(before).text.toStdString(), row.line);
    }
}

// Runs chat actions through the handler and checks the fields of each request, including those
// that must stay unset, along with the lines the client writes for itself.
TEST(ChatGameActionHandlerTest, RequestsFieldByField)
{
    HandlerFixture f;
    // The recorders are connected before the first action, since a signal emitted earlier would be
    // missed. One for each kind of request shows that an action doesn't send a wrong one.
    const auto talks = record(f.pActions.get(), &TChatGameActionHandler::sendTalkMessage);
    const auto joins = record(f.pActions.get(), &TChatGameActionHandler::sendJoinChannel);
    const auto leaves = record(f.pActions.get(), &TChatGameActionHandler::sendLeaveChannel);
    const auto invites = record(f.pActions.get(), &TChatGameActionHandler::sendInviteToChannel);
    const auto privates = record(f.pActions.get(), &TChatGameActionHandler::sendPrivateChannel);
    using namespace orvan::input;

    f.pActions->handleGameAction(std::make_shared<TGameActionSendChatMessageWithChannelID>("hi", 9, 1));
    f.pActions->handleGameAction(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hey", 2));
    // Speech volume 4 sends nothing, so the five actions here give four talk requests, and index 2
    // below is the private message rather than this one.
    f.pActions->handleGameAction(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("spell", 4));
    f.pActions->handleGameAction(
        std::make_shared<TGameActionSendChatMessageWithRecipient>("psst", QStringLiteral("Ann"), "Hero", 20, 0));
    f.pActions->handleGameAction(std::make_shared<TGameActionSendChatMessageToNpc>("hi", "Hero", 20));
    ASSERT_EQ(talks->size(), 4u);
    // Returns a copy of the request, and at() throws for an index that isn't there instead of
    // reading past the end.
    const auto talkAt = [&talks](std::size_t index) { return talks->at(index); };
    // The last argument of the channel action makes the difference: with 1 the line goes out in
    // the gamemaster's channel mode.
    EXPECT_EQ(talkAt(0).mode(), toProtobufChatmessageMode(EChatmessageMode::GAMEMASTER_CHANNEL));
    EXPECT_EQ(talkAt(0).channel_id(), 9u);
    EXPECT_FALSE(talkAt(0).has_receiver());
    EXPECT_EQ(talkAt(1).mode(), toProtobufChatmessageMode(EChatmessageMode::YELL));
    EXPECT_FALSE(talkAt(1).has_channel_id());
    EXPECT_EQ(talkAt(2).mode(), toProtobufChatmessageMode(EChatmessageMode::PRIVATE_TO));
    EXPECT_EQ(talkAt(2).receiver(), "Ann");
    EXPECT_EQ(talkAt(2).text(), "psst");
    EXPECT_EQ(talkAt(3).mode(), toProtobufChatmessageMode(EChatmessageMode::NPC_TO));
    // The private echo lands in the local chat silently; the NPC line opens
    // its channel.
    EXPECT_EQ(f.localLines(), 1u);
    EXPECT_TRUE(f.pSounds->played.empty());
    EXPECT_TRUE(f.pChannels->findChannel(TNpcChatChannelIdentifier::create()));

    // Opening a channel by number only asks the server to join. The channel isn't added here,
    // which is why channel 3 still counts as not open further down.
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::OpenChatChannel, TChannelIDChatChannelIdentifier::create(3, QStringLiteral("Game Chat"))));
    f.pActions->handleGameAction(std::make_shared<TGameActionOpenMessageToChatChannel>(QStringLiteral("Ann")));
    f.pActions->handleGameAction(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(500, "Bo"));
    ASSERT_EQ(joins->size(), 1u);
    EXPECT_EQ(joins->at(0).channel_id(), 3u);
    ASSERT_EQ(privates->size(), 1u);
    EXPECT_EQ(privates->at(0).player_name(), "Ann");
    ASSERT_EQ(invites->size(), 1u);
    EXPECT_EQ(invites->at(0).player_name(), "Bo");
    EXPECT_EQ(invites->at(0).channel_id(), 500u);

    // Channel 3 is left though not open; a closed player's channel 500 is not.
    f.pChannels->openServerChannel(500, QStringLiteral("Bo's Channel"), false, {}, {}, {});
    f.pChannels->closeChannelByServer(500);
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::CloseChatChannel, TChannelIDChatChannelIdentifier::create(3, QStringLiteral("Game Chat"))));
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::CloseChatChannel,
        TChannelIDChatChannelIdentifier::create(500, QStringLiteral("Bo's Channel"))));
    ASSERT_EQ(leaves->size(), 1u);
    EXPECT_EQ(leaves->at(0).channel_id(), 3u);
    EXPECT_FALSE(
        f.pChannels->findChannel(TChannelIDChatChannelIdentifier::create(500, QStringLiteral("Bo's Channel"))));

    // With the conversation open the echo lands there; a gamemaster's private
    // line always in the local chat.
    f.pChannels->openPrivateConversation(QStringLiteral("Ann"), true);
    f.pActions->handleGameAction(
        std::make_shared<TGameActionSendChatMessageWithRecipient>("again", QStringLiteral("Ann"), "Hero", 20, 0));
    f.pActions->handleGameAction(
        std::make_shared<TGameActionSendChatMessageWithRecipient>("official", QStringLiteral("Ann"), "Hero", 20, 1));
    // Four requests from the start of the test plus these two. The last constructor argument picks
    // the mode: 0 gives PRIVATE_TO, 1 gives GAMEMASTER_PRIVATE_TO.
    ASSERT_EQ(talks->size(), 6u);
    EXPECT_EQ(talkAt(4).mode(), toProtobufChatmessageMode(EChatmessageMode::PRIVATE_TO));
    EXPECT_EQ(talkAt(5).mode(), toProtobufChatmessageMode(EChatmessageMode::GAMEMASTER_PRIVATE_TO));
    EXPECT_EQ(talkAt(5).receiver(), "Ann");
    const auto pAnn = f.pChannels->findChannel(TMessageToChatChannelIdentifier::create(QStringLiteral("Ann")));
    ASSERT_TRUE(pAnn);
    ASSERT_EQ(pAnn->getEntryCount(), 1u);
    EXPECT_EQ(pAnn->getEntry(0).text, QStringLiteral("again"));
    // The two lines are "psst", written before the conversation was open, and "official", which
    // goes here although it is open by now.
    ASSERT_EQ(f.localLines(), 2u);
    EXPECT_EQ(f.pChannels->getLocalChatChannel()->getEntry(1).text, QStringLiteral("official"));
    // Each echo of one's own private line is in the sent colour, never the received one.
    const QColor privateTo(0xA0, 0xA0, 0xFF);
    EXPECT_EQ(pAnn->getEntry(0).color, privateTo);
    EXPECT_EQ(f.pChannels->getLocalChatChannel()->getEntry(0).color, privateTo);
    EXPECT_EQ(f.pChannels->getLocalChatChannel()->getEntry(1).color, privateTo);
}

// Closing the NPC conversation, opening the own channel, excluding a player
// and asking for the guild message each send their own request; closing
// removes the channel here too.
TEST(ChatGameActionHandlerTest, NpcCloseOwnChannelExcludeAndGuildMessageRequests)
{
    HandlerFixture f;
    using namespace orvan::input;
    const auto npcCloses = record(f.pActions.get(), &TChatGameActionHandler::sendCloseNPCChannel);
    const auto leaves = record(f.pActions.get(), &TChatGameActionHandler::sendLeaveChannel);
    const auto opens = record(f.pActions.get(), &TChatGameActionHandler::sendOpenChannel);
    const auto joins = record(f.pActions.get(), &TChatGameActionHandler::sendJoinChannel);
    const auto excludes = record(f.pActions.get(), &TChatGameActionHandler::sendExcludeFromChannel);
    const auto invites = record(f.pActions.get(), &TChatGameActionHandler::sendInviteToChannel);
    const auto guildMessages = record(f.pActions.get(), &TChatGameActionHandler::sendGuildMessage);

    // An entry from an NPC creates the NPC channel when there is none, so no separate step is
    // needed to open it.
    f.pChannels->addNpcEntry({}, Qt::white, QStringLiteral("Welcome."), QStringLiteral("Mira"));
    ASSERT_TRUE(f.pChannels->findChannel(TNpcChatChannelIdentifier::create()));
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(EGameActionType::CloseChatChannel,
                                                                          TNpcChatChannelIdentifier::create()));
    EXPECT_EQ(npcCloses->size(), 1u);
    // The NPC conversation has a request of its own for closing. A leave request needs a channel
    // number, which this channel doesn't have.
    EXPECT_TRUE(leaves->empty());
    EXPECT_FALSE(f.pChannels->findChannel(TNpcChatChannelIdentifier::create()));

    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::OpenChatChannel,
        TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Hero's Channel"))));
    EXPECT_EQ(opens->size(), 1u);
    // The own channel doesn't exist yet, so it is asked for with an open request and not with a
    // join.
    EXPECT_TRUE(joins->empty());

    f.pActions->handleGameAction(std::make_shared<TGameActionExcludePlayerFromChatChannel>(512, QStringLiteral("Bo")));
    ASSERT_EQ(excludes->size(), 1u);
    EXPECT_TRUE(invites->empty());
    EXPECT_EQ(excludes->at(0).channel_id(), 512u);
    EXPECT_EQ(excludes->at(0).player_name(), "Bo");

    f.pActions->handleGameAction(std::make_shared<TGameActionGetGuildMessage>());
    EXPECT_EQ(guildMessages->size(), 1u);
    // Checked at the very end: the exclusion and the guild message must not have repeated the two
    // earlier requests, so their sum is still one each.
    EXPECT_EQ(npcCloses->size() + opens->size(), 2u);
}

// Clearing the oldest text over the map takes the one that came first and
// leaves the newer one.
TEST(ChatGameActionHandlerTest, ClearingTheOldestMapTextTakesTheFirstShown)
{
    HandlerFixture f;
    using namespace orvan::input;
    f.pTexts->setInfoText(QStringLiteral("older"), Qt::white, false);
    // Moves the clock on between the two texts, so that their times differ. Both at 0 would leave
    // no older one to choose.
    f.pClock->set(100);
    f.pTexts->addCentreText(QStringLiteral("newer"), Qt::white);
    ASSERT_TRUE(f.pTexts->isInfoTextShowing());
    ASSERT_TRUE(f.pTexts->isCentreTextShowing());
    f.pActions->handleGameAction(std::make_shared<TGameActionClearOldestMessageFromMapwindow>());
    EXPECT_FALSE(f.pTexts->isInfoTextShowing());
    EXPECT_TRUE(f.pTexts->isCentreTextShowing());
    f.pActions->handleGameAction(std::make_shared<TGameActionClearOldestMessageFromMapwindow>());
    EXPECT_FALSE(f.pTexts->isCentreTextShowing());
}

// The centre text obeys the map's message option; clearing empties the
// named channel alone; a plain chat line goes out as a gamemaster's
// broadcast.
TEST(ChatGameActionHandlerTest, CentreTextClearAndBroadcast)
{
    HandlerFixture f;
    using namespace orvan::input;
    f.pActions->handleGameAction(std::make_shared<TGameActionAddTextMessage>(
        EGameActionType::AddBeneathMiddleWorldmapMessage, "Server saves in 5 minutes.", Qt::red));
    ASSERT_TRUE(f.pTexts->isCentreTextShowing());
    EXPECT_EQ(f.pTexts->getCentreText(), QStringLiteral("Server saves in 5 minutes."));
    EXPECT_EQ(f.pTexts->getCentreTextColor(), QColor(Qt::red));
    // Takes the first text away, so that the check after the next action can only see a text added
    // by that action.
    f.pActions->handleGameAction(std::make_shared<TGameActionClearOldestMessageFromMapwindow>());
    ASSERT_FALSE(f.pTexts->isCentreTextShowing());
    // The action handler obeys the same map option as the protocol handler, so a text coming from
    // the client itself is held back too.
    f.setOption(EClientOption::gameWindowShowMessages, false);
    f.pActions->handleGameAction(std::make_shared<TGameActionAddTextMessage>(
        EGameActionType::AddBeneathMiddleWorldmapMessage, "hidden", Qt::white));
    EXPECT_FALSE(f.pTexts->isCentreTextShowing());

    // Written straight into the storage, one line in each channel, to show that clearing the local
    // chat leaves the server log alone.
    f.pChannels->getLocalChatChannel()->addEntry(
        orvan::chat::TChatEntry(orvan::chat::EChatEntryKind::ENTRY_PLAIN, {}, Qt::white, QStringLiteral("local line")));
    f.pChannels->addServerLogEntry({}, Qt::white, QStringLiteral("log line"));
    ASSERT_EQ(f.localLines(), 1u);
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(EGameActionType::ClearChatChannel,
                                                                          TLocalChatChannelIdentifier::create()));
    EXPECT_EQ(f.localLines(), 0u);
    EXPECT_EQ(f.serverLogLines(), 1u);
    // A channel that is not open: nothing to clear, nothing thrown.
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::ClearChatChannel, TChannelIDChatChannelIdentifier::create(77, QStringLiteral("Gone"))));
    EXPECT_EQ(f.serverLogLines(), 1u);

    const auto talks = record(f.pActions.get(), &TChatGameActionHandler::sendTalkMessage);
    f.pActions->handleGameAction(std::make_shared<TGameActionSendChatMessage>(QStringLiteral("to all")));
    ASSERT_EQ(talks->size(), 1u);
    EXPECT_EQ(talks->at(0).mode(), toProtobufChatmessageMode(EChatmessageMode::GAMEMASTER_BROADCAST));
    EXPECT_EQ(talks->at(0).text(), "to all");
    // Neither a channel nor a receiver may be set, because the broadcast is addressed to everyone.
    EXPECT_FALSE(talks->at(0).has_channel_id());
    EXPECT_FALSE(talks->at(0).has_receiver());
}

// Covers the actions that change something in the client: channel state, map texts, options and
// tutorial markers. The steps build on each other, since the loot channel opened first is used
// until the system messages.
TEST(ChatGameActionHandlerTest, LocalEffects)
{
    HandlerFixture f;
    using namespace orvan::input;
    f.pActions->handleGameAction(
        std::make_shared<TGameActionChatChannel>(EGameActionType::OpenChatChannel, TLootChannelIdentifier::create()));
    ASSERT_TRUE(f.pChannels->getLootChannel());
    EXPECT_TRUE(f.pChannels->getLootChannel()->isActivatedOnOpen());

    f.pActions->handleGameAction(
        std::make_shared<TGameActionChatChannel>(EGameActionType::MuteChatChannel, TLootChannelIdentifier::create()));
    EXPECT_TRUE(f.pChannels->getLootChannel()->isMuted());
    f.pActions->handleGameAction(std::make_shared<TGameActionChatChannel>(EGameActionType::SubscribeToServerLog,
                                                                          TLootChannelIdentifier::create()));
    EXPECT_TRUE(f.pChannels->getLootChannel()->isSubscribedToServerLog());
    // Each kind has its own slot; the opposite kinds undo.
    f.pActions->handleUnmuteChannelGameAction(
        std::make_shared<TGameActionChatChannel>(EGameActionType::UnmuteChatChannel, TLootChannelIdentifier::create()));
    EXPECT_FALSE(f.pChannels->getLootChannel()->isMuted());
    f.pActions->handleUnsubscripeServerLogGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::UnsubscribeServerLog, TLootChannelIdentifier::create()));
    EXPECT_FALSE(f.pChannels->getLootChannel()->isSubscribedToServerLog());
    // Subscribes again after the undo was checked. The system message sent below depends on it,
    // because only a subscribed channel gets a copy.
    f.pActions->handleSubscripeToServerLogGameAction(std::make_shared<TGameActionChatChannel>(
        EGameActionType::SubscribeToServerLog, TLootChannelIdentifier::create()));
    EXPECT_TRUE(f.pChannels->getLootChannel()->isSubscribedToServerLog());

    f.pActions->handleGameAction(std::make_shared<TGameActionSetStatusLine>("You are too far away.", Qt::white));
    EXPECT_EQ(f.pTexts->getStatusText(), QStringLiteral("You are too far away."));
    f.pActions->handleGameAction(
        std::make_shared<TGameActionAddTextMessage>(EGameActionType::AddSystemChatMessage, "note", Qt::white));
    EXPECT_EQ(f.serverLogLines(), 1u);
    // The message is written to the server log and copied to the subscribed loot channel.
    EXPECT_EQ(f.pChannels->getLootChannel()->getEntryCount(), 1u);
    // A notice without a colour of its own shows in the system messages'
    // colour, never in black on the console.
    f.pActions->handleGameAction(
        std::make_shared<TGameActionAddTextMessage>(EGameActionType::AddSystemChatMessage, "plain", QColor()));
    ASSERT_EQ(f.serverLogLines(), 2u);
    // The default-constructed colour is invalid and means that none was given. The entry falls
    // back to the colour of STATUS, while the white given with the first message is kept.
    EXPECT_EQ(f.pChannels->getServerLogChannel()->getEntry(1).color,
              orvan::chat::chatMessageModeColor(orvan::chat::EChatmessageMode::STATUS));
    EXPECT_EQ(f.pChannels->getServerLogChannel()->getEntry(0).color, QColor(Qt::white));

    QSignalSpy reread(f.pOptions.get(), &orvan::config::TClientOptions::chatProtocolMessageHandlerOptionsChanged);
    f.pActions->handleGameAction(std::make_shared<TNumberOnlyGameAction<EGameActionType::HideJoinLeaveMessages>>());
    EXPECT_FALSE(f.pOptions->getBoolOption(EClientOption::consoleShowJoinLeaveMessages));
    // The options announce the change from the event loop; the protocol
    // handler reads it then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reread.count() == 1; }));
    f.pChannels->openServerChannel(3, QStringLiteral("Game Chat"), false, {}, {}, {});
    pp::GameserverMessageChannelEvent join;
    join.set_channel_id(3);
    join.set_name("Ann");
    join.set_event(pp::CHANNEL_EVENT_JOIN);
    f.pProtocol->handleChannelEventMessage(join);
    // The join is dropped as a whole while the option is off. The identical message writes its
    // line once the option is on again and has been reread.
    EXPECT_EQ(f.pChannels->findOpenChannelById(3)->getEntryCount(), 0u);
    f.pActions->handleGameAction(std::make_shared<TNumberOnlyGameAction<EGameActionType::ShowJoinLeaveMessages>>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reread.count() == 2; }));
    f.pProtocol->handleChannelEventMessage(join);
    EXPECT_EQ(f.pChannels->findOpenChannelById(3)->getEntryCount(), 1u);

    // Makes sure the NPC channel exists and has "job" among its keywords, because the marker is
    // placed on a keyword in that channel.
    f.pChannels->addNpcEntry({}, Qt::white, QStringLiteral("a {job}"), QStringLiteral("Mira"));
    f.pActions->handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("job"))));
    const auto pNpc = f.pChannels->findChannel(TNpcChatChannelIdentifier::create());
    ASSERT_TRUE(pNpc->getTutorialMarker());
    f.pActions->handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    // Removing all markers also clears the one kept in the channel, and the channel itself stays.
    EXPECT_FALSE(pNpc->getTutorialMarker());

    // A volume the conversion refuses sends nothing and does not leave the slot.
    const auto talks = record(f.pActions.get(), &TChatGameActionHandler::sendTalkMessage);
    f.pActions->handleGameAction(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("x", 3));
    EXPECT_TRUE(talks->empty());
}
