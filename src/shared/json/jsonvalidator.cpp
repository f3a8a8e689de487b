#include "shared/json/jsonvalidator.h"

#include <cmath>
#include <limits>

namespace shared {

TJsonValueValidator::TJsonValueValidator(const QJsonValue& value, bool valid)
    : m_Value(value)
    , m_Valid(valid)
{
}

TJsonValueValidator& TJsonValueValidator::isType(QJsonValue::Type type)
{
    m_Valid = m_Valid && m_Value.type() == type;
    return *this;
}

TJsonValueValidator& TJsonValueValidator::isInt()
{
    if (!m_Valid || !m_Value.isDouble()) {
        m_Valid = false;
        return *this;
    }
    const double number = m_Value.toDouble();
    // Range first: converting an out-of-range double to int is undefined.
    m_Valid = std::isfinite(number) && number >= std::numeric_limits<qint32>::min() &&
              number <= std::numeric_limits<qint32>::max() && number == std::trunc(number);
    return *this;
}

TJsonValueValidator TJsonValueValidator::member(const QString& key)
{
    if (m_Valid && m_Value.isObject())
        return TJsonValueValidator(m_Value.toObject().value(key), true);
    m_Valid = false;
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray& array, bool valid)
    : m_Array(array)
    , m_Valid(valid)
{
}

TJsonValueValidator TJsonArrayValidator::first() const
{
    if (m_Valid && !m_Array.isEmpty())
        return TJsonValueValidator(m_Array.first(), true);
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject& object, bool valid)
    : m_Object(object)
    , m_Valid(valid)
{
}

TJsonValueValidator TJsonObjectValidator::member(const QString& key)
{
    m_Valid = m_Valid && m_Object.contains(key);
    return TJsonValueValidator(m_Object.value(key), m_Valid);
}

TJsonArrayValidator TJsonObjectValidator::arrayMember(const QString& key)
{
    const QJsonValue value = m_Object.value(key);
    m_Valid = m_Valid && m_Object.contains(key) && value.isArray();
    return TJsonArrayValidator(value.toArray(), m_Valid);
}

namespace {

template <typename TNumber>
TNumber clampRaiseThenLower(TNumber value, TNumber minimum, TNumber maximum)
{
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    return value;
}

bool memberHasType(const QJsonObject& object, const QString& key, QJsonValue::Type type)
{
    TJsonObjectValidator validator(object);
    return validator.member(key).isType(type).isValid();
}

} // namespace

bool readJsonBool(const QJsonObject& object, const QString& key, bool defaultValue)
{
    return memberHasType(object, key, QJsonValue::Bool) ? object.value(key).toBool() : defaultValue;
}

int readJsonInt(const QJsonObject& object, const QString& key, int minimum, int maximum, int defaultValue)
{
    const int value = memberHasType(object, key, QJsonValue::Double) ? object.value(key).toInt(0) : defaultValue;
    return clampRaiseThenLower(value, minimum, maximum);
}

double readJsonDouble(const QJsonObject& object, const QString& key, double minimum, double maximum,
                      double defaultValue)
{
    const double value = memberHasType(object, key, QJsonValue::Double) ? object.value(key).toDouble() : defaultValue;
    return clampRaiseThenLower(value, minimum, maximum);
}

QString readJsonString(const QJsonObject& object, const QString& key)
{
    return memberHasType(object, key, QJsonValue::String) ? object.value(key).toString() : QString();
}

QJsonObject readJsonObject(const QJsonObject& object, const QString& key)
{
    return memberHasType(object, key, QJsonValue::Object) ? object.value(key).toObject() : QJsonObject();
}

QJsonArray readJsonArray(const QJsonObject& object, const QString& key)
{
    return memberHasType(object, key, QJsonValue::Array) ? object.value(key).toArray() : QJsonArray();
}

} // namespace shared
