// Number readings shared by the options readers and the migration. JSON
// numbers are doubles; these spell out how a double becomes an integer.
#pragma once

#include <QJsonValue>

#include <optional>

namespace orvan::config {

// The value as a 32-bit integer when it is a JSON number equal to its
// truncation to one; else empty.
std::optional<qint32> jsonIntegral32(const QJsonValue& value);

// As QJsonValue::toInt: the integer for a whole number within 32 bits, else
// the fallback.
qint32 jsonToInt(const QJsonValue& value, qint32 fallback);

// A JSON number as a whole number, limited to [minimum, maximum]: a number
// with a fractional part reads as 0. Anything else gives the fallback, which
// is limited the same way.
qint64 jsonWholeNumberWithin(const QJsonValue& value, qint64 minimum, qint64 maximum, qint64 fallback);

} // namespace orvan::config
