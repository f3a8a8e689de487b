// The crash-report dialog: the texts it prepares from a report's metadata,
// what the player's choice writes into the metadata, and the real page
// driven by clicks and keys.
#include "dialogtestfixture.h"

#include "dialogs/crashreportdialogcontroller.h"
#include "shared/crashhandler/crashreportdata.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

namespace orvan::gamewindow::test {
namespace {

using TMetadata = std::map<QString, QString>;

// Shared ownership lets a test keep the report and read what the dialog has written into it. The
// leading `::` matters, because `orvan::shared` is a namespace too and a plain `shared` could be
// looked up there.
std::shared_ptr<::shared::TCrashReportData> report(TMetadata metadata)
{
    auto pData = std::make_shared<::shared::TCrashReportData>();
    pData->metadata = std::move(metadata);
    return pData;
}

// Builds the expected text in the time zone of the machine, so the tests do not depend on where
// they run.
QString localTime(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

// Time stamps are seconds since the epoch. The 0 checks that the epoch counts as a time and not as
// a missing value, and the colon in the second message that the text is taken whole.
const QString twoLogMessages =
    QStringLiteral(R"([{"Timestamp":0,"Message":"first"},{"Timestamp":1700000000,"Message":"second: with colon"}])");

// Holds one dialog on a real page. Tests hand it a report through `showDialog()`, answer by slot,
// click or key, and then read the signals and the report's metadata.
class CrashReportDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TCrashReportDialogController>(m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The dialog uses the base fixture's engine and root item, so it goes before they do.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    QQuickItem* pageItem(const char* name) const
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(name));
    }
    // Made for polling: a field that is not there yet counts as having no focus.
    bool commentFieldHasFocus() const
    {
        QQuickItem* pField = pageItem("commentField");
        return pField != nullptr && pField->hasActiveFocus();
    }
    // The keys go to the window, which passes them to the item with the focus, so wait for
    // `commentFieldHasFocus()` first. Only Latin-1 characters can be typed this way.
    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_pWindow.get(), character.toLatin1());
    }

    std::unique_ptr<TCrashReportDialogController> m_pDialog;
};

// The entries are given with Server first and come out with Character first, since the map sorts
// by key. The colon inside a value stays untouched.
TEST_F(CrashReportDialog, SubmittedInformationListsEveryEntryButTheLogMessagesInKeyOrder)
{
    m_pDialog->showDialog(report({{QStringLiteral("Server"), QStringLiteral("Emberfall")},
                                  {QStringLiteral("LogMessages"), twoLogMessages},
                                  {QStringLiteral("Character"), QStringLiteral("Ada: the Bold")}}));
    EXPECT_EQ(m_pDialog->submittedInformation(), QStringLiteral("Character: Ada: the Bold\nServer: Emberfall"));
}

// A missing entry and an unusable one differ: the notice appears only when the key is absent,
// while broken JSON, an object or an empty array gives an empty text.
TEST_F(CrashReportDialog, LogMessagesShowOneLocalTimeLineEachOrANoticeWhenMissing)
{
    struct TCase
    {
        const char* name;
        TMetadata metadata;
        QString expected;
    };
    const TCase cases[] = {
        {"two messages, oldest first; time stamp 0 is the epoch in local time",
         {{QStringLiteral("LogMessages"), twoLogMessages}},
         localTime(0) + QStringLiteral(": first\n") + localTime(1700000000) + QStringLiteral(": second: with colon")},
        {"no log messages entry",
         {{QStringLiteral("Server"), QStringLiteral("x")}},
         QStringLiteral("crashreport_dialog_no_log_messages")},
        {"an object instead of an array",
         {{QStringLiteral("LogMessages"), QStringLiteral(R"({"Message":"x"})")}},
         QString()},
        {"not JSON at all", {{QStringLiteral("LogMessages"), QStringLiteral("[{broken")}}, QString()},
        {"an empty array", {{QStringLiteral("LogMessages"), QStringLiteral("[]")}}, QString()},
    };
    // One dialog serves all the cases, so each report must also replace the text of the one
    // before, such as the notice by an empty text.
    for (const TCase& testCase : cases) {
        m_pDialog->showDialog(report(testCase.metadata));
        EXPECT_EQ(m_pDialog->logMessages(), shownText(testCase.expected)) << testCase.name;
    }
}

TEST_F(CrashReportDialog, TheChoiceIsWrittenIntoTheMetadataBeforeTheRequest)
{
    struct TCase
    {
        bool fullReport;
        QString comment;
        QString reportType;
        bool keepsLogMessages;
    };
    const TCase cases[] = {
        {true, QStringLiteral("clicked the map"), QStringLiteral("Full"), true},
        {false, QString(), QStringLiteral("Minimal"), false},
    };
    for (const TCase& testCase : cases) {
        const auto pReport = report(
            {{QStringLiteral("Character"), QStringLiteral("Ada")}, {QStringLiteral("LogMessages"), twoLogMessages}});
        m_pDialog->showDialog(pReport);
        // A copy taken inside the signal. Looking at the report after `sendReport()` could not
        // tell whether the values were written before or after the request.
        TMetadata atRequest;
        QSignalSpy requested(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport);
        const QMetaObject::Connection connection =
            QObject::connect(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport, m_pDialog.get(),
                             [&] { atRequest = pReport->metadata; });

        m_pDialog->sendReport(testCase.comment, testCase.fullReport);
        // The lambda refers to locals of this loop pass while the dialog lives on, so the
        // connection must end before they do.
        QObject::disconnect(connection);

        ASSERT_EQ(requested.count(), 1);
        EXPECT_EQ(requested.at(0).at(0).toBool(), testCase.fullReport);
        EXPECT_EQ(atRequest[QStringLiteral("ReportType")], testCase.reportType);
        // Counted before it is read, because `operator[]` would create an empty comment, and the
        // second case expects just that: an entry that is present but empty.
        ASSERT_EQ(atRequest.count(QStringLiteral("Comment")), 1u);
        EXPECT_EQ(atRequest[QStringLiteral("Comment")], testCase.comment);
        // Only the full report keeps the log messages; for the minimal one the entry is removed,
        // not emptied.
        EXPECT_EQ(atRequest.count(QStringLiteral("LogMessages")), testCase.keepsLogMessages ? 1u : 0u);
        EXPECT_EQ(atRequest[QStringLiteral("Character")], QStringLiteral("Ada"));
        EXPECT_FALSE(m_pDialog->isShown()) << "closed before the request";
    }
}

TEST_F(CrashReportDialog, ThePageShowsTheTextsAndSendsTheFullReportWithTheTypedComment)
{
    const auto pReport =
        report({{QStringLiteral("Character"), QStringLiteral("Ada")}, {QStringLiteral("LogMessages"), twoLogMessages}});
    QSignalSpy requested(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport);
    m_pDialog->showDialog(pReport);
    ASSERT_TRUE(m_pDialog->isShown());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->dialogItem()->width(), 580);
    EXPECT_EQ(pageItem("submittedInformation")->property("text").toString(), QStringLiteral("Character: Ada"));
    EXPECT_EQ(pageItem("logMessages")->property("text").toString(), m_pDialog->logMessages());

    // Typing must wait for this, or the keys would go to another item and the comment would stay
    // empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return commentFieldHasFocus(); })) << "the comment field has the focus";
    typeText(QStringLiteral("lag"));
    clickItem(pageItem("sendFullReportButton"));

    // The request is emitted while the click is handled, so no wait is needed.
    ASSERT_EQ(requested.count(), 1);
    EXPECT_TRUE(requested.at(0).at(0).toBool());
    EXPECT_EQ(pReport->metadata[QStringLiteral("Comment")], QStringLiteral("lag"));
    EXPECT_EQ(pReport->metadata[QStringLiteral("ReportType")], QStringLiteral("Full"));
    EXPECT_FALSE(m_pDialog->isShown());
}

// Cancelling is not the same as sending nothing: the request still goes out, with false for the
// full report. The log messages are removed, but the comment typed so far is kept.
TEST_F(CrashReportDialog, CancellingByButtonOrEscapeSendsABasicReport)
{
    // A new report and a new spy for each way, so the counts start at zero while the dialog is
    // used again.
    for (const bool byEscape : {false, true}) {
        const auto pReport = report({{QStringLiteral("LogMessages"), twoLogMessages}});
        QSignalSpy requested(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport);
        m_pDialog->showDialog(pReport);
        ASSERT_TRUE(QTest::qWaitFor([&] { return commentFieldHasFocus(); }));
        typeText(QStringLiteral("x"));
        if (byEscape)
            QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
        else
            clickItem(pageItem("cancelButton"));

        ASSERT_EQ(requested.count(), 1) << (byEscape ? "Escape" : "cancel button");
        EXPECT_FALSE(requested.at(0).at(0).toBool());
        EXPECT_EQ(pReport->metadata[QStringLiteral("ReportType")], QStringLiteral("Minimal"));
        EXPECT_EQ(pReport->metadata[QStringLiteral("Comment")], QStringLiteral("x"));
        EXPECT_EQ(pReport->metadata.count(QStringLiteral("LogMessages")), 0u);
    }
}

// Without a receiver the page tells of the crash and promises no sending:
// no report's contents, no comment, no send button; its OK, Return or Escape
// acknowledge the crash, and no report is asked for.
TEST_F(CrashReportDialog, WithoutAReceiverThePageOnlyTellsOfTheCrash)
{
    struct TCase
    {
        const char* name;
        std::function<void()> answer;
    };
    // The actions are stored as functions because they must run only after the page is shown;
    // `pageItem()` would find nothing to click before that.
    const TCase cases[] = {
        {"OK", [this] { clickItem(pageItem("cancelButton")); }},
        {"Return", [this] { QTest::keyClick(m_pWindow.get(), Qt::Key_Return); }},
        {"Escape", [this] { QTest::keyClick(m_pWindow.get(), Qt::Key_Escape); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy requested(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport);
        QSignalSpy acknowledged(m_pDialog.get(), &TCrashReportDialogController::crashAcknowledged);
        const auto pReport = report({{QStringLiteral("LogMessages"), twoLogMessages}});
        // The second argument says that there is no receiver for the report.
        m_pDialog->showDialog(pReport, false);
        ASSERT_TRUE(m_pDialog->isShown());
        EXPECT_TRUE(showsText(m_pDialog->dialogItem(), QStringLiteral("description"), "text",
                              QStringLiteral("crashreport_dialog_description_no_receiver")));
        for (const char* hidden : {"reportContent", "commentField", "sendFullReportButton"})
            EXPECT_FALSE(pageItem(hidden)->isVisible()) << hidden;
        // The cancel button serves as OK here, under another label.
        ASSERT_TRUE(pageItem("cancelButton")->isVisible());
        EXPECT_TRUE(showsText(m_pDialog->dialogItem(), QStringLiteral("cancelLabel"), "text", QStringLiteral("ok")));
        // The comment field is hidden and cannot take the focus, so the page itself must have it
        // for Return and Escape to arrive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem()->hasActiveFocus(); }))
            << "the page has no keys";

        c.answer();

        EXPECT_FALSE(m_pDialog->isShown());
        EXPECT_EQ(acknowledged.count(), 1);
        EXPECT_EQ(requested.count(), 0);
        // Compares the whole map, so the log messages that a minimal report would lose must still
        // be there too.
        EXPECT_EQ(pReport->metadata, (TMetadata{{QStringLiteral("LogMessages"), twoLogMessages}}))
            << "no report type or comment is written";
    }
}

// The second report arrives while the first is unanswered. The dialog must let go of the first
// one, or the answer would be written into the wrong report.
TEST_F(CrashReportDialog, ASecondReportReplacesTheFirstOnThePage)
{
    const auto pFirst = report({{QStringLiteral("Character"), QStringLiteral("Ada")}});
    const auto pSecond = report({{QStringLiteral("Character"), QStringLiteral("Bo")}});
    m_pDialog->showDialog(pFirst);
    m_pDialog->showDialog(pSecond);
    ASSERT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(pageItem("submittedInformation")->property("text").toString(), QStringLiteral("Character: Bo"));

    m_pDialog->sendReport(QStringLiteral("c"), true);
    EXPECT_EQ(pSecond->metadata.count(QStringLiteral("Comment")), 1u);
    EXPECT_EQ(pFirst->metadata.count(QStringLiteral("Comment")), 0u) << "the replaced report stays untouched";
}

} // namespace
} // namespace orvan::gamewindow::test
