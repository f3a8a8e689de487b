// The bug report dialog on its real page: the preselected classification,
// the server's permission, the comment limit and what each report sends.
#include "dialogsession.h"
#include "dialogtestfixture.h"

#include "creatures/creature.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "input/socialgameactions.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <QQmlProperty>
#include <QTest>

#include <vector>

namespace orvan::gamewindow::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// Tests drive the dialog through its page items where they can and call the controller directly
// where the page offers no way. gtest builds a new fixture for each test, so the indexes into
// m_Sent count the reports of the running test alone.
class BugReportDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the controller below is built on the engine and root
        // item that come from it.
        TDialogTest::SetUp();
        m_pSession = std::make_shared<TDialogSession>();
        // The connection has no context object, so the lambda runs directly inside the emit. A
        // report is therefore in m_Sent as soon as the click or call that sent it returns, and no
        // test has to wait.
        QObject::connect(m_pSession->bugReportProtocolMessageHandler.get(),
                         &reporting::TBugReportProtocolMessageHandler::sendBugReport,
                         [this](const pp::GameclientMessageBugReport& message) { m_Sent.push_back(message); });
        m_pDialog = std::make_unique<TBugReportDialogController>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was given a raw engine pointer and the root item, so it must go before
        // the base tears down. Left to the member destructors, it would outlive that tear-down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    // Reads the row from the list on the page and not from the controller, so the tests check the
    // selection the user sees.
    int selectedRow() const { return QQmlProperty::read(item("classificationList"), "currentIndex").toInt(); }
    void setComment(const QString& text) const
    {
        QQuickItem* pArea = item("commentArea");
        // A failed ASSERT leaves only this helper. The calling test carries on with the old
        // comment text.
        ASSERT_NE(pArea, nullptr);
        // Sets the property without key events, so the area needs no focus.
        QQmlProperty::write(pArea, "text", text);
    }
    QString comment() const { return QQmlProperty::read(item("commentArea"), "text").toString(); }
    // Plays the server's permission by writing through the session's shared state. The dialog
    // notices the change without another setGameSession.
    void allow() const { *m_pSession->bugReportsAllowedState = reporting::BUGREPORTSALLOWED_ALLOWED; }

    std::shared_ptr<TDialogSession> m_pSession;
    std::unique_ptr<TBugReportDialogController> m_pDialog;
    std::vector<pp::GameclientMessageBugReport> m_Sent;
};

TEST_F(BugReportDialog, EachWayOfOpeningPreselectsItsClassification)
{
    struct TCase
    {
        std::shared_ptr<input::IGameAction> m_pAction;
        int m_Row;
    };
    // The rows are 0 map, 1 typo, 2 technical and 3 other. No action in this table leads to row 2.
    const TCase cases[] = {
        {std::make_shared<input::TGameActionReportMapBug>(worldmap::TWorldMapCoordinate(100, 101, 7)), 0},
        {std::make_shared<input::TGameActionReportTypo>(QStringLiteral("Elda"), QStringLiteral("helo")), 1},
        {std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::Bugreport), 3},
    };
    for (const TCase& testCase : cases) {
        // The dialog stays open between the cases, so a new action must also move the selection of
        // a dialog that is already shown: 0, then 1, then 3.
        m_pDialog->handleGameAction(testCase.m_pAction);
        ASSERT_TRUE(m_pDialog->isShown());
        EXPECT_EQ(selectedRow(), testCase.m_Row) << testCase.m_pAction->type();
    }
    // After any close an other-bug report starts at row 3 again.
    m_pDialog->showReportMapBugDialog(worldmap::TWorldMapCoordinate(1, 2, 7));
    // The map bug dialog just opened has put the selection on row 0, so the 3 expected after
    // reopening cannot be left over from the loop.
    clickItem(item("cancelButton"));
    EXPECT_FALSE(m_pDialog->isShown());
    m_pDialog->showReportOtherDialog();
    EXPECT_EQ(selectedRow(), 3);
    // Another action type opens nothing.
    m_pDialog->closeDialog();
    // The dialog is closed at this point, so isShown() stays false only if the action is ignored.
    m_pDialog->handleGameAction(
        std::make_shared<input::TGameActionReportCharacter>(input::EGameActionType::ReportName, QStringLiteral("x")));
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(BugReportDialog, BeforeThePermissionArrivesTheReasonShowsAndNothingCanBeSent)
{
    m_pDialog->showReportOtherDialog();
    EXPECT_EQ(m_pDialog->notAllowedReason(), shownText(QStringLiteral("bugreport_not_allowed_reason_not_yet_set")));
    EXPECT_TRUE(item("notAllowedText")->isVisible());
    // With a comment filled in, an empty text cannot be the reason that nothing is sent.
    setComment(QStringLiteral("a hole in the wall"));
    clickItem(item("sendButton"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_TRUE(m_pDialog->isShown());

    // The other refusals name their reason; with permission none shows.
    const std::pair<reporting::EBugReportsAllowedState, const char*> reasons[] = {
        {reporting::BUGREPORTSALLOWED_BLACKLISTED, "bugreport_not_allowed_reason_blacklisted"},
        {reporting::BUGREPORTSALLOWED_NOTENOUGHLOYALTY, "bugreport_not_allowed_reason_not_enough_loyalty"},
        {reporting::BUGREPORTSALLOWED_TOOMANYREPORTS, "bugreport_not_allowed_reason_too_many_reports"},
        {reporting::BUGREPORTSALLOWED_ALLOWED, ""},
    };
    // The dialog is not reopened between the states, so the reason has to follow the shared value
    // as it changes.
    for (const auto& [state, pReason] : reasons) {
        *m_pSession->bugReportsAllowedState = state;
        EXPECT_EQ(m_pDialog->notAllowedReason(), shownText(QLatin1String(pReason))) << state;
    }
    // The loop ended with permission granted. Without a session that permission must not linger,
    // and the reason falls back to the one for a state not yet set.
    m_pDialog->setGameSession(nullptr);
    EXPECT_EQ(m_pDialog->notAllowedReason(), shownText(QStringLiteral("bugreport_not_allowed_reason_not_yet_set")));
}

TEST_F(BugReportDialog, TheCommentStopsAt1024CharactersAndNeedsARowToSend)
{
    allow();
    m_pDialog->showReportOtherDialog();
    // Fills the comment exactly to the limit, so the next key would make character 1025.
    setComment(QString(1024, QLatin1Char('a')));
    // Key events go to the window's focus item, so the focus must be on the inner edit item and
    // not on the area around it.
    QQuickItem* pEdit = QQmlProperty::read(item("commentArea"), "edit").value<QQuickItem*>();
    ASSERT_NE(pEdit, nullptr);
    pEdit->forceActiveFocus();
    QTest::keyClick(m_pWindow.get(), Qt::Key_B);
    EXPECT_EQ(comment().size(), 1024);
    // The length alone would still be 1024 if the new letter had replaced an old one. Looking for
    // the b rules that out.
    EXPECT_FALSE(comment().contains(QLatin1Char('b')));

    // Without a selected row the send button does nothing.
    QQmlProperty::write(item("classificationList"), "currentIndex", -1);
    // Permission and comment are both in place, so the missing row is the one thing that holds the
    // report back.
    clickItem(item("sendButton"));
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_TRUE(m_pDialog->isShown());

    // The comment is not entered again: the refused click must have left all 1024 characters in
    // place for this send.
    clickItem(item("row2"));
    clickItem(item("sendButton"));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].classification(), pp::BUG_REPORT_CLASSIFICATION_TECHNICAL);
    EXPECT_EQ(m_Sent[0].comment(), std::string(1024, 'a'));
    EXPECT_EQ(m_Sent[0].details_case(), pp::GameclientMessageBugReport::DETAILS_NOT_SET);
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(BugReportDialog, MapBugsCarryTheFieldOrTheOwnPositionAndTyposTheirTexts)
{
    allow();
    m_pSession->playerCreature = creatures::TCreature::create(5);
    // The position differs from the reported field 100, 101, 6 in all three coordinates, so a
    // mix-up of the two shows in any of them.
    m_pSession->playerCreature->setPosition(320, 200, 7);

    m_pDialog->showReportMapBugDialog(worldmap::TWorldMapCoordinate(100, 101, 6));
    setComment(QStringLiteral("c1"));
    clickItem(item("sendButton"));
    // Opened without a field, the map classification reports where the
    // player stands.
    m_pDialog->showReportOtherDialog();
    setComment(QStringLiteral("c2"));
    // The field of the first report must be forgotten by now. Choosing row 0 by hand then yields
    // the player's 320, 200, 7.
    clickItem(item("row0"));
    clickItem(item("sendButton"));
    m_pDialog->showReportTypoDialog(QStringLiteral("Elda"), QStringLiteral("<b>helo</b>"));
    setComment(QStringLiteral("c3"));
    clickItem(item("sendButton"));

    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[0].classification(), pp::BUG_REPORT_CLASSIFICATION_MAP);
    EXPECT_EQ(m_Sent[0].coordinate().x(), 100u);
    EXPECT_EQ(m_Sent[0].coordinate().y(), 101u);
    EXPECT_EQ(m_Sent[0].coordinate().z(), 6u);
    EXPECT_EQ(m_Sent[1].coordinate().x(), 320u);
    EXPECT_EQ(m_Sent[1].coordinate().y(), 200u);
    EXPECT_EQ(m_Sent[1].coordinate().z(), 7u);
    EXPECT_EQ(m_Sent[2].classification(), pp::BUG_REPORT_CLASSIFICATION_TYPO);
    EXPECT_EQ(m_Sent[2].comment(), "c3");
    EXPECT_EQ(m_Sent[2].typo().speaker_name(), "Elda");
    EXPECT_EQ(m_Sent[2].typo().text(), "<b>helo</b>");

    // The technical row sends only its classification and the comment; a
    // row outside the list counts as "other".
    for (const int row : {2, 4, -1}) {
        m_pDialog->showReportOtherDialog();
        // Calls the controller directly, because the page's send button does nothing without a
        // row. The controller itself turns both 4 and -1 into "other", giving reports 4 and 5
        // after the technical report 3.
        m_pDialog->requestSendBugReport(row, QStringLiteral("c4"));
        EXPECT_FALSE(m_pDialog->isShown()) << row;
    }
    ASSERT_EQ(m_Sent.size(), 6u);
    EXPECT_EQ(m_Sent[3].classification(), pp::BUG_REPORT_CLASSIFICATION_TECHNICAL);
    // The player's creature still has a position here, so the missing coordinate is due to the
    // classification and not to a lack of data.
    EXPECT_FALSE(m_Sent[3].has_coordinate());
    EXPECT_FALSE(m_Sent[3].has_typo());
    EXPECT_EQ(m_Sent[4].classification(), pp::BUG_REPORT_CLASSIFICATION_OTHER);
    EXPECT_EQ(m_Sent[5].classification(), pp::BUG_REPORT_CLASSIFICATION_OTHER);
    EXPECT_EQ(m_Sent[5].comment(), "c4");

    // Without a session a send only closes.
    m_pDialog->showReportOtherDialog();
    m_pDialog->setGameSession(nullptr);
    m_pDialog->showReportOtherDialog();
    // The dialog was shown again after the session was removed, so it is this call that closes it.
    // The fixture still holds the old session and its connection, so a report sent through it
    // would show up as a seventh.
    m_pDialog->requestSendBugReport(3, QStringLiteral("x"));
    EXPECT_EQ(m_Sent.size(), 6u);
    EXPECT_FALSE(m_pDialog->isShown());
}

} // namespace
} // namespace orvan::gamewindow::test
