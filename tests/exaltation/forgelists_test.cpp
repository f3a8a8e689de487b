// The depot search's and the market's classification and tier lists, read
// from the session's forge storage.
#include "appearances/appearancetype.h"
#include "container/marketcategories.h"
#include "exaltation/exaltationhandlers.h"
#include "exaltation/exaltationstorage.h"
#include "forgemessages.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvan::exaltation {
namespace {

using appearances::TMarketFilterValue;

// Fills a real storage by running a server message through the reader and the message handler,
// then gives it to the fake session. The list functions under test see only the session.
class ForgeLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts are English, so the translation has to load. A fatal failure here
        // makes the test body be skipped.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
        const auto pMessage = test::readServerMessage(test::forgeBaseData);
        TExaltationProtocolMessageHandler(m_pStorage)
            .handleExaltationBaseDataMessage(
                pMessage->GetExtension(orvan::protobuf::protocol::gameserver_message_exaltation_base_data));
        // Session and fixture share one storage, so what a test sets through m_pStorage shows up
        // in the session's lists.
        m_Session.upgradeTierSource = m_pStorage;
    }
    // The application keeps only a pointer to the translator, so it is taken out while the fixture
    // still owns it.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Asks the session anew on each call, so a test sees a storage it has just changed or removed.
    std::optional<appearances::TUpgradeTierLists> lists() const { return appearances::upgradeTierLists(&m_Session); }

    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    testsupport::TFakeGameSession m_Session;

private:
    QTranslator m_Translator;
};

TEST_F(ForgeLists, ClassificationAndTierTextsComeFromTheBaseData)
{
    EXPECT_EQ(appearances::marketClassFilterTexts(true, lists()),
              (QStringList{"All classes", "No class", "Class 1", "Class 2", "Class 3", "Class 4"}));
    const TMarketFilterValue two{TMarketFilterValue::One, 2, {}};
    EXPECT_EQ(appearances::marketTierFilterTexts(true, lists(), two),
              (QStringList{"Tier 0", "Tier 1", "Tier 2", "Tier 3"}));
    // With all classifications chosen the tiers of each are merged, so the list goes on to tier 4
    // while classification 2 alone ends at 3.
    const TMarketFilterValue all{TMarketFilterValue::All, 0, {}};
    EXPECT_EQ(appearances::marketTierFilterTexts(true, lists(), all),
              (QStringList{"Tier 0", "Tier 1", "Tier 2", "Tier 3", "Tier 4"}));
    // Row 4 of the classification box is the third known classification.
    EXPECT_EQ(appearances::marketClassFilterSelection(true, lists(), 4), (TMarketFilterValue{3, 3, {}}));
    // Classification 2 offers the rows 0 to 3. Row 3 is a tier; row 4 lies past the end and yields
    // the default value.
    EXPECT_EQ(appearances::marketFilterSelection(true, lists(), two, 3), (TMarketFilterValue{3, 3, {}}));
    EXPECT_EQ(appearances::marketFilterSelection(true, lists(), two, 4), TMarketFilterValue{});
}

TEST_F(ForgeLists, ASessionWithoutAForgeKnowsNoClassification)
{
    m_Session.upgradeTierSource.reset();
    // A session without a tier source still gives lists, only empty ones. No value at all comes
    // back just for a null session, as the last line checks.
    ASSERT_TRUE(lists());
    EXPECT_TRUE(lists()->m_Classifications.empty());
    EXPECT_EQ(appearances::marketClassFilterTexts(true, lists()), (QStringList{"All classes", "No class"}));
    EXPECT_FALSE(appearances::upgradeTierLists(nullptr));
}

TEST_F(ForgeLists, ObjectsExpandIntoOneRowPerTierOfTheirClassification)
{
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    const auto& plain = set.roleType(QStringLiteral("table:bag"));
    const auto& classified = set.roleType(QStringLiteral("upgradeable"));
    // Must be fatal, because the optional is dereferenced next.
    ASSERT_TRUE(classified.upgradeClassification());
    const std::uint8_t classification = *classified.upgradeClassification();
    // Without a price for any tier of its classification: no tier row.
    m_pStorage = std::make_shared<TExaltationStorage>();
    // The session holds its own pointer, so replacing the fixture's alone would leave it with the
    // filled storage.
    m_Session.upgradeTierSource = m_pStorage;
    ASSERT_TRUE(m_pStorage->tiersOfClassification(classification).empty());
    // The bag keeps its single row and the upgradeable object gets none.
    EXPECT_EQ(appearances::expandObjectsByTier({plain, classified}, lists()).size(), 1u);

    TExaltationBaseData data;
    // Prices for tiers 0 and 1 make the tiers 0, 1 and 2 known. Three rows for the object and one
    // for the bag give 4.
    data.fusionGoldCosts = {{classification, 0, 100}, {classification, 1, 200}};
    m_pStorage->setBaseData(data);
    const auto rows = appearances::expandObjectsByTier({plain, classified}, lists());
    // Fatal, since the lines below index up to row 3.
    ASSERT_EQ(rows.size(), 4u);
    // The rows follow the order of the input, and an object without classification carries no tier
    // rather than tier 0.
    EXPECT_FALSE(rows[0].m_Tier);
    for (std::uint8_t tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(rows[1u + tier].m_Type.id(), classified.id());
        EXPECT_EQ(rows[1u + tier].m_Tier, std::optional<std::uint8_t>(tier));
    }
}

} // namespace
} // namespace orvan::exaltation
