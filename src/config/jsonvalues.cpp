/*
 * Holds the checks and conversions that the options readers build on: number readings that take
 * each double to a defined integer, a trail that knows its place in the document and notes what
 * does not fit there, and a comparison of a stored object with what was written back from it.
 * Trails branch by path, and a child reports to the same list or log as its parent. The trail and
 * the comparison share one wording for a type that does not match.
 */
#include "config/jsonvalues.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orvan::config {

std::optional<qint32> jsonIntegral32(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The negated form also turns away NaN, for which both comparisons are false. The range has to
    // be checked before the cast, since casting a double outside the target range is undefined.
    if (!(number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    const auto truncated = static_cast<qint32>(number);
    // Going back to double shows a lost fraction: 7.0 gives 7 and passes, 7.5 also gives 7 but
    // differs.
    if (static_cast<double>(truncated) != number)
        return std::nullopt;
    return truncated;
}

qint32 jsonToInt(const QJsonValue& value, qint32 fallback)
{
    return jsonIntegral32(value).value_or(fallback);
}

// The fallback serves only values that are no numbers; a number with a fraction becomes 0 and is
// then limited. Within [1, 10], 2.5 therefore gives 1, and 99 gives 10. The minimum must not be
// above the maximum, as std::clamp requires.
qint64 jsonWholeNumberWithin(const QJsonValue& value, qint64 minimum, qint64 maximum, qint64 fallback)
{
    double number = static_cast<double>(fallback);
    if (value.isDouble()) {
        number = value.toDouble();
        if (!std::isfinite(number) || std::trunc(number) != number)
            number = 0.0;
    }
    // Limiting before the cast keeps a huge number such as 1e300 from reaching a conversion that
    // would be undefined.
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
    // Covers Undefined, the type of a member that is not there.
    default:
        return "nothing";
    }
}

QString mistypedMemberText(const QString& path, QJsonValue::Type stored, QJsonValue::Type expected)
{
    // One arg call with all three texts replaces the markers in a single pass, so a path that
    // itself contains "%2" stays intact. Chained calls would fill that in.
    return QStringLiteral("%1 holds %2 where %3 belongs")
        .arg(path, QLatin1String(jsonTypeName(stored)), QLatin1String(jsonTypeName(expected)));
}

// The list is borrowed, not owned, and has to outlive this trail and those derived from it. Null
// is allowed and turns notes off.
TReadTrail::TReadTrail(QStringList* pNotes, QString path)
    : m_pNotes(pNotes)
    , m_Path(std::move(path))
{
}

// Keeps the pointer to the prefix, so its text must outlive the trail; a string literal does.
TReadTrail::TReadTrail(TLogCategory logCategory, const char* logPrefix, QString path)
    : m_LogCategory(logCategory)
    , m_LogPrefix(logPrefix)
    , m_Path(std::move(path))
{
}

// Copies what the parent reports to and takes a complete new path. The child does not refer back
// to the parent, which may be a temporary.
TReadTrail::TReadTrail(const TReadTrail& parent, QString path)
    : m_pNotes(parent.m_pNotes)
    , m_LogCategory(parent.m_LogCategory)
    , m_LogPrefix(parent.m_LogPrefix)
    , m_Path(std::move(path))
{
}

TReadTrail TReadTrail::member(const QString& name) const
{
    return {*this, m_Path + QLatin1Char('.') + name};
}

TReadTrail TReadTrail::element(int index) const
{
    return {*this, m_Path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']')};
}

TReadTrail TReadTrail::named(const QString& name) const
{
    return {*this, m_Path + QStringLiteral("[\"") + name + QStringLiteral("\"]")};
}

bool TReadTrail::expect(const QJsonValue& value, QJsonValue::Type type, const char* consequence) const
{
    // The types must be equal, with no conversion: null where a string belongs is a mismatch and
    // is noted.
    if (value.type() == type)
        return true;
    if (!value.isUndefined())
        note(mistypedMemberText(m_Path, value.type(), type), consequence);
    return false;
}

bool TReadTrail::require(const QJsonValue& value, QJsonValue::Type type, const char* consequence) const
{
    // Tested before expect, which returns false for an undefined value without a note.
    if (value.isUndefined()) {
        note(m_Path + QStringLiteral(" is missing"), consequence);
        return false;
    }
    return expect(value, type, consequence);
}

void TReadTrail::note(const QString& text, const char* consequence) const
{
    // Returns before any text is joined when nobody would receive it.
    if (!m_pNotes && !m_LogCategory)
        return;
    const QString noted = consequence ? text + QStringLiteral("; ") + QLatin1String(consequence) : text;
    if (m_pNotes)
        *m_pNotes << noted;
    if (m_LogCategory)
        qCWarning(m_LogCategory).noquote() << m_LogPrefix << noted;
}

namespace {

void addMistyped(QStringList& found, const QString& path, QJsonValue::Type stored, QJsonValue::Type expected)
{
    found << mistypedMemberText(path, stored, expected);
}

// Walks the stored value along the written one and compares types, not values: 1 against 2 is no
// finding, "1" against 2 is.
void compareMembers(QStringList& found, const QString& path, const QJsonValue& stored, const QJsonValue& written)
{
    // Must come before the type check, or each member the writer leaves out would be reported as
    // mistyped.
    if (written.isNull() || written.isUndefined())
        return;
    if (stored.type() != written.type()) {
        addMistyped(found, path, stored.type(), written.type());
        return;
    }
    if (stored.isObject()) {
        const QJsonObject storedObject = stored.toObject();
        const QJsonObject writtenObject = written.toObject();
        // Follows the stored members only, so one that exists just in the written object is not
        // reported. At the top the path is empty and the key stands alone, without a leading dot.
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
    // An empty written array tells nothing about the type its elements should have.
    if (writtenArray.isEmpty())
        return;
    const QJsonValue::Type elementType = writtenArray.first().type();
    if (std::any_of(writtenArray.begin(), writtenArray.end(),
                    [elementType](const QJsonValue& element) { return element.type() != elementType; }))
        return;
    const QJsonArray storedArray = stored.toArray();
    // Stored [1, "a", 2] against written [1, 2] reports index 1 as a string where a number
    // belongs. Elements of the right type are not entered, so members of objects inside arrays are
    // not compared.
    for (int index = 0; index < storedArray.size(); ++index)
        if (storedArray[index].type() != elementType)
            addMistyped(found, path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']'),
                        storedArray[index].type(), elementType);
}

} // namespace

QStringList mistypedMembers(const QJsonObject& stored, const QJsonObject& written)
{
    QStringList found;
    compareMembers(found, QString(), stored, written);
    return found;
}

} // namespace orvan::config
