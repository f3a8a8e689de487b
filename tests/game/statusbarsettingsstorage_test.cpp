/*
 * Checks how the status bar settings are written to a JSON object and read back. Texts and flags
 * are parsed into objects, applied to a storage with fromJson, and the whole result is compared
 * through toJson, so a key that should have stayed untouched is checked too. Reading works key by
 * key: a missing or wrongly typed key keeps the current value, and a well-typed one is applied and
 * signalled. Writing throws when a position or style has no text.
 */
#include "game/statusbarsettingsstorage.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvan::game;

namespace {

// Reports bad JSON and carries on, because a fatal assertion cannot be used in a function that
// returns a value. The caller then gets an empty object.
QJsonObject parse(const char* json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// Compared as a parsed object, so neither the order of keys nor spacing matters.
const char* const freshJson = R"({"position": "off", "style": "default", "showExperience": true,
    "showMagicLevel": false, "showAxeFighting": false, "showClubFighting": false, "showFistFighting": false,
    "showSwordFighting": false, "showShielding": false, "showDistanceFighting": false, "showFishing": false})";

TEST(StatusbarStorageTest, FreshStorageWritesEveryKey)
{
    const TStatusbarStorage storage;
    EXPECT_EQ(storage.configurationKey(), QStringLiteral("statusBarData"));
    EXPECT_EQ(storage.toJson(), parse(freshJson));
    // Position, style and nine flags.
    EXPECT_EQ(storage.toJson().keys().size(), 11);
}

struct ReadCase
{
    const char* why;
    const char* json;
    // The starting object with these members replaced.
    const char* expectedChanges;
    // Counts the keys that were applied, not the values that changed: a flag set to the value it
    // already has still adds one.
    int signalCount;
};

TEST(StatusbarStorageTest, ReadAppliesEachWellTypedKeyAndSignalsPerKey)
{
    const std::vector<ReadCase> cases{
        {"an empty object changes nothing", "{}", "{}", 0},
        {"every text of position and style", R"({"position": "right", "style": "parallel"})",
         R"({"position": "right", "style": "parallel"})", 2},
        {"top", R"({"position": "top"})", R"({"position": "top"})", 1},
        {"left", R"({"position": "left", "style": "default"})", R"({"position": "left", "style": "default"})", 2},
        {"bottom and compact", R"({"position": "bottom", "style": "compact"})", R"({"style": "compact"})", 2},
        {"texts compare case-sensitively: Top is off", R"({"position": "Top", "style": "Compact"})",
         R"({"position": "off", "style": "default"})", 2},
        {"an unknown text reads as off and default", R"({"position": "middle", "style": ""})",
         R"({"position": "off", "style": "default"})", 2},
        {"each flag applies", R"({"showExperience": false, "showFishing": true, "showShielding": true})",
         R"({"showExperience": false, "showFishing": true, "showShielding": true})", 3},
        {"an unchanged value still signals", R"({"showExperience": true, "showMagicLevel": false})", "{}", 2},
        {"wrong JSON types are skipped without a signal",
         R"({"position": 1, "style": null, "showFishing": "true", "showMagicLevel": 1, "showExperience": [false]})",
         "{}", 0},
        {"unknown keys are ignored", R"({"showSkills": true, "Position": "top"})", "{}", 0},
    };
    for (const auto& c : cases) {
        TStatusbarStorage storage;
        // Start away from off and default, so that a text read as off shows.
        storage.setPosition(EStatusbarPosition::Bottom);
        storage.setStyle(EStatusbarStyle::Large);
        // Created after the two setters, so that only signals from reading are counted.
        QSignalSpy changed(&storage, &TStatusbarStorage::configurationChangedFromUserInput);

        storage.fromJson(parse(c.json));

        // The expected object starts from the fresh one with the two setters' values put in, and
        // each row then names only what reading should change.
        QJsonObject expected = parse(freshJson);
        expected.insert(QStringLiteral("position"), QStringLiteral("bottom"));
        expected.insert(QStringLiteral("style"), QStringLiteral("large"));
        const QJsonObject changes = parse(c.expectedChanges);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            expected.insert(it.key(), it.value());
        EXPECT_EQ(storage.toJson(), expected) << c.why;
        EXPECT_EQ(changed.count(), c.signalCount) << c.why;
    }
}

TEST(StatusbarStorageTest, OlderFileKeepsTheValuesItLacks)
{
    TStatusbarStorage storage;
    // Set away from its default of false, so the flag staying true shows that the text "yes" was
    // skipped and not read as false or reset.
    storage.setShowsProgress(EStatusbarProgress::Fishing, true);
    storage.setStyle(EStatusbarStyle::Compact);
    storage.fromJson(parse(R"({"position": "left", "showFishing": "yes"})"));
    EXPECT_EQ(storage.position(), EStatusbarPosition::Left);
    EXPECT_EQ(storage.style(), EStatusbarStyle::Compact);
    EXPECT_TRUE(storage.showsProgress(EStatusbarProgress::Fishing));
    // Not named in the JSON and never set here, so this is the default, which is on.
    EXPECT_TRUE(storage.showsProgress(EStatusbarProgress::Experience));
}

TEST(StatusbarStorageTest, WritingAValueWithoutTextThrows)
{
    TStatusbarStorage storage;
    // The cast makes a value that no enumerator names. The setter accepts it, and the exception
    // comes only when the settings are written.
    storage.setPosition(static_cast<EStatusbarPosition>(5));
    EXPECT_THROW(storage.toJson(), std::runtime_error);
    // Puts back a position that has a text, so that the second exception can come only from the
    // style.
    storage.setPosition(EStatusbarPosition::Top);
    storage.setStyle(static_cast<EStatusbarStyle>(-1));
    EXPECT_THROW(storage.toJson(), std::runtime_error);
}

} // namespace
