// The client web service's cached replies carry the moment of their last
// update; a reply is asked for again once it belongs to an earlier game day
// (10:00 in the game-day zone).
#pragma once

#include <QDateTime>
#include <QJsonDocument>

namespace orvan::news {

inline constexpr char lastUpdateTimestampKey[] = "lastupdatetimestamp";

// Sets "lastupdatetimestamp" of the top-level object to the moment's seconds
// since the epoch, replacing an earlier value; other members stay.
void stampLastUpdate(QJsonDocument& document, const QDateTime& now);
// True when the stamp is missing, not an integral number, or earlier than
// the start of the game day that contains now.
bool isLastUpdateOutdated(const QJsonDocument& document, const QDateTime& now);
// The stamp as seconds since the epoch; none when missing or not integral.
bool readLastUpdateStamp(const QJsonDocument& document, qint64& seconds);

} // namespace orvan::news
