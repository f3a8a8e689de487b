// The asset manager over a real loader and a folder the test writes: the
// order of work, progress, and how loading ends, in COMPLETE or with an
// error, for every failure.
#include "assets/assetasyncloader.h"
#include "assets/assetmanager.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include "assettestsupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

#include <functional>
#include <stdexcept>

using namespace orvan::assets;
using orvan::assets::test::TAssetFolder;
using TBlobPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

namespace {

// Checks the asset manager in two ways. The fixture tests hand it a loader that only records what
// is enqueued and deliver results by emitting the loader's signal, so the order of arrival is
// fixed. The folder tests write catalogues and files to disk, start a real loader and wait for the
// end. Both attach the same recorder before starting the manager and then compare the recorded
// signals with the manager's state. Entries can only be enqueued after both catalogues have
// arrived, so each test supplies the catalogues first or makes one of them fail.
QJsonObject entry(const char* type, const char* file)
{
    return QJsonObject{{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("file"), QLatin1String(file)}};
}

// Adds the id range to a plain entry. The manager's sprite metadata is looked up through it: with
// 1 to 144 for sheet-a.bmp, sprite 7 resolves to that sheet.
QJsonObject sprite(const char* file, int first, int last)
{
    QJsonObject object = entry("sprite", file);
    object.insert(QStringLiteral("spritetype"), 0);
    object.insert(QStringLiteral("firstspriteid"), first);
    object.insert(QStringLiteral("lastspriteid"), last);
    return object;
}

QByteArray jsonBytes(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Four content entries and the two sound entries below make six expected assets, while progress is
// measured against the four content entries only. Tests that expect 6, 7 or a total of 4 depend on
// these sizes. The two id ranges adjoin without overlapping.
const QJsonArray DefaultContent{entry("appearances", "appearances.bin"), sprite("sheet-a.bmp", 1, 144),
                                sprite("sheet-b.bmp", 145, 288), entry("staticdata", "staticdata.bin")};
const QJsonArray DefaultSound{entry("sounds", "sounds.bin"), entry("sound", "a.ogg")};

// What the manager said, in order.
class TManagerRecorder
{
public:
    // Must run before the manager starts, because start() already emits the first progress value.
    // The recorder keeps a plain pointer, so the manager has to outlive any signal handled here.
    void attach(TAssetManager& manager)
    {
        m_pManager = &manager;
        QObject::connect(&manager, &TAssetManager::error, &m_Context,
                         [this](const QString& text) { m_Errors << text; });
        QObject::connect(&manager, &TAssetManager::normalizedProgress, &m_Context,
                         [this](const ::shared::NormalizedProgress& progress) { m_Progress.push_back(progress); });
        QObject::connect(
            &manager, &TAssetManager::spritesheetMetadataComplete, &m_Context,
            [this](const orvan::sprites::TSpritesMetadataManagerPointer& pMetadata) { m_pMetadata = pMetadata; });
        QObject::connect(&manager, &TAssetManager::assetDataAccessible, &m_Context,
                         [this](const TAsset& asset, const TBlobPointer& pData) {
                             // The name is noted before the consumer runs, so an asset whose
                             // consumer throws still counts as delivered. The exception then
                             // passes out of this handler into the manager's emit, which the
                             // throwing cases below rely on.
                             m_Delivered << asset.getFileName();
                             if (m_Consumer)
                                 m_Consumer(asset, pData);
                         });
        QObject::connect(&manager, &TAssetManager::assetsComplete, &m_Context, [this] {
            ++m_CompleteCount;
            // Reads the state while the signal is being handled, which shows whether the manager
            // switched to COMPLETE before announcing it. Reading it after the delivery could not
            // tell the two orders apart.
            m_StateAtComplete = m_pManager->state();
        });
    }

    // Loading has ended one way or the other.
    bool waitForEnd()
    {
        // Processes events while waiting, for at most 20 seconds, and returns false on a timeout.
        // True can also mean an error, so callers must look at m_Errors or the state to learn
        // which end was reached.
        return QTest::qWaitFor([this] { return m_CompleteCount > 0 || !m_Errors.isEmpty(); }, 20000);
    }

    // Context of every connection made in attach(): when the recorder is destroyed, Qt drops the
    // connections and no handler can run on a dead recorder.
    QObject m_Context;
    TAssetManager* m_pManager = nullptr;
    QStringList m_Errors;
    std::vector<::shared::NormalizedProgress> m_Progress;
    orvan::sprites::TSpritesMetadataManagerPointer m_pMetadata;
    QStringList m_Delivered;
    int m_CompleteCount = 0;
    TAssetManager::EState m_StateAtComplete = TAssetManager::INITIAL;
    // Optional hook that stands in for code using the loaded data. It is empty unless a test sets
    // it, hence the check before the call.
    std::function<void(const TAsset&, const TBlobPointer&)> m_Consumer;
};

// A folder with both catalogues and a file for every entry, a real loader
// and a manager.
class TLoadingRun
{
public:
    // Leaves a complete, loadable folder but starts nothing, so a test can still remove or
    // overwrite files before start().
    explicit TLoadingRun(const QJsonArray& content = DefaultContent, const QJsonArray& sound = DefaultSound)
    {
        m_Folder.writeAsset(QStringLiteral("catalog-content.json"), jsonBytes(content));
        m_Folder.writeSound(QStringLiteral("catalog-sound.json"), jsonBytes(sound));
        writeEntries(content);
        writeEntries(sound);
    }

    // Each file holds its own name as its content, which lets a consumer check that the right
    // bytes came with the right asset. A name listed twice simply rewrites the same file.
    void writeEntries(const QJsonArray& entries)
    {
        for (const QJsonValue& value : entries) {
            const QJsonObject object = value.toObject();
            const QString file = object.value(QLatin1String("file")).toString();
            const QString type = object.value(QLatin1String("type")).toString();
            // Only these two types live in the sounds folder. Everything else, even an unknown
            // type such as "bogus", is written to the assets folder.
            const bool sound = type == QLatin1String("sound") || type == QLatin1String("sounds");
            TAssetFolder::write(sound ? m_Folder.soundsPath(file) : m_Folder.assetsPath(file), file.toUtf8());
        }
    }

    // With more than one worker the order in which assets arrive is not fixed, so tests using the
    // default must not depend on it.
    void start(int workers = 2)
    {
        m_pLoader = std::make_shared<TAssetAsyncLoader>(m_Folder.helper(), workers);
        m_pManager = std::make_unique<TAssetManager>(QStringLiteral("digest"), m_pLoader);
        m_Recorder.attach(*m_pManager);
        m_pManager->start();
    }

    // Members are destroyed in reverse order: the recorder disconnects first, then the manager and
    // the loader go, and the folder is deleted last, after its users.
    TAssetFolder m_Folder;
    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::unique_ptr<TAssetManager> m_pManager;
    TManagerRecorder m_Recorder;
};

// A real loader whose queue the test feeds itself: it records what the
// manager enqueues, and the test delivers results in the order it wants.
class TRecordingLoader : public TAssetAsyncLoader
{
public:
    explicit TRecordingLoader(std::shared_ptr<TAssetFileSystemHelper> pHelper)
        : TAssetAsyncLoader(std::move(pHelper), 1)
    {
    }
    // Does not call the base class, so nothing is queued for the real worker and no file is read.
    // A refused asset throws before it is recorded and therefore never appears in m_Added.
    void addAsset(const TAsset& asset, bool prioritized) override
    {
        if (asset.getFileName() == m_RefusedName)
            throw std::runtime_error("queue refused");
        m_Added.push_back({asset, prioritized});
    }
    // Sets the flag for the test and still lets the base class shut down.
    void terminate() override
    {
        m_Terminated = true;
        TAssetAsyncLoader::terminate();
    }

    std::vector<TQueuedAsset> m_Added;
    bool m_Terminated = false;
    // An asset whose enqueueing throws.
    QString m_RefusedName;
};

TBlobPointer bytesBlob(const QByteArray& bytes)
{
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes);
}

// These two must compare equal to the assets the manager enqueues in start(). They serve both as
// expected values and as the identity under which catalogue data is delivered.
const TAsset ContentCatalogAsset(EAssetType::CONTENT_CATALOG, QStringLiteral("catalog-content.json"), true, true);
const TAsset SoundCatalogAsset(EAssetType::SOUND_CATALOG, QStringLiteral("catalog-sound.json"), true, true);

class TAssetManagerDriven : public testing::Test
{
protected:
    // The manager is left in INITIAL. Each test calls start() itself, so it can first inspect that
    // state or choose an asset to be refused.
    void SetUp() override
    {
        m_pLoader = std::make_shared<TRecordingLoader>(m_Folder.helper());
        m_pManager = std::make_unique<TAssetManager>(QStringLiteral("digest"), m_pLoader);
        m_Recorder.attach(*m_pManager);
    }

    // Emits the loader's own signal in the test's thread, so the manager has finished handling the
    // asset when this returns and tests can check the outcome on the next line. The asset need not
    // have been enqueued.
    void deliver(const TAsset& asset, const QByteArray& bytes = "data")
    {
        Q_EMIT m_pLoader->assetLoaded(asset, bytesBlob(bytes));
    }

    // The second delivery is the one that makes the manager enqueue the entries. The manager must
    // have been started before.
    void deliverCatalogs(const QJsonArray& content = DefaultContent, const QJsonArray& sound = DefaultSound)
    {
        deliver(ContentCatalogAsset, jsonBytes(content));
        deliver(SoundCatalogAsset, jsonBytes(sound));
    }

    // Tests pass 2 to skip the two catalogues, which start() puts at the front of the list.
    std::vector<QString> addedNames(std::size_t from = 0) const
    {
        std::vector<QString> names;
        for (std::size_t i = from; i < m_pLoader->m_Added.size(); ++i)
            names.push_back(m_pLoader->m_Added[i].m_Asset.getFileName());
        return names;
    }

    TAssetFolder m_Folder;
    std::shared_ptr<TRecordingLoader> m_pLoader;
    std::unique_ptr<TAssetManager> m_pManager;
    TManagerRecorder m_Recorder;
};

} // namespace

TEST_F(TAssetManagerDriven, StartsOnceWithBothCataloguesPrioritised)
{
    EXPECT_EQ(m_pManager->assetsDigest(), QStringLiteral("digest"));
    EXPECT_EQ(m_pManager->state(), TAssetManager::INITIAL);
    m_pManager->start();
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_CATALOGS);
    // A fatal check, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(m_Recorder.m_Progress.size(), 1u);
    EXPECT_EQ(m_Recorder.m_Progress[0], (::shared::NormalizedProgress{0, 1}));
    ASSERT_EQ(m_pLoader->m_Added.size(), 2u);
    EXPECT_EQ(m_pLoader->m_Added[0].m_Asset, ContentCatalogAsset);
    EXPECT_EQ(m_pLoader->m_Added[1].m_Asset, SoundCatalogAsset);
    EXPECT_TRUE(m_pLoader->m_Added[0].m_Prioritized && m_pLoader->m_Added[1].m_Prioritized);

    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too. The
    // checks after the block show that the refused second start changed no state, emitted no
    // progress and enqueued nothing.
    try {
        m_pManager->start();
        FAIL() << "no exception";
    } catch (const std::runtime_error& exception) {
        EXPECT_STREQ(exception.what(), "m_State != INITIAL");
    }
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_CATALOGS);
    EXPECT_EQ(m_Recorder.m_Progress.size(), 1u);
    EXPECT_EQ(m_pLoader->m_Added.size(), 2u);
}

// A catalogue the loader refuses is reported as undecodable; the other one is
// still enqueued, and the manager waits for its catalogues.
TEST_F(TAssetManagerDriven, ACatalogueTheLoaderRefusesIsReportedAndTheOtherStillEnqueued)
{
    // Has to be set before start(), which enqueues the catalogues at once.
    m_pLoader->m_RefusedName = ContentCatalogAsset.getFileName();
    m_pManager->start();
    EXPECT_EQ(m_Recorder.m_Errors,
              QStringList{QStringLiteral("Failed to decode data from 'catalog-content.json': queue refused")});
    ASSERT_EQ(m_pLoader->m_Added.size(), 1u);
    EXPECT_EQ(m_pLoader->m_Added[0].m_Asset, SoundCatalogAsset);
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_CATALOGS);
}

TEST_F(TAssetManagerDriven, EnqueuesEntriesOnceBothCataloguesHaveArrived)
{
    m_pManager->start();
    // The sound catalogue first: nothing is enqueued until the second one.
    deliver(SoundCatalogAsset,
            jsonBytes({entry("sound", "a.ogg"), entry("sounds", "sounds.bin"), entry("appearances", "in-sounds.bin")}));
    EXPECT_EQ(m_pLoader->m_Added.size(), 2u);
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_CATALOGS);
    EXPECT_FALSE(m_Recorder.m_pMetadata);
    // An asset that is no catalogue (one asked for early) is ignored while
    // the catalogues load: not read, not passed on, no error.
    deliver(TAsset(EAssetType::MAP_FILE, QStringLiteral("early.png"), true, true), "no json");
    EXPECT_TRUE(m_Recorder.m_Errors.isEmpty()) << m_Recorder.m_Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_Recorder.m_Delivered.isEmpty());
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_CATALOGS);

    deliver(ContentCatalogAsset, jsonBytes({sprite("sheet-a.bmp", 1, 144), entry("appearances", "appearances.bin"),
                                            entry("sounds", "in-content.bin")}));
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_APPEARANCES);
    // Content entries come before sound entries although the sound catalogue arrived first. Within
    // a catalogue the order of its entries is kept.
    EXPECT_EQ(addedNames(2), (std::vector<QString>{QStringLiteral("sheet-a.bmp"), QStringLiteral("appearances.bin"),
                                                   QStringLiteral("in-content.bin"), QStringLiteral("a.ogg"),
                                                   QStringLiteral("sounds.bin"), QStringLiteral("in-sounds.bin")}));
    // Appearances from the content catalogue and sounds from the sound
    // catalogue go first; nothing else does.
    const std::vector<bool> expectedPriority{false, true, false, false, true, false};
    for (std::size_t i = 0; i < expectedPriority.size(); ++i)
        EXPECT_EQ(m_pLoader->m_Added[2 + i].m_Prioritized, expectedPriority[i]) << i;
    // Three entries from each catalogue give 6 expected assets, but the progress total below is 3
    // because only the content catalogue counts towards it.
    EXPECT_EQ(m_pManager->expectedAssetCount(), 6);
    EXPECT_EQ(m_Recorder.m_Progress.back(), (::shared::NormalizedProgress{0, 3}));
    ASSERT_TRUE(m_Recorder.m_pMetadata);
    EXPECT_EQ(m_Recorder.m_pMetadata->getSpritesheetIDOfSprite(7), QStringLiteral("sheet-a.bmp"));
}

TEST_F(TAssetManagerDriven, PassesEachAssetOnAndCompletesWhenAllHaveArrived)
{
    m_pManager->start();
    deliverCatalogs();
    const auto content = addedNames(2);
    ASSERT_EQ(content.size(), 6u);

    // A consumer of the appearances asks for one more file while it handles it.
    const TAsset extra(EAssetType::MAP_FILE, QStringLiteral("extra.png"), true, true);
    // Runs inside the delivery of the appearances, so the request reaches the manager while it is
    // still handling that asset. The expected count then rises from 6 to 7.
    m_Recorder.m_Consumer = [&](const TAsset& asset, const TBlobPointer&) {
        if (asset.getType() == EAssetType::APPEARANCES)
            m_pManager->onNewAdditionalAssetToLoad(extra, true);
    };
    deliver(TAsset(EAssetType::APPEARANCES, QStringLiteral("appearances.bin"), true, true));
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_ASSETS);
    EXPECT_EQ(m_pManager->expectedAssetCount(), 7);
    EXPECT_EQ(m_pLoader->m_Added.back().m_Asset, extra);
    EXPECT_TRUE(m_pLoader->m_Added.back().m_Prioritized);

    // The same name twice counts once.
    deliver(TAsset(EAssetType::APPEARANCES, QStringLiteral("appearances.bin"), true, true));
    EXPECT_EQ(m_pManager->loadedAssetNames().size(), 1);
    EXPECT_EQ(m_Recorder.m_Progress.back(), (::shared::NormalizedProgress{1, 4}));

    // The list includes appearances.bin again, now as a SPRITE. Loaded assets are told apart by
    // name, so it adds nothing, and because of the type the consumer does not ask for the extra
    // file again. Six of seven names are then loaded.
    for (const auto& name : content)
        deliver(TAsset(EAssetType::SPRITE, name, true, true));
    // Every catalogue entry is in; the extra file still holds completion back.
    EXPECT_EQ(m_Recorder.m_CompleteCount, 0);
    deliver(extra);
    EXPECT_EQ(m_Recorder.m_CompleteCount, 1);
    EXPECT_EQ(m_Recorder.m_StateAtComplete, TAssetManager::COMPLETE);
    // Sound entries and additional assets count too; the value is not clamped.
    EXPECT_EQ(m_Recorder.m_Progress.back(), (::shared::NormalizedProgress{7, 4}));

    // Once complete, arrivals are not passed on and nothing is emitted.
    const auto delivered = m_Recorder.m_Delivered.size();
    const auto progress = m_Recorder.m_Progress.size();
    deliver(TAsset(EAssetType::SPRITE, QStringLiteral("late.bmp"), true, true));
    EXPECT_EQ(m_Recorder.m_Delivered.size(), delivered);
    EXPECT_EQ(m_Recorder.m_Progress.size(), progress);
    EXPECT_EQ(m_Recorder.m_CompleteCount, 1);
    EXPECT_TRUE(m_Recorder.m_Errors.isEmpty());
}

// With one entry per catalogue, the appearances are the last asset missing. Their arrival must
// lead to COMPLETE, and the state must not fall back to LOADING_ASSETS once the completion signal
// has been handled, which is why it is read both during and after the delivery.
TEST_F(TAssetManagerDriven, CompletesWhenTheAppearancesAreLastAndStaysComplete)
{
    m_pManager->start();
    deliverCatalogs({entry("appearances", "appearances.bin")}, {entry("sounds", "sounds.bin")});
    deliver(TAsset(EAssetType::SOUNDS, QStringLiteral("sounds.bin"), true, true));
    EXPECT_EQ(m_pManager->state(), TAssetManager::LOADING_APPEARANCES);
    deliver(TAsset(EAssetType::APPEARANCES, QStringLiteral("appearances.bin"), true, true));
    EXPECT_EQ(m_Recorder.m_StateAtComplete, TAssetManager::COMPLETE);
    EXPECT_EQ(m_pManager->state(), TAssetManager::COMPLETE);
}

// A request made after the stop is answered with an error signal, not an exception, and must not
// raise the expected count, since that asset could never arrive.
TEST_F(TAssetManagerDriven, RefusesAdditionalAssetsAfterStopLoader)
{
    m_pManager->start();
    deliverCatalogs();
    const int expected = m_pManager->expectedAssetCount();
    m_pManager->stopLoader();
    EXPECT_TRUE(m_pLoader->m_Terminated);
    m_pManager->stopLoader(); // no loader held: nothing happens

    m_pManager->onNewAdditionalAssetToLoad(TAsset(EAssetType::SOUND, QStringLiteral("b.ogg"), true, false), false);
    EXPECT_EQ(m_Recorder.m_Errors,
              QStringList{QStringLiteral("Could not add asset 'b.ogg' to queue: Loader is already terminated")});
    EXPECT_EQ(m_pManager->expectedAssetCount(), expected);
}

TEST(AssetManager, LoadsEveryAssetOfAFolder)
{
    TLoadingRun run;
    run.start();
    ASSERT_TRUE(run.m_Recorder.waitForEnd());
    EXPECT_TRUE(run.m_Recorder.m_Errors.isEmpty()) << run.m_Recorder.m_Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.m_pManager->state(), TAssetManager::COMPLETE);
    EXPECT_EQ(run.m_Recorder.m_StateAtComplete, TAssetManager::COMPLETE);
    // Sorted because two workers may finish in any order. The catalogues are absent from the list:
    // the manager reads them itself and does not pass them on.
    QStringList delivered = run.m_Recorder.m_Delivered;
    delivered.sort();
    EXPECT_EQ(delivered, (QStringList{QStringLiteral("a.ogg"), QStringLiteral("appearances.bin"),
                                      QStringLiteral("sheet-a.bmp"), QStringLiteral("sheet-b.bmp"),
                                      QStringLiteral("sounds.bin"), QStringLiteral("staticdata.bin")}));
    ASSERT_TRUE(run.m_Recorder.m_pMetadata);
    EXPECT_EQ(run.m_Recorder.m_pMetadata->getSpritesheetIDs().size(), 2u);
    EXPECT_EQ(run.m_Recorder.m_Progress.front(), (::shared::NormalizedProgress{0, 1}));
    // Four content and two sound assets were loaded, measured against a total of four.
    EXPECT_EQ(run.m_Recorder.m_Progress.back(), (::shared::NormalizedProgress{6, 4}));
    // waitForEnd() returns at the first completion, so pending events are handled here to let a
    // second signal show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(run.m_Recorder.m_CompleteCount, 1);
}

TEST(AssetManager, ReadsAPackedCatalogue)
{
    TLoadingRun run;
    // With the plain file gone, the catalogue can only come from the packed one. Otherwise the
    // test could pass without anything being unpacked.
    QFile::remove(run.m_Folder.assetsPath(QStringLiteral("catalog-content.json")));
    run.m_Folder.writeAsset(QStringLiteral("catalog-content.json.lzma"),
                            TAssetFolder::packed(jsonBytes(DefaultContent)));
    run.start(1);
    ASSERT_TRUE(run.m_Recorder.waitForEnd());
    EXPECT_TRUE(run.m_Recorder.m_Errors.isEmpty());
    EXPECT_EQ(run.m_pManager->state(), TAssetManager::COMPLETE);
}

// How loading ends: every case either completes or reports, never neither.
TEST(AssetManager, EndsInCompleteOrAnError)
{
    struct TCase
    {
        const char* why;
        QJsonArray content;
        // Prepares the folder and the consumer; returns the expected error,
        // empty for COMPLETE.
        std::function<QString(TLoadingRun&)> prepare;
        // Read only when an error is expected. Cases with an empty error are checked against
        // COMPLETE directly.
        TAssetManager::EState stateAfterError;
    };
    const TCase cases[] = {
        {"a name enqueued twice",
         QJsonArray{entry("appearances", "appearances.bin"), entry("map", "map.bin"), entry("map", "map.bin")},
         [](TLoadingRun& run) {
             // map.bin is requested three times, twice by the catalogue and once here. With the
             // two default sounds that makes six requests but four distinct names, so a count of
             // requests could never be matched by the loaded names.
             run.m_Recorder.m_Consumer = [&run](const TAsset& asset, const TBlobPointer&) {
                 if (asset.getType() == EAssetType::APPEARANCES)
                     run.m_pManager->onNewAdditionalAssetToLoad(
                         TAsset(EAssetType::MAP, QStringLiteral("map.bin"), true, true), false);
             };
             return QString();
         },
         TAssetManager::COMPLETE},
        {"an optional file missing", DefaultContent,
         [](TLoadingRun& run) {
             run.m_Recorder.m_Consumer = [&run](const TAsset& asset, const TBlobPointer& pData) {
                 // Holds for each delivered asset because writeEntries() stores the file name as
                 // the content. absent.png has no file, so it must not reach the consumer with
                 // other bytes.
                 EXPECT_EQ(pData->getData(), asset.getFileName().toUtf8());
                 if (asset.getType() == EAssetType::APPEARANCES)
                     run.m_pManager->onNewAdditionalAssetToLoad(
                         TAsset(EAssetType::MAP_FILE, QStringLiteral("absent.png"), true, false), true);
             };
             return QString();
         },
         TAssetManager::COMPLETE},
        {"a required file missing", DefaultContent,
         [](TLoadingRun& run) {
             QFile::remove(run.m_Folder.assetsPath(QStringLiteral("staticdata.bin")));
             return QStringLiteral("Failed to load asset 'staticdata.bin': I/O error on file '%1': File does not exist")
                 .arg(run.m_Folder.assetsPath(QStringLiteral("staticdata.bin")));
         },
         TAssetManager::LOADING_ASSETS},
        {"a consumer that throws", DefaultContent,
         [](TLoadingRun& run) {
             run.m_Recorder.m_Consumer = [](const TAsset& asset, const TBlobPointer&) {
                 if (asset.getType() == EAssetType::STATIC_DATA)
                     throw std::runtime_error("Truncated message");
             };
             return QStringLiteral("Failed to decode data from 'staticdata.bin': Truncated message");
         },
         TAssetManager::LOADING_ASSETS},
        {"a consumer that throws a non-exception", DefaultContent,
         [](TLoadingRun& run) {
             run.m_Recorder.m_Consumer = [](const TAsset& asset, const TBlobPointer&) {
                 // An int carries no message, so the manager can only report "unknown error". It
                 // must still catch it for the run to end with a report.
                 if (asset.getType() == EAssetType::SOUNDS)
                     throw 7;
             };
             return QStringLiteral("Failed to decode data from 'sounds.bin': unknown error");
         },
         TAssetManager::LOADING_ASSETS},
        {"a duplicate sheet in the catalogue",
         QJsonArray{entry("appearances", "appearances.bin"), sprite("sheet.bmp", 1, 10), sprite("sheet.bmp", 11, 20)},
         [](TLoadingRun&) {
             // Entries are numbered from 1, so the second sheet.bmp is entry 3. The ranges 1 to 10
             // and 11 to 20 do not overlap, which leaves the repeated name as the reason for the
             // refusal.
             return QStringLiteral("Failed to decode data from 'catalog-content.json': entry 3 ('sheet.bmp'): "
                                   "Spritesheet already stored");
         },
         TAssetManager::LOADING_CATALOGS},
        {"a catalogue entry of an unknown type",
         QJsonArray{entry("appearances", "appearances.bin"), entry("bogus", "x.bin")},
         [](TLoadingRun&) {
             return QStringLiteral("Failed to decode data from 'catalog-content.json': Invalid catalog data.");
         },
         TAssetManager::LOADING_CATALOGS},
        {"a catalogue missing", DefaultContent,
         [](TLoadingRun& run) {
             const QString path = run.m_Folder.soundsPath(QStringLiteral("catalog-sound.json"));
             QFile::remove(path);
             return QStringLiteral(
                        "Failed to load asset 'catalog-sound.json': I/O error on file '%1': File does not exist")
                 .arg(path);
         },
         TAssetManager::LOADING_CATALOGS},
        {"a catalogue that is no JSON", DefaultContent,
         [](TLoadingRun& run) {
             const QByteArray bytes = "[{\"type\": \"sounds\",";
             run.m_Folder.writeSound(QStringLiteral("catalog-sound.json"), bytes);
             QJsonParseError parseError;
             // The same bytes are parsed here to obtain Qt's own error text, so the expectation
             // does not hard-code its wording.
             QJsonDocument::fromJson(bytes, &parseError);
             return QStringLiteral("Failed to decode data from 'catalog-sound.json': ") + parseError.errorString();
         },
         TAssetManager::LOADING_CATALOGS},
        {"a catalogue that is not valid", DefaultContent,
         [](TLoadingRun& run) {
             // Well-formed JSON, but a single object where the catalogue must be an array of
             // entries.
             run.m_Folder.writeAsset(QStringLiteral("catalog-content.json"), "{\"type\": \"map\", \"file\": \"m\"}");
             return QStringLiteral("Failed to decode data from 'catalog-content.json': Invalid catalog data.");
         },
         TAssetManager::LOADING_CATALOGS},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.why);
        // A new folder, loader and manager for each case, so that no case sees another's changes.
        TLoadingRun run(testCase.content);
        const QString expectedError = testCase.prepare(run);
        run.start();
        ASSERT_TRUE(run.m_Recorder.waitForEnd());
        if (expectedError.isEmpty()) {
            EXPECT_TRUE(run.m_Recorder.m_Errors.isEmpty())
                << run.m_Recorder.m_Errors.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(run.m_pManager->state(), TAssetManager::COMPLETE);
            continue;
        }
        EXPECT_EQ(run.m_Recorder.m_Errors, QStringList{expectedError});
        // Let every other asset arrive: the failure keeps loading short of COMPLETE.
        if (testCase.stateAfterError != TAssetManager::LOADING_CATALOGS) {
            // Only one asset fails in these cases, and it must stay out of the loaded names: with
            // the default catalogues the wait ends at 5 of 6. Catalogue failures skip this, as no
            // entries are enqueued then.
            const int others = run.m_pManager->expectedAssetCount() - 1;
            EXPECT_TRUE(QTest::qWaitFor([&] { return run.m_pManager->loadedAssetNames().size() == others; }));
        }
        // Gives a wrongly emitted completion the chance to arrive before the count is checked for
        // zero.
        QCoreApplication::processEvents();
        EXPECT_EQ(run.m_Recorder.m_CompleteCount, 0);
        EXPECT_EQ(run.m_pManager->state(), testCase.stateAfterError);
    }
}
