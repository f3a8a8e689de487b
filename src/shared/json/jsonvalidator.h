// Chained type and presence checks over JSON values. A validator carries a
// value and a flag; every check can only keep or clear the flag, so a whole
// chain is written in one expression and tested once at its end, and a
// reader rejects the document when anything along the way failed.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace shared {

class TJsonValueValidator
{
public:
    TJsonValueValidator(const QJsonValue& value, bool valid);
    virtual ~TJsonValueValidator() = default;
    TJsonValueValidator(const TJsonValueValidator&) = default;
    TJsonValueValidator& operator=(const TJsonValueValidator&) = default;

    TJsonValueValidator& isType(QJsonValue::Type type);
    // A number that survives truncation to a signed 32-bit integer.
    TJsonValueValidator& isInt();
    // Steps into an object member; a missing key gives Undefined, which the
    // following type check rejects.
    TJsonValueValidator member(const QString& key);

    [[nodiscard]] bool isValid() const { return m_Valid; }
    [[nodiscard]] const QJsonValue& value() const { return m_Value; }

private:
    QJsonValue m_Value;
    bool m_Valid;
};

class TJsonArrayValidator
{
public:
    explicit TJsonArrayValidator(const QJsonArray& array, bool valid = true);
    virtual ~TJsonArrayValidator() = default;
    TJsonArrayValidator(const TJsonArrayValidator&) = default;
    TJsonArrayValidator& operator=(const TJsonArrayValidator&) = default;

    [[nodiscard]] TJsonValueValidator first() const;

    [[nodiscard]] bool isValid() const { return m_Valid; }
    [[nodiscard]] const QJsonArray& array() const { return m_Array; }

private:
    QJsonArray m_Array;
    bool m_Valid;
};

class TJsonObjectValidator
{
public:
    explicit TJsonObjectValidator(const QJsonObject& object, bool valid = true);
    virtual ~TJsonObjectValidator() = default;
    TJsonObjectValidator(const TJsonObjectValidator&) = default;
    TJsonObjectValidator& operator=(const TJsonObjectValidator&) = default;

    // A missing key invalidates this validator as well as the result.
    TJsonValueValidator member(const QString& key);
    TJsonArrayValidator arrayMember(const QString& key);

    [[nodiscard]] bool isValid() const { return m_Valid; }
    [[nodiscard]] const QJsonObject& object() const { return m_Object; }

private:
    QJsonObject m_Object;
    bool m_Valid;
};

// Read one member with a type check; a missing or mistyped member yields the
// fallback. Numbers are clamped: first raised to the minimum, then lowered
// to the maximum, so the maximum wins when the two cross.
bool readJsonBool(const QJsonObject& object, const QString& key, bool defaultValue);
int readJsonInt(const QJsonObject& object, const QString& key, int minimum, int maximum, int defaultValue);
double readJsonDouble(const QJsonObject& object, const QString& key, double minimum, double maximum,
                      double defaultValue);
QString readJsonString(const QJsonObject& object, const QString& key);
QJsonObject readJsonObject(const QJsonObject& object, const QString& key);
QJsonArray readJsonArray(const QJsonObject& object, const QString& key);

} // namespace shared
