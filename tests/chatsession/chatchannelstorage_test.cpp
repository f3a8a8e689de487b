/*
 * Exercises a single chat channel and the storage that opens, closes and fills channels. A channel
 * keeps a limited backlog whose entries are numbered onwards without a restart, and it reports
 * changes through signals that the tests count with QSignalSpy. The storage routes each line to
 * its channel, or for some kinds of line to local chat or the server log when that channel is
 * missing, and asks a sound service to play a sound for some of them. The player's name, known
 * only after the player's creature was added, decides which lines are the player's own.
 */
#include "chatsession/chatchannelstorage.h"
#include "chatsession/clientchatentryfactory.h"

#include "common/testtranslator.h"
#include "creatures/creature.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan::chat;

namespace {

const QDateTime at = QDateTime::fromMSecsSinceEpoch(1000000);
const QColor yellow(0xF0, 0xF0, 0x00);

TChatEntry plain(const QString& text)
{
    return TChatEntry(EChatEntryKind::ENTRY_PLAIN, at, yellow, text);
}

// Keeps each request as a pair of sound and channel kind instead of playing it, so a test can
// count the sounds and see which channel they were for.
class TRecordingSoundService : public IChatSoundService
{
public:
    void playChatSound(EChatSound sound, const TChatChannelIdentifierPtr& pChannel) override
    {
        // A request without a channel is recorded as local chat, so a test cannot tell the two
        // apart.
        played.emplace_back(sound, pChannel ? pChannel->getKind() : EChatChannelKind::CHANNEL_LOCAL_CHAT);
    }
    std::vector<std::pair<EChatSound, EChatChannelKind>> played;
};

// pClock and pSounds have to be declared before storage: members are initialised in that order,
// and the storage is built from both.
struct StorageFixture
{
    StorageFixture()
        : pClock(std::make_shared<orvan::testsupport::TSettableClockService>())
        , pSounds(std::make_shared<TRecordingSoundService>())
        , storage(5, std::make_shared<TClientChatEntryFactory>(pClock), pSounds)
    {
    }

    // Tells the storage who the player is. The name is set before the creature is handed over, so
    // it is there when the storage looks at it, and the fixture keeps the pointer so that the
    // creature lives as long as the test.
    void knowOwnName(const QString& name)
    {
        pPlayer = orvan::creatures::TCreature::create(1);
        pPlayer->setName(name);
        storage.onPlayerCreatureAddedToCreatureStorage(pPlayer);
    }

    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock;
    std::shared_ptr<TRecordingSoundService> pSounds;
    TChatChannelStorage storage;
    std::shared_ptr<orvan::creatures::TCreature> pPlayer;
};

} // namespace

TEST(ChatChannelTest, FullBacklogDropsOneEntryAndAnnouncesTheRangeOnce)
{
    TChatChannel channel(5, TLocalChatChannelIdentifier::create());
    for (int i = 0; i < 5; ++i)
        channel.addEntry(plain(QString::number(i)));
    // The spies are made after the backlog has been filled, so they count only what the sixth
    // entry causes.
    QSignalSpy ranges(&channel, &TChatChannel::idRangeChanged);
    QSignalSpy added(&channel, &TChatChannel::chatEntryAdded);

    // The backlog is full with ids 0 to 4. This entry gets id 5 and pushes out id 0, so the range
    // becomes 1 to 6, where the second number is one past the last entry. Both ends move, but they
    // are announced together in one signal.
    channel.addEntry(plain(QStringLiteral("5")));

    ASSERT_EQ(ranges.count(), 1);
    EXPECT_EQ(ranges.at(0).at(0).value<TChatEntryID>(), 1u);
    EXPECT_EQ(ranges.at(0).at(1).value<TChatEntryID>(), 6u);
    EXPECT_EQ(added.count(), 1);
    // An id stays with its entry: 1 still finds the text "1", although that is now the oldest.
    EXPECT_EQ(channel.getEntry(1).text, QStringLiteral("1"));
    EXPECT_EQ(channel.getEntry(5).text, QStringLiteral("5"));
}

TEST(ChatChannelTest, ClearingKeepsTheNumberingGoing)
{
    TChatChannel channel(20, TLocalChatChannelIdentifier::create());
    for (int i = 0; i < 10; ++i)
        channel.addEntry(plain(QString::number(i)));
    // Ten entries have the ids 0 to 9; dropping three leaves 3 to 9.
    for (int i = 0; i < 3; ++i)
        channel.removeOldestEntry();
    ASSERT_EQ(channel.getFirstEntryId(), 3u);
    QSignalSpy ranges(&channel, &TChatChannel::idRangeChanged);

    // Clearing moves the start of the range up to its end, 10, and not back to 0. The empty range
    // is announced as 10 to 10, and an id that somebody still holds cannot come to mean a later
    // entry.
    channel.clear();

    ASSERT_EQ(ranges.count(), 1);
    EXPECT_EQ(ranges.at(0).at(0).value<TChatEntryID>(), 10u);
    EXPECT_EQ(ranges.at(0).at(1).value<TChatEntryID>(), 10u);
    channel.addEntry(plain(QStringLiteral("next")));
    EXPECT_EQ(channel.getFirstEntryId(), 10u);
    EXPECT_EQ(channel.getEntry(10).text, QStringLiteral("next"));
    channel.clear();
    // Dropping the oldest entry of an empty channel does nothing; the end stays at 11, one past
    // the single entry with id 10.
    channel.removeOldestEntry();
    EXPECT_EQ(channel.getAfterLastEntryId(), 11u);
}

TEST(ChatChannelTest, KeywordMarkerTakesTheNewestExactMatchAndFallsOffWithItsEntry)
{
    TChatChannel channel(5, TNpcChatChannelIdentifier::create());
    // An empty channel has no entry to mark, so the call reports false.
    EXPECT_FALSE(channel.setKeywordTutorialMarker(3, QStringLiteral("job")));
    const QStringList texts{QStringLiteral("hello"), QStringLiteral("a"), QStringLiteral("my {job}"),
                            QStringLiteral("{Job}"), QStringLiteral("the {job} again")};
    for (const QString& text : texts)
        channel.addEntry(plain(text));
    QSignalSpy markerChanges(&channel, &TChatChannel::tutorialMarkerChanged);

    // Entries 2 and 4 both hold {job}; the marker has to go to the newer one, 4.
    ASSERT_TRUE(channel.setKeywordTutorialMarker(3, QStringLiteral("job")));
    EXPECT_EQ(channel.getTutorialMarker()->entryId, 4u);
    EXPECT_EQ(markerChanges.count(), 1);

    // Entries 0 to 3 fall off: the marker on 4 survives, then goes with it.
    for (int i = 0; i < 4; ++i)
        channel.addEntry(plain(QStringLiteral("filler")));
    EXPECT_TRUE(channel.getTutorialMarker());
    EXPECT_EQ(markerChanges.count(), 1);
    // The fifth filler pushes out entry 4 and leaves ids 5 to 9. The marker is cleared with its
    // entry, and that is signalled as a second change.
    channel.addEntry(plain(QStringLiteral("filler")));
    EXPECT_FALSE(channel.getTutorialMarker());
    EXPECT_EQ(markerChanges.count(), 2);
    // No entry shows the keyword any more.
    EXPECT_FALSE(channel.setKeywordTutorialMarker(3, QStringLiteral("job")));
}

TEST(ChatChannelTest, FlagsSignalOnlyOnChangeAndTheServerLogIsAlwaysSubscribed)
{
    TChatChannel serverLog(5, TServerLogChannelIdentifier::create());
    TChatChannel local(5, TLocalChatChannelIdentifier::create());
    QSignalSpy closedChanges(&local, &TChatChannel::isClosedChanged);
    QSignalSpy subscriptionChanges(&serverLog, &TChatChannel::serverLogSubscriptionChanged);

    // A new channel is open already, so this changes nothing and sends no signal.
    local.setClosed(false);
    EXPECT_EQ(closedChanges.count(), 0);
    local.setClosed(true);
    EXPECT_EQ(closedChanges.count(), 1);

    EXPECT_TRUE(serverLog.isSubscribedToServerLog());
    // The call is signalled as a change, yet the server log channel goes on reporting itself as
    // subscribed. The local channel starts out unsubscribed.
    serverLog.setSubscribedToServerLog(false);
    EXPECT_EQ(subscriptionChanges.count(), 1);
    EXPECT_TRUE(serverLog.isSubscribedToServerLog());
    EXPECT_FALSE(local.isSubscribedToServerLog());
}

TEST(ChatChannelStorageTest, ServerChannelsOpenCloseAndReopen)
{
    StorageFixture f;
    // The storage writes its notices as translated texts; this translator supplies fixed ones for
    // the length of the test. The %1 is filled with the participants' names, joined by a comma.
    const orvan::testsupport::TScopedTranslator english{
        {{{"", "chat_channel_closed_message"}, QStringLiteral("closed")},
         {{"", "chat_team_finder_channel_closed_message"}, QStringLiteral("team closed")},
         {{"", "chat_help_channel_introduction"}, QStringLiteral("help intro")},
         {{"", "chat_channel_participants"}, QStringLiteral("Participants: %1.")}}};
    QSignalSpy opened(&f.storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(&f.storage, &TChatChannelStorage::chatChannelReopend);

    // The first call opens the channel and writes the introduction. The second finds it open and
    // only reports a reopening, so the introduction is there just once.
    f.storage.getOrOpenChannel(THelpChannelIdentifier::create(), true);
    const auto pHelp = f.storage.getOrOpenChannel(THelpChannelIdentifier::create(), true);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(reopened.count(), 1);
    ASSERT_EQ(pHelp->getEntryCount(), 1u);
    EXPECT_EQ(pHelp->getEntry(0).text, QStringLiteral("help intro"));

    // The true marks the channel as the player's own private one, by which findOwnPrivateChannel
    // finds it. The participants are written as its first entry; with empty lists, as for "Team"
    // below, there is no such line.
    f.storage.openServerChannel(12, QStringLiteral("Club"), true, {QStringLiteral("Ann"), QStringLiteral("Bo")}, {},
                                at);
    const auto pClub = f.storage.findOpenChannelById(12);
    ASSERT_TRUE(pClub);
    EXPECT_EQ(pClub->getEntry(0).text, QStringLiteral("Participants: Ann, Bo."));
    EXPECT_EQ(f.storage.findOwnPrivateChannel(), pClub);

    // Closing twice must not repeat the notice: the channel ends with two entries, the
    // participants and one "closed".
    f.storage.closeChannelByServer(12);
    f.storage.closeChannelByServer(12);
    EXPECT_TRUE(pClub->isClosed());
    ASSERT_EQ(pClub->getEntryCount(), 2u);
    EXPECT_EQ(pClub->getEntry(1).text, QStringLiteral("closed"));
    EXPECT_EQ(pClub->getEntry(1).color, QColor(0xF8, 0x60, 0x60));
    // A closed channel stays in the storage but takes no more lines sent to its id.
    f.storage.addChannelEntry(at, yellow, 12, QStringLiteral("lost"), QStringLiteral("Ann"), 8, false, 1);
    EXPECT_EQ(pClub->getEntryCount(), 2u);

    f.storage.openServerChannel(20001, QStringLiteral("Team"), false, {}, {}, at);
    // Id 20001 gets the team finder notice, where id 12 got the general one.
    f.storage.closeChannelByServer(20001);
    // The channel is closed by now, so it is looked up by its identifier and not among the open
    // ones.
    EXPECT_EQ(
        f.storage.findChannel(TChannelIDChatChannelIdentifier::create(20001, QStringLiteral("Team")))->getEntry(0).text,
        QStringLiteral("team closed"));

    // A reopening opens the same channel object again.
    EXPECT_EQ(f.storage.getOrOpenChannel(TChannelIDChatChannelIdentifier::create(12, QStringLiteral("Club")), true),
              pClub);
    EXPECT_FALSE(pClub->isClosed());
}

TEST(ChatChannelStorageTest, PrivateLinesTargetAndSound)
{
    StorageFixture f;
    f.knowOwnName(QStringLiteral("Hero"));
    const auto pLocal = f.storage.getLocalChatChannel();

    // The third argument names the conversation partner, the fifth the speaker. No conversation
    // with Ann is open, so both lines go to local chat. Only Ann's own line makes a sound: the
    // speaker "hero" is the player, matched without regard to case.
    f.storage.addPrivateEntry(at, yellow, QStringLiteral("Ann"), QStringLiteral("hi"), QStringLiteral("Ann"), 9, false,
                              1);
    f.storage.addPrivateEntry(at, yellow, QStringLiteral("Ann"), QStringLiteral("hello"), QStringLiteral("hero"), 9,
                              false, 0);
    EXPECT_EQ(pLocal->getEntryCount(), 2u);
    ASSERT_EQ(f.pSounds->played.size(), 1u);
    EXPECT_EQ(f.pSounds->played[0].first, EChatSound::PRIVATE_MESSAGE_IN_LOCAL_CHAT);
    // A sound service handed over later reaches the open channels.
    auto pLater = std::make_shared<TRecordingSoundService>();
    f.storage.setSoundService(pLater);
    f.storage.addPrivateEntry(at, yellow, QStringLiteral("Ann"), QStringLiteral("again"), QStringLiteral("Ann"), 9,
                              false, 1);
    EXPECT_EQ(pLater->played.size(), 1u);
    // Puts the first service back, so that the counts below go on from its one recorded sound.
    f.storage.setSoundService(f.pSounds);

    // From here on Ann's lines have a channel of their own. They no longer reach local chat, and
    // the sound changes from PRIVATE_MESSAGE_IN_LOCAL_CHAT to CHAT_MESSAGE_ARRIVED.
    f.storage.openPrivateConversation(QStringLiteral("Ann"), false);
    f.storage.addPrivateEntry(at, yellow, QStringLiteral("Ann"), QStringLiteral("again"), QStringLiteral("Ann"), 9,
                              false, 2);
    const auto pConversation = f.storage.findChannel(TMessageToChatChannelIdentifier::create(QStringLiteral("Ann")));
    ASSERT_TRUE(pConversation);
    EXPECT_FALSE(pConversation->isActivatedOnOpen());
    EXPECT_EQ(pConversation->getEntryCount(), 1u);
    ASSERT_EQ(f.pSounds->played.size(), 2u);
    EXPECT_EQ(f.pSounds->played[1],
              std::make_pair(EChatSound::CHAT_MESSAGE_ARRIVED, EChatChannelKind::CHANNEL_MESSAGE_TO));
    // A private conversation is activated when it is opened again.
    f.storage.openPrivateConversation(QStringLiteral("Ann"), false);
    // The second opening passed false as well, so it is the reopening that activates the
    // conversation.
    EXPECT_TRUE(pConversation->isActivatedOnOpen());
}

TEST(ChatChannelStorageTest, LocalChatDropsStatementFieldsOfSpeakersWithoutLevel)
{
    StorageFixture f;
    // Level 0 means a speaker without a level. The entry is then built in the short speaker form,
    // which drops the traded flag and the statement id 77; the line with level 12 keeps both.
    f.storage.addLocalChatEntry(at, yellow, QStringLiteral("hi"), QStringLiteral("Ann"), 0, true, 77);
    f.storage.addLocalChatEntry(at, yellow, QStringLiteral("ho"), QStringLiteral("Bo"), 12, true, 78);
    const auto pLocal = f.storage.getLocalChatChannel();
    EXPECT_EQ(pLocal->getEntry(0), TChatEntry(at, yellow, QStringLiteral("Ann"), QStringLiteral("hi")));
    EXPECT_EQ(pLocal->getEntry(1), TChatEntry(at, yellow, QStringLiteral("Bo"), 12, true, QStringLiteral("ho"), 78));
    EXPECT_TRUE(f.pSounds->played.empty());
}

TEST(ChatChannelStorageTest, OwnChannelLinesAreSilentOnlyOnceTheOwnNameIsKnown)
{
    StorageFixture f;
    f.storage.openServerChannel(3, QStringLiteral("Trade"), false, {}, {}, at);
    // Without a known name the storage cannot tell that Hero is the player, so the line sounds
    // like one from somebody else.
    f.storage.addChannelEntry(at, yellow, 3, QStringLiteral("a"), QStringLiteral("Hero"), 8, false, 1);
    EXPECT_EQ(f.pSounds->played.size(), 1u);
    f.knowOwnName(QStringLiteral("Hero"));
    // "HERO" is recognised as the player despite its case. Only the sound is left out; the line
    // itself is still added.
    f.storage.addChannelEntry(at, yellow, 3, QStringLiteral("b"), QStringLiteral("HERO"), 8, false, 2);
    EXPECT_EQ(f.pSounds->played.size(), 1u);
    EXPECT_EQ(f.storage.findOpenChannelById(3)->getEntryCount(), 2u);
}

TEST(ChatChannelStorageTest, NpcLinesReannounceTheirChannel)
{
    StorageFixture f;
    QSignalSpy opened(&f.storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(&f.storage, &TChatChannelStorage::chatChannelReopend);
    QSignalSpy added(&f.storage, &TChatChannelStorage::entryAddedToChatChannel);

    // The first line opens the NPC channel, and each of the next two announces it again, hence one
    // opening and two reopenings. The player's own line is stored without a sound, so three
    // entries make two sounds.
    f.storage.addNpcEntry(at, yellow, QStringLiteral("Welcome"), QStringLiteral("Mira"));
    f.storage.addOwnNpcEntry(at, yellow, QStringLiteral("hi"), QStringLiteral("Hero"), 8);
    f.storage.addNpcEntry(at, yellow, QStringLiteral("Bye"), QStringLiteral("Mira"));

    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(reopened.count(), 2);
    EXPECT_EQ(added.count(), 3);
    EXPECT_EQ(f.pSounds->played.size(), 2u);
    const auto pNpc = f.storage.findChannel(TNpcChatChannelIdentifier::create());
    // The player's line has a level and is therefore stored as a full statement; its id is 0
    // because addOwnNpcEntry is given none.
    EXPECT_EQ(pNpc->getEntry(1).kind, EChatEntryKind::ENTRY_STATEMENT);
    EXPECT_EQ(pNpc->getEntry(1).statementId, 0u);
}

TEST(ChatChannelStorageTest, RoutesToSubscribersWhenTheChannelIsMissing)
{
    StorageFixture f;
    const auto pLocal = f.storage.getLocalChatChannel();
    const auto pServerLog = f.storage.getServerLogChannel();
    // A subscribed channel gets its own copy of the lines that fall back to the server log.
    pLocal->setSubscribedToServerLog(true);

    // No channel 40 is open. This call then falls back to the server log and its subscribers,
    // while addChannelEntryIfOpen drops its line, so the server log and local chat end up with one
    // entry each.
    f.storage.addChannelOrServerLogEntry(at, yellow, 40, QStringLiteral("to log"));
    f.storage.addChannelEntryIfOpen(at, yellow, 40, QStringLiteral("dropped"));
    EXPECT_EQ(pServerLog->getEntryCount(), 1u);
    EXPECT_EQ(pLocal->getEntryCount(), 1u);

    const auto pLoot = f.storage.getOrOpenChannel(TLootChannelIdentifier::create(), true);
    EXPECT_EQ(f.storage.getLootChannel(), pLoot);
    // While a loot channel is open the line goes there alone, and the server log keeps its single
    // entry.
    f.storage.addLootEntry(at, yellow, QStringLiteral("loot 1"));
    EXPECT_EQ(pLoot->getEntryCount(), 1u);
    EXPECT_EQ(pServerLog->getEntryCount(), 1u);

    QSignalSpy removed(&f.storage, &TChatChannelStorage::chatChannelRemoved);
    f.storage.removeChannel(TLootChannelIdentifier::create());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(f.storage.getLootChannel());
    // With the loot channel gone the line goes to the server log and from there to the subscribed
    // local chat. It keeps the kind ENTRY_LOOT, so it can still be told from a plain line.
    f.storage.addLootEntry(at, yellow, QStringLiteral("loot 2"));
    EXPECT_EQ(pServerLog->getEntryCount(), 2u);
    EXPECT_EQ(pServerLog->getEntry(1).kind, EChatEntryKind::ENTRY_LOOT);
    EXPECT_EQ(pLocal->getEntryCount(), 2u);

    // The two fixed channels are never removed.
    f.storage.removeChannel(TLocalChatChannelIdentifier::create());
    f.storage.removeChannel(TServerLogChannelIdentifier::create());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(f.storage.getChannelCount(), 2u);
}
