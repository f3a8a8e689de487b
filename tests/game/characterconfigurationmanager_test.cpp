/*
 * Runs the character configuration manager against a temporary folder on the real disk and checks
 * which part files it reads, writes, moves aside or leaves alone. The fixture wires it with
 * fifteen parts and a file helper that can be told to fail, and keeps pointers to some of them, so
 * a test can change a part or see what a load put into it. Most tests place files in a character's
 * folder, load that id, change a sidebar option and save. Nothing reaches the disk until a
 * character is loaded and something has changed; a save that fails leaves the changes pending for
 * the next one.
 */
#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "game/characterconfigurationmanager.h"

#include "common/warningcapture.h"
#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/characterpartfiles.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvan::config;

namespace {

// The disk, failing on demand for every path that contains one of the given
// pieces (CI runs as root, where permissions cannot make a write fail).
class TFailingFiles : public ::shared::TFileSystemHelper
{
public:
    // Each entry is a piece of a path, so "sidebars.json" hits that file for whichever character
    // is loaded. The lists are looked up on each call, which lets a test fill or clear them after
    // the manager has been built.
    QStringList failReads;
    QStringList failWrites;
    QStringList failFolders;
    QStringList failRenames;

    QByteArray readFile(const QString& path) override
    {
        failOn(failReads, path);
        return TFileSystemHelper::readFile(path);
    }
    // Unlike readFile, a failing path gives empty bytes here and no exception, so the bytes alone
    // do not tell a failure from an empty file.
    QByteArray readFileIfPresent(const QString& path) override
    {
        return matches(failReads, path) ? QByteArray() : TFileSystemHelper::readFileIfPresent(path);
    }
    void writeFile(const QString& path, const QByteArray& bytes) override
    {
        failOn(failWrites, path);
        TFileSystemHelper::writeFile(path, bytes);
    }
    // Throws a text of its own, which the manager passes on to the player: a test below looks for
    // "Failed to create folder" in the published messages.
    QDir ensureFolder(const QString& path) override
    {
        if (matches(failFolders, path))
            throw std::runtime_error(QStringLiteral("Failed to create folder: '%1'.").arg(path).toStdString());
        return TFileSystemHelper::ensureFolder(path);
    }
    // Just the old path is compared, so naming a part's file makes moving it aside fail while the
    // file itself stays where it is.
    void renameFile(const QString& path, const QString& newPath) override
    {
        failOn(failRenames, path);
        TFileSystemHelper::renameFile(path, newPath);
    }

private:
    // The comparison is case-sensitive. An empty list matches nothing, while an empty piece would
    // match every path.
    static bool matches(const QStringList& pieces, const QString& path)
    {
        for (const QString& piece : pieces) {
            if (path.contains(piece))
                return true;
        }
        return false;
    }
    // Throws before the caller reaches the real helper, so a refused write or rename leaves the
    // disk untouched.
    static void failOn(const QStringList& pieces, const QString& path)
    {
        if (matches(pieces, path))
            throw std::runtime_error(
                QStringLiteral("I/O error on file '%1': Could not open file.").arg(path).toStdString());
    }
};

// Spelled out by hand rather than taken from characterConfigurationPartKeys(), so that a key
// renamed or dropped there makes a test fail. The order carries no meaning: comparisons sort
// first.
const QStringList allKeys = {"itemprices",
                             "itemtracking",
                             "questtracking",
                             "gainandwaste",
                             "impactanalyser",
                             "damageinputanalyser",
                             "xpanalyser",
                             "huntingsessionanalyser",
                             "lootBlackWhitelist",
                             "sidebars",
                             "actionbars",
                             "statusBarData",
                             "cyclopediaMapConfiguration",
                             "outfitdialog",
                             "wheelOfDestiny"};

// Makes a part that has nothing but a key and hands back the JSON object it was given. It fills
// the places of the quest log and the wheel, and lets a test wire a part under a wrong key.
std::shared_ptr<TCharacterConfigurationPlaceholder> placeholder(const char* key)
{
    return std::make_shared<TCharacterConfigurationPlaceholder>(QString::fromLatin1(key));
}

class CharacterConfigurationManagerTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running. The item prices have to exist
    // before the tracking and gain storages that are built on them, and the manager comes last
    // because it takes all the parts.
    void SetUp() override
    {
        ASSERT_TRUE(m_Base.isValid());
        m_pFiles = std::make_shared<TFailingFiles>();
        m_pSidebars = std::make_shared<TSidebarOptions>();
        m_pLootLists = std::make_shared<orvan::quickloot::TQuickLootBlackWhitelistStorage>();
        m_pQuestLog = placeholder("questtracking");
        m_pItemPrices = std::make_shared<orvan::cyclopedia::TItemPriceStorage>(nullptr);
        m_pManager = std::make_unique<TCharacterConfigurationManager>(
            std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Base.path()), m_pFiles), m_pItemPrices,
            std::make_shared<orvan::cyclopedia::TItemTrackingStorage>(nullptr, nullptr, m_pItemPrices), m_pQuestLog,
            std::make_shared<orvan::cyclopedia::TGainWasteStorage>(m_pItemPrices, nullptr),
            std::make_shared<orvan::cyclopedia::TImpactStorage>(),
            std::make_shared<orvan::cyclopedia::TDamageInputStorage>(),
            std::make_shared<orvan::cyclopedia::TProgressStorage>(),
            std::make_shared<orvan::cyclopedia::THuntingSessionStorage>(nullptr), m_pLootLists, m_pSidebars,
            std::make_shared<TActionBarOptions>(), std::make_shared<orvan::game::TStatusbarStorage>(),
            std::make_shared<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
            std::make_shared<orvan::game::TOutfitDialogStorage>(), placeholder("wheelOfDestiny"));
    }

    QString folder(quint32 id) const { return m_Base.path() + QStringLiteral("/characterdata/") + QString::number(id); }
    QString file(quint32 id, const QString& key) const { return folder(id) + QLatin1Char('/') + key + ".json"; }
    // Writes past m_pFiles, so it works whatever failures are switched on, and creates the folder
    // so that files can be there before the character's first load. The QFile closes on return, so
    // the bytes are on disk when the load starts.
    void write(quint32 id, const QString& key, const QByteArray& bytes) const
    {
        QDir().mkpath(folder(id));
        QFile out(file(id, key));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // A missing file and an empty one both come back as an empty array, so an isEmpty() check on
    // the result covers both.
    QByteArray read(quint32 id, const QString& key) const
    {
        QFile in(file(id, key));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Broken files stay in the character's folder with ".broken-" and a varying ending added to
    // the name, hence the wildcard.
    QStringList brokenBackups(quint32 id, const QString& key) const
    {
        return QDir(folder(id)).entryList({key + ".json.broken-*"}, QDir::Files);
    }
    // Changes one part, which is enough for the manager to count the whole configuration as
    // changed. Called again it sets the same values, so a test that needs a real difference the
    // second time has to set something else.
    void changeSomething() { m_pSidebars->setPreyWidgetOptions(TWidgetOptions{99, false}); }

    // Members are destroyed in reverse order and the manager saves in its destructor, so the
    // folder has to be declared before it: it must still exist during that last save.
    QTemporaryDir m_Base;
    std::shared_ptr<TFailingFiles> m_pFiles;
    std::shared_ptr<TSidebarOptions> m_pSidebars;
    std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage> m_pLootLists;
    std::shared_ptr<TCharacterConfigurationPlaceholder> m_pQuestLog;
    std::shared_ptr<orvan::cyclopedia::TItemPriceStorage> m_pItemPrices;
    std::unique_ptr<TCharacterConfigurationManager> m_pManager;
};

} // namespace

// A settings backup restores the files of the parts' list: the manager holds
// exactly those parts, and one under another key is refused where it is
// wired, not found missing after a restore.
TEST_F(CharacterConfigurationManagerTest, PartsAreHeldUnderTheKeysABackupRestores)
{
    EXPECT_EQ(m_pManager->partKeys().join(' ').toStdString(), characterConfigurationPartKeys().join(' ').toStdString());
    QStringList listed = characterConfigurationPartKeys();
    QStringList written = allKeys;
    listed.sort();
    written.sort();
    EXPECT_EQ(listed, written) << "the files a save writes";

    // Builds a second manager over the fixture's parts in which just the last key varies. It reads
    // m_pQuestLog through this at each call, so the tests below can swap the quest log's key as
    // well.
    const auto makeWithSkillWheel = [this](const char* key) {
        return std::make_unique<TCharacterConfigurationManager>(
            std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Base.path()), m_pFiles), m_pItemPrices,
            std::make_shared<orvan::cyclopedia::TItemTrackingStorage>(nullptr, nullptr, m_pItemPrices), m_pQuestLog,
            std::make_shared<orvan::cyclopedia::TGainWasteStorage>(m_pItemPrices, nullptr),
            std::make_shared<orvan::cyclopedia::TImpactStorage>(),
            std::make_shared<orvan::cyclopedia::TDamageInputStorage>(),
            std::make_shared<orvan::cyclopedia::TProgressStorage>(),
            std::make_shared<orvan::cyclopedia::THuntingSessionStorage>(nullptr), m_pLootLists, m_pSidebars,
            std::make_shared<TActionBarOptions>(), std::make_shared<orvan::game::TStatusbarStorage>(),
            std::make_shared<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
            std::make_shared<orvan::game::TOutfitDialogStorage>(), placeholder(key));
    };
    // The right key has to pass first; otherwise the exceptions below could come from building a
    // second manager rather than from the key.
    EXPECT_NO_THROW(makeWithSkillWheel("wheelOfDestiny"));
    EXPECT_THROW(makeWithSkillWheel("skillwheel"), std::invalid_argument);
    EXPECT_THROW(makeWithSkillWheel("sidebars"), std::invalid_argument) << "a key held twice";

    // The same keys in another order restore the same files.
    const auto pSwappedQuestLog = m_pQuestLog;
    m_pQuestLog = placeholder("wheelOfDestiny");
    EXPECT_NO_THROW(makeWithSkillWheel("questtracking"));
    // Still fifteen parts, and each key is a listed one, but "itemprices" is there twice and
    // "wheelOfDestiny" not at all. Counting the parts or looking up each key alone would not
    // notice.
    m_pQuestLog = placeholder("itemprices");
    EXPECT_THROW(makeWithSkillWheel("questtracking"), std::invalid_argument) << "a key held twice, one missing";
    m_pQuestLog = pSwappedQuestLog;
}

TEST_F(CharacterConfigurationManagerTest, NewCharacterGetsAFolderAndItsFirstSaveWritesFifteenFiles)
{
    QSignalSpy loaded(m_pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    QSignalSpy changed(m_pManager.get(), &TCharacterConfigurationManager::configurationChangedFromUserInput);
    // The first load of an unknown id creates its folder and nothing in it; the files come with
    // the first save that has a change to store.
    m_pManager->loadConfigurationForCharacter(1234);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(m_pManager->isConfigurationLoaded());
    EXPECT_TRUE(QDir(folder(1234)).exists());
    EXPECT_TRUE(QDir(folder(1234)).entryList(QDir::Files).isEmpty());

    m_pManager->saveConfiguration();
    EXPECT_TRUE(QDir(folder(1234)).entryList(QDir::Files).isEmpty()) << "nothing changed yet";

    changeSomething();
    EXPECT_EQ(changed.count(), 1);
    // One changed sidebar option writes all fifteen files, not just the sidebars' own.
    m_pManager->saveConfiguration();
    EXPECT_FALSE(m_pManager->hasUnsavedChanges());
    QStringList expected;
    for (const QString& key : allKeys)
        expected << key + ".json";
    expected.sort();
    EXPECT_EQ(QDir(folder(1234)).entryList(QDir::Files, QDir::Name), expected);
    const QByteArray sidebars = read(1234, QStringLiteral("sidebars"));
    EXPECT_EQ(QJsonDocument::fromJson(sidebars).object(), m_pSidebars->toJson());
    // Qt's indented JSON starts each top-level member on a new line after four spaces; the compact
    // form has no line breaks at all.
    EXPECT_TRUE(sidebars.contains("\n    \"")) << "indented";
}

TEST_F(CharacterConfigurationManagerTest, ChangesWithoutCharacterWaitForOne)
{
    changeSomething();
    // Without a character there is no folder to write to, so the save does nothing and must not
    // clear the pending mark, or the change would be lost.
    m_pManager->saveConfiguration();
    EXPECT_TRUE(m_pManager->hasUnsavedChanges());
    EXPECT_FALSE(QDir(m_Base.path() + "/characterdata").exists()) << "nothing written without a character";

    QSignalSpy loaded(m_pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    // Id 0 announces a load like any other id, yet the change stays pending until 7, a real
    // character, is loaded and saved.
    m_pManager->loadConfigurationForCharacter(0);
    EXPECT_EQ(loaded.count(), 1);
    m_pManager->loadConfigurationForCharacter(7);
    EXPECT_TRUE(m_pManager->hasUnsavedChanges());
    m_pManager->saveConfiguration();
    EXPECT_EQ(QJsonDocument::fromJson(read(7, QStringLiteral("sidebars"))).object(), m_pSidebars->toJson());
}

TEST_F(CharacterConfigurationManagerTest, PlayerCreatureLoadsOnceAndSavesEachTime)
{
    write(42, QStringLiteral("lootBlackWhitelist"), R"({"listType": "whitelist", "whitelistTypes": [5]})");
    QSignalSpy loaded(m_pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    const auto pCreature = orvan::creatures::TCreature::create(42);
    // The id comes from the creature. The first report of it loads the configuration, and the
    // whitelist entry 5 shows that the file was read.
    m_pManager->onPlayerCreatureLoaded(pCreature);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(m_pLootLists->contains(5));

    changeSomething();
    // The same creature again means its configuration is already in use: reading it a second time
    // would drop the change just made, so this call saves instead.
    m_pManager->onPlayerCreatureLoaded(pCreature);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_FALSE(m_pManager->hasUnsavedChanges());
    EXPECT_FALSE(read(42, QStringLiteral("sidebars")).isEmpty());

    changeSomething();
    // The sidebars already hold what changeSomething() sets, so going back to the default options
    // makes sure that there is a difference to save.
    m_pSidebars->setPreyWidgetOptions(TWidgetOptions{});
    // An expired creature gives no id to load, but the pending change is still saved for the
    // character loaded before.
    m_pManager->onPlayerCreatureLoaded(std::weak_ptr<orvan::creatures::TCreature>());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_FALSE(m_pManager->hasUnsavedChanges());
}

TEST_F(CharacterConfigurationManagerTest, BrokenFilesAreMovedAsideAndTheOthersLoad)
{
    // Two kinds of damage: JSON that breaks off, and in the next file JSON that parses but has an
    // array at the top where an object is needed. Both must be moved aside, and neither may stop
    // the whitelist from loading.
    write(3, QStringLiteral("sidebars"), "{\"preyWidgetOptions\": ");
    write(3, QStringLiteral("cyclopediaMapConfiguration"), "[1, 2]");
    write(3, QStringLiteral("lootBlackWhitelist"), R"({"listType": "whitelist", "whitelistTypes": [9]})");
    m_pManager->loadConfigurationForCharacter(3);

    EXPECT_EQ(m_pSidebars->toJson(), TSidebarOptions().toJson());
    EXPECT_TRUE(m_pLootLists->contains(9));
    const QStringList sidebarBackups = brokenBackups(3, QStringLiteral("sidebars"));
    ASSERT_EQ(sidebarBackups.size(), 1);
    QFile backup(folder(3) + QLatin1Char('/') + sidebarBackups.first());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup keeps the damaged bytes exactly as they were, so that a player's data can still
    // be rescued by hand.
    EXPECT_EQ(backup.readAll(), QByteArray("{\"preyWidgetOptions\": "));
    EXPECT_EQ(brokenBackups(3, QStringLiteral("cyclopediaMapConfiguration")).size(), 1);

    changeSomething();
    m_pManager->saveConfiguration();
    EXPECT_EQ(QJsonDocument::fromJson(read(3, QStringLiteral("sidebars"))).object(), m_pSidebars->toJson());
    // The save wrote a fresh file under the old name, and the one backup is still the only one.
    EXPECT_EQ(brokenBackups(3, QStringLiteral("sidebars")).size(), 1);
}

// A run killed between a save's write and its rename leaves the temporary
// beside the whole file: the part reads the whole file, and the temporary
// is neither read, moved aside nor removed.
TEST_F(CharacterConfigurationManagerTest, ASavesLeftoverTemporaryIsIgnored)
{
    write(5, QStringLiteral("lootBlackWhitelist"), R"({"listType": "whitelist", "whitelistTypes": [9]})");
    const QString leftover = file(5, QStringLiteral("lootBlackWhitelist")) + QStringLiteral(".inGIjV");
    {
        QFile out(leftover);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Lists 4 where the whole file lists 9, so the checks after the load tell which of the two
        // was read.
        out.write(R"({"listType": "whitelist", "whitelistTypes": [4)");
    }
    m_pManager->loadConfigurationForCharacter(5);
    EXPECT_TRUE(m_pLootLists->contains(9));
    EXPECT_FALSE(m_pLootLists->contains(4));
    EXPECT_TRUE(brokenBackups(5, QStringLiteral("lootBlackWhitelist")).isEmpty());

    changeSomething();
    m_pManager->saveConfiguration();
    EXPECT_TRUE(QFile::exists(leftover));
    // The pattern takes names that have something after ".json", so a backup made by mistake would
    // turn up here beside the leftover.
    EXPECT_EQ(QDir(folder(5)).entryList({QStringLiteral("*.json.*")}, QDir::Files),
              QStringList{QStringLiteral("lootBlackWhitelist.json.inGIjV")});
}

// The temporary of a save that a kill cut short goes when the character
// loads, before any save: it is not read, and one a save may still be
// writing (not a minute old) stays.
TEST_F(CharacterConfigurationManagerTest, AKilledSavesTemporaryGoesWhenTheCharacterLoads)
{
    write(5, QStringLiteral("lootBlackWhitelist"), R"({"listType": "whitelist", "whitelistTypes": [9]})");
    // Leaves a cut-short temporary with the given age. The folder is not created here, so write()
    // has to run first for this character.
    const auto leftBehind = [this](const QString& name, const QDateTime& modified) {
        const QString path = folder(5) + QStringLiteral("/.lootBlackWhitelist.json.saving-") + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(R"({"listType": "whitelist", "whitelistTypes": [4)");
        // Written out first: a later flush would make it new again.
        EXPECT_TRUE(out.flush());
        EXPECT_TRUE(out.setFileTime(modified, QFileDevice::FileModificationTime));
        return path;
    };
    // An hour old, far beyond the minute a save in progress is granted; the next one is dated now
    // and has to survive the load.
    const QString stale = leftBehind(QStringLiteral("AbC123"), QDateTime::currentDateTimeUtc().addSecs(-3600));
    const QString recent = leftBehind(QStringLiteral("XyZ789"), QDateTime::currentDateTimeUtc());
    m_pManager->loadConfigurationForCharacter(5);
    EXPECT_TRUE(m_pLootLists->contains(9));
    EXPECT_FALSE(m_pLootLists->contains(4));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(brokenBackups(5, QStringLiteral("lootBlackWhitelist")).isEmpty());
}

// An empty file is what a save cut short leaves: each part reads it as a
// missing one, with one info line that names the file, and saves over it.
TEST_F(CharacterConfigurationManagerTest, EmptyPartFilesReadAsAbsentWithOneInfoLineEach)
{
    const QStringList emptyKeys = {"sidebars",       "actionbars", "wheelOfDestiny",
                                   "impactanalyser", "xpanalyser", "itemprices"};
    for (const QString& key : emptyKeys)
        write(11, key, QByteArray());
    write(11, QStringLiteral("lootBlackWhitelist"), R"({"listType": "whitelist", "whitelistTypes": [9]})");
    // Has to be in place before the load, as the lines are logged during it. Other info lines may
    // be caught too, which is why they are filtered by their text.
    orvan::testsupport::TWarningCapture infos(QtInfoMsg);
    m_pManager->loadConfigurationForCharacter(11);
    const QStringList lines = infos.warnings().filter(QStringLiteral("empty (0 bytes)"));
    ASSERT_EQ(lines.size(), emptyKeys.size()) << infos.warnings().join('\n').toStdString();
    for (const QString& key : emptyKeys) {
        SCOPED_TRACE(key.toStdString());
        // The log shows the path with the platform's separators, so the expected path is converted
        // before the search.
        const QStringList named = lines.filter(QDir::toNativeSeparators(file(11, key)));
        ASSERT_EQ(named.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(named.first().contains(QStringLiteral("defaults are used"))) << named.first().toStdString();
        // An empty file holds nothing worth keeping, so in contrast to a damaged one it is not
        // moved aside.
        EXPECT_TRUE(brokenBackups(11, key).isEmpty());
    }
    EXPECT_EQ(m_pSidebars->toJson(), TSidebarOptions().toJson());
    EXPECT_TRUE(m_pLootLists->contains(9)) << "the others load";

    changeSomething();
    m_pManager->saveConfiguration();
    EXPECT_FALSE(m_pManager->hasUnsavedChanges());
    for (const QString& key : emptyKeys)
        EXPECT_FALSE(read(11, key).isEmpty()) << key.toStdString() << " is saved over";
}

// QFile::readAll reads a file of 2 GiB or more as empty: such a file must be
// moved aside as damaged, not loaded as empty and saved over.
TEST_F(CharacterConfigurationManagerTest, FileTooLargeToReadIsMovedAside)
{
    write(6, QStringLiteral("sidebars"), "{");
    {
        QFile huge(file(6, QStringLiteral("sidebars")));
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        // Growing the file this way takes hardly any disk space where sparse files are supported;
        // elsewhere the test is skipped. The qint64 comes first because 3 * 1024 * 1024 * 1024
        // does not fit into a 32-bit int.
        if (!huge.resize(qint64(3) * 1024 * 1024 * 1024))
            GTEST_SKIP() << "the file system cannot hold a sparse file of 3 GiB: " << huge.errorString().toStdString();
    }
    m_pManager->loadConfigurationForCharacter(6);
    const QStringList backups = brokenBackups(6, QStringLiteral("sidebars"));
    ASSERT_EQ(backups.size(), 1);
    // The full size shows that the file itself was renamed, not rewritten from the empty bytes
    // that were read.
    EXPECT_EQ(QFileInfo(folder(6) + QLatin1Char('/') + backups.first()).size(), qint64(3) * 1024 * 1024 * 1024);
    changeSomething();
    m_pManager->saveConfiguration();
    EXPECT_EQ(QJsonDocument::fromJson(read(6, QStringLiteral("sidebars"))).object(), m_pSidebars->toJson());
}

TEST_F(CharacterConfigurationManagerTest, FilesThatCouldNotBeReadAreNotSavedOver)
{
    const QByteArray stored = R"({"preyWidgetOptions": {"contentHeight": 5}})";
    write(4, QStringLiteral("sidebars"), stored);
    write(4, QStringLiteral("statusBarData"), "not json");
    // Two ways to end up with a file that must not be overwritten: the sidebars' file exists but
    // cannot be read, and the status bar's file is damaged but cannot be moved aside. In both
    // cases the disk holds the only copy.
    m_pFiles->failReads << QStringLiteral("sidebars.json");
    m_pFiles->failRenames << QStringLiteral("statusBarData.json");
    m_pManager->loadConfigurationForCharacter(4);
    // The stored height is 5; 0 is the default the part keeps when its file cannot be read.
    EXPECT_EQ(m_pSidebars->getPreyWidgetOptions().contentHeight, 0);

    changeSomething();
    m_pManager->saveConfiguration();
    // The two files left out on purpose do not count as failed writes, so the save as a whole is
    // complete.
    EXPECT_FALSE(m_pManager->hasUnsavedChanges());
    EXPECT_EQ(read(4, QStringLiteral("sidebars")), stored);
    EXPECT_EQ(read(4, QStringLiteral("statusBarData")), QByteArray("not json"));
    EXPECT_FALSE(read(4, QStringLiteral("outfitdialog")).isEmpty());

    // A later load that reads the file lets it be written again.
    m_pFiles->failReads.clear();
    // Loading the same id again does read the files anew, so the stored height of 5 arrives now
    // that reads work.
    m_pManager->loadConfigurationForCharacter(4);
    EXPECT_EQ(m_pSidebars->getPreyWidgetOptions().contentHeight, 5);
}

TEST_F(CharacterConfigurationManagerTest, FailedWritesKeepTheChangesPending)
{
    m_pManager->loadConfigurationForCharacter(5);
    changeSomething();
    // Just this one part fails. The save has to go on to the others and still remember that it is
    // not finished.
    m_pFiles->failWrites << QStringLiteral("sidebars.json");
    m_pManager->saveConfiguration();
    EXPECT_TRUE(m_pManager->hasUnsavedChanges());
    EXPECT_TRUE(read(5, QStringLiteral("sidebars")).isEmpty());
    EXPECT_FALSE(read(5, QStringLiteral("wheelOfDestiny")).isEmpty()) << "the parts after it are written";

    m_pFiles->failWrites.clear();
    // Nothing is changed in between: the pending mark left by the failed save is what makes this
    // one write.
    m_pManager->saveConfiguration();
    EXPECT_FALSE(m_pManager->hasUnsavedChanges());
    EXPECT_FALSE(read(5, QStringLiteral("sidebars")).isEmpty());
}

TEST_F(CharacterConfigurationManagerTest, FolderThatCannotBeMadeIsReportedAndKeepsChanges)
{
    std::vector<std::shared_ptr<orvan::input::IGameAction>> published;
    // Declared after the vector, so it is destroyed first and no action can reach a vector that is
    // already gone.
    QObject receiver; // disconnects before the fixture's manager saves at its end
    QObject::connect(m_pManager.get(), &TCharacterConfigurationManager::publishGameAction, &receiver,
                     [&published](const std::shared_ptr<orvan::input::IGameAction>& p) { published.push_back(p); });
    m_pFiles->failFolders << QStringLiteral("/characterdata/6");
    QSignalSpy loaded(m_pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    m_pManager->loadConfigurationForCharacter(6);
    // The load is announced even though the folder could not be made, so listeners waiting for the
    // signal are not left hanging.
    EXPECT_EQ(loaded.count(), 1);
    changeSomething();
    m_pManager->saveConfiguration();
    EXPECT_TRUE(m_pManager->hasUnsavedChanges());

    QStringList texts;
    for (const auto& pAction : published) {
        // The same signal carries other kinds of action, such as the tactics, so just the text
        // messages are picked out.
        if (const auto* pText = dynamic_cast<const orvan::input::TGameActionAddTextMessage*>(pAction.get()))
            texts << pText->getText();
    }
    // One message from the load and one from the save. This has to be an ASSERT, since the lines
    // below index into the list.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("Error while reading character configuration. Failed to create folder:"));
    EXPECT_TRUE(texts[1].startsWith("Error while writing character configuration. Failed to create folder:"));
}

TEST_F(CharacterConfigurationManagerTest, APartThatThrowsDoesNotStopTheOthers)
{
    m_pManager->loadConfigurationForCharacter(8);
    TNpcTradeOptions trade;
    // The setter accepts 9, and the sidebars part then fails during the save. Setting it is also
    // the change that makes the save run, so changeSomething() is not needed.
    trade.sortFieldWhenBuying = static_cast<ENpcTradeSortField>(9);
    m_pSidebars->setNpcTradeOptions(trade);
    m_pManager->saveConfiguration();
    EXPECT_TRUE(m_pManager->hasUnsavedChanges());
    EXPECT_TRUE(read(8, QStringLiteral("sidebars")).isEmpty());
    EXPECT_FALSE(read(8, QStringLiteral("actionbars")).isEmpty());

    // The destructor saves too, and nothing leaves it.
    EXPECT_NO_THROW(m_pManager.reset());
}

TEST_F(CharacterConfigurationManagerTest, StandInPartsWriteBackWhatTheyRead)
{
    const QJsonObject quests = QJsonDocument::fromJson(R"({"quests": [{"id": 3, "value": 12}], "x": null})").object();
    write(9, QStringLiteral("questtracking"), QJsonDocument(quests).toJson());
    write(9, QStringLiteral("wheelOfDestiny"), "[]");
    m_pManager->loadConfigurationForCharacter(9);
    EXPECT_EQ(m_pQuestLog->toJson(), quests);
    changeSomething();
    m_pManager->saveConfiguration();
    EXPECT_EQ(QJsonDocument::fromJson(read(9, QStringLiteral("questtracking"))).object(), quests);
    EXPECT_EQ(QJsonDocument::fromJson(read(9, QStringLiteral("wheelOfDestiny"))).object(), QJsonObject());
}

TEST_F(CharacterConfigurationManagerTest, StoredTacticsArePublishedOnLoad)
{
    // Two of the four tactics are stored: combat mode 3 arrives as attack mode 3 and the disabled
    // chase as flag 0. The secure flag and the PvP mode are absent and take their defaults, 1 and
    // 0.
    write(10, QStringLiteral("sidebars"), R"({"sidebarPanelsOptions": {"combatMode": 3, "chaseModeEnabled": false}})");
    std::vector<std::shared_ptr<orvan::input::IGameAction>> published;
    QObject receiver; // disconnects before the fixture's manager saves at its end
    QObject::connect(m_pManager.get(), &TCharacterConfigurationManager::publishGameAction, &receiver,
                     [&published](const std::shared_ptr<orvan::input::IGameAction>& p) { published.push_back(p); });
    m_pManager->loadConfigurationForCharacter(10);
    // Exactly one action: all four values travel together, not one action for each.
    ASSERT_EQ(published.size(), 1U);
    const auto* pTactics = dynamic_cast<const orvan::input::TGameActionSetTactics*>(published.front().get());
    ASSERT_NE(pTactics, nullptr);
    EXPECT_EQ(pTactics->getAttackMode(), 3);
    EXPECT_EQ(pTactics->getChaseFlag(), 0);
    EXPECT_EQ(pTactics->getSecureFlag(), 1);
    EXPECT_EQ(pTactics->getPvPMode(), 0);
}

namespace {

// An analyser of the kind a later feature adds: a counter the frames advance.
class TCountingAnalyser : public ICharacterConfigurationBase, public orvan::cyclopedia::IHuntingAnalyser
{
public:
    QString configurationKey() const override { return QStringLiteral("countinganalyser"); }
    QJsonObject toJson() const override { return {{QStringLiteral("best"), best}}; }
    // Restores the record alone; frames belongs to the running hunt and is not stored. An object
    // without "best" gives 0.
    void fromJson(const QJsonObject& object) override { best = object.value(QStringLiteral("best")).toInt(); }
    // Reports a change just when the record is beaten. With best at 2, the first two frames after
    // a reset emit nothing and the third does, so a running hunt does not mark the configuration
    // as changed on each frame.
    void advanceToFrame(::shared::TMilliseconds frameTime) override
    {
        lastFrame = frameTime;
        if (++frames > best) {
            best = frames;
            emit configurationChangedFromUserInput();
        }
    }
    // Leaves best alone, since the record is meant to outlast a hunt.
    void resetHunt() override { frames = 0; }

    int frames = 0;
    int best = 0;
    ::shared::TMilliseconds lastFrame = 0;
};

} // namespace

TEST_F(CharacterConfigurationManagerTest, AnAddedHuntingAnalyserIsSavedLoadedAdvancedAndResetWithTheOthers)
{
    auto pAdded = std::make_shared<TCountingAnalyser>();
    m_pManager->addHuntingAnalyser(pAdded);
    // Analysers are looked up by their type, and the added one is found in the same way as a
    // built-in one.
    EXPECT_EQ(m_pManager->huntingAnalyser<TCountingAnalyser>(), pAdded);
    EXPECT_EQ(m_pManager->huntingAnalyser<orvan::cyclopedia::TImpactStorage>(), m_pManager->impactStorage());
    ASSERT_EQ(m_pManager->huntingAnalysers().size(), 7U);
    EXPECT_EQ(m_pManager->huntingAnalysers().back(), pAdded) << "after the six, in frame order";

    m_pManager->loadConfigurationForCharacter(7);
    // Two rounds of frames reach each analyser, so the counter ends at 2, its record is 2 and its
    // last frame time is 1016.
    for (const auto& pAnalyser : m_pManager->huntingAnalysers())
        pAnalyser->advanceToFrame(1000);
    for (const auto& pAnalyser : m_pManager->huntingAnalysers())
        pAnalyser->advanceToFrame(1016);
    EXPECT_EQ(pAdded->lastFrame, 1016);
    EXPECT_TRUE(m_pManager->hasUnsavedChanges());
    m_pManager->saveConfiguration();
    // The extra parentheses around the expected object keep the preprocessor from splitting the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(QJsonDocument::fromJson(read(7, QStringLiteral("countinganalyser"))).object(),
              (QJsonObject{{QStringLiteral("best"), 2}}));

    m_pManager->resetHuntingAnalysers();
    EXPECT_EQ(pAdded->frames, 0);

    write(8, QStringLiteral("countinganalyser"), R"({"best": 40})");
    // Another character's file replaces the record of 2 with its own 40, so the added part takes
    // part in loads as well as in saves.
    m_pManager->loadConfigurationForCharacter(8);
    EXPECT_EQ(pAdded->best, 40);

    EXPECT_THROW(m_pManager->addHuntingAnalyser(pAdded), std::invalid_argument) << "held already";
    EXPECT_THROW(m_pManager->addHuntingAnalyser(placeholder("notananalyser")), std::invalid_argument);
    EXPECT_THROW(m_pManager->addHuntingAnalyser(m_pManager->impactStorage()), std::invalid_argument);
}
