/*
 * Reads the event schedule from JSON and hands it on as a list, taken from the cached file or from
 * the web service. A request for an update either publishes the cached list at once or posts a
 * query whose reply arrives in onFinished, and both ways end in the updated signal. The storage
 * has a matching slot that keeps the list and announces the change. The comparison and tooltip
 * helpers serve the code that displays the events.
 */
#include "news/events.h"

#include "news/newslogging.h"
#include "news/webcachestamps.h"
#include "shared/clock/clockservice.h"
#include "shared/json/jsonvalidator.h"
#include "shared/logging/slotborder.h"
#include "shared/names/gameday.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvan::news {

namespace {

// Limits a number to 0 through 2147483647 and drops its fraction; a value that is no number reads
// as 0. The range is tested on the double because casting one that does not fit an int is
// undefined behaviour.
int clampedInt(const QJsonValue& value)
{
    const double number = value.toDouble();
    if (number <= 0)
        return 0;
    if (number >= std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return static_cast<int>(number);
}

QDate serverDate(const QJsonValue& value)
{
    // Widened before the multiplication: 1700000000 seconds make 1700000000000 milliseconds, too
    // many for 32 bits. Only the date in the game-day zone is kept, so the time of day in the
    // timestamp is lost.
    const qint64 seconds = clampedInt(value);
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC).toTimeZone(orvan::shared::gameDayTimeZone()).date();
}

// Text that names no colour gives an invalid QColor. readEventList checks only that the member is
// a string, so the event is kept all the same.
QColor colour(const QJsonValue& value)
{
    QColor result;
    result.setNamedColor(value.toString());
    return result;
}

} // namespace

bool TEventInformation::operator==(const TEventInformation& other) const
{
    return startDate == other.startDate && endDate == other.endDate && name == other.name &&
           description == other.description && colorLight == other.colorLight && colorDark == other.colorDark &&
           displayPriority == other.displayPriority && isSeasonal == other.isSeasonal;
}

EventList readEventList(const QJsonDocument& document)
{
    EventList result;
    const QJsonValue list = document.object().value(QLatin1String("eventlist"));
    // A document without the array gives the same empty list as a schedule without events.
    if (!list.isArray())
        return result;
    for (const QJsonValue& element : list.toArray()) {
        ::shared::TJsonObjectValidator check(element.toObject());
        bool valid = true;
        // The check stands left of "&& valid", so it runs for every key even after an earlier one
        // has failed.
        for (const char* key : {"startdate", "enddate", "displaypriority"})
            valid = check.member(QLatin1String(key)).isType(QJsonValue::Double).isInt().isValid() && valid;
        for (const char* key : {"name", "description", "colorlight", "colordark"})
            valid = check.member(QLatin1String(key)).isType(QJsonValue::String).isValid() && valid;
        valid = check.member(QStringLiteral("isseasonal")).isType(QJsonValue::Bool).isValid() && valid;
        if (!valid || !check.isValid()) {
            qCDebug(lcNewsWeb) << "Skipped a malformed event of the schedule";
            continue;
        }
        const QJsonObject object = check.object();
        TEventInformation event;
        event.startDate = serverDate(object.value(QLatin1String("startdate")));
        event.endDate = serverDate(object.value(QLatin1String("enddate")));
        event.name = object.value(QLatin1String("name")).toString();
        event.description = object.value(QLatin1String("description")).toString();
        event.colorLight = colour(object.value(QLatin1String("colorlight")));
        event.colorDark = colour(object.value(QLatin1String("colordark")));
        event.displayPriority = clampedInt(object.value(QLatin1String("displaypriority")));
        event.isSeasonal = object.value(QLatin1String("isseasonal")).toBool();
        result.push_back(std::move(event));
    }
    return result;
}

TEventQMLEntry::TEventQMLEntry(const TEventInformation& event, bool startsOrEndsThatDay)
    : m_Title(event.name)
    , m_Description(event.description)
    , m_PrimaryColor(event.colorLight)
    , m_SecondaryColor(event.colorDark)
    , m_DisplayPriority(event.displayPriority)
    , m_bStartsOrEndsThatDay(startsOrEndsThatDay)
{
}

bool eventQmlEntryLessThan(const TEventQMLEntry& a, const TEventQMLEntry& b)
{
    // The lower number comes first: priority 1 "Zoo" sorts before priority 2 "Ant", and titles
    // decide only between equal priorities.
    if (a.displayPriority() != b.displayPriority())
        return a.displayPriority() < b.displayPriority();
    return a.title() < b.title();
}

bool eventQmlEntryPointerLessThan(const QObject* a, const QObject* b)
{
    const auto* pA = qobject_cast<const TEventQMLEntry*>(a);
    const auto* pB = qobject_cast<const TEventQMLEntry*>(b);
    // Objects of another type sort behind all entries and count as equal among themselves. That
    // keeps the strict weak ordering that std::sort requires.
    if (!pA || !pB)
        return pA != nullptr && pB == nullptr;
    return eventQmlEntryLessThan(*pA, *pB);
}

QString eventTooltipEntry(const QString& name, const QString& description)
{
    // Both texts go into one arg call, so a "%2" inside the name is not taken for the
    // description's placeholder.
    return QStringLiteral("<u>%1:</u><br>\n%2").arg(name.toHtmlEscaped(), description.toHtmlEscaped());
}

void appendEventTooltip(QString& tooltip, const QString& name, const QString& description)
{
    if (!tooltip.isEmpty())
        tooltip += QStringLiteral("<br><br>\n");
    tooltip += eventTooltipEntry(name, description);
}

TEventsUploader::TEventsUploader(QUrl serviceUrl, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                 std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                 std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_ServiceUrl(std::move(serviceUrl))
    , m_pFiles(std::move(pFiles))
    , m_pClock(std::move(pClock))
{
    // A queued connection looks argument types up by name, so the registered name is the fully
    // qualified one the updated signal is declared with.
    qRegisterMetaType<std::vector<TEventInformation>>("std::vector<orvan::news::TEventInformation>");
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

TEventsUploader::~TEventsUploader() = default;

void TEventsUploader::sendRequest()
{
    QJsonObject body;
    body.insert(QStringLiteral("type"), QStringLiteral("eventschedule"));
    upload(m_ServiceUrl, QJsonDocument(body));
}

void TEventsUploader::requestUpdate()
{
    ::shared::runLoggingExceptions(lcNewsWeb, "an event schedule update", [&] {
        const QJsonDocument cached = m_pFiles->readEventSchedule();
        // An outdated cache is not published first: updated is then emitted only once the reply
        // reaches onFinished.
        if (isLastUpdateOutdated(cached, m_pClock->getCurrentDateTime())) {
            sendRequest();
            return;
        }
        m_EventList = readEventList(cached);
        emit updated(m_EventList);
    });
}

void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    ::shared::runLoggingExceptions(lcNewsWeb, "an event schedule reply", [&] {
        if (UploadSuccessful) {
            m_EventList = readEventList(ReplyFromServerJD);
            // Stamped before it is written, because requestUpdate judges the file's age from the
            // document it reads back.
            stampLastUpdate(ReplyFromServerJD, m_pClock->getCurrentDateTime());
            try {
                m_pFiles->writeEventSchedule(ReplyFromServerJD);
            } catch (const std::runtime_error& error) {
                // A failed write costs only the cache; the list is already in memory and is still
                // published below.
                qCInfo(lcNewsWeb) << "Could not cache the event schedule:" << error.what();
            }
        }
        // Also emitted after a failed upload, with the list held from before, which is empty if
        // none was ever read.
        emit updated(m_EventList);
    });
}

TEventsStorage::TEventsStorage() = default;
TEventsStorage::~TEventsStorage() = default;

void TEventsStorage::onEventsUpdated(std::vector<TEventInformation> EventList)
{
    // Replaced before the signal, so a listener that calls events() already gets the new list.
    m_Events = std::move(EventList);
    emit eventsChanged();
}

} // namespace orvan::news
