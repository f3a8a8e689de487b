/*
 * Turns downloaded JSON into a catalogue and announces it by signal. The loader's success slot
 * parses the bytes, fills a new catalogue and emits it; malformed JSON or a failed download ends
 * in a log entry without a signal.
 */
#include "sessiondump/sessiondumpcatalog.h"

#include "sessiondump/sessiondumplogging.h"
#include "shared/logging/secretredaction.h"

#include <QJsonArray>
#include <QJsonObject>

namespace orvan::sessiondump {

void TSessiondumpCatalog::parse(const QJsonDocument& document)
{
    // Qt's conversions return empty values on a type mismatch, so a root that is no object, or a
    // missing list, adds no entries.
    const QJsonObject root = document.object();
    for (const QJsonValue& value : root.value(QLatin1String("sessiondumps")).toArray()) {
        const QJsonObject object = value.toObject();
        TSessiondumpCatalogEntry entry;
        entry.url = QUrl(object.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
        // An absent key keeps the entry's default; toInt also gives 0 for text or a fractional
        // number.
        if (object.contains(QLatin1String("filesize")))
            entry.fileSize = object.value(QLatin1String("filesize")).toInt();
        if (object.contains(QLatin1String("durationMilliseconds")))
            entry.duration = object.value(QLatin1String("durationMilliseconds")).toInt();
        if (object.contains(QLatin1String("hints")))
            entry.hintsUrl = QUrl(object.value(QLatin1String("hints")).toString(), QUrl::TolerantMode);
        // Follows the address, not the key: a "hints" value that is a number converts to no text,
        // and the entry counts as having no hints.
        entry.hasHints = entry.hintsUrl != QUrl();
        m_Entries.push_back(entry);
    }
    if (root.contains(QLatin1String("autoplayIndex")))
        m_AutoplayIndex = root.value(QLatin1String("autoplayIndex")).toInt(-1);
}

void TSessiondumpCatalogLoader::onDownloadSuccess(QUrl url, QByteArray data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCCritical(lcSessiondump).noquote()
            << QStringLiteral("Sessiondump catalog '%1' could not be parsed to json").arg(::shared::addressForLog(url));
        return;
    }
    // Each download gets its own catalogue because parse appends to what is already there.
    auto pCatalog = std::make_shared<TSessiondumpCatalog>();
    pCatalog->parse(document);
    emit catalogAvailable(pCatalog);
}

void TSessiondumpCatalogLoader::onDownloadFailed(QUrl url, QNetworkReply::NetworkError, QString errorString)
{
    qCCritical(lcSessiondump).noquote() << QStringLiteral("Sessiondump catalog '%1' could not be downloaded: %2")
                                               .arg(::shared::addressForLog(url), errorString);
}

} // namespace orvan::sessiondump
