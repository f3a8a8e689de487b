// The highscores' protocol handler, fed pages like the stand-in's (worlds
// "Standin" and "Standin Preview", forty entries over two pages).
#include "highscores/highscoresprotocolmessagehandler.h"

#include "highscores/highscoresstorage.h"
#include "shared/text/gamedatanames.h"

#include "common/warningcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvan::highscores {
namespace {

namespace pp = orvan::protobuf::protocol;

pp::GameserverMessageHighscores standinPage(std::uint32_t page)
{
    pp::GameserverMessageHighscores message;
    message.set_error(pp::HIGHSCORES_NO_ERROR);
    message.add_worlds("Standin");
    message.add_worlds("Standin Preview");
    message.set_selected_world("Standin");
    message.add_world_types(pp::OPEN_PVP);
    message.add_world_types(pp::RETRO_HARDCORE_PVP);
    const std::pair<pp::EVocationFilter, const char*> vocations[] = {{pp::VOCATION_FILTER_ANY, "All"},
                                                                     {pp::VOCATION_FILTER_KNIGHT, "Knights"},
                                                                     {pp::VOCATION_FILTER_DRUID, "Druids"}};
    for (const auto& [id, name] : vocations) {
        pp::HighscoreVocationFilterInfo* pInfo = message.add_vocation_filters();
        pInfo->set_vocation_filter(id);
        pInfo->set_name(name);
    }
    message.set_selected_vocation_filter(pp::VOCATION_FILTER_ANY);
    const std::pair<int, const char*> categories[] = {{0, "Experience"}, {1, "Magic"}, {2, "Achievements"}};
    for (const auto& [id, name] : categories) {
        pp::HighscoreCategoryInfo* pInfo = message.add_categories();
        pInfo->set_category_id(id);
        pInfo->set_name(name);
    }
    message.set_selected_category(0);
    message.set_page(page);
    message.set_total_pages(2);
    for (int n = 0; n < 20; ++n) {
        const int index = int(page - 1) * 20 + n;
        pp::HighscoreEntry* pEntry = message.add_entries();
        pEntry->set_rank(std::uint32_t(index + 1));
        pEntry->set_character_name("Player " + std::to_string(index + 1));
        pEntry->set_vocation(static_cast<pp::EVocation>(index % 5));
        pEntry->set_is_promoted(index % 2 != 0);
        pEntry->set_world_name("Standin");
        pEntry->set_level(std::uint32_t(100 - index));
        pEntry->set_is_own_character(index == 4);
        pEntry->set_score(1000000000LL - 1000LL * index);
    }
    message.set_selected_index(-1);
    message.set_show_loyalty_title(false);
    message.set_score_type(pp::HIGHSCORES_POINTS);
    message.set_data_age(1799971200);
    return message;
}

pp::GameserverMessageHighscores errorAnswer(pp::EHighscoresError error)
{
    pp::GameserverMessageHighscores message;
    message.set_error(error);
    return message;
}

class HighscoresHandler : public ::testing::Test
{
protected:
    HighscoresHandler()
        : m_pStorage(std::make_shared<THighscoresStorage>())
        , m_Handler(m_pStorage)
        , m_Updated(m_pStorage.get(), &THighscoresStorage::highScoresUpdated)
        , m_Error(m_pStorage.get(), &THighscoresStorage::highScoresError)
    {
        QObject::connect(&m_Handler, &THighscoresProtocolMessageHandler::sendHighscoresMessage,
                         [this](const pp::GameclientMessageHighscores& message) { m_Sent.push_back(message); });
    }

    std::shared_ptr<THighscoresStorage> m_pStorage;
    THighscoresProtocolMessageHandler m_Handler;
    QSignalSpy m_Updated;
    QSignalSpy m_Error;
    std::vector<pp::GameclientMessageHighscores> m_Sent;
};

TEST_F(HighscoresHandler, APageFillsTheStorage)
{
    // Values apart from the fixture's defaults, so that each field shows
    // where it lands.
    pp::GameserverMessageHighscores message = standinPage(2);
    message.set_show_loyalty_title(true);
    message.set_selected_category(2);
    message.mutable_entries(0)->set_loyalty_title("Warden");
    message.mutable_entries(0)->set_world_name("Standin Preview");
    m_Handler.handleHighscoresMessage(message);
    EXPECT_EQ(m_Updated.count(), 1);
    const THighscoresStorage& s = *m_pStorage;
    EXPECT_TRUE(s.showLoyaltyTitle);
    EXPECT_EQ(s.selectedCategory, 2);
    ASSERT_EQ(s.categories.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.categories[std::size_t(i)].id, i);
    EXPECT_EQ(s.entries.at(0).loyaltyTitle, QStringLiteral("Warden"));
    EXPECT_EQ(s.entries.at(0).worldName, QStringLiteral("Standin Preview"));
    EXPECT_EQ(s.entries.at(0).level, 80u);
    EXPECT_EQ(s.worlds, (std::vector<QString>{QStringLiteral("Standin"), QStringLiteral("Standin Preview")}));
    EXPECT_EQ(s.selectedWorld, QStringLiteral("Standin"));
    EXPECT_EQ(s.selectedWorldTypes, (std::vector<std::int32_t>{0, 4}));
    ASSERT_EQ(s.vocations.size(), 3u);
    EXPECT_EQ(s.vocations[2].id, 4);
    EXPECT_EQ(s.selectedVocation, -1);
    EXPECT_EQ(s.categories[1].name, QStringLiteral("Magic"));
    EXPECT_EQ(s.currentPage, 2u);
    EXPECT_EQ(s.totalPages, 2u);
    EXPECT_EQ(s.selectedIndex, -1);
    EXPECT_EQ(s.valueType, 1);
    EXPECT_EQ(s.lastUpdateTime, 1799971200u);
    ASSERT_EQ(s.entries.size(), 20u);
    EXPECT_EQ(s.entries[0].rank, 21u);
    EXPECT_EQ(s.entries[0].characterName, QStringLiteral("Player 21"));
    EXPECT_EQ(s.entries[0].score, 1000000000LL - 20000LL);
}

TEST_F(HighscoresHandler, VocationTextsAndSaturatedLevels)
{
    pp::GameserverMessageHighscores message = standinPage(1);
    message.mutable_entries(0)->set_vocation(pp::VOCATION_NONE);
    message.mutable_entries(0)->set_is_promoted(true);
    message.mutable_entries(1)->set_vocation(pp::VOCATION_SORCERER);
    message.mutable_entries(1)->set_is_promoted(true);
    message.mutable_entries(2)->set_vocation(pp::VOCATION_DRUID);
    message.mutable_entries(2)->set_is_promoted(false);
    message.mutable_entries(3)->set_level(70000);
    m_Handler.handleHighscoresMessage(message);
    const auto& entries = m_pStorage->entries;
    EXPECT_EQ(entries[0].vocation, qtTrId("none"));
    EXPECT_EQ(entries[1].vocation, qtTrId("sorcerer_promoted"));
    EXPECT_EQ(entries[2].vocation, qtTrId("druid"));
    EXPECT_EQ(entries[3].level, 65535);
    EXPECT_TRUE(entries[4].isOwnCharacter);
}

TEST_F(HighscoresHandler, ErrorsKeepThePreviousPage)
{
    m_Handler.handleHighscoresMessage(standinPage(2));
    for (const pp::EHighscoresError error :
         {pp::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR, pp::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE}) {
        m_Handler.handleHighscoresMessage(errorAnswer(error));
        EXPECT_EQ(m_pStorage->errorCode, int(error));
        EXPECT_EQ(m_pStorage->currentPage, 2u);
        EXPECT_EQ(m_pStorage->entries.size(), 20u);
        EXPECT_EQ(m_pStorage->worlds.size(), 2u);
    }
    EXPECT_EQ(m_Error.count(), 2);
    EXPECT_EQ(m_Updated.count(), 1);
}

TEST_F(HighscoresHandler, AnEmptyAnswerStoresAnEmptyPage)
{
    m_Handler.handleHighscoresMessage(standinPage(1));
    pp::GameserverMessageHighscores empty = standinPage(1);
    empty.clear_entries();
    m_Handler.handleHighscoresMessage(empty);
    EXPECT_TRUE(m_pStorage->entries.empty());
    EXPECT_EQ(m_Updated.count(), 2);
}

// Pages count from 1 and there is at least one; the selected entry is one of
// the page's or none. The dialog's page buttons ask for the pages stored.
TEST_F(HighscoresHandler, PagesAndTheSelectedEntryOutsideTheirBoundsAreLoggedAndBounded)
{
    struct TCase
    {
        const char* what;
        std::uint32_t page;
        std::uint32_t totalPages;
        std::int32_t selectedIndex;
        std::uint32_t shownPage;
        std::uint32_t shownTotal;
        std::int32_t shownIndex;
        const char* logged; // empty: nothing logged
    };
    const TCase cases[] = {
        {"a good page", 2, 2, 5, 2, 2, 5, ""},
        {"no entry selected", 1, 2, -1, 1, 2, -1, ""},
        {"a page beyond the last", 65535, 2, -1, 2, 2, -1, "page 65535 of 2 is shown as page 2 of 2"},
        {"page 0 of 0", 0, 0, -1, 1, 1, -1, "page 0 of 0 is shown as page 1 of 1"},
        {"page 0 of 3", 0, 3, -1, 1, 3, -1, "page 0 of 3 is shown as page 1 of 3"},
        {"a row below the page", 1, 2, 20, 1, 2, -1, "the selected entry 20 is not one of the page's 20"},
        {"a row before the first", 1, 2, -2, 1, 2, -1, "the selected entry -2 is not one of the page's 20"},
    };
    for (const TCase& c : cases) {
        pp::GameserverMessageHighscores message = standinPage(c.page == 0 ? 1 : std::min<std::uint32_t>(c.page, 2));
        message.set_page(c.page);
        message.set_total_pages(c.totalPages);
        message.set_selected_index(c.selectedIndex);
        orvan::testsupport::TWarningCapture capture;
        m_Handler.handleHighscoresMessage(message);
        EXPECT_EQ(m_pStorage->currentPage, c.shownPage) << c.what;
        EXPECT_EQ(m_pStorage->totalPages, c.shownTotal) << c.what;
        EXPECT_EQ(m_pStorage->selectedIndex, c.shownIndex) << c.what;
        if (*c.logged == 0) {
            EXPECT_TRUE(capture.warnings().isEmpty()) << c.what;
        } else {
            ASSERT_EQ(capture.warnings().size(), 1) << c.what;
            EXPECT_TRUE(capture.warnings().front().startsWith("GameserverMessageHighscores: ")) << c.what;
            EXPECT_TRUE(capture.warnings().front().contains(QLatin1String(c.logged)))
                << c.what << ": " << capture.warnings().front().toStdString();
        }
    }
    EXPECT_EQ(m_Updated.count(), int(std::size(cases)));
}

TEST_F(HighscoresHandler, AnswersWithoutTheirEnumerationsAreDropped)
{
    m_Handler.handleHighscoresMessage(standinPage(1));
    pp::GameserverMessageHighscores noError = standinPage(2);
    noError.clear_error();
    pp::GameserverMessageHighscores noScoreType = standinPage(2);
    noScoreType.clear_score_type();
    pp::GameserverMessageHighscores noVocation = standinPage(2);
    noVocation.mutable_entries(3)->clear_vocation();
    for (const auto& message : {noError, noScoreType, noVocation})
        m_Handler.handleHighscoresMessage(message);
    EXPECT_EQ(m_Updated.count(), 1);
    EXPECT_EQ(m_Error.count(), 0);
    EXPECT_EQ(m_pStorage->valueType, 1);
}

TEST_F(HighscoresHandler, RequestsCarryTwentyEntriesAndTheirFilters)
{
    m_Handler.requestHighscores(RequestRegular, 2, 1, QStringLiteral("Standin"), 4, {3, 0});
    m_Handler.requestHighscores(RequestOwnCharacter, 0, 0, QString(), -1, {});
    ASSERT_EQ(m_Sent.size(), 2u);
    const auto& first = m_Sent[0];
    EXPECT_EQ(first.request_type(), pp::HIGHSCORES_REQUEST_REGULAR);
    EXPECT_EQ(first.page(), 2u);
    EXPECT_EQ(first.entries_per_page(), 20u);
    EXPECT_EQ(first.world_name(), "Standin");
    EXPECT_EQ(first.category_id(), 1);
    EXPECT_EQ(first.vocation(), pp::VOCATION_FILTER_DRUID);
    ASSERT_EQ(first.world_types_size(), 2);
    EXPECT_EQ(first.world_types(0), pp::RETRO_OPEN_PVP);
    EXPECT_EQ(first.world_types(1), pp::OPEN_PVP);
    const auto& second = m_Sent[1];
    EXPECT_EQ(second.request_type(), pp::HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(second.entries_per_page(), 20u);
    EXPECT_TRUE(second.has_page() && second.has_category_id() && second.has_world_name() && second.has_vocation());
    EXPECT_EQ(second.vocation(), pp::VOCATION_FILTER_ANY);
}

TEST_F(HighscoresHandler, RefusedRequestsSendNothing)
{
    EXPECT_THROW(m_Handler.requestHighscores(RequestRegular, 1, 0, QString(), -1, {0, 5}), std::invalid_argument);
    EXPECT_THROW(m_Handler.requestHighscores(RequestRegular, 1, 0, QString(), 5, {}), std::runtime_error);
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
} // namespace orvan::highscores
