// The seven parts through the character configuration manager: a round trip
// of each part's file, mistyped members, a file that does not read kept byte
// for byte across a save, and a burst of kills that ends in one write.
#include "analysers/analyserreplies.h"
#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntinganalyser.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "analysersfixture.h"
#include "common/warningcapture.h"
#include "config/characterpartfiles.h"
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "support/characterconfiguration.h"

#include <QSignalSpy>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMap>
#include <QTemporaryDir>

namespace orvan::cyclopedia::test {
namespace {

// Adds a temporary folder in which the tests keep the files of character 7. Each call of manager()
// builds a new manager over that same folder, so one can save and the next can load. The fixture's
// m_pPrices goes into every one of them and is therefore shared by all managers of a test.
class CharacterParts : public TAnalysersTest
{
protected:
    QString file(const QString& key) const
    {
        return m_Base.path() + QStringLiteral("/characterdata/7/") + key + QStringLiteral(".json");
    }
    void write(const QString& key, const QByteArray& bytes) const
    {
        // The folder is missing at the start of a test and after a test has removed it; opening
        // the file would fail without it.
        QDir().mkpath(m_Base.path() + QStringLiteral("/characterdata/7"));
        QFile out(file(key));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& key) const
    {
        QFile in(file(key));
        // A missing file and an empty one both read as empty bytes, so a check for non-empty bytes
        // also proves that the file exists.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    std::shared_ptr<config::TCharacterConfigurationManager> manager() const
    {
        return testsupport::makeCharacterConfigurationManager(m_Base.path(), {{}, {}, {}, {}, {}, m_pPrices, {}});
    }

    QTemporaryDir m_Base;
};

// A session adds each row of the analysers' table to the character's parts;
// a settings backup restores only the files of the parts' list, so every row
// must make a part under a key of that list.
TEST_F(CharacterParts, EveryHuntingAnalyserKindKeepsAFileThatABackupRestores)
{
    // The last service is left null, and every kind still has to make its part.
    const THuntingAnalyserServices services{std::make_shared<TProgressStorage>(), m_pPrices, m_pFactory, nullptr};
    for (const THuntingAnalyserKind& kind : huntingAnalyserKinds()) {
        const auto pPart = kind.make(services);
        // Fatal, because the next check dereferences the part.
        ASSERT_TRUE(pPart) << kind.label;
        EXPECT_TRUE(config::characterConfigurationPartKeys().contains(pPart->configurationKey()))
            << kind.label << " keeps " << pPart->configurationKey().toStdString();
    }
}

// Each case takes three steps: load the stored file, compare toJson() with it, then feed mistyped
// members straight to the same part. Members missing from the mistyped object fall back to their
// defaults too and do not keep what was loaded: the XP case loads showBaseXp as true, leaves it
// out of the mistyped object and expects false.
TEST_F(CharacterParts, EachPartRoundTripsAndMistypedMembersReadAsDefaults)
{
    struct TCase
    {
        const char* key;
        // Names every member that the part writes, since toJson() is compared with it as a whole.
        QJsonObject stored;
        QJsonObject mistyped;
        // The whole expected output after fromJson(mistyped). The values are the part's defaults,
        // which are not always false or 0: the XP gauge is visible with a target of 100.
        QJsonObject mistypedRead;
    };
    const TCase cases[] = {
        {"itemprices",
         {{"customSalePrices", QJsonObject{{"1200", 50}}},
          {"primaryLootValueSources", QJsonObject{{"1300", "market"}}}},
         {{"customSalePrices", "x"}, {"primaryLootValueSources", 4}},
         {{"customSalePrices", QJsonObject{}}, {"primaryLootValueSources", QJsonObject{}}}},
        {"gainandwaste",
         {{"gainGaugeVisible", true},
          {"wasteGaugeVisible", false},
          {"gainGraphVisible", true},
          {"wasteGraphVisible", true},
          {"gainGaugeTarget", 2500000},
          {"wasteGaugeTarget", 10}},
         {{"gainGaugeTarget", "many"}},
         {{"gainGaugeVisible", false},
          {"wasteGaugeVisible", false},
          {"gainGraphVisible", false},
          {"wasteGraphVisible", false},
          {"gainGaugeTarget", 0},
          {"wasteGaugeTarget", 0}}},
        {"xpanalyser",
         {{"desiredExperienceGaugeVisible", false},
          {"experienceGaugeTargetValue", 12.5},
          {"desiredXPGraphVisible", true},
          {"showBaseXp", true}},
         {{"desiredExperienceGaugeVisible", "no"}, {"experienceGaugeTargetValue", true}},
         {{"desiredExperienceGaugeVisible", true},
          {"experienceGaugeTargetValue", 100},
          {"desiredXPGraphVisible", true},
          {"showBaseXp", false}}},
        {"damageinputanalyser",
         {{"showSessionValues", true},
          {"showDamageGraph", false},
          {"showDamageTypes", true},
          {"showDamageSources", false}},
         {{"showSessionValues", "yes"}, {"showDamageGraph", 0}},
         {{"showSessionValues", false},
          {"showDamageGraph", true},
          {"showDamageTypes", true},
          {"showDamageSources", true}}},
        {"huntingsessionanalyser", {{"showBaseXp", true}}, {{"showBaseXp", 1}}, {{"showBaseXp", false}}},
    };
    for (const TCase& c : cases) {
        write(c.key, QJsonDocument(c.stored).toJson());
        auto pManager = manager();
        pManager->loadConfigurationForCharacter(7);
        // The part is looked up by its own configuration key, so the case also proves that the
        // part reads the file of that name.
        config::ICharacterConfigurationBase* pPart = nullptr;
        for (config::ICharacterConfigurationBase* pCandidate :
             std::initializer_list<config::ICharacterConfigurationBase*>{
                 pManager->itemPriceStorage().get(), pManager->gainWasteStorage().get(),
                 pManager->progressStorage().get(), pManager->impactStorage().get(),
                 pManager->itemTrackingStorage().get(), pManager->damageInputStorage().get(),
                 pManager->huntingSessionStorage().get()})
            if (pCandidate->configurationKey() == QLatin1String(c.key))
                pPart = pCandidate;
        // Stops here with the key in the message when no part carries it, as the pointer is used
        // next.
        ASSERT_NE(pPart, nullptr) << c.key;
        EXPECT_EQ(pPart->toJson(), c.stored) << c.key;
        pPart->fromJson(c.mistyped);
        EXPECT_EQ(pPart->toJson(), c.mistypedRead) << c.key;
    }
}

TEST_F(CharacterParts, AFileThatDoesNotReadIsKeptByteForByte)
{
    // The text breaks off inside an array, so it is no valid JSON at all. That is why the same
    // bytes serve for every part, whether or not it has a member of that name.
    const QByteArray broken = "{\"trackedItems\": [ {\"objectType\": 5, ";
    for (const char* key : {"itemprices", "itemtracking", "gainandwaste", "impactanalyser", "xpanalyser",
                            "damageinputanalyser", "huntingsessionanalyser"})
        write(key, broken);
    auto pManager = manager();
    pManager->loadConfigurationForCharacter(7);
    // A change to every part; the save writes none of the five over.
    pManager->impactStorage()->setDpsGaugeTargetValue(5);
    pManager->progressStorage()->setXPGraphVisible(false);
    pManager->gainWasteStorage()->setGainGaugeTarget(7);
    pManager->itemTrackingStorage()->setAutoTrackAboveValue(9);
    m_pPrices->setCustomSalePrice(1200, 3);
    pManager->damageInputStorage()->setShowDamageTypes(false);
    pManager->huntingSessionStorage()->setShowBaseXp(true);
    // The save has to take place for the unchanged bytes to mean anything; the sidebars file
    // checked at the end is the proof that it did.
    pManager->saveConfiguration();
    for (const char* key : {"itemprices", "itemtracking", "gainandwaste", "impactanalyser", "xpanalyser",
                            "damageinputanalyser", "huntingsessionanalyser"}) {
        EXPECT_EQ(read(key), broken) << key;
        // These parts protect the file where it lies, so no renamed copy may appear beside it.
        EXPECT_TRUE(QDir(m_Base.path() + "/characterdata/7").entryList({QString(key) + ".json.broken-*"}).isEmpty())
            << key;
    }
    // The other parts are written.
    EXPECT_FALSE(read("sidebars").isEmpty());
}

// A member of the wrong type is not used; the part's next save would replace
// it, so the file is kept as an unreadable one of that part is: the
// analysers' files in place and never saved over, the others as a copy.
TEST_F(CharacterParts, AMistypedMemberIsLoggedAndTheFileKept)
{
    struct TCase
    {
        const char* key;
        const char* stored;
        // Text to be found within one of the warnings: the path of the member, the type found and
        // the type expected. Object members are joined by dots and array elements are given by
        // index, as in trackedItems[0].objectType.
        const char* member;
        // True when the file must stay unchanged with no copy; false when it is written anew and
        // its old bytes move to one broken-* copy.
        bool keptInPlace;
    };
    // The first case holds a second wrong type, the number under 1300. The test looks for the one
    // message named here, so further warnings do not fail it.
    const TCase cases[] = {
        {"itemprices", R"({"customSalePrices": {"1200": "fifty"}, "primaryLootValueSources": {"1300": 1}})",
         "customSalePrices.1200 holds a string where a number belongs", true},
        {"itemtracking", R"({"trackedItems": [{"objectType": "x", "recordStartTimestamp": 1, "dropCount": 2}]})",
         "trackedItems[0].objectType holds a string where a number belongs", true},
        {"gainandwaste", R"({"gainGaugeVisible": "yes", "gainGaugeTarget": 5})",
         "gainGaugeVisible holds a string where a boolean belongs", true},
        {"huntingsessionanalyser", R"({"showBaseXp": 1})", "showBaseXp holds a number where a boolean belongs", true},
        {"sidebars", R"({"sidebarPanelsOptions": {"combatMode": "fast", "minimizeInventory": true}})",
         "sidebarPanelsOptions.combatMode holds a string where a number belongs", false},
        {"actionbars", R"({"firstVisibleButtons": {"3": "five", "4": 2}})",
         "firstVisibleButtons.3 holds a string where a number belongs", false},
    };
    for (const TCase& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        QDir folder(m_Base.path() + QStringLiteral("/characterdata/7"));
        // Clears the files and copies of the case before, so that the copies counted below belong
        // to this case; write() makes the folder again.
        folder.removeRecursively();
        write(key, c.stored);
        auto pManager = manager();
        // Must exist before the load, which is when the mistyped member is reported.
        orvan::testsupport::TWarningCapture capture;
        pManager->loadConfigurationForCharacter(7);
        EXPECT_FALSE(capture.warnings().filter(QString::fromLatin1(c.member)).isEmpty())
            << c.key << ": " << capture.warnings().join('\n').toStdString();
        // A change elsewhere makes the save write the parts.
        pManager->damageInputStorage()->setShowDamageTypes(!pManager->damageInputStorage()->showDamageTypes());
        pManager->saveConfiguration();
        // Holds for the files kept in place as well: a part that is not written over must not
        // leave the manager with changes forever unsaved.
        EXPECT_FALSE(pManager->hasUnsavedChanges()) << c.key;
        const QStringList copies = folder.entryList({key + QStringLiteral(".json.broken-*")}, QDir::Files);
        if (c.keptInPlace) {
            EXPECT_EQ(read(key), QByteArray(c.stored)) << c.key;
            EXPECT_TRUE(copies.isEmpty()) << c.key;
        } else {
            EXPECT_NE(read(key), QByteArray(c.stored)) << c.key;
            // Fatal, because front() on an empty list is not allowed. Exactly one copy is
            // expected.
            ASSERT_EQ(copies.size(), 1) << c.key;
            QFile copy(folder.filePath(copies.front()));
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), QByteArray(c.stored)) << c.key;
        }
    }
}

// What the parts write reads back without a member left unused.
TEST_F(CharacterParts, FilesAsThePartsWriteThemHaveNothingUnread)
{
    {
        // The block destroys this manager before the second one loads, so what the second reads
        // comes from the files. Three parts get a change first, so the files hold more than
        // defaults.
        auto pManager = manager();
        pManager->loadConfigurationForCharacter(7);
        pManager->actionBarOptions()->setFirstVisibleButton(2, 4);
        pManager->huntingSessionStorage()->setShowBaseXp(true);
        m_pPrices->setCustomSalePrice(1200, 3);
        pManager->saveConfiguration();
    }
    orvan::testsupport::TWarningCapture capture;
    auto pManager = manager();
    pManager->loadConfigurationForCharacter(7);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join('\n').toStdString();
    EXPECT_TRUE(QDir(m_Base.path() + QStringLiteral("/characterdata/7")).entryList({"*.broken-*"}).isEmpty());
}

// The disk, counting the writes of each file name.
class TCountingFiles : public ::shared::TFileSystemHelper
{
public:
    void writeFile(const QString& path, const QByteArray& bytes) override
    {
        // operator[] starts a new name at 0, so the first write counts as 1. The key leaves out
        // the folder, so files of the same name in different folders would share a count.
        ++writes[QFileInfo(path).fileName()];
        TFileSystemHelper::writeFile(path, bytes);
    }
    QMap<QString, int> writes;
};

// Sends 100 kills without a pause, waits for the delayed signals and then saves once. The tracked
// drops have to arrive as one signal, one configuration change and one file write, while the
// totals still hold every kill.
TEST_F(CharacterParts, ABurstOfKillsEndsInOneWriteOfTheSettings)
{
    namespace pp = ::orvan::protobuf::protocol;
    auto pFiles = std::make_shared<TCountingFiles>();
    // Built here and not by the helper, so the test can put it into the manager and also feed it
    // kills directly.
    auto pTracking = std::make_shared<TItemTrackingStorage>(m_pFactory, nullptr, m_pPrices);
    testsupport::TCharacterConfigurationParts parts;
    parts.itemPrices = m_pPrices;
    parts.itemTracking = pTracking;
    auto pManager = testsupport::makeCharacterConfigurationManager(
        std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Base.path()), pFiles), parts);
    pManager->loadConfigurationForCharacter(7);
    const std::uint16_t watched = npcGood("npc_sold_single");
    ASSERT_TRUE(pTracking->startTracking(watched, false, true));
    // Starting to track an item is itself a change. It is saved now and the counters are emptied
    // after it, so the numbers below belong to the burst alone; the spies are attached later for
    // the same reason.
    pManager->saveConfiguration();
    pFiles->writes.clear();

    QSignalSpy changed(pManager.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput);
    QSignalSpy drops(pTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    QSignalSpy actions(pManager.get(), &config::TCharacterConfigurationManager::publishGameAction);
    pp::GameserverMessageKillTracking kill;
    kill.mutable_creature()->set_name("Rat");
    for (int i = 0; i < 2; ++i)
        kill.add_loot()->set_type_id(watched);
    ::shared::TMilliseconds now = 1700000000000;
    // The time is a number handed in, not a wait: it grows by 10 ms per kill, so the last kill is
    // stamped 990 ms after the first.
    for (int i = 0; i < 100; ++i) {
        applyKillTracking(kill, *m_pFactory, *pTracking, now, now / 1000);
        pManager->huntingSessionStorage()->addKill(QStringLiteral("Rat"));
        now += 10;
    }
    // The coalescing timer fires once, 100 ms after the last kill.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drops.count() > 0; }));
    // qWaitFor() runs the event loop, without which no timer would fire, and returns false when
    // its time runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.count() > 0; }));
    // Compared after both waits, so a second signal that arrived during either of them fails the
    // test.
    EXPECT_EQ(drops.count(), 1);
    EXPECT_EQ(actions.count(), 1);
    // The drop counts changed the part once for the whole burst.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pManager->huntingSessionStorage()->killedMonsters().at(QStringLiteral("Rat")), 100);
    // Each kill carries two loot entries of the watched type, so 100 kills give 200 drops.
    EXPECT_EQ(pTracking->trackedItems().front().dropCount, 200u);
    pManager->saveConfiguration();
    // One write of each file, the counts among them.
    EXPECT_EQ(pFiles->writes.value(QStringLiteral("itemtracking.json")), 1);
    // The space after the colon is part of the match, so the file has to be written as indented
    // JSON; the compact form has none.
    EXPECT_TRUE(read("itemtracking").contains("\"dropCount\": 200"));
    // Covers the files that were written at all. One never written has no entry here, which is why
    // itemtracking.json is checked by name above.
    for (auto it = pFiles->writes.begin(); it != pFiles->writes.end(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

} // namespace
} // namespace orvan::cyclopedia::test
