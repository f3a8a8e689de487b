// The quest log storage: quest lines, missions and tracked missions with
// their signals, and the character part "questtracking" over the generated
// files, written back through the configuration manager.
#include "questlog/questlogstorage.h"

#include "support/characterconfiguration.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvan::questlog {
namespace {

// Sets just the three members it is given, so the rest of the record keeps its defaults. Without a
// third argument the quest line has no missions.
TQuestLine line(quint32 id, const QString& name, QList<TQuestLinePart> parts = {})
{
    TQuestLine result;
    result.questLineId = id;
    result.name = name;
    result.parts = std::move(parts);
    return result;
}

TQuestLinePart part(quint16 id, const QString& name, const QString& description = {})
{
    return TQuestLinePart{id, name, description};
}

// The description is derived from the name: "a" becomes "text of a". Two calls with equal
// arguments therefore give equal records, which the tests use to set the same list twice.
TTrackedQuestflag tracked(quint16 id, const QString& lineName, const QString& name, qint64 time = 0)
{
    return TTrackedQuestflag{id, lineName, name, QStringLiteral("text of ") + name, time};
}

// Keeps order and duplicates, so comparing the result checks the sequence of the tracked missions
// and not just which ids are present.
QList<quint16> idsOf(const QList<TTrackedQuestflag>& flags)
{
    QList<quint16> ids;
    for (const TTrackedQuestflag& flag : flags)
        ids.append(flag.questflagId);
    return ids;
}

TEST(QuestLogStorage, QuestLinesAndTheirParts)
{
    TQuestLogStorage storage;
    QSignalSpy linesChanged(&storage, &TQuestLogStorage::questLinesChanged);
    QSignalSpy partsChanged(&storage, &TQuestLogStorage::questLinePartsChanged);

    // Id 1 is given twice on purpose. The storage keeps both records, hence a size of 3, and
    // signals once for the whole list rather than once per line.
    storage.setQuestLines({line(1, "beta"), line(2, "Alpha"), line(1, "again")});
    EXPECT_EQ(linesChanged.count(), 1);
    EXPECT_EQ(storage.getQuestLines().size(), 3);

    // Only the first line with the id takes the parts.
    storage.setQuestLineParts(1, {part(11, "first"), part(12, "second")});
    ASSERT_EQ(partsChanged.count(), 1);
    // The first index picks the emission, the second its argument. The signal carries the changed
    // quest line itself, already holding its new parts.
    EXPECT_EQ(partsChanged[0][0].value<TQuestLine>().parts.size(), 2);
    EXPECT_EQ(storage.getQuestLine(1).parts.size(), 2);
    // Index 2 is "again", the second record with id 1. The lookup by id stops at "beta", so this
    // one stays without missions.
    EXPECT_TRUE(storage.getQuestLines()[2].parts.isEmpty());

    // An unknown line: nothing changes, nothing is signalled; the getter
    // answers an empty record.
    storage.setQuestLineParts(99, {part(1, "x")});
    EXPECT_EQ(partsChanged.count(), 1);
    const TQuestLine unknown = storage.getQuestLine(99);
    EXPECT_EQ(unknown, TQuestLine{});

    // Clearing raises the same signal as setting, which takes the count from 1 to 2.
    storage.clearQuestLines();
    EXPECT_EQ(linesChanged.count(), 2);
    EXPECT_TRUE(storage.getQuestLines().isEmpty());
}

TEST(QuestLogStorage, SettingTheTrackedListAlwaysSignalsBothInOrder)
{
    TQuestLogStorage storage;
    // Both slots append to one list, because two separate spies would give the counts but not
    // which signal came first.
    QStringList order;
    QObject::connect(&storage, &TQuestLogStorage::trackedQuestFlagsChanged, [&] { order << "tracked"; });
    QObject::connect(&storage, &TQuestLogStorage::configurationChangedFromUserInput, [&] { order << "config"; });
    storage.setTrackedQuestflags({tracked(5, "A", "a")});
    // An equal list is set a second time. It still raises both signals, so listeners cannot take a
    // signal as proof that the content differs.
    storage.setTrackedQuestflags({tracked(5, "A", "a")});
    EXPECT_EQ(order, (QStringList{"tracked", "config", "tracked", "config"}));
}

TEST(QuestLogStorage, SingleUpdatesMergeAndReachEveryQuestLineWithTheMission)
{
    TQuestLogStorage storage;
    storage.setQuestLines({line(1, "one", {part(7, "old"), part(8, "other")}), line(2, "two", {part(7, "old")}),
                           line(3, "three", {part(9, "none")})});
    storage.setTrackedQuestflags({tracked(7, "Line One", "old", 0)});
    QSignalSpy partsChanged(&storage, &TQuestLogStorage::questLinePartsChanged);
    QSignalSpy trackedChanged(&storage, &TQuestLogStorage::trackedQuestFlagsChanged);

    // A tracked mission keeps its quest line name and takes the rest.
    storage.updateTrackedQuestflag(TTrackedQuestflag{7, {}, "new", "new text", 12345});
    ASSERT_EQ(storage.getTrackedQuestflags().size(), 1);
    // The update came with an empty quest line name, yet "Line One" survives. Name, description
    // and time are replaced, the time going from 0 to 12345.
    EXPECT_EQ(storage.getTrackedQuestflags()[0], (TTrackedQuestflag{7, "Line One", "new", "new text", 12345}));
    EXPECT_EQ(trackedChanged.count(), 1);
    ASSERT_EQ(partsChanged.count(), 2);
    EXPECT_EQ(partsChanged[0][0].value<TQuestLine>().questLineId, 1U);
    EXPECT_EQ(partsChanged[1][0].value<TQuestLine>().questLineId, 2U);
    EXPECT_EQ(storage.getQuestLine(2).parts[0], part(7, "new", "new text"));
    EXPECT_EQ(storage.getQuestLine(1).parts[1], part(8, "other"));

    // A mission not tracked before is appended with its empty line name.
    storage.updateTrackedQuestflag(TTrackedQuestflag{20, {}, "fresh", "d", 5});
    // The new mission goes to the end of the list. No quest line contains mission 20, so the count
    // of part signals below stays at 2.
    EXPECT_EQ(idsOf(storage.getTrackedQuestflags()), (QList<quint16>{7, 20}));
    EXPECT_TRUE(storage.getTrackedQuestflags()[1].questLineName.isEmpty());
    EXPECT_EQ(partsChanged.count(), 2);
}

TEST(QuestLogStorage, ReadingThePart)
{
    // One row of the table: stored goes into fromJson, reads lists the ids expected afterwards,
    // and written is what toJson must then give. The name is printed when a row fails.
    struct TCase
    {
        const char* name;
        QJsonObject stored;
        QList<quint16> reads;
        QJsonObject written;
    };
    const QJsonObject emptyList{{"trackedQuests", QJsonArray()}};
    // Numbers keep their low 16 bits: 65537 - 65536 = 1, 70000 - 65536 = 4464, and -1 becomes
    // 65535. 4294967296 is 2^32 and no longer fits 32 bits, so it reads as 0 instead of being cut.
    // An object whose list is missing is written with an explicit empty list and loses its other
    // members, while one whose member has the wrong type is kept whole, "x" included.
    const TCase cases[] = {
        {"ids in order, duplicates kept, 65537 as 1",
         QJsonObject{{"trackedQuests", QJsonArray{5, 9, 5, 65537}}},
         {5, 9, 5, 1},
         QJsonObject{{"trackedQuests", QJsonArray{5, 9, 5, 1}}}},
        {"70000 as 4464",
         QJsonObject{{"trackedQuests", QJsonArray{70000}}},
         {4464},
         QJsonObject{{"trackedQuests", QJsonArray{4464}}}},
        {"elements that are no whole 32-bit numbers as 0",
         QJsonObject{{"trackedQuests", QJsonArray{1.5, "7", QJsonValue(), 4294967296.0, -1}}},
         {0, 0, 0, 0, 65535},
         QJsonObject{{"trackedQuests", QJsonArray{0, 0, 0, 0, 65535}}}},
        {"missing member reads as empty", QJsonObject{{"other", 1}}, {}, emptyList},
        {"not a list is kept as it came",
         QJsonObject{{"trackedQuests", "5,9,3"}},
         {},
         QJsonObject{{"trackedQuests", "5,9,3"}}},
        {"an object is kept as it came",
         QJsonObject{{"trackedQuests", QJsonObject{{"a", 1}}}, {"x", 2}},
         {},
         QJsonObject{{"trackedQuests", QJsonObject{{"a", 1}}}, {"x", 2}}},
    };
    for (const TCase& c : cases) {
        TQuestLogStorage storage;
        QSignalSpy changed(&storage, &TQuestLogStorage::configurationChangedFromUserInput);
        QSignalSpy trackedChanged(&storage, &TQuestLogStorage::trackedQuestFlagsChanged);
        // Puts a mission in place that loading has to replace. It also accounts for the single
        // emission counted below: fromJson itself raises neither signal.
        storage.setTrackedQuestflags({tracked(42, "gone", "gone")});
        storage.fromJson(c.stored);
        EXPECT_EQ(changed.count(), 1) << c.name;
        EXPECT_EQ(trackedChanged.count(), 1) << c.name;
        EXPECT_EQ(idsOf(storage.getTrackedQuestflags()), c.reads) << c.name;
        // Only ids are stored, so a loaded entry has empty texts and time 0 until an update
        // supplies them.
        for (const TTrackedQuestflag& flag : storage.getTrackedQuestflags())
            EXPECT_EQ(flag, (TTrackedQuestflag{flag.questflagId, {}, {}, {}, 0})) << c.name;
        EXPECT_EQ(storage.toJson(), c.written) << c.name;
    }
}

TEST(QuestLogStorage, AnUnreadPartIsKeptUntilTheTrackedListChanges)
{
    const QJsonObject stored{{"trackedQuests", "5,9,3"}};
    TQuestLogStorage storage;
    storage.fromJson(stored);
    // The server's answer to the loaded (empty) list changes nothing.
    storage.setTrackedQuestflags({});
    EXPECT_EQ(storage.toJson(), stored);
    // The first list that differs from the loaded one ends the keeping: the string is dropped and
    // the ids are written as an array.
    storage.setTrackedQuestflags({tracked(3, "A", "a")});
    EXPECT_EQ(storage.toJson(), (QJsonObject{{"trackedQuests", QJsonArray{3}}}));

    // A second storage is needed because the first has already given up its kept object. Here a
    // single update, not a whole list, causes the change.
    TQuestLogStorage updated;
    updated.fromJson(stored);
    updated.updateTrackedQuestflag(tracked(8, {}, "b", 10));
    EXPECT_EQ(updated.toJson(), (QJsonObject{{"trackedQuests", QJsonArray{8}}}));
}

// The generated files of the first character (valid), the second
// (mistyped) and a corrupt one, loaded and saved by the configuration
// manager after the server answered the loaded list unchanged.
class QuestTrackingFiles : public ::testing::Test
{
protected:
    // Uses EXPECT because the ASSERT macros need a function returning void. If the file cannot be
    // opened, the failure is recorded and the result is empty.
    static QByteArray readGenerated(const QString& relative)
    {
        QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + relative);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        return file.readAll();
    }

    // A missing key turns into an empty object at each step down, so a gap in the listing surfaces
    // as a missing variant in the test's first assertion.
    static QJsonObject variants()
    {
        return QJsonDocument::fromJson(readGenerated("assets.json"))
            .object()
            .value("userfiles")
            .toObject()
            .value("variants")
            .toObject()
            .value("questtracking")
            .toObject();
    }

    QString partPath(quint32 id) const
    {
        // arg applies to the literal alone, before the concatenation, so a percent sign in the
        // temporary folder's path is left as it is.
        return m_Base.path() + QStringLiteral("/characterdata/%1/questtracking.json").arg(id);
    }

    // Places the bytes as character 7's part, loads, lets the server answer
    // with what was loaded, and saves.
    std::shared_ptr<TQuestLogStorage> loadAndSave(const QByteArray& bytes)
    {
        // Opening a file for writing does not create its folders, so they have to exist first.
        EXPECT_TRUE(QDir().mkpath(m_Base.path() + "/characterdata/7"));
        QFile file(partPath(7));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before the manager reads the same path.
        file.close();
        auto pStorage = std::make_shared<TQuestLogStorage>();
        testsupport::TCharacterConfigurationParts parts;
        parts.questTracking = pStorage;
        auto pManager = testsupport::makeCharacterConfigurationManager(m_Base.path(), parts);
        pManager->loadConfigurationForCharacter(7);
        // An equal list is handed back. For the mistyped file it must not count as a change, or
        // the original bytes could not be written back.
        QList<TTrackedQuestflag> answer = pStorage->getTrackedQuestflags();
        pStorage->setTrackedQuestflags(answer);
        pManager->saveConfiguration();
        return pStorage;
    }

    static QByteArray pythonJson(const QJsonObject& object)
    {
        // The generator's files: four-space indentation and a final line
        // break, as the manager writes them.
        return QJsonDocument(object).toJson(QJsonDocument::Indented);
    }

    QByteArray written() const
    {
        QFile file(partPath(7));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_Base;
};

// The three variants share one folder. Opening for writing truncates the file, so nothing of the
// previous variant remains in it.
TEST_F(QuestTrackingFiles, EachVariantIsWrittenBackAsItReads)
{
    const QJsonObject all = variants();
    ASSERT_TRUE(all.contains("valid") && all.contains("mistyped") && all.contains("corrupt"));

    // Valid: the ids as read, 70000 as 4464.
    const QJsonObject valid = all.value("valid").toObject();
    const QByteArray validBytes = readGenerated(valid.value("file").toString());
    auto pStorage = loadAndSave(validBytes);
    const QJsonObject reads = valid.value("reads").toObject();
    EXPECT_EQ(pStorage->toJson(), reads);
    EXPECT_EQ(written(), pythonJson(reads));

    // Mistyped: reads as empty and goes back byte for byte.
    const QJsonObject mistyped = all.value("mistyped").toObject();
    const QByteArray mistypedBytes = readGenerated(mistyped.value("file").toString());
    pStorage = loadAndSave(mistypedBytes);
    EXPECT_TRUE(pStorage->getTrackedQuestflags().isEmpty());
    EXPECT_EQ(written(), mistypedBytes);

    // Corrupt: moved aside unchanged before an empty list is written.
    const QByteArray corruptBytes = readGenerated(all.value("corrupt").toObject().value("file").toString());
    pStorage = loadAndSave(corruptBytes);
    EXPECT_TRUE(pStorage->getTrackedQuestflags().isEmpty());
    EXPECT_EQ(written(), pythonJson(QJsonObject{{"trackedQuests", QJsonArray()}}));
    // The pattern also matches questtracking.json itself, which the loop skips by name. The moved
    // file's exact name is left open; its content identifies it.
    const QStringList aside = QDir(m_Base.path() + "/characterdata/7")
                                  .entryList(QStringList{"questtracking*"}, QDir::Files)
                                  .filter(QRegularExpression("^questtracking.+"));
    bool foundOriginal = false;
    for (const QString& name : aside) {
        if (name == "questtracking.json")
            continue;
        QFile file(m_Base.path() + "/characterdata/7/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Once a match is found the remaining files are no longer read, and a later file cannot
        // reset the result.
        foundOriginal = foundOriginal || file.readAll() == corruptBytes;
    }
    EXPECT_TRUE(foundOriginal) << aside.join(", ").toStdString();
}

} // namespace
} // namespace orvan::questlog
