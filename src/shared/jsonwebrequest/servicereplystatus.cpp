#include "shared/jsonwebrequest/servicereplystatus.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>
#include <limits>

namespace shared {

bool isJsonInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && std::floor(number) == number &&
           number >= static_cast<double>(std::numeric_limits<int>::min()) &&
           number <= static_cast<double>(std::numeric_limits<int>::max());
}

TServiceReplyStatus readServiceReplyStatus(const QJsonObject& reply)
{
    TServiceReplyStatus status;
    const auto code = reply.constFind(QLatin1String("errorCode"));
    if (code != reply.constEnd()) {
        if (!isJsonInt(code.value())) {
            status.problem = QStringLiteral("\"errorCode\" is not a 32-bit whole number");
            return status;
        }
        status.errorCode = code.value().toInt();
    }
    const auto message = reply.constFind(QLatin1String("errorMessage"));
    if (message == reply.constEnd())
        return status;
    if (message.value().isString()) {
        status.errorMessage = message.value().toString();
        return status;
    }
    if (message.value().isArray()) {
        QStringList parts;
        for (const QJsonValue& part : message.value().toArray()) {
            if (!part.isString()) {
                status.problem = QStringLiteral("\"errorMessage\" holds an entry that is not a text");
                return status;
            }
            parts.append(part.toString());
        }
        status.errorMessage = parts.join(QStringLiteral(", "));
        return status;
    }
    status.problem = QStringLiteral("\"errorMessage\" is neither a text nor a list of texts");
    return status;
}

} // namespace shared
