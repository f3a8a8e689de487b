/*
 * Checks the black and white lists that decide whose chat lines are filtered: editing them,
 * storing them in the client options, and the answers to the filter questions. An entry pairs a
 * name with a flag for permanent ones; names are compared without regard to case, and only
 * permanent ones reach the options. An active white list wins over the black list. The filter
 * tests use a list without options, so nothing is stored there.
 */
#include "chat/whiteblacklist.h"

#include "config/clientoptions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan::chat;

namespace {

// Members are initialised in the order of their declaration, so pOptions has to stand before list,
// which takes it in its initialiser. Tests read through pOptions what the list has stored.
struct ListFixture
{
    std::shared_ptr<orvan::config::TClientOptions> pOptions = std::make_shared<orvan::config::TClientOptions>();
    TWhiteBlacklist list{pOptions};
};

} // namespace

TEST(WhiteBlacklistTest, ListsKeepOneSortedEntryPerNameAndSaveOnlyPermanentOnes)
{
    ListFixture f;
    f.list.addBlacklistEntry(QStringLiteral("Zed"), true);
    f.list.addBlacklistEntry(QStringLiteral("ann"), true);
    f.list.addBlacklistEntry(QStringLiteral("bob"), false);
    // Replaces the permanent "ann" by an entry that is not permanent: the list shows the new
    // spelling, and the name disappears from the options, which leaves only "Zed".
    f.list.addBlacklistEntry(QStringLiteral("ANN"), false);
    // Sorted without regard to case: "bob" before "Zed".
    const TWhiteBlacklistEntries expected{
        {QStringLiteral("ANN"), false}, {QStringLiteral("bob"), false}, {QStringLiteral("Zed"), true}};
    EXPECT_EQ(f.list.getBlacklistEntries(), expected);
    EXPECT_EQ(f.pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>{QStringLiteral("Zed")});

    // The first argument is the black list, the second the white list. setEntries replaces what
    // was there, so "Zed" is gone from the options too.
    f.list.setEntries({{QStringLiteral("Bo"), false}, {QStringLiteral("Al"), true}}, {{QStringLiteral("Cy"), true}});
    EXPECT_EQ(f.pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>{QStringLiteral("Al")});
    EXPECT_EQ(f.pOptions->getWhiteBlacklistOptions().whitelistedNames, std::vector<QString>{QStringLiteral("Cy")});

    // A later entry of an equal name replaces the earlier one.
    f.list.setEntries({{QStringLiteral("Bo"), true}, {QStringLiteral("Al"), true}, {QStringLiteral("bo"), false}}, {});
    const TWhiteBlacklistEntries replaced{{QStringLiteral("Al"), true}, {QStringLiteral("bo"), false}};
    EXPECT_EQ(f.list.getBlacklistEntries(), replaced);
    // "bo" came last and is not permanent, so it is not stored, although the earlier "Bo" was.
    EXPECT_EQ(f.pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>{QStringLiteral("Al")});

    // Removal ignores case as well, so "al" removes "Al", and the options are updated at once.
    f.list.removeBlacklistEntry(QStringLiteral("al"));
    EXPECT_TRUE(f.pOptions->getWhiteBlacklistOptions().blacklistedNames.empty());
}

TEST(WhiteBlacklistTest, LoadingSkipsEmptyNamesAndKeepsTheLaterOfEqualNames)
{
    ListFixture f;
    orvan::config::TWhiteBlacklistOptions options;
    // Of these three names one entry remains: the empty one is skipped and "Bob" takes the place
    // of "bob". Names that come from the options count as permanent, hence the true flags below.
    options.blacklistedNames = {QString(), QStringLiteral("bob"), QStringLiteral("Bob")};
    options.whitelistedNames = {QStringLiteral("Zoe"), QString(), QStringLiteral("amy")};
    // Entries held before the load give way to the stored lists.
    f.list.addWhitelistEntry(QStringLiteral("Kit"), false);
    // Editing a list also writes the options, so the stored lists are put in place only after
    // "Kit" has been added.
    f.pOptions->setWhiteBlacklistOptions(options);
    f.list.loadFromClientOptions();
    const TWhiteBlacklistEntries expected{{QStringLiteral("Bob"), true}};
    EXPECT_EQ(f.list.getBlacklistEntries(), expected);
    const TWhiteBlacklistEntries white{{QStringLiteral("amy"), true}, {QStringLiteral("Zoe"), true}};
    EXPECT_EQ(f.list.getWhitelistEntries(), white);
}

TEST(WhiteBlacklistTest, FilterQuestionsUnderTheSwitches)
{
    // The first four flags are the switches to set; the last three are the expected answers to the
    // three filter questions.
    struct Case
    {
        const char* why;
        bool blacklistActive;
        bool whitelistActive;
        bool ignoreYelling;
        bool ignorePrivate;
        QString sender;
        bool message;
        bool yell;
        bool privateMessage;
    };
    // The questions are separate: a black-listed sender is reported by isMessageFiltered only, not
    // by the yell or private question. The ignore switches concern senders on neither list, and
    // they count only while the black list is active: with it off, "eve" passes all three even
    // though both switches are on.
    const Case cases[] = {
        {"black-listed in another case", true, true, false, false, QStringLiteral("EVE"), true, false, false},
        {"also white-listed", true, true, false, false, QStringLiteral("Wendy"), false, false, false},
        {"white list off", true, false, false, false, QStringLiteral("Wendy"), true, false, false},
        {"yelling ignored, not listed", true, true, true, false, QStringLiteral("Nobody"), false, true, false},
        {"private ignored, white-listed", true, true, false, true, QStringLiteral("wendy"), false, false, false},
        {"private ignored", true, true, false, true, QStringLiteral("Nobody"), false, false, true},
        {"black list off", false, true, true, true, QStringLiteral("eve"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TWhiteBlacklist list;
        list.addBlacklistEntry(QStringLiteral("eve"), false);
        list.addBlacklistEntry(QStringLiteral("wendy"), false);
        list.addWhitelistEntry(QStringLiteral("Wendy"), false);
        list.setBlacklistActive(c.blacklistActive);
        list.setWhitelistActive(c.whitelistActive);
        list.setIgnoreYelling(c.ignoreYelling);
        list.setIgnorePrivateMessages(c.ignorePrivate);
        QSignalSpy filtered(&list, &TWhiteBlacklist::messageFiltered);
        EXPECT_EQ(list.isMessageFiltered(c.sender), c.message);
        EXPECT_EQ(list.isYellFiltered(c.sender), c.yell);
        EXPECT_EQ(list.isPrivateMessageFiltered(c.sender), c.privateMessage);
        // The signal comes from the questions themselves, once for each one answered with yes, so
        // asking has an effect beyond the answer.
        EXPECT_EQ(filtered.count(), int(c.message) + int(c.yell) + int(c.privateMessage));
    }
}

TEST(WhiteBlacklistTest, VipsCountOnlyWhenAllowedWithAnActiveWhiteListAndASession)
{
    // Each step adds or removes one condition. Allowing VIPs changes nothing until a lookup is
    // set, and a new list starts with its white list active, as the first true answer shows before
    // the switch is touched.
    TWhiteBlacklist list;
    list.addBlacklistEntry(QStringLiteral("Vera"), false);
    EXPECT_FALSE(list.isWhitelisted(QStringLiteral("vera")));
    list.setAllowVips(true);
    EXPECT_FALSE(list.isWhitelisted(QStringLiteral("vera")));
    // Lower-cases the name itself, so the test does not depend on the spelling in which the list
    // passes it on.
    list.setVipLookup([](const QString& name) { return name.toLower() == QStringLiteral("vera"); });
    EXPECT_TRUE(list.isWhitelisted(QStringLiteral("vera")));
    // A VIP counts like a white-listed name, so the black-list entry for "Vera" no longer filters
    // her.
    EXPECT_FALSE(list.isMessageFiltered(QStringLiteral("Vera")));
    list.setWhitelistActive(false);
    EXPECT_FALSE(list.isWhitelisted(QStringLiteral("vera")));
    list.setWhitelistActive(true);
    list.setAllowVips(false);
    EXPECT_FALSE(list.isWhitelisted(QStringLiteral("vera")));
}

TEST(WhiteBlacklistTest, NeverFilteredModes)
{
    TWhiteBlacklist list;
    int never = 0;
    for (int number = 0; number <= 54; ++number)
        never += list.isModeNeverFiltered(static_cast<EChatmessageMode>(number)) ? 1 : 0;
    // The count fails when a mode joins or leaves the set, but an exchange of two modes is noticed
    // only for the two named below.
    EXPECT_EQ(never, 8);
    EXPECT_TRUE(list.isModeNeverFiltered(EChatmessageMode::BARK_LOGGED));
    EXPECT_FALSE(list.isModeNeverFiltered(EChatmessageMode::SAY));
}
