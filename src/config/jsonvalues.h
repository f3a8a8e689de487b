// Number readings shared by the options readers and the migration (JSON
// numbers are doubles; these spell out how a double becomes an integer), and
// the two loops that write a keyed map as a JSON object and read it back.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>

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

// The type's name for log lines: "a number", "an object", "null", ….
const char* jsonTypeName(QJsonValue::Type type);

// "<path> holds <stored type> where <expected type> belongs".
QString mistypedMemberText(const QString& path, QJsonValue::Type stored, QJsonValue::Type expected);

// Where a reader is in a JSON document, and the notes on the members it
// cannot use (of another type, or required and missing), each named by its
// path: "hotkeyOptions.hotkeySets["A"].actionBarOptions.mappings[3].actionBar".
// The options' readers collect them in a list, since the next save drops
// those members; a web reply's reader logs each at once. Without a list or a
// log the trail only checks.
class TReadTrail
{
public:
    using TLogCategory = const QLoggingCategory& (*)();

    TReadTrail(QStringList* pNotes, QString path);
    // Logs each note as a warning of the category, after the prefix.
    TReadTrail(TLogCategory logCategory, const char* logPrefix, QString path);

    const QString& path() const { return m_Path; }
    QStringList* notes() const { return m_pNotes; }
    TReadTrail member(const QString& name) const;
    TReadTrail element(int index) const;
    TReadTrail named(const QString& name) const;

    // Whether the value has the type; a present value of another type is
    // noted. An absent one is not: absent members have their defaults.
    bool expect(const QJsonValue& value, QJsonValue::Type type, const char* consequence = nullptr) const;
    // As expect, with an absent value noted too: the member is required.
    bool require(const QJsonValue& value, QJsonValue::Type type, const char* consequence) const;
    void note(const QString& text, const char* consequence = nullptr) const;

private:
    TReadTrail(const TReadTrail& parent, QString path);

    QStringList* m_pNotes = nullptr;
    TLogCategory m_LogCategory = nullptr;
    const char* m_LogPrefix = nullptr;
    QString m_Path;
};

// The members of a stored object that a reader could not have used: each
// member, at any depth, whose type differs from that of the same member in
// what the reader wrote back from it, and each array element whose type
// differs from the one type of the written array's elements. A member the
// writer leaves out, or writes as null, is not compared. Each as
// mistypedMemberText, the path's steps joined by ".".
QStringList mistypedMembers(const QJsonObject& stored, const QJsonObject& written);

// A map as a JSON object: a whole-number key is named by its decimal text, a
// text key by itself; writeValue turns each value into its JSON value.
template <class TMap, class TWriteValue>
QJsonObject mapToJsonObject(const TMap& map, TWriteValue writeValue)
{
    QJsonObject object;
    for (const auto& [key, value] : map) {
        if constexpr (std::is_integral_v<typename TMap::key_type>)
            object.insert(QString::number(static_cast<qlonglong>(key)), writeValue(value));
        else
            object.insert(key, writeValue(value));
    }
    return object;
}

// The map a JSON object names, readValue reading each member's value. A
// name that is no number reads as whole-number key 0, and a key type
// narrower than 32 bits keeps the number's low bits.
template <class TMap, class TReadValue>
TMap mapFromJsonObject(const QJsonObject& object, TReadValue readValue)
{
    using TKey = typename TMap::key_type;
    TMap map;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if constexpr (std::is_integral_v<TKey>)
            map[static_cast<TKey>(it.key().toInt())] = readValue(it.value());
        else
            map[it.key()] = readValue(it.value());
    }
    return map;
}

} // namespace orvan::config
