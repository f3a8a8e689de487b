// The rule-violation report on its real page: the reason lists of each
// kind, the three steps, what each kind sends, and the 600 seconds between
// unconfirmed reports on a fake clock.
#include "dialogsession.h"
#include "dialogtestfixture.h"

#include "dialogs/reportviolationcontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/chatgameactions.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "support/settableclockservice.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace orvan::gamewindow::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using input::EGameActionType;

// Fixture that ties a controller to a session with its own protocol handler. A test feeds game
// actions in or clicks items of the page; what the handler emits for the server lands in m_Sent,
// and what the controller publishes lands in m_Published, so both outputs can be checked without a
// server.
class ReportViolationDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
        m_pSession = std::make_shared<TDialogSession>();
        QObject::connect(
            m_pSession->ruleViolationProtocolMessageHandler.get(),
            &reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
            [this](const pp::GameclientMessageRuleViolationReport& message) { m_Sent.push_back(message); });
        m_pDialog = std::make_unique<TReportViolationController>(m_pClock, m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TReportViolationController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was built with a raw engine pointer and the root item of the base
        // fixture, so it has to go before the base class cleans up.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // Searches the current dialog item on each call, so a test names an item again after every
    // step and holds no pointer from an earlier one.
    QQuickItem* item(const QString& name) const { return findItem(m_pDialog->dialogItem(), name); }
    void setArea(const char* pName, const QString& text) const
    {
        // ASSERT_NE leaves only setArea, not the test that called it: with an unknown name the
        // failure is recorded and the caller runs on with the text unwritten.
        ASSERT_NE(item(QLatin1String(pName)), nullptr) << pName;
        QQmlProperty::write(item(QLatin1String(pName)), "text", text);
    }
    // Picks a reason row, writes a comment and a translation, and sends.
    void fillAndSend(int row, const QString& comment, const QString& translation)
    {
        // The same nextButton serves two steps: the first click leaves the reason list, the second
        // leaves the texts for the summary with its sendButton. The row number counts from 0 in
        // the list of the current kind.
        clickItem(item(QStringLiteral("row%1").arg(row)));
        clickItem(item(QStringLiteral("nextButton")));
        // A hidden translation area is left alone, so for a kind without one the passed
        // translation is dropped here without a failure; a test that cares has to look at the sent
        // message.
        if (item(QStringLiteral("translationArea"))->isVisible())
            setArea("translationArea", translation);
        setArea("commentArea", comment);
        clickItem(item(QStringLiteral("nextButton")));
        clickItem(item(QStringLiteral("sendButton")));
    }
    // Plays the server's answer to a report: a chat message in report mode, handed straight to the
    // handler. It lifts the wait that a sent report starts, so a test can send again without
    // moving the clock.
    void confirmByServer() const
    {
        pp::GameserverMessageMessage message;
        message.set_mode(pp::CHATMESSAGE_MODE_REPORT);
        m_pSession->ruleViolationProtocolMessageHandler->handleMessageMessage(message);
    }

    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<TDialogSession> m_pSession;
    std::unique_ptr<TReportViolationController> m_pDialog;
    std::vector<pp::GameclientMessageRuleViolationReport> m_Sent;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(ReportViolationDialog, EachKindHasItsReasonList)
{
    // One row per kind: the length of its list and the reasons of its first and last entry. Kind
    // 1, for example, has 27 entries running from reason 5 to reason 20.
    struct TCase
    {
        std::int32_t m_Kind;
        std::size_t m_Count;
        std::int32_t m_FirstReason;
        std::int32_t m_LastReason;
        const char* m_FirstExample;
    };
    const TCase cases[] = {
        {0, 11, 0, 4, "insulting_name_example"},
        {1, 27, 5, 20, "insulting_statement_example"},
        {2, 1, 13, 13, "using_unofficial_software_to_play_bot_example"},
        {3, 11, 0, 4, "insulting_name_example"},
        {4, 22, 5, 20, "insulting_statement_example"},
    };
    for (const TCase& testCase : cases) {
        const auto reasons = TReportViolationController::getRuleViolationReasons(testCase.m_Kind);
        // Has to stop the test on a wrong length, since front() and back() are undefined on an
        // empty list; no expected count is 0.
        ASSERT_EQ(reasons.size(), testCase.m_Count) << testCase.m_Kind;
        EXPECT_EQ(reasons.front().m_Reason, testCase.m_FirstReason);
        EXPECT_EQ(reasons.back().m_Reason, testCase.m_LastReason);
        EXPECT_EQ(reasons.front().m_Example, shownText(QLatin1String(testCase.m_FirstExample)));
        for (const auto& reason : reasons)
            EXPECT_NE(reason.m_Reason, 1);
    }
    EXPECT_TRUE(TReportViolationController::getRuleViolationReasons(5).empty());
    EXPECT_TRUE(TReportViolationController::getRuleViolationReasons(-1).empty());

    // The reason each row sends, row by row, for every kind.
    const auto reasonsOf = [](std::int32_t kind) {
        std::vector<std::int32_t> values;
        for (const auto& reason : TReportViolationController::getRuleViolationReasons(kind))
            values.push_back(reason.m_Reason);
        return values;
    };
    // Several rows share one reason, so row and reason are different numbers: rows 0 to 5 of a
    // name list all send 0, and row 6 sends 2.
    const std::vector<std::int32_t> nameReasons{0, 0, 0, 0, 0, 0, 2, 2, 2, 3, 4};
    EXPECT_EQ(reasonsOf(0), nameReasons);
    EXPECT_EQ(reasonsOf(3), nameReasons);
    EXPECT_EQ(reasonsOf(1), (std::vector<std::int32_t>{5,  5,  5,  5,  5,  5,  6,  6,  7,  7,  7,  8,  8, 9,
                                                       10, 11, 12, 13, 14, 15, 15, 16, 18, 19, 20, 20, 20}));
    // The text list is the statement list without both entries of reason 6, the second entry of
    // reason 8, and the entries of 9 and 16: 27 - 5 = 22.
    EXPECT_EQ(reasonsOf(4), (std::vector<std::int32_t>{5,  5,  5,  5,  5,  5,  7,  7,  7,  8,  10,
                                                       11, 12, 13, 14, 15, 15, 18, 19, 20, 20, 20}));
    const auto statements = TReportViolationController::getRuleViolationReasons(1);
    // Index 22 is the first entry after the gap at 17: index 21 sends 16, index 22 sends 18.
    EXPECT_EQ(statements.at(22).m_Caption, shownText(QStringLiteral("account_theft_reason_caption")));
    EXPECT_EQ(statements.at(22).m_Example, shownText(QStringLiteral("account_theft_statement_example")));
}

// Every row of the reason table by its stem: each kind lists the rows it
// has, in order, with the row's caption, the example of the kind and the
// reason the kind sends (-1: the kind has no such row).
TEST_F(ReportViolationDialog, EveryReasonRowHasItsStemAndTheReasonOfEachKind)
{
    // m_Stem builds the translation keys, and the three numbers are the reasons sent by the name,
    // statement and text lists. The statement column has no -1, so the order of the table is also
    // the full order of the statement list.
    struct TRow
    {
        const char* m_Stem;
        std::int32_t m_Name, m_Statement, m_Text;
    };
    const TRow rows[] = {
        {"insulting", 0, 5, 5},
        {"racist", 0, 5, 5},
        {"sexually_related", 0, 5, 5},
        {"drug_related", 0, 5, 5},
        {"harassing", 0, 5, 5},
        {"generally_objectionable", 0, 5, 5},
        {"duplicated_statement", -1, 6, -1},
        {"badly_formatted_nonsensical", -1, 6, -1},
        {"advertising_brand", 2, 7, 7},
        {"advertising_rl", 2, 7, 7},
        {"advertising_money", 2, 7, 7},
        {"religious_political", 3, 8, 8},
        {"off_topic", -1, 8, -1},
        {"violating_language_restriction", -1, 9, -1},
        {"disclosing_personal_data", -1, 10, 10},
        {"supporting_rule_violation", 4, 11, 11},
        {"bug_abuse", -1, 12, 12},
        {"using_unofficial_software_to_play", -1, 13, 13},
        {"pretending_to_be_quenmar", -1, 14, 14},
        {"wrong_information_about_quenmar", -1, 15, 15},
        {"boycott_quenmar", -1, 15, 15},
        {"false_information_to_quenmar", -1, 16, -1},
        {"account_theft", -1, 18, 18},
        {"attacking_quenmar", -1, 19, 19},
        {"applicable_law", -1, 20, 20},
        {"orvan_service_agreement", -1, 20, 20},
        {"right_third_party", -1, 20, 20},
    };
    struct TKind
    {
        std::int32_t m_Kind;
        // A pointer to member picks the column, so one loop checks each kind against the same
        // table. Kinds 0 and 3 share the name column; kind 2 is not listed here, its single entry
        // is covered by the test above.
        std::int32_t TRow::*m_pColumn;
        const char* m_ExampleEnding;
    };
    const TKind kinds[] = {{0, &TRow::m_Name, "_name_example"},
                           {3, &TRow::m_Name, "_name_example"},
                           {1, &TRow::m_Statement, "_statement_example"},
                           {4, &TRow::m_Text, "_statement_example"}};
    for (const TKind& kind : kinds) {
        const auto reasons = TReportViolationController::getRuleViolationReasons(kind.m_Kind);
        // Counts only the rows the kind has. In kind 0 the two rows after generally_objectionable
        // are skipped, so advertising_brand, the ninth row of the table, is compared with entry 6.
        std::size_t entry = 0;
        for (const TRow& row : rows) {
            const std::int32_t reason = row.*kind.m_pColumn;
            if (reason < 0)
                continue;
            ASSERT_LT(entry, reasons.size()) << kind.m_Kind << " " << row.m_Stem;
            const QString stem = QLatin1String(row.m_Stem);
            EXPECT_EQ(reasons[entry].m_Caption, shownText(stem + QStringLiteral("_reason_caption")))
                << kind.m_Kind << " " << row.m_Stem;
            EXPECT_EQ(reasons[entry].m_Example, shownText(stem + QLatin1String(kind.m_ExampleEnding)))
                << kind.m_Kind << " " << row.m_Stem;
            EXPECT_EQ(reasons[entry].m_Reason, reason) << kind.m_Kind << " " << row.m_Stem;
            ++entry;
        }
        // The loop only walks the table, so surplus entries at the end of the controller's list
        // show up here alone.
        EXPECT_EQ(entry, reasons.size()) << kind.m_Kind;
    }
}

TEST_F(ReportViolationDialog, AStatementReportGoesThroughTheThreeStepsAndSendsItsIdentifiers)
{
    // Name and statement both carry markup, so a step that stripped or escaped it would fail the
    // comparisons below.
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionReportStatement>(QStringLiteral("<b>Bob</b>"), 77,
                                                                                    QStringLiteral("<b>x</b>")));
    ASSERT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->dialogType(), QStringLiteral("statement"));
    // Nothing can be chosen past the list's ends.
    QSignalSpy changed(m_pDialog.get(), &TReportViolationController::selectedReportReasonChanged);
    m_pDialog->selectReportReason(-1);
    // The list has 27 entries, so 26 is the last valid index and 27 the first invalid one. Both
    // refused calls leave the selection alone and raise no change signal.
    m_pDialog->selectReportReason(27);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(item(QStringLiteral("nextButton"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("selectReasonText"))->isVisible());

    // In the statement list entry 6 also sends reason 6, so index and reason coincide here; in a
    // name list the same row sends 2.
    clickItem(item(QStringLiteral("row6")));
    EXPECT_EQ(m_pDialog->selectedReason(), 6);
    clickItem(item(QStringLiteral("nextButton")));
    // The reported statement shows as it was said, markup and all.
    EXPECT_EQ(QQmlProperty::read(item(QStringLiteral("reportedStatement")), "text").toString(),
              QStringLiteral("<b>x</b>"));
    EXPECT_FALSE(item(QStringLiteral("nextButton"))->isEnabled());
    // The blanks around both texts are gone by the time the report is sent: " spam " arrives as
    // "spam" and " same " as "same".
    setArea("commentArea", QStringLiteral(" spam "));
    setArea("translationArea", QStringLiteral(" same "));
    clickItem(item(QStringLiteral("nextButton")));
    EXPECT_EQ(QQmlProperty::read(item(QStringLiteral("summary0")), "text").toString(),
              shownText(QStringLiteral("name_caption")) + QStringLiteral(" <b>Bob</b>"));
    clickItem(item(QStringLiteral("sendButton")));

    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].report_type(), pp::RULEVIOLATION_STATEMENT_REPORT);
    EXPECT_EQ(m_Sent[0].reason(), 6u);
    EXPECT_EQ(m_Sent[0].reported_character_name(), "<b>Bob</b>");
    EXPECT_EQ(m_Sent[0].comment(), "spam");
    EXPECT_EQ(m_Sent[0].translation(), "same");
    // Only the identifier of this kind is filled: 77 goes to statement_id, while hireling_id and
    // text_id stay 0.
    EXPECT_EQ(m_Sent[0].statement_id(), 77u);
    EXPECT_EQ(m_Sent[0].hireling_id(), 0u);
    EXPECT_EQ(m_Sent[0].text_id(), 0u);
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(ReportViolationDialog, CancelOrEscapeAtAnyStepClosesWithoutSending)
{
    for (const bool escape : {false, true}) {
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(testing::Message() << (escape ? "escape" : "cancel button") << " at step " << step);
            // Reopens the dialog on every pass. The later passes also prove that a cancel starts
            // no wait: a refused report would leave the dialog closed and stop the test at the
            // assertion below.
            m_pDialog->handleGameAction(
                std::make_shared<input::TGameActionReportStatement>(QStringLiteral("Bob"), 77, QStringLiteral("x")));
            ASSERT_TRUE(m_pDialog->isShown());
            if (step > 1) {
                clickItem(item(QStringLiteral("row6")));
                clickItem(item(QStringLiteral("nextButton")));
            }
            if (step > 2) {
                // The translation is not filled in here, yet Next leads to the summary, so only
                // the comment is required.
                setArea("commentArea", QStringLiteral("spam"));
                clickItem(item(QStringLiteral("nextButton")));
                ASSERT_TRUE(item(QStringLiteral("sendButton"))->isVisible());
            }
            if (escape)
                QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
            else
                clickItem(item(QStringLiteral("cancelButton")));
            EXPECT_FALSE(m_pDialog->isShown());
        }
    }
    EXPECT_TRUE(m_Sent.empty());
    // A cancelled report blocks nothing: the next one goes out.
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportStatement>(QStringLiteral("Bob"), 77, QStringLiteral("x")));
    fillAndSend(6, QStringLiteral("spam"), QStringLiteral("same"));
    EXPECT_EQ(m_Sent.size(), 1u);
}

TEST_F(ReportViolationDialog, EachKindSendsItsOwnIdentifierAndABotNoTranslation)
{
    // m_Translation is what must arrive, not what is typed: each pass hands over "tr", but a bot
    // report must carry an empty translation.
    struct TCase
    {
        std::shared_ptr<input::IGameAction> m_pAction;
        pp::ERuleViolationReportType m_Kind;
        std::uint32_t m_Reason;
        std::uint32_t m_HirelingId;
        std::uint32_t m_TextId;
        const char* m_Translation;
    };
    const TCase cases[] = {
        {std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportName, QStringLiteral("N")),
         pp::RULEVIOLATION_NAME_REPORT, 2, 0, 0, "tr"},
        {std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportBot, QStringLiteral("B")),
         pp::RULEVIOLATION_BOT_REPORT, 13, 0, 0, ""},
        {std::make_shared<input::TGameActionReportHireling>(QStringLiteral("H"), 9u),
         pp::RULEVIOLATION_HIRELING_NAME_REPORT, 2, 9, 0, "tr"},
        {std::make_shared<input::TGameActionReportText>(QStringLiteral("A"), 12, QStringLiteral("words")),
         pp::RULEVIOLATION_TEXT_REPORT, 7, 0, 12, "tr"},
    };
    for (const TCase& testCase : cases) {
        // Each pass sends a report and the clock stands still, so without this confirmation the
        // next report would be refused. Before the first pass there is nothing to confirm.
        confirmByServer();
        m_pDialog->handleGameAction(testCase.m_pAction);
        ASSERT_TRUE(m_pDialog->isShown());
        // Row 6 of the name and text lists is an advertisement; the bot list
        // has one row.
        const int row = testCase.m_Kind == pp::RULEVIOLATION_BOT_REPORT ? 0 : 6;
        fillAndSend(row, QStringLiteral("c"), QStringLiteral("tr"));
        ASSERT_FALSE(m_Sent.empty());
        const auto& sent = m_Sent.back();
        EXPECT_EQ(sent.report_type(), testCase.m_Kind);
        EXPECT_EQ(sent.reason(), testCase.m_Reason);
        EXPECT_EQ(sent.translation(), testCase.m_Translation);
        EXPECT_EQ(sent.hireling_id(), testCase.m_HirelingId);
        EXPECT_EQ(sent.text_id(), testCase.m_TextId);
        EXPECT_EQ(sent.statement_id(), 0u);
    }
    // A bot report drops a translation that the caller passes.
    confirmByServer();
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportBot, QStringLiteral("B")));
    // Goes past the page, so the controller itself has to drop the text. The report before this
    // one was sent with "tr", so a bot report that never left would fail the check as well.
    m_pDialog->selectReportReason(0);
    m_pDialog->submitReport(QStringLiteral("c"), QStringLiteral("passed"));
    EXPECT_EQ(m_Sent.back().translation(), "");
}

// Asking for a text to report opens nothing: it asks the server, and only
// while a session exists.
TEST_F(ReportViolationDialog, AskingForTheTextOfAReportSendsTheRequestAndOpensNothing)
{
    std::vector<pp::GameclientMessageGetTextForReport> asked;
    QObject::connect(m_pSession->ruleViolationProtocolMessageHandler.get(),
                     &reporting::TRuleViolationProtocolMessageHandler::sendGetTextForReport,
                     [&](const pp::GameclientMessageGetTextForReport& message) { asked.push_back(message); });
    const auto ask = std::make_shared<input::TGameActionGetTextForReport>(
        std::make_shared<input::TLocationInventoryGameActionContext>(6),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(1021));
    ASSERT_EQ(ask->type(), 153);
    m_pDialog->handleGameAction(ask);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_Sent.empty());

    // m_pSession still keeps the first session and its handler alive, so a request that went out
    // through it would still be counted.
    m_pDialog->setGameSession(nullptr);
    m_pDialog->handleGameAction(ask);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(ReportViolationDialog, AnUnconfirmedReportBlocksTheNextFor600Seconds)
{
    const auto reportName = [this] {
        m_pDialog->handleGameAction(
            std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportName, QStringLiteral("N")));
    };
    reportName();
    fillAndSend(0, QStringLiteral("c"), QString());
    ASSERT_EQ(m_Sent.size(), 1u);

    // Too soon: two texts, no dialog.
    m_pClock->set(1000000 + 599 * 1000);
    // The first report went out at 1000000 on a clock set in milliseconds, so 599 seconds have
    // passed here, one short of the wait.
    reportName();
    EXPECT_FALSE(m_pDialog->isShown());
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[0]->type(), 156);
    EXPECT_EQ(m_Published[1]->type(), 157);
    const auto* pText = dynamic_cast<const input::TGameActionAddTextMessage*>(m_Published[0].get());
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->getText(), shownText(QStringLiteral("new_report_too_soon_error")));

    // An open dialog stays as it was when a refused report arrives.
    m_pClock->set(1000000 + 600 * 1000);
    // Exactly 600 seconds are enough for this report to open the dialog. Sending it starts a new
    // wait, which refuses the statement report that follows at the same clock time.
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportText>(QStringLiteral("A"), 3, QStringLiteral("t")));
    ASSERT_TRUE(m_pDialog->isShown());
    fillAndSend(0, QStringLiteral("c"), QString());
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportStatement>(QStringLiteral("S"), 1, QStringLiteral("s")));
    EXPECT_FALSE(m_pDialog->isShown());

    // A confirmation of any other mode does not help; mode 38 does.
    pp::GameserverMessageMessage status;
    status.set_mode(pp::CHATMESSAGE_MODE_STATUS);
    m_pSession->ruleViolationProtocolMessageHandler->handleMessageMessage(status);
    reportName();
    EXPECT_FALSE(m_pDialog->isShown());
    // Ends the wait at once, with the clock still at the moment of the last send.
    confirmByServer();
    reportName();
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->dialogType(), QStringLiteral("name"));

    // A second report replaces the open one, with no reason chosen.
    m_pDialog->selectReportReason(1);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionReportHireling>(QStringLiteral("H"), 4u));
    EXPECT_EQ(m_pDialog->dialogType(), QStringLiteral("hireling"));
    EXPECT_EQ(m_pDialog->selectedReason(), -1);
    EXPECT_EQ(m_pDialog->selectedReportReasonName(), QString());
}

TEST_F(ReportViolationDialog, WithoutASessionASendOnlyCloses)
{
    beginDialogSession();
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportName, QStringLiteral("N")));
    // As the client lets the session go.
    endDialogSession();
    // Taking the session away closes the open dialog. A dialog can still be opened without a
    // session, which the next call does.
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isShown());
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportName, QStringLiteral("N")));
    m_pDialog->selectReportReason(0);
    m_pDialog->submitReport(QStringLiteral("c"), QString());
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_FALSE(m_pDialog->isShown());
    // No time is stored for a report that could not be sent, so it starts no wait.
    EXPECT_FALSE(m_pDialog->lastReportTime().isValid());
}

} // namespace
} // namespace orvan::gamewindow::test
