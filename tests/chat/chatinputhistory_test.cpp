/*
 * Drives the input history through adding, browsing and clearing and compares its contents, newest
 * first, with expected lists. stepBack and stepForward move one shared position, and adding a text
 * puts that position back to 0.
 */
#include "chat/chatinputhistory.h"

#include <gtest/gtest.h>

#include <deque>

using namespace orvan::chat;

namespace {

// Builds the expected list in the order entries() gives, so the first argument is the text added
// last.
std::deque<QString> texts(std::initializer_list<const char*> newestFirst)
{
    std::deque<QString> result;
    for (const char* text : newestFirst)
        result.push_back(QString::fromUtf8(text));
    return result;
}

TEST(ChatInputHistoryTest, NewestFirstWithoutRepeatsOrEmptyTexts)
{
    TChatInputHistory history(1000);
    history.add(QStringLiteral("hi"));
    history.add(QStringLiteral("hi"));
    // An empty text is ignored; were it stored, the list below would have four entries.
    history.add(QString());
    history.add(QStringLiteral("Hi"));
    history.add(QStringLiteral("hi"));
    EXPECT_EQ(history.entries(), texts({"hi", "Hi", "hi"})) << "only a repeat of the newest entry is dropped, "
                                                               "compared case-sensitively";
}

TEST(ChatInputHistoryTest, FullHistoryDropsItsOldestBeforeAdding)
{
    TChatInputHistory single(1);
    single.add(QStringLiteral("A"));
    single.add(QStringLiteral("B"));
    EXPECT_EQ(single.entries(), texts({"B"}));
    // The drop comes before the repeat check: the newest text again empties it.
    single.add(QStringLiteral("B"));
    EXPECT_TRUE(single.entries().empty());

    TChatInputHistory three(3);
    for (const char* text : {"1", "2", "3", "4"})
        three.add(QString::fromUtf8(text));
    EXPECT_EQ(three.entries(), texts({"4", "3", "2"}));
    // The full history holds 4, 3, 2. It drops 2 first and then turns 4 away as a repeat, so it
    // ends one short of its maximum.
    three.add(QStringLiteral("4"));
    EXPECT_EQ(three.entries(), texts({"4", "3"}));
}

TEST(ChatInputHistoryTest, MaximumBelowOneKeepsOneEntry)
{
    TChatInputHistory history(0);
    // A maximum of 0 is raised to 1, so the newest text can still be recalled.
    EXPECT_EQ(history.maximumCount(), 1);
    history.add(QStringLiteral("A"));
    history.add(QStringLiteral("B"));
    EXPECT_EQ(history.entries(), texts({"B"}));
}

TEST(ChatInputHistoryTest, BrowsingStopsAtTheOldestAndReturnsToAnEmptyLine)
{
    TChatInputHistory history(10);
    EXPECT_EQ(history.stepBack(), QString()) << "an empty history";
    EXPECT_EQ(history.stepForward(), QString());
    history.add(QStringLiteral("old"));
    history.add(QStringLiteral("new"));
    EXPECT_EQ(history.stepBack(), QStringLiteral("new"));
    EXPECT_EQ(history.stepBack(), QStringLiteral("old"));
    // Stepping past the oldest must not move the position on, or the next stepForward would give
    // "old" again instead of "new".
    EXPECT_EQ(history.stepBack(), QStringLiteral("old")) << "the oldest stays";
    EXPECT_EQ(history.stepForward(), QStringLiteral("new"));
    EXPECT_EQ(history.stepForward(), QString()) << "past the newest: the empty input line";
    EXPECT_EQ(history.stepForward(), QString());
    // Moves the position away from 0 first, so that the reset by add can be seen.
    history.stepBack();
    history.add(QStringLiteral("newest"));
    EXPECT_EQ(history.browsingPosition(), 0) << "adding restarts at the newest";
    history.clear();
    EXPECT_TRUE(history.entries().empty());
    EXPECT_EQ(history.stepBack(), QString());
}

} // namespace
