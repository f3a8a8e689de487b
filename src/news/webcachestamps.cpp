/*
 * Writes and reads the update stamp of cached JSON documents and judges by the start of the
 * current game day whether such a document is outdated.
 */
#include "news/webcachestamps.h"

#include "shared/json/jsonvalidator.h"
#include "shared/names/gameday.h"

#include <QJsonObject>

namespace orvan::news {

void stampLastUpdate(QJsonDocument& document, const QDateTime& now)
{
    QJsonObject object = document.object();
    // Changes the zone but not the instant, so the stored seconds equal those of now.
    const QDateTime berlin = now.toTimeZone(orvan::shared::gameDayTimeZone());
    object.insert(QLatin1String(lastUpdateTimestampKey), static_cast<double>(berlin.toSecsSinceEpoch()));
    document.setObject(object);
}

// On failure seconds keeps the caller's value.
bool readLastUpdateStamp(const QJsonDocument& document, qint64& seconds)
{
    ::shared::TJsonObjectValidator validator(document.object());
    auto member = validator.member(QLatin1String(lastUpdateTimestampKey));
    member.isType(QJsonValue::Double).isInt();
    if (!member.isValid())
        return false;
    seconds = member.value().toInt();
    return true;
}

bool isLastUpdateOutdated(const QJsonDocument& document, const QDateTime& now)
{
    qint64 stamp = 0;
    if (!readLastUpdateStamp(document, stamp))
        return true;
    // A stamp exactly at the start still counts as current.
    return stamp < orvan::shared::startOfGameDay(now).toSecsSinceEpoch();
}

} // namespace orvan::news
