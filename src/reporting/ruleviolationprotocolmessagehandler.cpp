/*
 * Checks and builds rule-violation reports, asks the server for the text of an object and passes
 * the answers on. Requests leave as signals carrying a protocol message. Received messages enter
 * through two slots: a chat message in report mode becomes ruleViolationReportConfirmed, and a
 * text answer becomes a game action for publishGameAction. The handler keeps no record of pending
 * reports, so a confirmation does not say which report it belongs to.
 */
#include "reporting/ruleviolationprotocolmessagehandler.h"

#include "input/gameactioncontexthelper.h"
#include "input/socialgameactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "reporting/reportinglogging.h"
#include "shared/logging/slotborder.h"

#include <map>
#include <stdexcept>

namespace orvan::reporting {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Keyed by plain integers because reportRuleViolation receives the kind as a number; a kind
// without a row here cannot be sent.
const std::map<std::int32_t, pp::ERuleViolationReportType>& kindToProtocol()
{
    static const std::map<std::int32_t, pp::ERuleViolationReportType> table = {
        {RULEVIOLATION_NAME_REPORT, pp::RULEVIOLATION_NAME_REPORT},
        {RULEVIOLATION_STATEMENT_REPORT, pp::RULEVIOLATION_STATEMENT_REPORT},
        {RULEVIOLATION_BOT_REPORT, pp::RULEVIOLATION_BOT_REPORT},
        {RULEVIOLATION_HIRELING_NAME_REPORT, pp::RULEVIOLATION_HIRELING_NAME_REPORT},
        {RULEVIOLATION_TEXT_REPORT, pp::RULEVIOLATION_TEXT_REPORT},
    };
    return table;
}

} // namespace

TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pContextHelper(std::move(pContextHelper))
{
}

TRuleViolationProtocolMessageHandler::~TRuleViolationProtocolMessageHandler() = default;

void TRuleViolationProtocolMessageHandler::reportRuleViolation(std::int32_t kind, std::int32_t reason,
                                                               const QString& characterName, const QString& comment,
                                                               const QString& translation, std::uint32_t statementId,
                                                               std::uint32_t hirelingId, std::uint32_t textId)
{
    // Both checks come before the message is built, so a rejected report emits nothing, and the
    // exception goes to the caller because no logging wrapper surrounds this method. The kind is
    // checked first: kind 4 with reason 20 passes, kind 4 with reason 21 throws invalid_argument,
    // and kind 5 with reason 21 throws runtime_error.
    const auto found = kindToProtocol().find(kind);
    if (found == kindToProtocol().end())
        throw std::runtime_error("unhandled enum value");
    if (reason < 0 || reason > maximumRuleViolationReason)
        throw std::invalid_argument("Invalid enum value");
    pp::GameclientMessageRuleViolationReport message;
    message.set_report_type(found->second);
    message.set_reason(static_cast<std::uint32_t>(reason));
    message.set_reported_character_name(characterName.toStdString());
    message.set_comment(comment.toStdString());
    message.set_translation(translation.toStdString());
    message.set_statement_id(statementId);
    message.set_hireling_id(hirelingId);
    message.set_text_id(textId);
    // The message is a local passed by reference, so a directly connected receiver must copy what
    // it wants to keep.
    emit sendRuleViolationReport(message);
}

void TRuleViolationProtocolMessageHandler::requestTextForReport(const input::IGameActionContext& location,
                                                                const input::IGameActionContext& object)
{
    pp::GameclientMessageGetTextForReport message;
    // The mutable accessors mark their submessages as present, so they are called only when the
    // helper can fill them. Without a helper the request is still sent, with neither position nor
    // object set.
    if (m_pContextHelper) {
        m_pContextHelper->fillObjectPosition(location, *message.mutable_position());
        m_pContextHelper->fillObjectIdentifier(object, *message.mutable_object());
    }
    emit sendGetTextForReport(message);
}

void TRuleViolationProtocolMessageHandler::handleMessageMessage(const pp::GameserverMessageMessage& message)
{
    ::shared::runLoggingExceptions(lcRuleViolationProtocolMessageHandler, "Message", [&] {
        // Presence is tested first so that a message without a mode is not judged by the field's
        // default value. Other chat modes pass through here without any effect.
        if (message.has_mode() && message.mode() == pp::CHATMESSAGE_MODE_REPORT)
            emit ruleViolationReportConfirmed();
    });
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(const pp::GameserverMessageTextForReport& message)
{
    ::shared::runLoggingExceptions(lcRuleViolationProtocolMessageHandler, "TextForReport", [&] {
        // The action carries the author, the text id and the text together, and shared ownership
        // keeps it alive as long as a receiver holds it.
        emit publishGameAction(std::make_shared<input::TGameActionReportText>(
            QString::fromStdString(message.author_name()), static_cast<qint32>(message.text_id()),
            QString::fromStdString(message.text())));
    });
}

} // namespace orvan::reporting
