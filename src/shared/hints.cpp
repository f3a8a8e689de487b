/*
 * Turns a JSON array of hints into a list and picks at most one to show. parseHints drops entries
 * without text and yields an empty list on malformed JSON. pickHint tries emergencies first, then
 * hints with a date bound, then the rest by the clock.
 */
#include "shared/hints.h"

#include "shared/sharedlogging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace shared {

namespace {

QDateTime parseHintDate(const QJsonValue& value)
{
    // A missing or unreadable date becomes an invalid QDateTime, which pickHint treats as no bound
    // on that side.
    const QDateTime dateTime = QDateTime::fromString(value.toString(), Qt::ISODate);
    return dateTime.isValid() ? dateTime : QDateTime();
}

THint parseHint(const QJsonObject& object)
{
    THint hint;
    hint.title = object.value(QLatin1String("title")).toString();
    hint.richText = object.value(QLatin1String("richText")).toString();
    hint.displayAfter = parseHintDate(object.value(QLatin1String("displayAfter")));
    hint.displayUntil = parseHintDate(object.value(QLatin1String("displayUntil")));
    if (object.contains(QLatin1String("emergency"))) {
        hint.hasEmergency = true;
        hint.emergency = object.value(QLatin1String("emergency")).toBool(false);
    }
    // The style goes only before existing text: parseHints recognises a hint to drop by its empty
    // richText, which a prefix would hide.
    if (!hint.richText.isEmpty()) {
        hint.richText.prepend(QLatin1String("<style>a { color: #c0c0c0; }</style>"));
    }
    return hint;
}

} // namespace

std::vector<THint> parseHints(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcHints).nospace() << "Could not parse hints file at offset " << error.offset << ": "
                                     << error.errorString();
        return {};
    }
    std::vector<THint> hints;
    const QJsonArray array = document.array();
    for (const QJsonValue& element : array) {
        THint hint = parseHint(element.toObject());
        if (!hint.richText.isEmpty()) {
            hints.push_back(std::move(hint));
        }
    }
    return hints;
}

std::optional<THint> pickHint(const std::vector<THint>& hints, const QDateTime& nowUtc)
{
    // The first active emergency wins whatever its dates say.
    for (const THint& hint : hints) {
        if (hint.hasEmergency && hint.emergency) {
            return hint;
        }
    }
    std::vector<const THint*> candidates;
    for (const THint& hint : hints) {
        // Both bounds are inclusive: a hint still counts at exactly displayAfter or displayUntil.
        const bool notYet = hint.displayAfter.isValid() && nowUtc < hint.displayAfter;
        const bool over = hint.displayUntil.isValid() && hint.displayUntil < nowUtc;
        // Carrying the emergency key at all excludes a hint here, so one with the value false is
        // never picked.
        if (!notYet && !over && !hint.hasEmergency) {
            candidates.push_back(&hint);
        }
    }
    for (const THint* pHint : candidates) {
        if (pHint->displayAfter.isValid() || pHint->displayUntil.isValid()) {
            return *pHint;
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The time in milliseconds serves as the varying index, and the unsigned casts keep it from
    // going negative. With 3 candidates and low bits of 10, 10 % 3 = 1 picks the second. The empty
    // check above prevents a modulo by zero.
    const auto lowBits = static_cast<quint32>(static_cast<quint64>(nowUtc.toMSecsSinceEpoch()) & 0xffffffffU);
    return *candidates[lowBits % candidates.size()];
}

} // namespace shared
