// The game's event schedule: the records read from the client web service's
// "eventschedule" reply, the uploader that keeps the reply in
// "eventschedule.json" for the rest of the game day, the storage that keeps
// the last list for the calendar, and the QML value of one event.
#pragma once

#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::news {

struct TEventInformation
{
    QDate startDate;
    QDate endDate;
    QString name;
    QString description;
    QColor colorLight;
    QColor colorDark;
    int displayPriority = 0;
    bool isSeasonal = false;

    bool operator==(const TEventInformation& other) const;
};

using EventList = std::vector<TEventInformation>;

// Elements that fail a type check are skipped; the rest keep their order.
EventList readEventList(const QJsonDocument& document);

class TEventQMLEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(bool startsOrEndsThatDay READ startsOrEndsThatDay CONSTANT)

public:
    TEventQMLEntry(const TEventInformation& event, bool startsOrEndsThatDay);

    QString title() const { return m_Title; }
    QString description() const { return m_Description; }
    QColor primaryColor() const { return m_PrimaryColor; }
    QColor secondaryColor() const { return m_SecondaryColor; }
    int displayPriority() const { return m_DisplayPriority; }
    bool startsOrEndsThatDay() const { return m_bStartsOrEndsThatDay; }

private:
    QString m_Title;
    QString m_Description;
    QColor m_PrimaryColor;
    QColor m_SecondaryColor;
    int m_DisplayPriority = 0;
    bool m_bStartsOrEndsThatDay = false;
};

// Priority ascending, then title.
bool eventQmlEntryLessThan(const TEventQMLEntry& a, const TEventQMLEntry& b);
bool eventQmlEntryPointerLessThan(const QObject* a, const QObject* b);

// One event of a tooltip: the name underlined over the description, both
// escaped first since they come from the web service.
QString eventTooltipEntry(const QString& name, const QString& description);
// Appends an entry to a tooltip, separated from what is there.
void appendEventTooltip(QString& tooltip, const QString& name, const QString& description);

class TEventsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TEventsUploader(QUrl serviceUrl, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                    std::shared_ptr<::shared::IClockService> pClock);
    ~TEventsUploader() override;

    virtual void sendRequest();
    const EventList& currentList() const { return m_EventList; }

signals:
    void updated(std::vector<orvan::news::TEventInformation> EventList);

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_ServiceUrl;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles;
    std::shared_ptr<::shared::IClockService> m_pClock;
    EventList m_EventList;
};

// The last schedule, for the calendar; a new list replaces the old one with
// one signal.
class TEventsStorage : public QObject
{
    Q_OBJECT

public:
    TEventsStorage();
    ~TEventsStorage() override;

    const EventList& events() const { return m_Events; }

signals:
    void eventsChanged();

public slots:
    void onEventsUpdated(std::vector<orvan::news::TEventInformation> EventList);

private:
    EventList m_Events;
};

} // namespace orvan::news

Q_DECLARE_METATYPE(orvan::news::TEventInformation)
Q_DECLARE_METATYPE(std::vector<orvan::news::TEventInformation>)
