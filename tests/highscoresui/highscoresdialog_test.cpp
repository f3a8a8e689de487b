// The highscores dialog on real QML under Xvfb over a fake session with a
// real storage and handler: the world and page it asks for, the page the
// server answers, the marked row and the server's errors.
#include "framewaits.h"
#include "graphicsdialogtest.h"
#include "socialtestsession.h"

#include "gamewindowbase/dialogcontrollerbase.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "input/gameaction.h"
#include "qmlservices/imageproviders.h"
#include "shared/text/textformatting.h"
#include "support/settableclockservice.h"

#include <QAbstractItemModel>
#include <QQmlProperty>
#include <QTest>

#include <algorithm>
#include <functional>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

class HighscoresDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pDialog = std::make_unique<THighscoresDialogController>(m_pEngine.get(), root(), m_pClock);
        m_pDialog->setGameSession(m_pSession);
        QObject::connect(m_pSession->highscoresHandler.get(),
                         &highscores::THighscoresProtocolMessageHandler::sendHighscoresMessage,
                         [this](const pp::GameclientMessageHighscores& m) { m_Sent.push_back(m); });
    }
    void TearDown() override
    {
        // The pointer leaves no later page hovered.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    void answer(std::uint32_t page, std::int32_t selected = 1,
                const std::function<void(pp::GameserverMessageHighscores&)>& change = {})
    {
        pp::GameserverMessageHighscores message;
        message.set_error(pp::HIGHSCORES_NO_ERROR);
        message.add_worlds("Standin");
        message.add_worlds("Standin Preview");
        message.set_selected_world("Standin Preview");
        message.add_world_types(pp::OPTIONAL_PVP);
        for (const auto& [id, name] : {std::pair<int, const char*>{-1, "All"}, {1, "Knights"}}) {
            auto* pInfo = message.add_vocation_filters();
            pInfo->set_vocation_filter(static_cast<pp::EVocationFilter>(id));
            pInfo->set_name(name);
        }
        message.set_selected_vocation_filter(pp::VOCATION_FILTER_KNIGHT);
        auto* pCategory = message.add_categories();
        pCategory->set_category_id(0);
        pCategory->set_name("Experience");
        message.set_page(page);
        message.set_total_pages(2);
        for (int n = 0; n < 3; ++n) {
            auto* pEntry = message.add_entries();
            pEntry->set_rank(std::uint32_t(n + 1));
            pEntry->set_character_name("Player " + std::to_string(n + 1));
            pEntry->set_vocation(pp::VOCATION_KNIGHT);
            pEntry->set_score(1234567);
        }
        message.set_selected_index(selected);
        message.set_score_type(pp::HIGHSCORES_SKILL_LEVEL);
        if (change)
            change(message);
        m_pSession->highscoresHandler->handleHighscoresMessage(message);
    }
    void error(pp::EHighscoresError code)
    {
        pp::GameserverMessageHighscores message;
        message.set_error(code);
        m_pSession->highscoresHandler->handleHighscoresMessage(message);
    }
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    bool visible(const char* pName) const { return QQmlProperty::read(item(pName), "visible").toBool(); }

    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(1000);
    std::shared_ptr<TSocialTestSession> m_pSession = std::make_shared<TSocialTestSession>();
    std::unique_ptr<THighscoresDialogController> m_pDialog;
    std::vector<pp::GameclientMessageHighscores> m_Sent;
};

TEST_F(HighscoresDialog, LoadsTheOwnWorldAndShowsThePageAnswered)
{
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenHighscoresDialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].world_name(), "OWN");
    EXPECT_EQ(m_Sent[0].vocation(), pp::VOCATION_FILTER_ANY);
    EXPECT_EQ(m_Sent[0].page(), 1u);
    EXPECT_TRUE(visible("loadingImage"));

    answer(1);
    EXPECT_FALSE(m_pDialog->showLoadingComponent());
    // The page's rows: rank, name and the score grouped in English digits;
    // past the rows nothing, not even rank 0.
    ASSERT_NE(m_pDialog->highscoreData(), nullptr);
    auto* pEntries = m_pDialog->highscoreData()->property("highscoreEntryModel").value<QAbstractItemModel*>();
    ASSERT_NE(pEntries, nullptr);
    ASSERT_EQ(pEntries->rowCount(), 3);
    const auto cell = [pEntries](int row, const char* role) {
        return pEntries->data(pEntries->index(row, 0), pEntries->roleNames().key(role));
    };
    EXPECT_EQ(cell(2, "rank").toUInt(), 3u);
    EXPECT_EQ(cell(2, "character").toString(), QStringLiteral("Player 3"));
    EXPECT_EQ(cell(0, "score").toString(), QStringLiteral("1,234,567"));
    EXPECT_FALSE(cell(0, "isOwnCharacter").toBool());
    EXPECT_FALSE(pEntries->data(pEntries->index(0, 0), 265).isValid());
    for (const char* role : {"rank", "character", "score", "isOwnCharacter"})
        EXPECT_FALSE(pEntries->data(QModelIndex(), pEntries->roleNames().key(role)).isValid()) << role;
    EXPECT_EQ(m_pDialog->indexOfSelectedWorld(), 2);
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 1);
    EXPECT_EQ(m_pDialog->valueType(), THighscoresDialogController::Skill);
    waitForTwoFrames(m_pWindow.get());
    EXPECT_FALSE(visible("loadingImage"));
    EXPECT_FALSE(QQmlProperty::read(item("previousPageButton"), "enabled").toBool());
    EXPECT_FALSE(QQmlProperty::read(item("firstPageButton"), "enabled").toBool());
    EXPECT_TRUE(QQmlProperty::read(item("nextPageButton"), "enabled").toBool());

    // The previous page from page 1 only switches the indicator on.
    m_pDialog->onClickedPreviousPage();
    EXPECT_EQ(m_Sent.size(), 1u);
    EXPECT_TRUE(m_pDialog->showLoadingComponent());
    answer(1);
    waitForTwoFrames(m_pWindow.get());
    clickItem(item("nextPageButton"));
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[1].page(), 2u);
    EXPECT_EQ(m_Sent[1].world_name(), "Standin Preview");
    EXPECT_EQ(m_Sent[1].vocation(), pp::VOCATION_FILTER_KNIGHT);
    ASSERT_EQ(m_Sent[1].world_types_size(), 1);
    answer(2);

    // Show my place: the current page, no world types.
    m_pDialog->onClickedShowMyPlaceButton();
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[2].request_type(), pp::HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(m_Sent[2].page(), 2u);
    EXPECT_EQ(m_Sent[2].world_types_size(), 0);

    // The first and the last page: regular requests for page 1 and the
    // answer's total, in the shown world and vocation.
    answer(2);
    m_pDialog->onClickedFirstPage();
    answer(1);
    m_pDialog->onClickedLastPage();
    ASSERT_EQ(m_Sent.size(), 5u);
    for (const auto& [index, page] : {std::pair<std::size_t, std::uint32_t>{3, 1}, {4, 2}}) {
        EXPECT_EQ(m_Sent[index].request_type(), pp::HIGHSCORES_REQUEST_REGULAR) << index;
        EXPECT_EQ(m_Sent[index].page(), page) << index;
        EXPECT_EQ(m_Sent[index].world_name(), "Standin Preview") << index;
        EXPECT_EQ(m_Sent[index].vocation(), pp::VOCATION_FILTER_KNIGHT) << index;
    }
}

// The row the server marks stays the selected one: each answer selects it
// again, also with the same number of rows, and a click does not move it.
TEST_F(HighscoresDialog, TheServersSelectedRowStaysSelected)
{
    m_pDialog->showDialog();
    answer(1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("highscoreRow_1") != nullptr; }));
    waitForTwoFrames(m_pWindow.get());
    const auto current = [&] { return QQmlProperty::read(item("highscoresTable"), "currentIndex").toInt(); };
    EXPECT_EQ(current(), 1);
    clickItem(item("highscoreRow_1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return current() == 1; })) << current();
    for (const std::int32_t selected : {2, -1, 0}) {
        answer(2, selected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return current() == selected; })) << selected << " " << current();
    }
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(HighscoresDialog, ReturnAppliesTheFiltersAndEscapeCloses)
{
    m_pDialog->showDialog();
    answer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    waitForTwoFrames(m_pWindow.get());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Sent.size() == 1; }));
    EXPECT_EQ(m_Sent[0].page(), 1u);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
}

// The choice boxes take the keys a combo box takes, opened by a click or by
// Space: open, Up and Down move the highlight, Return chooses it and closes
// the list without applying the filters, Escape closes it unchanged without
// closing the dialog; closed, Up and Down choose and Return applies. The
// list ignored every key: Return applied the old choice under an open list.
TEST_F(HighscoresDialog, TheChoiceBoxesTakeTheComboBoxKeys)
{
    m_pDialog->showDialog();
    answer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    waitForTwoFrames(m_pWindow.get());
    QQuickItem* pBox = item("vocationChoice");
    ASSERT_NE(pBox, nullptr);
    QQuickItem* pList = findItem(pBox, QStringLiteral("choices"));
    ASSERT_NE(pList, nullptr);
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(m_pWindow.get(), k);
        waitForTwoFrames(m_pWindow.get());
    };
    ASSERT_EQ(m_pDialog->indexOfSelectedVocation(), 1);

    clickItem(pBox);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->isVisible(); })) << "a click opens the list";
    EXPECT_TRUE(pBox->hasActiveFocus());
    key(Qt::Key_Up);
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 1) << "the highlight moves, the choice waits";
    EXPECT_EQ(pBox->property("highlightedIndex").toInt(), 0);
    key(Qt::Key_Return);
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 0);
    EXPECT_TRUE(m_Sent.empty()) << "Return in the list applied the filters";

    // Closed, Return rises to the dialog and applies the new choice.
    key(Qt::Key_Return);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].vocation(), pp::VOCATION_FILTER_ANY);
    answer(1);
    waitForTwoFrames(m_pWindow.get());

    // Closed and focused, Down chooses the next entry and stops at the last.
    pBox->forceActiveFocus();
    m_pDialog->setIndexOfSelectedVocation(0);
    key(Qt::Key_Down);
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 1);
    key(Qt::Key_Down);
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 1);
    EXPECT_FALSE(pList->isVisible());

    // Opened by Space, Escape closes the list only.
    key(Qt::Key_Space);
    ASSERT_TRUE(pList->isVisible()) << "Space opens the list";
    key(Qt::Key_Up);
    key(Qt::Key_Escape);
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 1);
    EXPECT_TRUE(m_pDialog->isShown()) << "Escape in the list closed the dialog";
    EXPECT_EQ(m_Sent.size(), 1u);
    EXPECT_TRUE(noQmlWarnings());
}

// The age note counts from the update's second; the world types the answer
// names are ticked; a vocation filter the answer does not offer reads as the
// first choice.
TEST_F(HighscoresDialog, TheAgeNoteTickedWorldTypesAndAnUnofferedFilter)
{
    m_pDialog->showDialog();
    answer(1, 1, [](pp::GameserverMessageHighscores& message) {
        message.set_data_age(1000);
        message.set_selected_vocation_filter(pp::VOCATION_FILTER_DRUID);
        message.add_world_types(pp::RETRO_HARDCORE_PVP);
    });
    m_pClock->setSeconds(1045);
    EXPECT_EQ(m_pDialog->dataActualisationText(),
              qtTrId("highscores_refreshtext").arg(orvan::shared::formatMillisecondsAsSecondsText(45000)));
    EXPECT_EQ(m_pDialog->indexOfSelectedVocation(), 0);
    auto* pTypes = qobject_cast<QAbstractItemModel*>(m_pDialog->worldTypeModel());
    ASSERT_TRUE(pTypes);
    const int checkedRole = pTypes->roleNames().key("checked");
    QList<bool> checked;
    for (int row = 0; row < pTypes->rowCount(); ++row)
        checked.append(pTypes->index(row, 0).data(checkedRole).toBool());
    EXPECT_EQ(checked, (QList<bool>{false, true, false, false, true}));
    // Past the rows there is no world type, not even type 0 or a tick.
    for (const char* role : {"worldType", "name", "checked"})
        EXPECT_FALSE(pTypes->data(QModelIndex(), pTypes->roleNames().key(role)).isValid()) << role;
}

// The world-type boxes show what Submit sends, after each answer rebuilds
// their model and after each click: boxes created before the first answer
// read their state once and showed none ticked while Submit sent the
// answer's types.
TEST_F(HighscoresDialog, TheWorldTypeBoxesShowWhatSubmitSends)
{
    using TTypes = std::vector<int>;
    const auto ticked = [&] {
        TTypes types;
        for (int type = 0; type < 5; ++type) {
            QQuickItem* pBox = item(("worldType_" + std::to_string(type)).c_str());
            if (pBox && QQmlProperty::read(pBox, "checked").toBool())
                types.push_back(type);
        }
        return types;
    };
    const auto answerWith = [&](const TTypes& types) {
        answer(1, 1, [&](pp::GameserverMessageHighscores& message) {
            message.clear_world_types();
            for (const int type : types)
                message.add_world_types(static_cast<pp::EPvpType>(type));
        });
    };
    // Submit, and the world types it sent, in ascending order.
    const auto submitted = [&] {
        const std::size_t before = m_Sent.size();
        clickItem(item("submitButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_Sent.size() == before + 1; })) << "Submit sent nothing";
        TTypes types;
        if (m_Sent.size() > before)
            types.assign(m_Sent.back().world_types().begin(), m_Sent.back().world_types().end());
        std::sort(types.begin(), types.end());
        return types;
    };
    m_pDialog->showDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("worldType_4") != nullptr; }));
    EXPECT_EQ(ticked(), TTypes{});

    struct TStep
    {
        const char* m_What;
        std::function<void()> m_Do;
        TTypes m_Shown;
    };
    const TStep steps[] = {
        {"the first answer's types",
         [&] {
             answerWith({0, 1});
         },
         {0, 1}},
        {"a click unticks one", [&] { clickItem(item("worldType_0")); }, {1}},
        {"a click ticks another", [&] { clickItem(item("worldType_3")); }, {1, 3}},
        {"the next answer names other types",
         [&] {
             answerWith({0, 4});
         },
         {0, 4}},
        {"an answer names one a click had unticked", [&] { answerWith({4}); }, {4}},
        {"an answer names none", [&] { answerWith({}); }, {}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.m_What);
        step.m_Do();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticked() == step.m_Shown; }));
        EXPECT_EQ(ticked(), step.m_Shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->showLoadingComponent(); }));
        waitForTwoFrames(m_pWindow.get());
        EXPECT_EQ(submitted(), step.m_Shown);
        // The page arrives again with what was asked for.
        answerWith(step.m_Shown);
    }

    // Reopened, the dialog starts from no world types.
    answerWith({2});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked() == TTypes{2}; }));
    m_pDialog->requestClose();
    m_pDialog->showDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("worldType_4") != nullptr; }));
    waitForTwoFrames(m_pWindow.get());
    EXPECT_EQ(ticked(), TTypes{});
    EXPECT_TRUE(m_pDialog->selectedWorldTypes().empty());
    EXPECT_TRUE(noQmlWarnings());
}

// The world, vocation and category boxes show the answer's choice after a
// choice of the player's: chosen, a box held its own choice from then on,
// while the next request carried the answer's.
TEST_F(HighscoresDialog, TheChoiceBoxesShowTheAnswersChoiceAfterThePlayers)
{
    m_pDialog->showDialog();
    answer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->showLoadingComponent(); }));
    waitForTwoFrames(m_pWindow.get());
    const auto shown = [&](const char* pBox) { return QQmlProperty::read(item(pBox), "currentIndex").toInt(); };
    struct TCase
    {
        const char* m_Box;
        std::function<int()> m_Index;
    };
    const TCase cases[] = {{"worldChoice", [&] { return m_pDialog->indexOfSelectedWorld(); }},
                           {"vocationChoice", [&] { return m_pDialog->indexOfSelectedVocation(); }}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_Box);
        const int answered = c.m_Index();
        ASSERT_EQ(shown(c.m_Box), answered);
        item(c.m_Box)->forceActiveFocus();
        QTest::keyClick(m_pWindow.get(), Qt::Key_Up);
        EXPECT_EQ(c.m_Index(), answered - 1);
        EXPECT_EQ(shown(c.m_Box), answered - 1);
        // The next answer chooses as before.
        answer(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(c.m_Box) == answered; })) << shown(c.m_Box);
        EXPECT_EQ(c.m_Index(), answered);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The session's end closes the dialog and resets its choices.
TEST_F(HighscoresDialog, ASessionChangeClosesTheDialog)
{
    beginDialogSession();
    m_pDialog->showDialog();
    answer(1);
    ASSERT_TRUE(m_pDialog->isShown());
    ASSERT_EQ(m_pDialog->indexOfSelectedWorld(), 2);
    // As the client lets the session go.
    endDialogSession();
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->indexOfSelectedWorld(), -1);
}

TEST_F(HighscoresDialog, ErrorsAndRefusedWorldTypes)
{
    m_pDialog->showDialog();
    answer(1);
    // Error 2: the indicator goes off and the status line shows.
    m_pDialog->applyFilters();
    error(pp::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE);
    EXPECT_FALSE(m_pDialog->showLoadingComponent());
    EXPECT_TRUE(m_pDialog->dataAvailable());
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("ownCharacterMissingText"); }));
    // Error 1: no data, and the indicator goes off.
    m_pDialog->applyFilters();
    ASSERT_TRUE(m_pDialog->showLoadingComponent());
    error(pp::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
    EXPECT_FALSE(m_pDialog->dataAvailable());
    EXPECT_FALSE(m_pDialog->showLoadingComponent());
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("noDataText"); }));

    // A world type outside the five is refused: nothing is sent.
    const std::size_t sent = m_Sent.size();
    m_pDialog->toggleSelectedWorldType(5);
    m_pDialog->applyFilters();
    EXPECT_EQ(m_Sent.size(), sent);
    m_pDialog->toggleSelectedWorldType(5);
    m_pDialog->toggleSelectedWorldType(0);
    m_pDialog->applyFilters();
    ASSERT_EQ(m_Sent.size(), sent + 1);
    EXPECT_EQ(m_Sent.back().world_types_size(), 2);
    EXPECT_EQ(m_Sent.back().entries_per_page(), 20u);
}

// The score column's title follows the answer's score type.
TEST_F(HighscoresDialog, TheScoreColumnIsTitledByTheScoreType)
{
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenHighscoresDialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() && m_pDialog->dialogItem()->isVisible(); }));
    const struct
    {
        pp::EHighscoresScoreType type;
        const char* titleId;
    } rows[] = {
        {pp::HIGHSCORES_POINTS, "highscores_score_column_title_points"},
        {pp::HIGHSCORES_SKILL_LEVEL, "highscores_score_column_title_level"},
        {pp::HIGHSCORES_SCORE, "highscores_score_column_title_score"},
    };
    QQuickItem* pHeader = item("highscoresHeader");
    ASSERT_NE(pHeader, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.titleId);
        answer(1, 1, [&](pp::GameserverMessageHighscores& m) { m.set_score_type(row.type); });
        // The last title of the header is the score column's.
        const auto scoreTitle = [pHeader] {
            const auto children = pHeader->childItems();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                const QVariant text = QQmlProperty::read(*it, "text");
                if (text.isValid())
                    return text.toString();
            }
            return QString();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return scoreTitle() == qtTrId(row.titleId); })) << scoreTitle().toStdString();
    }
}

} // namespace
} // namespace orvan::gamewindow::test
