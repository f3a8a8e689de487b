// The start screen's hints: one JSON array on the operator's web server,
// parsed into records, of which one is chosen each time the screen shows —
// an emergency hint first, else one bound to a date window, else a
// pseudo-random undated one.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace shared {

struct THint
{
    QString title;
    // Qt rich text, already carrying the link colour style.
    QString richText;
    // Invalid: no lower bound.
    QDateTime displayAfter;
    // Invalid: no upper bound.
    QDateTime displayUntil;
    // The object has the key "emergency" at all; such a hint never takes
    // part in the normal choice, even with the value false.
    bool hasEmergency = false;
    bool emergency = false;
};

// Hints with a non-empty body, in document order; a broken document logs a
// warning and gives none.
std::vector<THint> parseHints(const QByteArray& data);

// The first emergency hint, else the first dated hint valid at nowUtc, else
// an undated one picked by nowUtc's milliseconds; none when nothing fits.
std::optional<THint> pickHint(const std::vector<THint>& hints, const QDateTime& nowUtc);

} // namespace shared
