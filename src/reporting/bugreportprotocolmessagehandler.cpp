/*
 * Builds outgoing bug reports and takes in the server's verdict on whether reports are allowed.
 * Each send method fills a local message, lets setClassificationAndComment set the shared fields,
 * adds its own details and emits sendBugReport. In the other direction,
 * handleBugReportsAllowedMessage translates the received state and writes it through the shared
 * pointer given to the constructor, so other holders of that pointer see the new verdict without a
 * signal.
 */
#include "reporting/bugreportprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "reporting/reportinglogging.h"
#include "shared/logging/slotborder.h"

#include <map>
#include <stdexcept>

namespace orvan::reporting {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Works as both translation and filter: a state missing from the table is rejected by the caller
// instead of being cast blindly. A new protocol state therefore needs a row here before it can be
// stored.
const std::map<pp::EBugReportsAllowed, EBugReportsAllowedState>& protocolToAllowedState()
{
    static const std::map<pp::EBugReportsAllowed, EBugReportsAllowedState> table = {
        {pp::BUGREPORTSALLOWED_ALLOWED, BUGREPORTSALLOWED_ALLOWED},
        {pp::BUGREPORTSALLOWED_BLACKLISTED, BUGREPORTSALLOWED_BLACKLISTED},
        {pp::BUGREPORTSALLOWED_NOTENOUGHLOYALTY, BUGREPORTSALLOWED_NOTENOUGHLOYALTY},
        {pp::BUGREPORTSALLOWED_TOOMANYREPORTS, BUGREPORTSALLOWED_TOOMANYREPORTS},
    };
    return table;
}

} // namespace

TBugReportProtocolMessageHandler::TBugReportProtocolMessageHandler(
    std::shared_ptr<EBugReportsAllowedState> pAllowedState, QObject* pParent)
    : QObject(pParent)
    , m_pAllowedState(std::move(pAllowedState))
{
}

TBugReportProtocolMessageHandler::~TBugReportProtocolMessageHandler() = default;

void TBugReportProtocolMessageHandler::setClassificationAndComment(pp::GameclientMessageBugReport& message,
                                                                   std::int32_t classification, const QString& comment)
{
    // The range check stands in for a lookup because the four classifications are contiguous: 0
    // and 3 pass, -1 and 4 throw. It runs before either field is set, so a rejected value leaves
    // the message untouched and sendCommentReport emits nothing.
    if (classification < BUG_REPORT_CLASSIFICATION_MAP || classification > BUG_REPORT_CLASSIFICATION_OTHER)
        throw std::invalid_argument("Invalid enum value");
    message.set_classification(static_cast<pp::EBugReportClassification>(classification));
    message.set_comment(comment.toStdString());
}

void TBugReportProtocolMessageHandler::sendTypoReport(const QString& comment, const QString& firstText,
                                                      const QString& secondText)
{
    pp::GameclientMessageBugReport message;
    setClassificationAndComment(message, BUG_REPORT_CLASSIFICATION_TYPO, comment);
    // Calling mutable_typo marks the submessage as present, even if both texts are empty.
    pp::TypoReport* pTypo = message.mutable_typo();
    pTypo->set_speaker_name(firstText.toStdString());
    pTypo->set_text(secondText.toStdString());
    emit sendBugReport(message);
}

void TBugReportProtocolMessageHandler::sendMapReport(const QString& comment,
                                                     const worldmap::TWorldMapCoordinate& position)
{
    pp::GameclientMessageBugReport message;
    setClassificationAndComment(message, BUG_REPORT_CLASSIFICATION_MAP, comment);
    pp::Coordinate* pCoordinate = message.mutable_coordinate();
    pCoordinate->set_x(static_cast<std::uint32_t>(position.getX()));
    pCoordinate->set_y(static_cast<std::uint32_t>(position.getY()));
    pCoordinate->set_z(static_cast<std::uint32_t>(position.getZ()));
    emit sendBugReport(message);
}

void TBugReportProtocolMessageHandler::sendCommentReport(std::int32_t classification, const QString& comment)
{
    pp::GameclientMessageBugReport message;
    setClassificationAndComment(message, classification, comment);
    emit sendBugReport(message);
}

void TBugReportProtocolMessageHandler::handleBugReportsAllowedMessage(
    const pp::GameserverMessageBugReportsAllowed& message)
{
    ::shared::runLoggingExceptions(lcBugReportProtocolMessageHandler, "BugReportsAllowed", [&] {
        const auto& table = protocolToAllowedState();
        // An unset field would read as its default value, so presence is tested first and absence
        // is treated like an unknown state. Throwing here skips the assignment below, which is
        // what preserves the previous verdict. A received 2, for example, is found and stored as
        // BUGREPORTSALLOWED_NOTENOUGHLOYALTY.
        const auto found = message.has_state() ? table.find(message.state()) : table.end();
        if (found == table.end())
            throw std::runtime_error("unhandled enum value");
        // Without a shared state the verdict is still checked, then dropped.
        if (m_pAllowedState)
            *m_pAllowedState = found->second;
    });
}

} // namespace orvan::reporting
