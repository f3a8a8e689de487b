/*
 * Turns report actions into a dialog, and the player's answer into a message to the server.
 * handleGameAction unpacks the action, showReportDialog stores its data and opens the dialog,
 * selectReportReason notes the chosen rule, and submitReport sends everything through the
 * session's handler. The kind stored at opening steers the later steps: the dialog type, the
 * reason list and the id that is sent. The time of the last sent report links one report to the
 * next: sending sets it, opening checks it, and the server's confirmation clears it.
 */
#include "dialogs/reportviolationcontroller.h"

#include "chat/chatcolors.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "input/gameaction.h"
#include "input/gameactiontype.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/clock/clockservice.h"

#include <exception>
#include <stdexcept>

namespace orvan::gamewindow {

using orvan::input::EGameActionType;
using orvan::input::toNumber;
namespace rp = ::orvan::reporting;

namespace {

// One row of the reason table: its stem and the reason each kind sends
// (-1: not in that kind's list).
struct TReasonRow
{
    // Text ids are built from the stem: "insulting" gives "insulting_reason_caption" and,
    // depending on the kind, "insulting_name_example" or "insulting_statement_example".
    const char* m_Stem;
    // Reason numbers are not unique: "insulting" and "racist" both send 0 for a name and 5 for a
    // statement, so a number alone does not tell which row was picked.
    std::int32_t m_NameReason;
    std::int32_t m_StatementReason;
    std::int32_t m_TextReason;
};

// The order of the rows is the order of the lists, and the dialog answers with a list position.
// Moving a row therefore moves its position in each list that contains it.
constexpr TReasonRow reasonRows[] = {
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

QString translated(const QByteArray& id)
{
    return qtTrId(id.constData());
}

} // namespace

TReportViolationController::TReportViolationController(std::shared_ptr<::shared::IClockService> pClock,
                                                       QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClock(std::move(pClock))
{
    // It reports what one session showed, to that session's server.
    setSessionBound(true);
}

TReportViolationController::~TReportViolationController() = default;

void TReportViolationController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// The time of the last report is left alone, so a wait begun in one session still holds in the
// next. With a null session, reports can be opened but nothing is sent.
void TReportViolationController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getRuleViolationProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(),
                                  &rp::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed, this,
                                  &TReportViolationController::onRuleViolationReportConfirmedByServer));
    }
}

void TReportViolationController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The reference casts below throw std::bad_cast when an action's class does not fit its type
    // number; the catch logs it with that number and no dialog opens.
    try {
        const qint32 type = pGameAction->type();
        if (type == toNumber(EGameActionType::ReportStatement)) {
            const auto& action = dynamic_cast<const input::TGameActionReportStatement&>(*pGameAction);
            showReportDialog(rp::RULEVIOLATION_STATEMENT_REPORT, action.getPlayerName(), action.getStatement(),
                             static_cast<std::uint32_t>(action.getStatementId()), 0, 0);
        } else if (type == toNumber(EGameActionType::ReportName) || type == toNumber(EGameActionType::ReportBot)) {
            // Name and bot reports share one action class, so the type number alone decides the
            // kind.
            const auto& action = dynamic_cast<const input::TGameActionReportCharacter&>(*pGameAction);
            showReportDialog(type == toNumber(EGameActionType::ReportName) ? rp::RULEVIOLATION_NAME_REPORT
                                                                           : rp::RULEVIOLATION_BOT_REPORT,
                             action.getPlayerName(), QString(), 0, 0, 0);
        } else if (type == toNumber(EGameActionType::ReportHireling)) {
            const auto& action = dynamic_cast<const input::TGameActionReportHireling&>(*pGameAction);
            showReportDialog(rp::RULEVIOLATION_HIRELING_NAME_REPORT, action.getHirelingName(), QString(), 0,
                             action.getCreatureId(), 0);
        } else if (type == toNumber(EGameActionType::ReportText)) {
            const auto& action = dynamic_cast<const input::TGameActionReportText&>(*pGameAction);
            showReportDialog(rp::RULEVIOLATION_TEXT_REPORT, action.getPlayerName(), action.getText(), 0, 0,
                             static_cast<std::uint32_t>(action.getValue()));
        } else if (type == toNumber(EGameActionType::GetTextForReport)) {
            // This branch opens no dialog, it only asks for the text. Without a session, handler,
            // location or object nothing is sent.
            const auto pHandler = m_pSession ? m_pSession->getRuleViolationProtocolMessageHandler() : nullptr;
            const auto& action = dynamic_cast<const input::TGameActionGetTextForReport&>(*pGameAction);
            if (pHandler && action.getLocation() && action.getObject())
                pHandler->requestTextForReport(*action.getLocation(), *action.getObject());
        }
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase)
            << "Rule violation report: failed to handle game action" << pGameAction->type() << "-" << exception.what();
    }
}

// Callers fill in the one id their kind uses and pass 0 for the others; name and bot reports use
// none.
void TReportViolationController::showReportDialog(std::int32_t kind, const QString& name, const QString& statement,
                                                  std::uint32_t statementId, std::uint32_t hirelingId,
                                                  std::uint32_t textId)
{
    const QDateTime now = m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime();
    // An invalid time means that no report is waiting. After a report sent at 12:00:00, a new one
    // is refused at 12:09:59 (599 < 600) and allowed at 12:10:00.
    if (m_LastReportTime.isValid() && m_LastReportTime.secsTo(now) < secondsBetweenReports) {
        const QString text = qtTrId("new_report_too_soon_error");
        const QColor color = chat::chatMessageModeColor(chat::EChatmessageMode::STATUS);
        publishRequest(
            std::make_shared<input::TGameActionAddTextMessage>(EGameActionType::AddSystemChatMessage, text, color));
        publishRequest(std::make_shared<input::TGameActionAddTextMessage>(
            EGameActionType::AddBeneathMiddleWorldmapMessage, text, color));
        // Leaves before close(), so a report dialog that is still open keeps its contents.
        return;
    }
    close();
    m_ReportKind = kind;
    m_ReportedCharacterName = name;
    m_ReportedStatement = statement;
    m_StatementId = statementId;
    m_HirelingId = hirelingId;
    m_TextId = textId;
    m_SelectedReasonCaption.clear();
    m_SelectedReasonExample.clear();
    m_SelectedReason = -1;
    // Comes after the fields are set: kind, name, statement and reason list are CONSTANT
    // properties without a change signal, so values read earlier would not be refreshed.
    createQmlObject();
    show();
}

std::vector<TReportReasonEntry> TReportViolationController::getRuleViolationReasons(std::int32_t kind)
{
    std::vector<TReportReasonEntry> entries;
    // The bot list has a single entry. It sends 13 like the table's row of the same stem, but has
    // an example text of its own.
    if (kind == rp::RULEVIOLATION_BOT_REPORT) {
        entries.push_back({qtTrId("using_unofficial_software_to_play_reason_caption"),
                           qtTrId("using_unofficial_software_to_play_bot_example"), 13});
        return entries;
    }
    const bool nameKind = kind == rp::RULEVIOLATION_NAME_REPORT || kind == rp::RULEVIOLATION_HIRELING_NAME_REPORT;
    const bool statementKind = kind == rp::RULEVIOLATION_STATEMENT_REPORT;
    const bool textKind = kind == rp::RULEVIOLATION_TEXT_REPORT;
    if (!nameKind && !statementKind && !textKind)
        return entries;
    // Text reports share the examples of statement reports, and hireling names those of character
    // names.
    const QByteArray exampleEnding = nameKind ? "_name_example" : "_statement_example";
    for (const TReasonRow& row : reasonRows) {
        const std::int32_t reason = nameKind        ? row.m_NameReason
                                    : statementKind ? row.m_StatementReason
                                                    : row.m_TextReason;
        if (reason < 0)
            continue;
        const QByteArray stem(row.m_Stem);
        entries.push_back({translated(stem + "_reason_caption"), translated(stem + exampleEnding), reason});
    }
    return entries;
}

QString TReportViolationController::dialogType() const
{
    switch (m_ReportKind) {
    case rp::RULEVIOLATION_NAME_REPORT:
        return QStringLiteral("name");
    case rp::RULEVIOLATION_STATEMENT_REPORT:
        return QStringLiteral("statement");
    case rp::RULEVIOLATION_BOT_REPORT:
        return QStringLiteral("bot");
    case rp::RULEVIOLATION_HIRELING_NAME_REPORT:
        return QStringLiteral("hireling");
    case rp::RULEVIOLATION_TEXT_REPORT:
        return QStringLiteral("text");
    default:
        throw std::invalid_argument("Invalid enumeration value");
    }
}

// Keeps the order of getRuleViolationReasons, so that a caption's position is the index
// selectReportReason expects.
QStringList TReportViolationController::ruleViolationReasons() const
{
    QStringList captions;
    for (const TReportReasonEntry& entry : getRuleViolationReasons(m_ReportKind))
        captions << entry.m_Caption;
    return captions;
}

void TReportViolationController::selectReportReason(int ModelIndex)
{
    // The index counts within the filtered list, so the same list is built again. In a name
    // report, index 10 is "supporting_rule_violation", which sends 4, although it is the table's
    // sixteenth row.
    const std::vector<TReportReasonEntry> entries = getRuleViolationReasons(m_ReportKind);
    // An index outside the list keeps the earlier choice and emits no signal.
    if (ModelIndex < 0 || static_cast<std::size_t>(ModelIndex) >= entries.size())
        return;
    const TReportReasonEntry& entry = entries[static_cast<std::size_t>(ModelIndex)];
    m_SelectedReasonCaption = entry.m_Caption;
    m_SelectedReasonExample = entry.m_Example;
    m_SelectedReason = entry.m_Reason;
    emit selectedReportReasonChanged();
}

void TReportViolationController::submitReport(QString Comment, QString Translation)
{
    answer("sending the rule violation report", [&] {
        const auto pHandler = m_pSession ? m_pSession->getRuleViolationProtocolMessageHandler() : nullptr;
        if (pHandler) {
            // Only the id of the report's own kind is filled in; a name report takes the default
            // branch and sends three zeros.
            std::uint32_t statementId = 0;
            std::uint32_t hirelingId = 0;
            std::uint32_t textId = 0;
            switch (m_ReportKind) {
            case rp::RULEVIOLATION_STATEMENT_REPORT:
                statementId = m_StatementId;
                break;
            case rp::RULEVIOLATION_BOT_REPORT:
                // A bot report carries no translation, whatever was typed.
                Translation.clear();
                break;
            case rp::RULEVIOLATION_HIRELING_NAME_REPORT:
                hirelingId = m_HirelingId;
                break;
            case rp::RULEVIOLATION_TEXT_REPORT:
                textId = m_TextId;
                break;
            default:
                break;
            }
            pHandler->reportRuleViolation(m_ReportKind, m_SelectedReason, m_ReportedCharacterName, Comment, Translation,
                                          statementId, hirelingId, textId);
            // The wait starts only once a handler has been given the report; without one, the
            // earlier time stays.
            m_LastReportTime = m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime();
        }
    });
    close();
}

// Leaves the last report's time alone, so a cancelled report starts no wait.
void TReportViolationController::cancelReport()
{
    close();
}

void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    // An invalid time ends the wait at once, whatever is left of the 600 seconds.
    m_LastReportTime = QDateTime();
}

} // namespace orvan::gamewindow
