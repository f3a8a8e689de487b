// The members every JSON service reply shares: "errorCode" (a whole number;
// 0 or missing means success) and "errorMessage" (a text, or a list of texts
// joined with ", "). A value of another type does not fit: such a reply is
// no answer at all, never a success.
#pragma once

#include <QJsonObject>
#include <QString>

namespace shared {

struct TServiceReplyStatus
{
    int errorCode = 0;
    QString errorMessage;
    // What does not fit, for the log; empty when both members fit.
    QString problem;

    [[nodiscard]] bool fits() const { return problem.isEmpty(); }
};

[[nodiscard]] TServiceReplyStatus readServiceReplyStatus(const QJsonObject& reply);

// A whole JSON number within the range of a signed 32-bit integer.
[[nodiscard]] bool isJsonInt(const QJsonValue& value);

} // namespace shared
