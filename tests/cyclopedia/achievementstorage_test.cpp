// The character's achievements completed from the static list, and the
// stored paging of the deaths and kills pages.
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfotypes.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace orvan;
using namespace orvan::cyclopedia;

namespace {

// Builds the description from the name, so the expected texts in the table follow from the name
// alone.
staticdata::TAchievementInfo info(std::uint16_t id, std::uint8_t grade, const char* name)
{
    return {id, grade, name, QString(name) + " description"};
}

// The unlock time depends on the id, which makes a time stored with the wrong entry visible. Only
// a secret achievement gets a description, as only there the sent texts are expected to survive.
TCharacterInfoAchievementData received(std::uint16_t id, bool secret, const char* name = "", std::uint8_t grade = 0)
{
    TCharacterInfoAchievementData a;
    a.achievementId = id;
    a.unlockTime = 1'600'000'000u + id;
    a.secret = secret;
    a.name = name;
    a.description = secret ? QString(name) + " sent" : QString();
    a.grade = grade;
    return a;
}

// Collects the warnings logged while it lives.
QStringList* g_pWarnings = nullptr;
// Qt's message handler is a plain function pointer, so the lambda cannot capture this object and
// reaches the list through the global pointer. Only one capture may therefore exist at a time.
// While it lives, messages of other types are dropped and nothing is passed on to the previous
// handler.
struct TWarningCapture
{
    TWarningCapture()
    {
        g_pWarnings = &warnings;
        m_Previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && g_pWarnings)
                g_pWarnings->append(text);
        });
    }
    ~TWarningCapture()
    {
        // Puts the earlier handler back, so later tests log as before.
        qInstallMessageHandler(m_Previous);
        g_pWarnings = nullptr;
    }
    QStringList warnings;
    QtMessageHandler m_Previous = nullptr;
};

} // namespace

TEST(AchievementStorage, KnownUnknownAndSecretAchievements)
{
    // Given unsorted: the lookup is a search over the ordered list.
    auto pStatic = std::make_shared<TStaticAchievementStorage>(
        std::vector<staticdata::TAchievementInfo>{info(30, 3, "Third"), info(4, 2, "First"), info(12, 1, "Second")});
    TAchievementStorage storage(pStatic);

    struct TCase
    {
        const char* why;
        TCharacterInfoAchievementData in;
        QString wantName, wantDescription;
        std::uint8_t wantGrade;
    };
    // The static list holds the ids 4, 12 and 30. Id 13 falls between two of them, so a search
    // that stops at the nearest entry without comparing ids would wrongly return "Third". Ids 4
    // and 30 cover both ends.
    const TCase cases[] = {
        {"a known id takes the static texts and grade, whatever was sent", received(12, false, "ignored", 4), "Second",
         "Second description", 1},
        {"the first id of the list", received(4, false), "First", "First description", 2},
        {"the last id of the list", received(30, false), "Third", "Third description", 3},
        {"an id the list lacks gets the unknown text and grade 1", received(13, false), qtTrId("dummy_unknown"),
         qtTrId("dummy_unknown"), 1},
        {"a secret achievement keeps what the server sent, even for a known id", received(12, true, "Hidden", 5),
         "Hidden", "Hidden sent", 5},
    };
    for (const auto& c : cases)
        storage.addAchievement(c.in);

    // Id 12 occurs in two rows and both are stored: entries are appended in order, with no merging
    // of duplicates.
    ASSERT_EQ(storage.achievements().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.why);
        const auto& stored = storage.achievements()[i];
        EXPECT_EQ(stored.achievementId, c.in.achievementId);
        EXPECT_EQ(stored.unlockTime, c.in.unlockTime);
        EXPECT_EQ(stored.secret, c.in.secret);
        EXPECT_EQ(stored.name, c.wantName);
        EXPECT_EQ(stored.description, c.wantDescription);
        EXPECT_EQ(stored.grade, c.wantGrade);
    }
}

TEST(AchievementStorage, AccumulatesUntilResetAndStartsEmpty)
{
    TAchievementStorage storage(
        std::make_shared<TStaticAchievementStorage>(std::vector<staticdata::TAchievementInfo>{}));
    EXPECT_TRUE(storage.achievements().empty());
    EXPECT_EQ(storage.achievementPoints(), 0);
    EXPECT_EQ(storage.numberOfSecretAchievements(), 0);
    EXPECT_FALSE(storage.isComplete());

    storage.setAchievementPoints(120);
    storage.setNumberOfSecretAchievements(7);
    storage.addAchievement(received(1, false));
    // The complete flag does not close the list; the next addAchievement still appends.
    storage.setComplete(true);
    // A second reply before a reset appends.
    storage.addAchievement(received(2, false));
    EXPECT_EQ(storage.achievements().size(), 2u);

    // Clears the list, both counters and the flag together, back to what a new storage reports.
    storage.reset();
    EXPECT_TRUE(storage.achievements().empty());
    EXPECT_EQ(storage.achievementPoints(), 0);
    EXPECT_EQ(storage.numberOfSecretAchievements(), 0);
    EXPECT_FALSE(storage.isComplete());
}

TEST(AchievementStorage, DefaultStaticListIsTheInstalledStaticData)
{
    // Made before the asset arrives, it still reads what is installed later.
    TAchievementStorage storage;
    staticdata::TStaticData data;
    // Installed with id 9 ahead of id 3, so the lookup must also work when the installed list is
    // not sorted.
    data.achievements = {info(9, 2, "Installed"), info(3, 1, "Earlier")};
    staticdata::installStaticData(data);
    storage.addAchievement(received(9, false));
    storage.addAchievement(received(3, false));
    // Empties the process-wide static data again so that other tests do not see it. The entries
    // added before keep their texts, because the checks below run after this line.
    staticdata::installStaticData({});
    ASSERT_EQ(storage.achievements().size(), 2u);
    EXPECT_EQ(storage.achievements()[0].name, "Installed");
    EXPECT_EQ(storage.achievements()[0].grade, 2);
    EXPECT_EQ(storage.achievements()[1].name, "Earlier");
}

TEST(CharacterInfoPages, StoredPagesAreAtLeastOneAndTheCurrentPageWithinRange)
{
    // The inputs are 64-bit and the results 32-bit, so a value too large must be limited before it
    // is narrowed.
    struct TCase
    {
        const char* why;
        std::int64_t current, count;
        std::int32_t wantCurrent, wantCount;
        bool logged;
    };
    // The count is raised to at least 1 and the current page is then held between 1 and that
    // count: page 13 of 3 gives 3, and page 1 of 0 gives 1 of 1. The flag says whether a
    // correction must be logged; values already in range stay silent.
    const TCase cases[] = {
        {"in range", 2, 5, 2, 5, false},
        {"first of one", 1, 1, 1, 1, false},
        {"last page", 5, 5, 5, 5, false},
        {"no pages is one page", 1, 0, 1, 1, true},
        {"page 0 is the first page", 0, 3, 1, 3, true},
        {"a page past the end is the last page", 13, 3, 3, 3, true},
        {"negative numbers", -4, -2, 1, 1, true},
        {"numbers beyond 32 bits", 5'000'000'000, 5'000'000'000, INT32_MAX, INT32_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TWarningCapture capture;
        const auto pages = checkedCharacterInfoPages(ECharacterInfoDataType::Kills, c.current, c.count);
        EXPECT_EQ(pages.currentPage, c.wantCurrent);
        EXPECT_EQ(pages.numberOfPages, c.wantCount);
        // Stops the row on a wrong count, since the first warning is read next. A row that needs
        // both numbers corrected still logs a single line.
        ASSERT_EQ(capture.warnings.size(), c.logged ? 1 : 0);
        if (c.logged) {
            // Each row asks for the Kills type, so this part of the text is the same whatever page
            // numbers went in.
            EXPECT_TRUE(capture.warnings[0].contains("page 4:")) << capture.warnings[0].toStdString();
        }
    }
}
