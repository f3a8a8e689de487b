// What the news tests share: moments in UTC, a web sender that records what
// is posted and answers when told, and a file-system object over a
// temporary folder whose writes can be made to fail.
#pragma once

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvan::newstest {

// The time of day defaults to midnight, so a date alone is enough.
inline QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The offset follows the zone's own rules for that date: 12:00 on 3 February 2026 is 11:00 in UTC,
// while a summer date lies two hours ahead.
inline QDateTime berlin(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

class TRecordingSender : public ::shared::TJsonDocumentHttpPostSender
{
public:
    // Only records. No signal is sent until the test calls one of the answering methods, so
    // requests can be piled up first.
    void post(const QUrl& url, const QJsonDocument& document) override
    {
        urls.push_back(url);
        bodies.push_back(document.object());
    }
    void answer(const QJsonObject& reply)
    {
        // Receivers connected directly have finished by the time this returns, so a test can check
        // the outcome on its next line.
        emit finished(QNetworkReply::NoError, QString(), QJsonDocument(reply).toJson(QJsonDocument::Compact));
    }
    // Lets a body that is not JSON arrive with a successful network result.
    void answerBytes(const QByteArray& bytes) { emit finished(QNetworkReply::NoError, QString(), bytes); }
    void fail(const QString& text) { emit finished(QNetworkReply::ConnectionRefusedError, text, QByteArray()); }

    std::vector<QUrl> urls;
    std::vector<QJsonObject> bodies;
};

// Writes of the cache files throw while `failWrites` is set.
class TTestFiles : public orvan::shared::TOrvanFileSystemHelper
{
public:
    // A test can pass its own low-level helper here, for example one whose renames throw.
    explicit TTestFiles(const QString& base, std::shared_ptr<::shared::TFileSystemHelper> pFiles =
                                                 std::make_shared<::shared::TFileSystemHelper>())
        : TOrvanFileSystemHelper(QDir(base), std::move(pFiles))
    {
    }
    void writeCompendium(const QJsonDocument& document) override
    {
        // The check comes before the count, so compendiumWrites leaves out writes that were made
        // to fail.
        failIfAsked();
        ++compendiumWrites;
        TOrvanFileSystemHelper::writeCompendium(document);
    }
    void writeEventSchedule(const QJsonDocument& document) override
    {
        failIfAsked();
        TOrvanFileSystemHelper::writeEventSchedule(document);
    }
    void writeBoostedCreature(const QJsonDocument& document) override
    {
        failIfAsked();
        TOrvanFileSystemHelper::writeBoostedCreature(document);
    }
    void writeOnlineNumbers(const QJsonDocument& document) override
    {
        failIfAsked();
        TOrvanFileSystemHelper::writeOnlineNumbers(document);
    }

    bool failWrites = false;
    // Atomic because a save may run on another thread than the test that reads the count.
    std::atomic<int> compendiumWrites{0};

private:
    void failIfAsked()
    {
        if (failWrites)
            throw std::runtime_error("disk full");
    }
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a test that
// needs the contents has to check for that.
inline QByteArray readAssetFile(const char* relativePath)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + QLatin1String(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace orvan::newstest
