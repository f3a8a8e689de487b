// The session's handler of rule-violation reports: it builds the report and
// the request for a reported object's text, turns the server's text into a
// report action and tells when the server has confirmed a report.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageGetTextForReport;
class GameclientMessageRuleViolationReport;
class GameserverMessageMessage;
class GameserverMessageTextForReport;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::input {
class IGameAction;
class IGameActionContext;
} // namespace orvan::input

namespace orvan::reporting {

// The protocol's report kinds.
enum ERuleViolationReportKind : std::int32_t {
    RULEVIOLATION_NAME_REPORT = 0,
    RULEVIOLATION_STATEMENT_REPORT = 1,
    RULEVIOLATION_BOT_REPORT = 2,
    RULEVIOLATION_HIRELING_NAME_REPORT = 3,
    RULEVIOLATION_TEXT_REPORT = 4,
};

// The highest reason the protocol knows; reasons run from 0.
constexpr std::int32_t maximumRuleViolationReason = 20;

class TRuleViolationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TRuleViolationProtocolMessageHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
                                                  QObject* pParent = nullptr);
    ~TRuleViolationProtocolMessageHandler() override;

    // Throws std::runtime_error "unhandled enum value" for a kind outside
    // 0..4 and std::invalid_argument "Invalid enum value" for a reason
    // outside 0..20; all three identifiers are always set.
    void reportRuleViolation(std::int32_t kind, std::int32_t reason, const QString& characterName,
                             const QString& comment, const QString& translation, std::uint32_t statementId,
                             std::uint32_t hirelingId, std::uint32_t textId);
    // Where the object lies and its appearance type.
    void requestTextForReport(const input::IGameActionContext& location, const input::IGameActionContext& object);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void ruleViolationReportConfirmed();
    void sendRuleViolationReport(const orvan::protobuf::protocol::GameclientMessageRuleViolationReport& message);
    void sendGetTextForReport(const orvan::protobuf::protocol::GameclientMessageGetTextForReport& message);

public slots:
    // Mode 38 confirms the last report; every other mode is not ours.
    void handleMessageMessage(const orvan::protobuf::protocol::GameserverMessageMessage& message);
    void handleTextForReportMessage(const orvan::protobuf::protocol::GameserverMessageTextForReport& message);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace orvan::reporting
