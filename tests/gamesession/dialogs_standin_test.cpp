// One live session on the stand-in's "dialogs" scenario: every dialog
// message arrives through the client's own network stack and is answered,
// and the stand-in's transcript shows the decoded answers.
#include "standinlivesession.h"

#include "creatures/creature.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/socialgameactions.h"
#include "instances/appearanceinstance.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using test::TStandinLiveSession;

// Keeps the arguments of one requestEditTextDialog signal by value, so that they can be checked
// long after the slot has returned. The appearance object is reduced to its type id, with 0
// meaning that the signal came without an object.
struct TEditText
{
    TEditIdentifier m_Id = 0;
    QString m_Text;
    std::size_t m_Maximum = 0;
    std::uint16_t m_TypeId = 0;
    QString m_Author;
    bool m_RecentlyTraded = false;
    QString m_Date;
};

// Searches the "dialog" entries of the transcript in order and returns the first whose "request"
// matches, so a later entry of the same name is not seen. Without a match the result is an empty
// object, whose values read as 0 or an empty string, and the caller's comparison with a real value
// then fails.
QJsonObject dialogEvent(const TStandinLiveSession& live, const QString& request)
{
    for (const QJsonObject& event : live.events(QStringLiteral("dialog"))) {
        if (event.value(QLatin1String("request")).toString() == request)
            return event;
    }
    return {};
}

// The test runs in phases that depend on each other: subscribe to the dialog signals, connect,
// wait until all dialogs have opened, answer them with the ids they brought, and finally compare
// the transcript. The report of a text needs a round trip of its own in between, because its
// second request uses data from the reply to the first.
TEST(DialogsStandinTest, EveryDialogOpensByItsMessageAndItsAnswerReachesTheServer)
{
    TStandinLiveSession live("dialogs");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    IGameSession& session = live.session();

    // The slots only record what they receive. They are connected before connectToGameserver(), as
    // a signal emitted earlier would be lost and the wait for the counts would never be met.
    std::vector<TEditText> texts;
    QObject::connect(
        session.getEditTextProtocolMessageHandler().get(), &TEditTextProtocolMessageHandler::requestEditTextDialog,
        [&](TEditIdentifier id, QString text, size_t maximum,
            std::shared_ptr<appearances::TObjectAppearanceInstance> pObject, QString author, bool recentlyTraded,
            QString date) {
            // The object pointer may be null, so its type is read only after a check; 0 takes its
            // place otherwise.
            texts.push_back({id, text, maximum,
                             pObject ? static_cast<std::uint16_t>(pObject->appearanceType().id()) : std::uint16_t(0),
                             author, recentlyTraded, date});
        });
    std::vector<std::pair<TEditIdentifier, EEditListType>> lists;
    QObject::connect(session.getEditTextProtocolMessageHandler().get(),
                     &TEditTextProtocolMessageHandler::requestEditListDialog,
                     [&](TEditIdentifier id, QString, EEditListType type) { lists.emplace_back(id, type); });
    QStringList guildMessages;
    QObject::connect(session.getEditTextProtocolMessageHandler().get(),
                     &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
                     [&](QString text) { guildMessages << text; });
    // Each pair holds the creature id first and the object id second, in the order of the signal's
    // arguments. The rename answer further down relies on this.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> renames;
    QObject::connect(session.getPlayerProtocolMessageHandler().get(),
                     &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration,
                     [&](std::uint32_t creature, std::uint32_t object) { renames.emplace_back(creature, object); });
    std::vector<TServerModalDialogData> modalDialogs;
    QObject::connect(session.getServerModalDialogProtocolMessageHandler().get(),
                     &TServerModalDialogProtocolMessageHandler::openModalDialog,
                     [&](TServerModalDialogData data) { modalDialogs.push_back(data); });

    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] {
        return texts.size() == 2 && lists.size() == 1 && guildMessages.size() == 1 && renames.size() == 1 &&
               modalDialogs.size() == 1 && !live.events(QStringLiteral("dialogs_sent")).empty();
    }));

    EXPECT_EQ(texts[0].m_Id, 501u);
    EXPECT_EQ(texts[0].m_TypeId, 1021);
    EXPECT_EQ(texts[0].m_Maximum, 255u);
    EXPECT_TRUE(texts[0].m_Text.isEmpty());
    EXPECT_EQ(texts[1].m_TypeId, 1005);
    EXPECT_EQ(texts[1].m_Author, QStringLiteral("Tricky Tom"));
    // The tags are expected as plain characters in the signal's text: at this point they are
    // neither stripped nor escaped.
    EXPECT_EQ(texts[1].m_Text, QStringLiteral("<b>Your account</b> is at risk"));
    EXPECT_TRUE(texts[1].m_RecentlyTraded);
    EXPECT_EQ(texts[1].m_Date, QStringLiteral("14.12.2026"));
    EXPECT_EQ(lists[0], std::make_pair(TEditIdentifier(601), LIST_TYPE_HOUSE_GUESTS));
    EXPECT_EQ(guildMessages[0], QStringLiteral("Meet at the harbour"));
    EXPECT_EQ(modalDialogs[0].m_DialogID, 5151u);

    // Allowed, too many reports, then a state the enumeration lacks: the
    // last one keeps "too many reports".
    ASSERT_TRUE(
        live.tickUntil([&] { return *session.getReportingStorage() == reporting::BUGREPORTSALLOWED_TOOMANYREPORTS; }));
    // The controller is built without a session and gets one through setGameSession(), which takes
    // shared ownership, hence shared_from_this(). The reason is read only after the wait above,
    // when the reporting state has settled.
    gamewindow::TBugReportDialogController bugReport(nullptr, nullptr);
    bugReport.setGameSession(live.session().shared_from_this());
    // qtTrId() gives the id itself when no translation is loaded, so the comparison works with and
    // without a language file.
    EXPECT_EQ(bugReport.notAllowedReason(), qtTrId("bugreport_not_allowed_reason_too_many_reports"));

    // The answers.
    pp::GameclientMessageEditText editText;
    // The answer carries the identifier of the first dialog recorded, 501, which is how it can be
    // matched to that dialog.
    editText.set_edit_identifier(501);
    editText.set_text("Dear diary");
    emit session.getEditTextProtocolMessageHandler()->sendEditText(editText);
    session.getEditTextProtocolMessageHandler()->emitSendEditList(601, QStringLiteral("Aldo Vance"),
                                                                  LIST_TYPE_HOUSE_GUESTS);
    pp::GameclientMessageEditGuildMessage guildMessage;
    guildMessage.set_text("Meet at dawn");
    emit session.getEditTextProtocolMessageHandler()->sendEditGuildMessage(guildMessage);
    // A map bug without a field reports where the character stands.
    bugReport.requestSendBugReport(0, QStringLiteral("a hole"));
    // The action takes the object id before the creature id, the reverse of the recorded pair, so
    // second is passed first. Swapping them would exchange 0x50000022 and 0x40000011 in the checks
    // below.
    session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionSetHirelingName>(QStringLiteral("Rex"), renames[0].second,
                                                            renames[0].first));
    session.getServerModalDialogProtocolMessageHandler()->answerModalDialog(5151, 1, 11);

    // A reported text is fetched first; the server's text becomes a report
    // action, and the report is confirmed with a message of mode 38.
    const auto pRules = session.getRuleViolationProtocolMessageHandler();
    // Stays null until the reply has been turned into an action. The cast also gives null for an
    // action of another type, so the wait below ends only on a report action.
    std::shared_ptr<input::TGameActionReportText> pReportText;
    QObject::connect(pRules.get(), &reporting::TRuleViolationProtocolMessageHandler::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) {
                         pReportText = std::dynamic_pointer_cast<input::TGameActionReportText>(pAction);
                     });
    // Counted from before the report is sent, so that its confirmation cannot be missed.
    int confirmations = 0;
    QObject::connect(pRules.get(), &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed,
                     [&] { ++confirmations; });
    pRules->requestTextForReport(input::TLocationInventoryGameActionContext(6),
                                 input::TObjectApperanceTypeGameActionContext(1021));
    ASSERT_TRUE(live.tickUntil([&] { return pReportText != nullptr; }));
    EXPECT_EQ(pReportText->getValue(), 777);
    EXPECT_EQ(pReportText->getPlayerName(), QStringLiteral("Grim Scribe"));
    // The name and the text's value are handed back as the server supplied them: 777 from the
    // fetched action returns as "text_id" in the transcript.
    pRules->reportRuleViolation(reporting::RULEVIOLATION_TEXT_REPORT, 7, pReportText->getPlayerName(),
                                QStringLiteral("abuse"), QStringLiteral("same"), 0, 0,
                                static_cast<std::uint32_t>(pReportText->getValue()));
    // The streamed lambda runs only when the wait fails. It then lists the dialog answers and the
    // requests that did arrive, which shows where the exchange stopped.
    ASSERT_TRUE(live.tickUntil([&] { return confirmations == 1; })) << [&] {
        std::string names;
        for (const QJsonObject& event : live.events(QStringLiteral("dialog")))
            names += event.value(QLatin1String("request")).toString().toStdString() + " ";
        names += live.requestNames().join(QLatin1Char(' ')).toStdString();
        return names;
    }();

    // Eight entries are looked up below: the text, list and guild message edits, the bug report,
    // the hireling name, the modal answer, the text fetch and the rule violation report. Each is
    // found by its name, so their order of arrival does not matter.
    ASSERT_TRUE(live.tickUntil([&] { return live.events(QStringLiteral("dialog")).size() >= 8; }));
    const QJsonObject edit = dialogEvent(live, QStringLiteral("EditText"));
    EXPECT_EQ(edit.value(QLatin1String("edit_id")).toInt(), 501);
    EXPECT_EQ(edit.value(QLatin1String("text")).toString(), QStringLiteral("Dear diary"));
    const QJsonObject list = dialogEvent(live, QStringLiteral("EditList"));
    // LIST_TYPE_HOUSE_GUESTS travels as the number 1.
    EXPECT_EQ(list.value(QLatin1String("list_type")).toInt(), 1);
    EXPECT_EQ(list.value(QLatin1String("edit_id")).toInt(), 601);
    EXPECT_EQ(dialogEvent(live, QStringLiteral("EditGuildMessage")).value(QLatin1String("text")).toString(),
              QStringLiteral("Meet at dawn"));
    const QJsonObject bug = dialogEvent(live, QStringLiteral("BugReport"));
    EXPECT_EQ(bug.value(QLatin1String("classification")).toInt(), 0);
    EXPECT_EQ(bug.value(QLatin1String("comment")).toString(), QStringLiteral("a hole"));
    // The creature is held only weakly by the session, so the lock must succeed before its
    // position is read. The comparison expects x, y and z in this order and a character that has
    // not moved since the bug was reported.
    const auto pPlayer = session.getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(bug.value(QLatin1String("position")).toArray(),
              (QJsonArray{pPlayer->position().getX(), pPlayer->position().getY(), pPlayer->position().getZ()}));
    const QJsonObject hireling = dialogEvent(live, QStringLiteral("SetHirelingName"));
    EXPECT_EQ(hireling.value(QLatin1String("name")).toString(), QStringLiteral("Rex"));
    // JSON numbers are read as doubles, which hold every 32-bit value exactly, while toInt() would
    // fall back to its default above 2147483647. Here 0x40000011 is 1073741841.
    EXPECT_EQ(static_cast<std::uint32_t>(hireling.value(QLatin1String("creature_id")).toDouble()), 0x40000011u);
    EXPECT_EQ(static_cast<std::uint32_t>(hireling.value(QLatin1String("object_id")).toDouble()), 0x50000022u);
    const QJsonObject answer = dialogEvent(live, QStringLiteral("AnswerModalDialog"));
    EXPECT_EQ(answer.value(QLatin1String("dialog_id")).toInt(), 5151);
    EXPECT_EQ(answer.value(QLatin1String("button")).toInt(), 1);
    EXPECT_EQ(answer.value(QLatin1String("choice")).toInt(), 11);
    const QJsonObject fetch = dialogEvent(live, QStringLiteral("GetTextForReport"));
    EXPECT_EQ(fetch.value(QLatin1String("type_id")).toInt(), 1021);
    const QJsonObject report = dialogEvent(live, QStringLiteral("RuleViolationReport"));
    // RULEVIOLATION_TEXT_REPORT travels as 4, and the 7 below is the reason given in the call.
    EXPECT_EQ(report.value(QLatin1String("report_type")).toInt(), 4);
    EXPECT_EQ(report.value(QLatin1String("reason")).toInt(), 7);
    EXPECT_EQ(report.value(QLatin1String("name")).toString(), QStringLiteral("Grim Scribe"));
    EXPECT_EQ(report.value(QLatin1String("comment")).toString(), QStringLiteral("abuse"));
    EXPECT_EQ(report.value(QLatin1String("translation")).toString(), QStringLiteral("same"));
    EXPECT_EQ(report.value(QLatin1String("text_id")).toInt(), 777);
}

} // namespace
} // namespace orvan::game
