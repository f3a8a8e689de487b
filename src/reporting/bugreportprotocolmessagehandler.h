// The session's handler of bug reports: it keeps the server's verdict on
// whether this player may report bugs in a value the session shares with the
// bug report dialog, and carries the report requests to the queue.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageBugReport;
class GameserverMessageBugReportsAllowed;
} // namespace orvan::protobuf::protocol

namespace orvan::reporting {

// The protocol's numbers; -1 until the server has sent its verdict.
enum EBugReportsAllowedState : std::int32_t {
    BUGREPORTSALLOWED_NOT_YET_SET = -1,
    BUGREPORTSALLOWED_ALLOWED = 0,
    BUGREPORTSALLOWED_BLACKLISTED = 1,
    BUGREPORTSALLOWED_NOTENOUGHLOYALTY = 2,
    BUGREPORTSALLOWED_TOOMANYREPORTS = 3,
};

// The protocol's classification numbers.
enum EBugReportClassification : std::int32_t {
    BUG_REPORT_CLASSIFICATION_MAP = 0,
    BUG_REPORT_CLASSIFICATION_TYPO = 1,
    BUG_REPORT_CLASSIFICATION_TECHNICAL = 2,
    BUG_REPORT_CLASSIFICATION_OTHER = 3,
};

class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBugReportProtocolMessageHandler(std::shared_ptr<EBugReportsAllowedState> pAllowedState,
                                              QObject* pParent = nullptr);
    ~TBugReportProtocolMessageHandler() override;

    // Classification 0..3 as the same protocol value, else
    // std::invalid_argument "Invalid enum value"; the comment as UTF-8.
    static void setClassificationAndComment(orvan::protobuf::protocol::GameclientMessageBugReport& message,
                                            std::int32_t classification, const QString& comment);

    // A typo report: classification 1, the comment and both texts, also
    // empty ones.
    void sendTypoReport(const QString& comment, const QString& firstText, const QString& secondText);
    // A map report: classification 0, the comment and the field.
    void sendMapReport(const QString& comment, const worldmap::TWorldMapCoordinate& position);
    // A report of the comment alone (a technical one, or any other);
    // classifications as setClassificationAndComment takes them.
    void sendCommentReport(std::int32_t classification, const QString& comment);

signals:
    void sendBugReport(const orvan::protobuf::protocol::GameclientMessageBugReport& message);

public slots:
    // A state outside the enumeration, which arrives unset, keeps the old
    // state and is logged with the message kind.
    void handleBugReportsAllowedMessage(const orvan::protobuf::protocol::GameserverMessageBugReportsAllowed& message);

private:
    std::shared_ptr<EBugReportsAllowedState> m_pAllowedState;
};

} // namespace orvan::reporting
