// A reply body of the client web service given to each of its readers the
// way the reply reaches them (the uploaders' shared reply step, then their
// own): the news page merged into the news storage and kept in the
// compendium, which the next run reads back; the event schedule with the
// start screen's and the calendar's lists made of it; and the boosted
// creature's and the live numbers. The caches go to a user folder in memory
// where the system offers one.
#include "news/eventcalendar.h"
#include "news/events.h"
#include "news/newsdata.h"
#include "news/newsdiskio.h"
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "news/startscreenuploaders.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/settableclockservice.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QString& userFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/fuzz_newsreplies-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz_newsreplies-XXXXXX"));
    static const QString path = folder.path();
    if (!folder.isValid()) {
        std::fprintf(stderr, "no user folder: %s\n", qPrintable(folder.errorString()));
        std::abort();
    }
    return path;
}

// The reply as the network hands it over, through the step every uploader
// shares (JSON, "errorCode"), into the uploader's own reader.
void deliver(shared::TJsonDocumentUploaderBase& uploader, const QByteArray& body)
{
    uploader.onFinished(QNetworkReply::NoError, QString(), body);
}

void readNews(const QByteArray& body, const std::shared_ptr<orvan::testsupport::TSettableClockService>& pClock,
              const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFiles)
{
    auto pStorage = std::make_shared<orvan::news::TNewsStorage>(pClock);
    orvan::news::TNewsDiskIOAsync diskIO(pFiles);
    QObject::connect(
        pStorage.get(), &orvan::news::TNewsStorage::startSavingNewsDataToDisk, pStorage.get(),
        [&diskIO](std::shared_ptr<orvan::news::TNewsData> pData, QDateTime) { diskIO.saveOnWorker(pData); });
    orvan::news::TNewsRequestUploader uploader(nullptr, QUrl(QStringLiteral("https://news.example/")), pStorage, pFiles,
                                               pClock);
    QObject::connect(&uploader, &orvan::news::TNewsRequestUploader::receivedNewsEntries, pStorage.get(),
                     &orvan::news::TNewsStorage::mergeServerNewsData);
    deliver(uploader, body);

    // What the news dialog asks of the storage.
    using orvan::news::ENewsCategory;
    for (const ENewsCategory category :
         {ENewsCategory::ClientFeatures, ENewsCategory::UsefulInfo, ENewsCategory::GameContents,
          ENewsCategory::MajorUpdates, ENewsCategory::Support}) {
        for (const auto& pEntry : pStorage->entriesInIndexRange(category, 0, 10))
            orvan::news::withoutForeignImages(pEntry->text());
    }
    pStorage->categoryOfNewestUnreadOrNewestEntry();
    pStorage->findEntryOfType(orvan::news::ENewsType::Returner);
    pStorage->markAllEntriesRead();
    pStorage->saveToDisk();

    // The next run reads the compendium back.
    if (const auto pCached = diskIO.loadOnWorker()) {
        orvan::news::TNewsStorage nextRun(pClock);
        nextRun.mergeDiskNewsData(pCached);
    }
}

void readEvents(const QByteArray& body, const std::shared_ptr<orvan::testsupport::TSettableClockService>& pClock,
                const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFiles)
{
    orvan::news::TEventsUploader uploader(QUrl(QStringLiteral("https://events.example/")), nullptr, pFiles, pClock);
    deliver(uploader, body);
    const orvan::news::EventList& events = uploader.currentList();
    const orvan::news::TStartScreenSchedule schedule =
        orvan::news::buildStartScreenSchedule(events, pClock->getCurrentDateTime());
    orvan::news::deleteEntries(schedule.current);
    orvan::news::deleteEntries(schedule.upcoming);
    // The calendar's twelve months from this one.
    const QDate today = pClock->getCurrentDateTime().date();
    const QDate first(today.year(), today.month(), 1);
    const orvan::news::TCalendarDays days =
        orvan::news::buildCalendarDays(events, first, first.addMonths(12).addDays(-1));
    for (const auto* pDays : {&days.regular, &days.seasonal}) {
        for (const QList<QObject*>& entries : *pDays) {
            orvan::news::calendarTooltip(entries);
            orvan::news::deleteEntries(entries);
        }
    }
    // The cached schedule, as the next start reads it.
    uploader.requestUpdate();
}

void readNumbers(const QByteArray& body, const std::shared_ptr<orvan::testsupport::TSettableClockService>& pClock,
                 const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFiles)
{
    orvan::game::TBoostedCreatureRequestUploader boosted(nullptr, QUrl(QStringLiteral("https://boosted.example/")),
                                                         pFiles, pClock);
    deliver(boosted, body);
    orvan::game::TLiveInformationRequestUploader live(nullptr, QUrl(QStringLiteral("https://live.example/")), pFiles,
                                                      pClock);
    deliver(live, body);
    // The cached numbers, as the next start reads them.
    boosted.requestUpdate();
    live.requestUpdate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_newsreplies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();
    static const bool registered = [] {
        orvan::news::registerNewsMetaTypes();
        return true;
    }();
    Q_UNUSED(registered)

    // A fresh user folder's worth of caches per input: the files of the last
    // input are written over before they are read.
    auto pClock = orvan::testsupport::TSettableClockService::atSeconds(1700000000);
    auto pFiles = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(userFolder()), std::make_shared<::shared::TFileSystemHelper>());
    orvan::fuzz::runJsonReader(orvan::fuzz::bytesOf(data, size), [&](const QByteArray& body) {
        readNews(body, pClock, pFiles);
        readEvents(body, pClock, pFiles);
        readNumbers(body, pClock, pFiles);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
