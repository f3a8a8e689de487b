/*
 * Runs the storage of on-screen texts through time: the queue for one message, the bubbles of NPCs
 * and creatures, and the storage that owns them. A text takes its start from the shared clock when
 * it is added, and update() with a later time ends it, shows the next one and removes empty
 * bubbles. Durations grow with the length of the text, so the tests step to one unit before an end
 * and then onto it. The last two tests cover which text is cleared first on request.
 */
#include "chatsession/textstorage.h"

#include "common/testtranslator.h"
#include "creatures/creature.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

using namespace orvan::chat;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

const QColor speechYellow(0xF0, 0xF0, 0x00);
const QColor cyan(0x60, 0xF8, 0xF8);

TWorldMapCoordinate field(qint32 x, qint32 y, qint32 z = 7)
{
    return TWorldMapCoordinate(::shared::TCoordinate(x, y, z));
}

// A storage and the clock it reads, both starting at 0. Tests that set only the clock give later
// texts a later start without ending anything; advanceTo() does both.
struct TextFixture
{
    TextFixture()
        : pClock(std::make_shared<orvan::testsupport::TSettableClockService>())
        , storage(pClock)
    {
        pClock->set(0);
    }

    // The clock and the update get the same time, so a text added right afterwards starts at the
    // moment up to which the storage has been brought.
    void advanceTo(qint64 time)
    {
        pClock->set(time);
        storage.update(time);
    }

    // Declared before the storage, because members are built in this order and the storage is
    // constructed from the clock.
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock;
    TTextStorage storage;
};

} // namespace

TEST(TextMessageQueueTest, BoundedPushDoublesForAnIdleQueueAndDropsTheOldestPending)
{
    // The 9 limits the waiting texts only; the one being shown does not take up a place.
    TTextMessageQueue queue(9);
    queue.push(QStringLiteral("first"), 3500, speechYellow);
    queue.update(0);
    // Pushed into an idle queue, the text gets twice its time: 0 + 2 * 3500 = 7000.
    EXPECT_EQ(queue.current().endTime, 7000);
    // Ten pushes for nine places: "9" pushes out "0", the oldest waiting text, while "first" keeps
    // showing.
    for (int i = 0; i < 10; ++i)
        queue.push(QString::number(i), 3500, speechYellow);
    EXPECT_EQ(queue.pendingCount(), 9u);
    EXPECT_EQ(queue.current().text, QStringLiteral("first"));

    // At its end time the text ends and the next (not "0": dropped) shows
    // for its own, undoubled time.
    queue.update(7000);
    EXPECT_TRUE(queue.current().showing);
    EXPECT_EQ(queue.current().text, QStringLiteral("1"));
    // The next text starts where the previous one ended, in the same update: 7000 + 3500 = 10500.
    EXPECT_EQ(queue.current().endTime, 10500);

    // Pushed while a text shows and nothing is pending: its own time, not
    // doubled (only an idle queue doubles).
    TTextMessageQueue single(9);
    single.push(QStringLiteral("first"), 3500, speechYellow);
    single.update(0);
    single.push(QStringLiteral("0123456789"), 3500, speechYellow);
    single.update(7000);
    EXPECT_EQ(single.current().text, QStringLiteral("0123456789"));
    EXPECT_EQ(single.current().endTime, 7000 + 3500);
}

TEST(NpcSpeechBubbleTest, KeywordsBecomeFontTagsAndMarkupIsEscaped)
{
    const orvan::testsupport::TScopedTranslator english{{{{"", "speech_npc_header"}, QStringLiteral("%1 says:")}}};
    TNpcSpeechBubble bubble;
    bubble.reset(QStringLiteral("<img src=x>"), cyan, field(1, 1));
    // The bubble belongs to another name, so this line is ignored and only the next one counts as
    // pending.
    bubble.addNpcText(QStringLiteral("Mira"), QStringLiteral("ignored"), 1000);
    bubble.addNpcText(QStringLiteral("<img src=x>"), QStringLiteral("Ask for a {job} or <{trade}>."), 1000);
    EXPECT_EQ(bubble.pendingCount(), 1u);
    bubble.update(0);

    // The braces go and the word between them is wrapped in a font tag. The angle brackets around
    // {trade} are the NPC's own text and come out escaped, so only the tags made here act as
    // markup.
    EXPECT_EQ(bubble.current().text, QStringLiteral("Ask for a <font color=\"#20a0ff\">job</font> or &lt;<font "
                                                    "color=\"#20a0ff\">trade</font>&gt;."));
    // The name is escaped for the header too, although addNpcText() above was matched against the
    // raw name.
    EXPECT_EQ(bubble.getDisplayText(), QStringLiteral("&lt;img src=x&gt; says:\n") + bubble.current().text);
}

TEST(PersonalizedSpeechBubbleTest, HeadersLinesAndExpiry)
{
    const orvan::testsupport::TScopedTranslator english{
        {{{"", "speech_bubble_volume_yell"}, QStringLiteral("%1 yells:")}}};
    TPersonalizedSpeechBubble yell(QStringLiteral("Ann"), ESpeechVolume::SPEECH_YELL, speechYellow, field(1, 1));
    EXPECT_EQ(yell.getHeader(), QStringLiteral("Ann yells:"));
    yell.addLine(QStringLiteral("help"), 0, 5000);
    // A yell is stored in capitals.
    EXPECT_EQ(yell.getLines().front().text, QStringLiteral("HELP"));
    // Together with "help" this makes eleven lines for ten places, so the oldest one, "help", is
    // dropped.
    for (int i = 1; i <= 10; ++i)
        yell.addLine(QString::number(i), i, 100);
    EXPECT_EQ(yell.getLines().size(), 10u);
    EXPECT_EQ(yell.getLines().front().text, QStringLiteral("1"));
    // The expiry keeps the latest end it has seen: it stays at 5000 although the line that brought
    // it is gone.
    EXPECT_EQ(yell.getExpiryTime(), 5000);

    TPersonalizedSpeechBubble bark(QStringLiteral("Rat"), ESpeechVolume::SPEECH_BARK, speechYellow, field(1, 1));
    EXPECT_TRUE(bark.getHeader().isEmpty());
}

TEST(TextStorageTest, ScreenMessageDurations)
{
    TextFixture f;
    // The time is 50 per character and 3000 on top: 50 * 20 + 3000 = 4000. The header "Ann:" is
    // not counted, and this text is not doubled.
    f.storage.addPrivateText(QStringLiteral("Ann"), QString(20, QLatin1Char('x')), cyan);
    EXPECT_TRUE(f.storage.isPrivateTextShowing());
    EXPECT_EQ(f.storage.getPrivateText(), QStringLiteral("Ann:\n") + QString(20, QLatin1Char('x')));
    f.advanceTo(3999);
    EXPECT_TRUE(f.storage.isPrivateTextShowing());
    f.advanceTo(4000);
    EXPECT_FALSE(f.storage.isPrivateTextShowing());

    // The status text lasts 5000 here, not the 50 * 6 + 3000 = 3300 its length would give. The
    // info text of ten characters lasts 3500. Both start at 4000.
    f.storage.setStatusText(QStringLiteral("status"), speechYellow, false);
    f.storage.setInfoText(QStringLiteral("0123456789"), speechYellow, true);
    f.advanceTo(4000 + 3499);
    EXPECT_TRUE(f.storage.isInfoTextShowing());
    EXPECT_TRUE(f.storage.isInfoTextRich());
    f.advanceTo(4000 + 3500);
    EXPECT_FALSE(f.storage.isInfoTextShowing());
    EXPECT_TRUE(f.storage.isStatusTextShowing());
    f.advanceTo(4000 + 4999);
    EXPECT_TRUE(f.storage.isStatusTextShowing());
    f.advanceTo(4000 + 5000);
    EXPECT_FALSE(f.storage.isStatusTextShowing());

    // The speaker's name does not count towards the time.
    f.storage.addCentreTextFromSpeaker(QStringLiteral("A long name"), QStringLiteral("12345"), speechYellow);
    // Five characters give 50 * 5 + 3000 = 3250, doubled because the centre queue is idle. It
    // starts at 9000, the time of the last step.
    f.advanceTo(9000 + 2 * 3250 - 1);
    EXPECT_TRUE(f.storage.isCentreTextShowing());
    f.advanceTo(9000 + 2 * 3250);
    EXPECT_FALSE(f.storage.isCentreTextShowing());
}

TEST(TextStorageTest, CreatureBubblesGroupBySpeakerVolumeColourAndPlace)
{
    TextFixture f;
    f.storage.addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QStringLiteral("hi"), speechYellow,
                           field(5, 5));
    f.storage.addOnMapText(QStringLiteral("Bo"), ESpeechVolume::SPEECH_SAY, QStringLiteral("hi"), speechYellow,
                           field(5, 5));
    f.storage.addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_WHISPER, QStringLiteral("psst"), speechYellow,
                           field(5, 5));
    f.storage.addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QStringLiteral("again"), speechYellow,
                           field(5, 5));
    // Three bubbles from four lines: Ann saying "hi" and "again", Bo saying "hi", and Ann
    // whispering. The index equal to the count throws.
    ASSERT_EQ(f.storage.getPersonalizedSpeechBubbleCount(), 3);
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubble(0)->getLines().size(), 2u);
    EXPECT_THROW(f.storage.getPersonalizedSpeechBubble(3), std::out_of_range);

    // Lines end in order; a bubble without lines goes.
    f.advanceTo(50 * 2 + 3000);
    // At 3100 both lines "hi" have ended. Ann keeps "again" until 3250, Bo's bubble is empty and
    // goes, and the whisper lasts until 3200.
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubble(0)->getLines().size(), 1u);
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubbleCount(), 2);

    // A short line after a long one stays, ended, until the long one ends.
    TextFixture g;
    g.storage.addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QString(40, QLatin1Char('a')),
                           speechYellow, field(5, 5));
    g.storage.addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QStringLiteral("b"), speechYellow,
                           field(5, 5));
    // "b" ends at 3050, but lines are taken off from the front only, and the 40 characters before
    // it last until 5000.
    g.advanceTo(50 * 1 + 3000);
    ASSERT_EQ(g.storage.getPersonalizedSpeechBubble(0)->getLines().size(), 2u);
    EXPECT_FALSE(g.storage.getPersonalizedSpeechBubble(0)->getLines().back().showing);
    g.advanceTo(50 * 40 + 3000);
    EXPECT_EQ(g.storage.getPersonalizedSpeechBubbleCount(), 0);
}

TEST(TextStorageTest, EleventhCreatureBubbleReplacesTheOneExpiringFirst)
{
    TextFixture f;
    // Speaker "4" has one character and expires at 3050, the others with 30 characters at 4500. So
    // the fifth bubble makes room, not the oldest.
    for (int i = 0; i < 10; ++i)
        f.storage.addOnMapText(QString::number(i), ESpeechVolume::SPEECH_SAY,
                               QString(i == 4 ? 1 : 30, QLatin1Char('a')), speechYellow, field(i, 0));
    f.storage.addOnMapText(QStringLiteral("new"), ESpeechVolume::SPEECH_SAY, QStringLiteral("x"), speechYellow,
                           field(0, 9));
    ASSERT_EQ(f.storage.getPersonalizedSpeechBubbleCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(f.storage.getPersonalizedSpeechBubble(i)->getSpeaker(), QStringLiteral("4"));
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubble(9)->getSpeaker(), QStringLiteral("new"));

    // Among bubbles that expire together the first one goes.
    TextFixture tie;
    for (int i = 0; i < 10; ++i)
        tie.storage.addOnMapText(QString::number(i), ESpeechVolume::SPEECH_SAY, QStringLiteral("same"), speechYellow,
                                 field(i, 0));
    tie.storage.addOnMapText(QStringLiteral("new"), ESpeechVolume::SPEECH_SAY, QStringLiteral("same"), speechYellow,
                             field(0, 9));
    ASSERT_EQ(tie.storage.getPersonalizedSpeechBubbleCount(), 10);
    // "0" has gone and the rest moved down by one, which puts "9" at index 8 and "new" at index 9.
    EXPECT_EQ(tie.storage.getPersonalizedSpeechBubble(0)->getSpeaker(), QStringLiteral("1"));
    EXPECT_EQ(tie.storage.getPersonalizedSpeechBubble(8)->getSpeaker(), QStringLiteral("9"));
}

TEST(TextStorageTest, NpcBubblesFollowThePlayersDistanceAndTheirLimit)
{
    TextFixture f;
    const auto pPlayer = orvan::creatures::TCreature::create(1);
    pPlayer->setPosition(10, 10, 7);
    f.storage.onPlayerCreatureAddedToGameSession(pPlayer);

    // Near is 3 fields away both ways and on another floor, and stays. Far is 4 fields away and is
    // removed by the next update. Quiet is 30 fields away but has no text, and stays.
    f.storage.setNpcSpeechBubble(QStringLiteral("Near"), cyan, field(13, 7, 6));
    f.storage.addNpcText(QStringLiteral("Near"), QString(64, QLatin1Char('a')));
    f.storage.setNpcSpeechBubble(QStringLiteral("Far"), cyan, field(14, 10));
    f.storage.addNpcText(QStringLiteral("Far"), QStringLiteral("hello"));
    f.storage.setNpcSpeechBubble(QStringLiteral("Quiet"), cyan, field(40, 40));
    EXPECT_EQ(f.storage.getNpcSpeechBubbleCount(), 3);

    f.advanceTo(1);
    ASSERT_EQ(f.storage.getNpcSpeechBubbleCount(), 2);
    // The NPC addressed last stands first, so Quiet comes before Near.
    EXPECT_EQ(f.storage.getNpcSpeechBubble(0).getName(), QStringLiteral("Quiet"));
    EXPECT_EQ(f.storage.getNpcSpeechBubble(1).getName(), QStringLiteral("Near"));
    // 64 characters: 4000 * 64 / 256 + 4000.
    f.advanceTo(4999);
    EXPECT_TRUE(f.storage.isAnyNpcSpeechBubbleShowing());
    f.advanceTo(5000);
    EXPECT_FALSE(f.storage.isAnyNpcSpeechBubbleShowing());
    // One character: 4000 / 256 rounded down, + 4000.
    f.storage.addNpcText(QStringLiteral("Near"), QStringLiteral("a"));
    // 4000 / 256 is 15.6, cut to 15, so the text added at 5000 ends at 9015 and still shows at
    // 9014.
    f.advanceTo(5000 + 4014);
    EXPECT_TRUE(f.storage.isAnyNpcSpeechBubbleShowing());
    f.advanceTo(5000 + 4015);
    EXPECT_FALSE(f.storage.isAnyNpcSpeechBubbleShowing());

    // Ten new NPCs push Quiet and Near off the end of the list. The new ones stand at the player's
    // own field, and the latest comes first, so "npc 0" is last.
    for (int i = 0; i < 10; ++i)
        f.storage.setNpcSpeechBubble(QStringLiteral("npc %1").arg(i), cyan, field(10, 10));
    ASSERT_EQ(f.storage.getNpcSpeechBubbleCount(), 10);
    EXPECT_EQ(f.storage.getNpcSpeechBubble(9).getName(), QStringLiteral("npc 0"));
    // Addressing an NPC again moves it to the front.
    f.storage.setNpcSpeechBubble(QStringLiteral("npc 3"), cyan, field(10, 10));
    EXPECT_EQ(f.storage.getNpcSpeechBubble(0).getName(), QStringLiteral("npc 3"));
    EXPECT_EQ(f.storage.getNpcSpeechBubbleCount(), 10);
}

TEST(TextStorageTest, RemoveOldestTextClearsTheEarliestStartedText)
{
    TextFixture f;
    // With nothing stored the call has no effect.
    f.storage.removeOldestText();
    f.storage.setStatusText(QStringLiteral("status"), speechYellow, false);
    f.pClock->set(10);
    f.storage.addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QStringLiteral("hi"), speechYellow,
                           field(5, 5));
    f.pClock->set(20);
    f.storage.addCentreText(QStringLiteral("centre"), speechYellow);

    // The status text is the oldest with its start at 0, but it is passed over; the creature's
    // line from 10 goes before the centre text from 20.
    f.storage.removeOldestText();
    EXPECT_TRUE(f.storage.isStatusTextShowing());
    EXPECT_TRUE(f.storage.isCentreTextShowing());
    // The line is only blanked here; the bubble itself stays in the list until the next update.
    EXPECT_TRUE(f.storage.getPersonalizedSpeechBubble(0)->getLines().front().text.isEmpty());
    f.advanceTo(21);
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubbleCount(), 0);

    f.storage.removeOldestText();
    EXPECT_FALSE(f.storage.isCentreTextShowing());
    EXPECT_TRUE(f.storage.isStatusTextShowing());
}

TEST(TextStorageTest, RemoveOldestTextBreaksEqualStartTimesInCandidateOrder)
{
    // Everything starts at the same time, so only the order of the candidates decides.
    TextFixture f;
    f.storage.setStatusText(QStringLiteral("status"), speechYellow, false);
    f.storage.setInfoText(QStringLiteral("info"), speechYellow, false);
    f.storage.addCentreText(QStringLiteral("centre"), speechYellow);
    f.storage.addPrivateText(QStringLiteral("Ann"), QStringLiteral("private"), cyan);
    f.storage.setNpcSpeechBubble(QStringLiteral("Older"), cyan, field(1, 1));
    f.storage.addNpcText(QStringLiteral("Older"), QStringLiteral("a"));
    f.storage.setNpcSpeechBubble(QStringLiteral("Newer"), cyan, field(1, 1));
    f.storage.addNpcText(QStringLiteral("Newer"), QStringLiteral("b"));
    f.storage.addOnMapText(QStringLiteral("First"), ESpeechVolume::SPEECH_SAY, QStringLiteral("one"), speechYellow,
                           field(5, 5));
    f.storage.addOnMapText(QStringLiteral("Second"), ESpeechVolume::SPEECH_SAY, QStringLiteral("two"), speechYellow,
                           field(6, 5));

    // The order of the candidates is info, centre, private, NPC bubbles, creature bubbles. The
    // status text was set first and is still showing at the end.
    f.storage.removeOldestText();
    EXPECT_FALSE(f.storage.isInfoTextShowing());
    EXPECT_TRUE(f.storage.isCentreTextShowing());

    f.storage.removeOldestText();
    EXPECT_FALSE(f.storage.isCentreTextShowing());
    EXPECT_TRUE(f.storage.isPrivateTextShowing());

    f.storage.removeOldestText();
    EXPECT_FALSE(f.storage.isPrivateTextShowing());
    // The two checks of list index below rely on this order: index 0 is "Newer", index 1 "Older".
    ASSERT_EQ(f.storage.getNpcSpeechBubble(0).getName(), QStringLiteral("Newer"));
    EXPECT_TRUE(f.storage.getNpcSpeechBubble(0).current().showing);
    EXPECT_TRUE(f.storage.getNpcSpeechBubble(1).current().showing);

    // NPC bubbles in list order: the one addressed last comes first.
    f.storage.removeOldestText();
    EXPECT_FALSE(f.storage.getNpcSpeechBubble(0).current().showing);
    EXPECT_TRUE(f.storage.getNpcSpeechBubble(1).current().showing);
    f.storage.removeOldestText();
    EXPECT_FALSE(f.storage.isAnyNpcSpeechBubbleShowing());

    // Creature bubbles last, oldest bubble first.
    f.storage.removeOldestText();
    EXPECT_TRUE(f.storage.getPersonalizedSpeechBubble(0)->getLines().front().text.isEmpty());
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubble(1)->getLines().front().text, QStringLiteral("two"));
    // The update takes the blanked bubble out, so "Second" moves to index 0.
    f.advanceTo(1);
    ASSERT_EQ(f.storage.getPersonalizedSpeechBubbleCount(), 1);
    EXPECT_EQ(f.storage.getPersonalizedSpeechBubble(0)->getSpeaker(), QStringLiteral("Second"));
    EXPECT_TRUE(f.storage.isStatusTextShowing());
}
