// The generated small asset set (target orvan_assets_small) loads to
// COMPLETE with one, two and four workers and no error; without one sheet's
// ".lzma" file the manager reports exactly one "Failed to load asset".
#include "assets/assetasyncloader.h"
#include "assets/assetmanager.h"

#include "assettestsupport.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace orvan::assets;

namespace {

// Loads a generated asset set through the manager and its loader and judges the outcome by the
// signals a TLoadRun gathers. One test loads the set in place with different worker counts; the
// other copies it to a temporary folder, deletes one stored file and loads the copy. Both take the
// expected names from the manifest, so they follow the generated set. Both wait with
// QTest::qWaitFor, which runs the event loop, and read the gathered results after that.
QDir smallSet()
{
    return QDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
}

QJsonObject manifest()
{
    // EXPECT, because ASSERT needs a function returning void. A file that does not open yields an
    // empty object, which the callers' own ASSERTs then stop on.
    QFile file(smallSet().filePath(QStringLiteral("assets.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_assets_small";
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Copies the set's "assets" and "sounds" folders into a temporary base.
void copySet(const QString& base)
{
    // An ASSERT in here leaves copySet but not the calling test. QFile::copy does not overwrite,
    // so the base must not hold these names yet.
    for (const char* folder : {"assets", "sounds"}) {
        const QDir source(smallSet().filePath(QLatin1String(folder)));
        QDir().mkpath(QDir(base).filePath(QLatin1String(folder)));
        for (const QString& name : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name),
                                    QDir(base).filePath(QLatin1String(folder) + QLatin1Char('/') + name)));
    }
}

// One load, begun by the constructor. m_Context is destroyed before the manager, which cuts the
// connections: a signal during the manager's teardown finds no lambda that writes to members
// already gone.
struct TLoadRun
{
    explicit TLoadRun(const QString& base, int workers)
    {
        m_pProductHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base), std::make_shared<::shared::TFileSystemHelper>());
        m_pLoader =
            std::make_shared<TAssetAsyncLoader>(std::make_shared<TAssetFileSystemHelper>(m_pProductHelper), workers);
        m_pManager = std::make_unique<TAssetManager>(QStringLiteral("digest"), m_pLoader);
        // The connections come before start(), so nothing emitted while starting is missed. With
        // m_Context as receiver, the lambdas run in the thread that built this object, even for a
        // signal from another thread, so the members need no lock.
        QObject::connect(m_pManager.get(), &TAssetManager::error, &m_Context,
                         [this](const QString& text) { m_Errors << text; });
        QObject::connect(m_pManager.get(), &TAssetManager::assetsComplete, &m_Context, [this] { ++m_Completes; });
        QObject::connect(m_pManager.get(), &TAssetManager::assetDataAccessible, &m_Context,
                         [this](const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData) {
                             // A signal without data does not count as a delivery.
                             if (pData)
                                 m_Delivered << asset.getFileName();
                         });
        m_pManager->start();
    }

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pProductHelper;
    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::unique_ptr<TAssetManager> m_pManager;
    QObject m_Context;
    QStringList m_Errors;
    QSet<QString> m_Delivered;
    int m_Completes = 0;
};

} // namespace

class SmallAssetSet : public ::testing::TestWithParam<int>
{};

TEST_P(SmallAssetSet, LoadsToCompleteWithoutError)
{
    const QJsonObject set = manifest();
    ASSERT_TRUE(set.value(QLatin1String("complete")).toBool());
    TLoadRun run(smallSet().path(), GetParam());
    EXPECT_EQ(run.m_pLoader->workerCount(), GetParam());
    // Stopping on an error too shows a failure at once instead of after 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.m_Completes > 0 || !run.m_Errors.isEmpty(); }, 60000));
    EXPECT_EQ(run.m_Errors, QStringList());
    EXPECT_EQ(run.m_Completes, 1);
    EXPECT_EQ(run.m_pManager->state(), TAssetManager::COMPLETE);
    // Every sheet of the manifest was handed on.
    const QJsonArray sheets = set.value(QLatin1String("sheets")).toArray();
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(sheets.isEmpty());
    for (const QJsonValue& sheet : sheets) {
        const QString file = sheet.toObject().value(QLatin1String("file")).toString();
        EXPECT_TRUE(run.m_Delivered.contains(file)) << file.toStdString();
    }
    EXPECT_EQ(run.m_pManager->loadedAssetNames().size(), run.m_pManager->expectedAssetCount());
}

INSTANTIATE_TEST_SUITE_P(Workers, SmallAssetSet, ::testing::Values(1, 2, 4));

TEST(SmallAssetSetWithoutOneSheet, ReportsExactlyOneLoadFailure)
{
    // A sheet stored only as its ".lzma" twin, under a catalogue name without
    // the suffix.
    QString missingFile;
    QString missingStored;
    for (const QJsonValue& value : manifest().value(QLatin1String("sheets")).toArray()) {
        const QJsonObject sheet = value.toObject();
        const QString stored = sheet.value(QLatin1String("stored")).toString();
        const QString file = sheet.value(QLatin1String("file")).toString();
        // A file "x" stored as "x.lzma" qualifies; one stored under its own name does not.
        if (stored == file + QLatin1String(".lzma")) {
            missingFile = file;
            missingStored = stored;
            break;
        }
    }
    ASSERT_FALSE(missingFile.isEmpty());
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    copySet(base.path());
    // This also proves the copy arrived, as a failed copySet does not end the test.
    ASSERT_TRUE(QFile::remove(QDir(base.path()).filePath(QStringLiteral("assets/") + missingStored)));

    TLoadRun run(base.path(), 2);
    // Loading ends short of COMPLETE once every other file is handed on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Waiting for the error alone could end while other files still load, and a second
            // error would go uncounted. With 10 expected assets this waits for 9.
            return !run.m_Errors.isEmpty() &&
                   run.m_pManager->loadedAssetNames().size() == run.m_pManager->expectedAssetCount() - 1;
        },
        60000));
    ASSERT_EQ(run.m_Errors.size(), 1) << run.m_Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.m_Errors.front().startsWith(QStringLiteral("Failed to load asset '%1'").arg(missingFile)))
        << run.m_Errors.front().toStdString();
    EXPECT_FALSE(run.m_pManager->loadedAssetNames().contains(missingFile));
    EXPECT_EQ(run.m_Completes, 0);
    EXPECT_NE(run.m_pManager->state(), TAssetManager::COMPLETE);
}
