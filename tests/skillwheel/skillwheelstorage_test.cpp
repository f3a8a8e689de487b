/*
 * Tests the storage that holds named wheel presets, the current wheel, the server's wheel and the
 * gem data. Change signals are sent when a value differs from the one held, and the tests count
 * them with signal spies. Presets pass through JSON as a name and a preset code, and entries that
 * cannot be read are kept and written back. The wheels come mostly from a helper that fills a
 * single tile, and their codes from the exporter.
 */
#include "skillwheel/presetcode.h"
#include "skillwheel/skillwheelstorage.h"

#include "common/warningcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::skillwheel {
namespace {

using ::skillwheel::emptySkillWheel;

TSkillWheel knightWithTile14(int points)
{
    TSkillWheel wheel = emptySkillWheel(0);
    wheel.grid.points[14] = points;
    return wheel;
}

QString codeOf(const TSkillWheel& wheel)
{
    return QString::fromStdString(::skillwheel::exportPresetCode(wheel));
}

TEST(SkillWheelStorage, PresetsChangeOnlyWhenTheyDiffer)
{
    TSkillWheelStorage storage;
    QSignalSpy changed(&storage, &TSkillWheelStorage::configurationChangedFromUserInput);
    EXPECT_EQ(storage.configurationKey(), "wheelOfDestiny");

    // The empty name is refused silently; the empty list at the end of the test shows that nothing
    // was stored under it.
    storage.addPreset(QString(), knightWithTile14(10));
    EXPECT_EQ(changed.count(), 0);
    storage.addPreset("a", knightWithTile14(10));
    EXPECT_EQ(changed.count(), 1);
    storage.addPreset("a", knightWithTile14(10)); // same wheel
    EXPECT_EQ(changed.count(), 1);
    storage.addPreset("a", knightWithTile14(20));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getPreset("a"), knightWithTile14(20));
    // Writing back the list just read is no change, so the count stays at 2.
    storage.setPresets(storage.getPresets());
    EXPECT_EQ(changed.count(), 2);

    EXPECT_FALSE(storage.renamePreset("missing", "b"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(storage.renamePreset("a", "b"));
    EXPECT_FALSE(storage.hasPreset("a"));
    EXPECT_EQ(storage.getPreset("b"), knightWithTile14(20));
    storage.removePreset("b");
    EXPECT_TRUE(storage.getPresets().empty());
}

TEST(SkillWheelStorage, WheelsAndServerData)
{
    TSkillWheelStorage storage;
    QSignalSpy current(&storage, &TSkillWheelStorage::currentSkillWheelChanged);
    QSignalSpy server(&storage, &TSkillWheelStorage::serverSkillWheelChanged);
    QSignalSpy unspent(&storage, &TSkillWheelStorage::unspentSkillPointsChanged);
    // Neither wheel is set yet, and two missing wheels count as equal. Further down, one set and
    // one missing count as changed.
    EXPECT_FALSE(storage.isCurrentSkillWheelChanged());

    storage.setCurrentSkillWheel(knightWithTile14(5));
    storage.setCurrentSkillWheel(knightWithTile14(5));
    EXPECT_EQ(current.count(), 1);
    EXPECT_TRUE(storage.isCurrentSkillWheelChanged());
    storage.setServerSkillWheel(SKILL_WHEEL_OPEN_MODE_EDIT, "Ysolde", true, 40, 3, {3021}, knightWithTile14(5));
    EXPECT_EQ(server.count(), 1);
    EXPECT_FALSE(storage.isCurrentSkillWheelChanged());
    EXPECT_EQ(storage.getOpenMode(), SKILL_WHEEL_OPEN_MODE_EDIT);
    EXPECT_EQ(storage.getBonusPointItemIds(), std::vector<std::uint16_t>{3021});
    // The first call clears a wheel and signals; the second finds none, so the count goes from 1
    // to 2 and not to 3.
    storage.clearCurrentSkillWheel();
    storage.clearCurrentSkillWheel();
    EXPECT_EQ(current.count(), 2);
    EXPECT_TRUE(storage.isCurrentSkillWheelChanged());

    // A preview takes the place of the server's wheel: zero points, read-only, an empty wheel of
    // vocation 2, and the character counted as local. It sends the second of the three server
    // signals, between the server's wheel and the clearing.
    storage.setPreviewSkillWheel("Brannoc", 2);
    EXPECT_EQ(storage.getRegularSkillPoints() + storage.getSpecialSkillPoints(), 0);
    EXPECT_EQ(storage.getOpenMode(), SKILL_WHEEL_OPEN_MODE_READ_ONLY);
    EXPECT_TRUE(storage.isLocalPlayer());
    EXPECT_EQ(storage.getServerSkillWheel(), emptySkillWheel(2));
    storage.clearServerSkillWheel();
    EXPECT_FALSE(storage.getServerSkillWheel());
    EXPECT_FALSE(storage.isLocalPlayer());
    EXPECT_EQ(server.count(), 3);

    storage.setUnspentSkillPoints(0);
    EXPECT_EQ(unspent.count(), 0);
    storage.setUnspentSkillPoints(7);
    storage.setUnspentSkillPoints(7);
    EXPECT_EQ(unspent.count(), 1);
}

TEST(SkillWheelStorage, Gems)
{
    TSkillWheelStorage storage;
    QSignalSpy unrevealed(&storage, &TSkillWheelStorage::unrevealedGemsChanged);
    storage.setUnrevealedGemCount(1, 0);
    EXPECT_EQ(unrevealed.count(), 0);
    storage.setUnrevealedGemCount(1, 4);
    EXPECT_EQ(unrevealed.count(), 1);
    EXPECT_EQ(storage.getUnrevealedGemCount(1), 4);
    EXPECT_EQ(storage.getUnrevealedGemCount(2), 0);

    TInventoryGem a;
    a.id = 1;
    a.domain = 2;
    a.basicMod = 7;
    TInventoryGem b = a;
    b.id = 2;
    TInventoryGem locked = b;
    locked.locked = true;
    // Gems that differ in nothing but the lock are equal, so code that needs the lock has to
    // compare it separately.
    EXPECT_EQ(b, locked);
    storage.setGemInventory({a, b});
    EXPECT_EQ(storage.findInventoryGem(2), b);
    EXPECT_FALSE(storage.findInventoryGem(3));
    // The exact id wins over an earlier gem with the same mods.
    EXPECT_EQ(storage.findMatchingInventoryGem(b)->id, 2);
    TInventoryGem other = a;
    other.id = 9;
    // Id 9 is unknown, so the first gem with the same domain and mods is taken: id 1, not id 2.
    EXPECT_EQ(storage.findMatchingInventoryGem(other)->id, 1);
    other.basicMod = 8;
    EXPECT_FALSE(storage.findMatchingInventoryGem(other));
}

TEST(SkillWheelStorage, ReadingAndWritingThePart)
{
    const QJsonValue emptyCode = QJsonObject{{"name", "empty"}, {"exportString", ""}};
    // 200 points on tile 0 with no other tile filled can be exported and decoded, but the wheel
    // breaks the rules, so the entry is not used although its code is well-formed.
    const QJsonValue invalidWheel = QJsonObject{{"name", "island"}, {"exportString", codeOf([] {
                                                                         TSkillWheel w = emptySkillWheel(0);
                                                                         w.grid.points[0] = 200;
                                                                         return w;
                                                                     }())}};
    const QJsonValue badCode = QJsonObject{{"name", "garbled"}, {"exportString", "K9nonsense"}};
    const QJsonValue mistyped = QJsonObject{{"name", 12}, {"exportString", codeOf(knightWithTile14(1))}};
    const QJsonValue notAnObject = QJsonValue("text");
    // Of these eight entries the first and the last are read and the six between them are not. The
    // entry at index 6 is fine by itself and fails on its name, already taken at index 0.
    const QJsonObject file{
        {"presets", QJsonArray{QJsonObject{{"name", "twice"}, {"exportString", codeOf(knightWithTile14(1))}}, emptyCode,
                               invalidWheel, badCode, mistyped, notAnObject,
                               QJsonObject{{"name", "twice"}, {"exportString", codeOf(knightWithTile14(2))}},
                               QJsonObject{{"name", "Alpha"}, {"exportString", "K0Y2AgDP4jAQA"}}}}};

    TSkillWheelStorage storage;
    QSignalSpy changed(&storage, &TSkillWheelStorage::configurationChangedFromUserInput);
    orvan::testsupport::TWarningCapture capture;
    storage.fromJson(file);
    // Every entry that is not used says so where it is seen by default.
    EXPECT_EQ(capture.warnings().size(), 6) << capture.warnings().join('\n').toStdString();
    EXPECT_EQ(capture.warnings().filter("A second skill wheel preset named twice").size(), 1);
    EXPECT_EQ(changed.count(), 0);
    const auto presets = storage.getPresets();
    ASSERT_EQ(presets.size(), 2U);
    // The first of two presets of one name is used; the second is kept.
    EXPECT_EQ(presets.at("twice"), knightWithTile14(1));
    EXPECT_EQ(presets.at("Alpha"), emptySkillWheel(0));

    // The valid presets in name order, then the entries that did not read,
    // unchanged and in their order: nothing of the eight is lost.
    const QJsonArray written = storage.toJson().value("presets").toArray();
    // Two presets and six unread entries. Alpha sorts before twice, so index 1 here is entry 0 of
    // the file, and index 7 is its entry 6.
    ASSERT_EQ(written.size(), 8);
    EXPECT_EQ(written[0].toObject().value("name"), "Alpha");
    EXPECT_EQ(written[0].toObject().value("exportString"), "K0Y2AgDP4jAQA");
    EXPECT_EQ(written[1], file.value("presets").toArray()[0]);
    EXPECT_EQ(written[2], emptyCode);
    EXPECT_EQ(written[3], invalidWheel);
    EXPECT_EQ(written[4], badCode);
    EXPECT_EQ(written[5], mistyped);
    EXPECT_EQ(written[6], notAnObject);
    EXPECT_EQ(written[7], file.value("presets").toArray()[6]);

    // A second round trip gives the same file byte for byte.
    TSkillWheelStorage again;
    // The written order is stable: presets come first, so the second entry named twice still
    // follows the one that is used and is refused again.
    again.fromJson(storage.toJson());
    EXPECT_EQ(QJsonDocument(again.toJson()).toJson(), QJsonDocument(storage.toJson()).toJson());
    // Reading the file once more into the same storage keeps each unread
    // entry once.
    const QJsonObject before = storage.toJson();
    storage.fromJson(file);
    EXPECT_EQ(storage.toJson(), before);

    TSkillWheelStorage none;
    // A value that is not an array reads as no presets. Unlike an unread entry inside an array,
    // the 5 is not kept, and an empty array is written in its place.
    none.fromJson(QJsonObject{{"presets", 5}});
    EXPECT_TRUE(none.getPresets().empty());
    EXPECT_EQ(none.toJson(), (QJsonObject{{"presets", QJsonArray()}}));
}

} // namespace
} // namespace orvan::skillwheel
