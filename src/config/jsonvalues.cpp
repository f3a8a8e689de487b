#include "config/jsonvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvan::config {

std::optional<qint32> jsonIntegral32(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    const auto truncated = static_cast<qint32>(number);
    if (static_cast<double>(truncated) != number)
        return std::nullopt;
    return truncated;
}

qint32 jsonToInt(const QJsonValue& value, qint32 fallback)
{
    return jsonIntegral32(value).value_or(fallback);
}

qint64 jsonWholeNumberWithin(const QJsonValue& value, qint64 minimum, qint64 maximum, qint64 fallback)
{
    double number = static_cast<double>(fallback);
    if (value.isDouble()) {
        number = value.toDouble();
        if (!std::isfinite(number) || std::trunc(number) != number)
            number = 0.0;
    }
    number = std::clamp(number, static_cast<double>(minimum), static_cast<double>(maximum));
    return static_cast<qint64>(number);
}

} // namespace orvan::config
