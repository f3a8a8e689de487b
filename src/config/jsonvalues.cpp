#include "config/jsonvalues.h"

#include <QJsonArray>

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

const char* jsonTypeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "a boolean";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a string";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    default:
        return "nothing";
    }
}

QString mistypedMemberText(const QString& path, QJsonValue::Type stored, QJsonValue::Type expected)
{
    return QStringLiteral("%1 holds %2 where %3 belongs")
        .arg(path, QLatin1String(jsonTypeName(stored)), QLatin1String(jsonTypeName(expected)));
}

namespace {

void addMistyped(QStringList& found, const QString& path, QJsonValue::Type stored, QJsonValue::Type expected)
{
    found << mistypedMemberText(path, stored, expected);
}

void compareMembers(QStringList& found, const QString& path, const QJsonValue& stored, const QJsonValue& written)
{
    if (written.isNull() || written.isUndefined())
        return;
    if (stored.type() != written.type()) {
        addMistyped(found, path, stored.type(), written.type());
        return;
    }
    if (stored.isObject()) {
        const QJsonObject storedObject = stored.toObject();
        const QJsonObject writtenObject = written.toObject();
        for (auto it = storedObject.begin(); it != storedObject.end(); ++it)
            compareMembers(found, path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(), it.value(),
                           writtenObject.value(it.key()));
        return;
    }
    if (!stored.isArray())
        return;
    // Elements are not matched one to one (a reader may drop or reorder
    // them); only their type is known, when the written ones share one.
    const QJsonArray writtenArray = written.toArray();
    if (writtenArray.isEmpty())
        return;
    const QJsonValue::Type elementType = writtenArray.first().type();
    if (std::any_of(writtenArray.begin(), writtenArray.end(),
                    [elementType](const QJsonValue& element) { return element.type() != elementType; }))
        return;
    const QJsonArray storedArray = stored.toArray();
    for (int index = 0; index < storedArray.size(); ++index)
        if (storedArray[index].type() != elementType)
            addMistyped(found, QStringLiteral("%1[%2]").arg(path).arg(index), storedArray[index].type(), elementType);
}

} // namespace

QStringList mistypedMembers(const QJsonObject& stored, const QJsonObject& written)
{
    QStringList found;
    compareMembers(found, QString(), stored, written);
    return found;
}

} // namespace orvan::config
