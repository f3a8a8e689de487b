// The generated tutorial compiled into the client: the catalogue under
// ":/tutorial" names the embedded dump and hints document at qrc: addresses,
// and the embedded files are the generated set's, byte for byte.
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The resource path a qrc: address names.
QString resourcePath(const QString& address)
{
    const QUrl url(address);
    EXPECT_EQ(url.scheme(), QStringLiteral("qrc")) << address.toStdString();
    return QLatin1Char(':') + url.path();
}

} // namespace

TEST(TutorialResources, CatalogueNamesTheEmbeddedDumpAndHints)
{
    const QJsonObject manifest =
        QJsonDocument::fromJson(readAll(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"))).object();
    const QJsonObject tutorial = manifest.value(QLatin1String("tutorial")).toObject();
    ASSERT_EQ(tutorial.value(QLatin1String("prefix")).toString(), QStringLiteral(":/tutorial"));
    const QJsonObject resources = tutorial.value(QLatin1String("resources")).toObject();
    ASSERT_EQ(resources.size(), 3);
    for (auto it = resources.begin(); it != resources.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QByteArray embedded = readAll(QStringLiteral(":/tutorial/") + it.key());
        EXPECT_FALSE(embedded.isEmpty());
        EXPECT_EQ(embedded, readAll(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + it.value().toString()));
    }

    const QJsonObject catalog =
        QJsonDocument::fromJson(readAll(QStringLiteral(":/tutorial/tutorial-catalog.json"))).object();
    EXPECT_EQ(catalog.value(QLatin1String("autoplayIndex")).toInt(-1), 0);
    const QJsonArray entries = catalog.value(QLatin1String("sessiondumps")).toArray();
    ASSERT_EQ(entries.size(), 1);
    const QJsonObject entry = entries.at(0).toObject();
    const QByteArray dump = readAll(resourcePath(entry.value(QLatin1String("url")).toString()));
    EXPECT_TRUE(dump.startsWith("dmp"));
    EXPECT_EQ(entry.value(QLatin1String("filesize")).toInt(), dump.size());
    EXPECT_GT(entry.value(QLatin1String("durationMilliseconds")).toInt(), 0);
    const QJsonObject hints =
        QJsonDocument::fromJson(readAll(resourcePath(entry.value(QLatin1String("hints")).toString()))).object();
    EXPECT_TRUE(hints.contains(QLatin1String("actions")));
}

TEST(TutorialResources, TheTutorialsClientOptionsLoadWithoutMigrationErrors)
{
    QTemporaryDir base;
    orvan::config::TClientOptions options(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    const QJsonObject document =
        QJsonDocument::fromJson(readAll(QStringLiteral(":/tutorial/clientoptions.json"))).object();
    EXPECT_EQ(document.value(QLatin1String("clientOptionsVersion")).toInt(), 7);
    options.loadTutorialOptions();
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_TRUE(options.getBoolOption(orvan::config::EClientOption::statusPanelEnabled));
    EXPECT_EQ(options.getIntOption(orvan::config::EClientOption::gameWindowUpperPaneHeight), 500);
}
