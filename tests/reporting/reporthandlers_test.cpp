// The session's report handlers: the permission to report bugs as the
// server sends it, the bug, typo and rule-violation requests they build, and
// the server's confirmation of a report.
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/socialgameactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvan::reporting {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// A message whose state field carries a raw number: what a server that
// knows a newer enumeration sends. Parsing files a number outside the
// enumeration among the unknown fields, so the state arrives unset.
pp::GameserverMessageBugReportsAllowed allowedMessage(int state)
{
    std::string wire;
    // A protobuf tag is the field number shifted left by three, plus the wire type: (1 << 3) | 0 =
    // 0x08.
    wire.push_back(static_cast<char>(0x08)); // field 1, varint
    // One byte holds a varint only up to 127; larger values would need a continuation byte. The
    // tests pass 0 to 4, so state 4 becomes the two bytes 08 04.
    wire.push_back(static_cast<char>(state));
    pp::GameserverMessageBugReportsAllowed message;
    // Parsing succeeds even for a number outside the enumeration. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    EXPECT_TRUE(message.ParseFromString(wire));
    return message;
}

TEST(BugReportHandler, StoresEachServerStateAndKeepsTheOldOneForAnUnknownValue)
{
    // The handler writes the state through this shared pointer, and the test reads the result
    // through its own copy.
    auto pState = std::make_shared<EBugReportsAllowedState>(BUGREPORTSALLOWED_NOT_YET_SET);
    TBugReportProtocolMessageHandler handler(pState);
    // Comparing with the raw number ties the client's enumeration to the server's numbering. The
    // loop ends on 3, BUGREPORTSALLOWED_TOOMANYREPORTS, which is the state the checks below expect
    // to be kept.
    for (const int state : {0, 1, 2, 3}) {
        handler.handleBugReportsAllowedMessage(allowedMessage(state));
        EXPECT_EQ(*pState, state);
    }
    // 4 is outside the enumeration: unset on arrival, logged, state kept.
    const pp::GameserverMessageBugReportsAllowed unknown = allowedMessage(4);
    // Confirms the premise of this case: the handler gets a message whose state is unset, not one
    // that holds a 4.
    EXPECT_FALSE(unknown.has_state());
    // A protobuf getter returns a default for an unset field, so a handler that read the state
    // without checking for its presence would overwrite the 3 with that default.
    handler.handleBugReportsAllowedMessage(unknown);
    EXPECT_EQ(*pState, BUGREPORTSALLOWED_TOOMANYREPORTS);
    // A message without the field at all is the same.
    handler.handleBugReportsAllowedMessage(pp::GameserverMessageBugReportsAllowed());
    EXPECT_EQ(*pState, BUGREPORTSALLOWED_TOOMANYREPORTS);
}

TEST(BugReportHandler, TypoReportsCarryClassificationOneAndBothTextsEvenEmpty)
{
    TBugReportProtocolMessageHandler handler(std::make_shared<EBugReportsAllowedState>(BUGREPORTSALLOWED_ALLOWED));
    std::vector<pp::GameclientMessageBugReport> sent;
    QObject::connect(&handler, &TBugReportProtocolMessageHandler::sendBugReport,
                     [&](const pp::GameclientMessageBugReport& message) { sent.push_back(message); });
    handler.sendTypoReport(QStringLiteral("wrong word"), QStringLiteral("Elda"), QStringLiteral("helo"));
    // Null strings must still produce a full report with all its fields.
    handler.sendTypoReport(QString(), QString(), QString());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].classification(), pp::BUG_REPORT_CLASSIFICATION_TYPO);
    EXPECT_EQ(sent[0].comment(), "wrong word");
    EXPECT_EQ(sent[0].typo().speaker_name(), "Elda");
    EXPECT_EQ(sent[0].typo().text(), "helo");
    // An unset field and one set to empty read the same through their getters, so these checks ask
    // for presence instead of comparing values.
    EXPECT_TRUE(sent[1].has_typo());
    EXPECT_TRUE(sent[1].typo().has_speaker_name());
    EXPECT_TRUE(sent[1].typo().has_text());
    EXPECT_TRUE(sent[1].has_comment());

    pp::GameclientMessageBugReport message;
    // The function is static and fills a message it is given, so the range check can be tried
    // without sending. The values 4 and -1 lie just outside the accepted 0 to 3.
    EXPECT_THROW(TBugReportProtocolMessageHandler::setClassificationAndComment(message, 4, QString()),
                 std::invalid_argument);
    EXPECT_THROW(TBugReportProtocolMessageHandler::setClassificationAndComment(message, -1, QString()),
                 std::invalid_argument);
}

TEST(BugReportHandler, MapAndCommentReportsCarryTheirFieldsAsWritten)
{
    TBugReportProtocolMessageHandler handler(std::make_shared<EBugReportsAllowedState>(BUGREPORTSALLOWED_ALLOWED));
    // Keeps the serialized bytes instead of the messages. Comparing them whole also catches a
    // field that is set but should not be, which checks on single getters would miss.
    std::vector<std::string> sent;
    QObject::connect(
        &handler, &TBugReportProtocolMessageHandler::sendBugReport,
        [&](const pp::GameclientMessageBugReport& message) { sent.push_back(message.SerializeAsString()); });
    using worldmap::TWorldMapCoordinate;
    const struct
    {
        const char* what;
        // Wrapping the call in a function lets one table hold calls to different methods. Nothing
        // is sent while the table is built; the loop below runs each entry.
        std::function<void()> send;
        const char* hex; // 1 classification, 2 comment, 3 the field's x, y, z
    } cases[] = {
        {"a map bug", [&] { handler.sendMapReport(QStringLiteral("c1"), TWorldMapCoordinate(100, 101, 6)); },
         "0800120263311a06086410651806"},
        {"a map bug at the far corner, without a comment",
         [&] { handler.sendMapReport(QString(), TWorldMapCoordinate(65535, 65535, 15)); },
         "080012001a0a08ffff0310ffff03180f"},
        {"a technical problem",
         [&] { handler.sendCommentReport(BUG_REPORT_CLASSIFICATION_TECHNICAL, QStringLiteral("lag")); },
         "080212036c6167"},
        {"anything else", [&] { handler.sendCommentReport(BUG_REPORT_CLASSIFICATION_OTHER, QStringLiteral("x")); },
         "0803120178"},
    };
    for (const auto& c : cases) {
        // Emptied before the call, so that a size of 1 and index 0 refer to this case alone.
        sent.clear();
        c.send();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        // toHex() writes lower-case digits, so the expected strings in the table must be lower
        // case too.
        EXPECT_EQ(QByteArray::fromStdString(sent[0]).toHex().toStdString(), c.hex) << c.what;
    }

    sent.clear();
    // The classification must be rejected before the signal is emitted, so the exception leaves no
    // half-filled report behind in the list.
    EXPECT_THROW(handler.sendCommentReport(4, QStringLiteral("x")), std::invalid_argument);
    EXPECT_TRUE(sent.empty());
}

TEST(RuleViolationHandler, ReportsSetEveryFieldAndRefuseKindsAndReasonsOutsideTheirRanges)
{
    TRuleViolationProtocolMessageHandler handler(std::make_shared<protocol::TGameActionContextHelper>());
    std::vector<pp::GameclientMessageRuleViolationReport> sent;
    QObject::connect(&handler, &TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
                     [&](const pp::GameclientMessageRuleViolationReport& message) { sent.push_back(message); });
    // 20 is the highest reason accepted; 21 is refused below. The name has a letter outside ASCII,
    // so it arrives intact only if it is written as UTF-8, which fromStdString() expects.
    handler.reportRuleViolation(RULEVIOLATION_TEXT_REPORT, 20, QStringLiteral("Ärger"), QStringLiteral("c"),
                                QStringLiteral("t"), 0, 0, 7);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].report_type(), pp::RULEVIOLATION_TEXT_REPORT);
    EXPECT_EQ(sent[0].reason(), 20u);
    EXPECT_EQ(QString::fromStdString(sent[0].reported_character_name()), QStringLiteral("Ärger"));
    // Both ids were passed as 0 and must still be present in the message: zero is sent as a value,
    // not treated as absent.
    EXPECT_TRUE(sent[0].has_statement_id());
    EXPECT_TRUE(sent[0].has_hireling_id());
    EXPECT_EQ(sent[0].text_id(), 7u);

    // A bad kind and a bad reason raise different exceptions. std::invalid_argument derives from
    // std::logic_error and not from std::runtime_error, so code that catches one does not catch
    // the other.
    EXPECT_THROW(handler.reportRuleViolation(5, 0, {}, {}, {}, 0, 0, 0), std::runtime_error);
    EXPECT_THROW(handler.reportRuleViolation(0, 21, {}, {}, {}, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(handler.reportRuleViolation(0, -1, {}, {}, {}, 0, 0, 0), std::invalid_argument);
    // The list was not cleared after the first report, so a size of 1 shows that none of the three
    // refused calls sent anything.
    EXPECT_EQ(sent.size(), 1u);
}

TEST(RuleViolationHandler, OnlyModeThirtyEightConfirmsAndTheServersTextBecomesAReportAction)
{
    // The two kinds of incoming message handled here work without a context helper, so none is
    // passed.
    TRuleViolationProtocolMessageHandler handler(nullptr);
    int confirmed = 0;
    QObject::connect(&handler, &TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed,
                     [&] { ++confirmed; });
    // The count should go from 0 after the status message to 1 after the report message, and stay
    // there when a message without a mode follows.
    for (const pp::EChatMessageMode mode : {pp::CHATMESSAGE_MODE_STATUS, pp::CHATMESSAGE_MODE_REPORT}) {
        pp::GameserverMessageMessage message;
        message.set_mode(mode);
        handler.handleMessageMessage(message);
    }
    handler.handleMessageMessage(pp::GameserverMessageMessage());
    EXPECT_EQ(confirmed, 1);

    // The shared pointer keeps the action alive after the signal returns, so it can be examined
    // below.
    std::shared_ptr<input::IGameAction> pPublished;
    QObject::connect(&handler, &TRuleViolationProtocolMessageHandler::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { pPublished = std::move(pAction); });
    pp::GameserverMessageTextForReport text;
    text.set_text_id(42);
    text.set_text("<b>x</b>");
    text.set_author_name("Scribe");
    handler.handleTextForReportMessage(text);
    // A dynamic_cast of a null pointer gives null, so the one assertion after it covers both an
    // action that was never published and one of the wrong type.
    const auto* pReport = dynamic_cast<const input::TGameActionReportText*>(pPublished.get());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->type(), 152);
    EXPECT_EQ(pReport->getPlayerName(), QStringLiteral("Scribe"));
    EXPECT_EQ(pReport->getValue(), 42);
    // The markup must come through unchanged, neither stripped nor escaped.
    EXPECT_EQ(pReport->getText(), QStringLiteral("<b>x</b>"));
}

} // namespace
} // namespace orvan::reporting
