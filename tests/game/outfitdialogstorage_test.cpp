/*
 * Checks that the two preset lists of the outfit dialog go from JSON into the storage and back out
 * unchanged. A table drives the reading test: a fresh storage is filled with old presets, spies
 * are attached, and only then is the row's JSON read, so leftovers and signal counts can be put
 * down to fromJson. The writing test compares toJson with literal JSON, first for an empty storage
 * and then for one that has just read an object.
 */
#include "game/outfitdialogstorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

using orvan::game::TOutfitDialogStorage;

namespace {

QJsonObject parse(const char* json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    // EXPECT only records the failure and the run goes on, so broken JSON reaches the test as an
    // empty object; the printed text tells which literal was wrong.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

QJsonObject preset(const char* name)
{
    return QJsonObject{{QStringLiteral("name"), QString::fromUtf8(name)}};
}

struct ReadCase
{
    const char* why;
    const char* json;
    QVector<QJsonObject> customise;
    QVector<QJsonObject> showOff;
};

TEST(OutfitDialogStorageTest, ReadReplacesBothListsAndAlwaysSignalsBoth)
{
    const std::vector<ReadCase> cases{
        {"neither key: both lists empty", "{}", {}, {}},
        {"only objects are kept, in order",
         R"({"customiseCharacterPresets": [1, {"name": "a"}, "b", null, [], {"name": "c"}],
             "configureShowOffSocketPresets": [{"name": "s"}]})",
         {preset("a"), preset("c")},
         {preset("s")}},
        {"a key that is not an array leaves its list empty",
         R"({"customiseCharacterPresets": {"name": "a"}, "configureShowOffSocketPresets": "s"})",
         {},
         {}},
        {"the key with a z is not the stored key", R"({"customizeCharacterPresets": [{"name": "a"}]})", {}, {}},
        {"empty arrays", R"({"customiseCharacterPresets": [], "configureShowOffSocketPresets": []})", {}, {}},
    };
    for (const auto& c : cases) {
        TOutfitDialogStorage storage;
        // Earlier presets are replaced, never merged.
        storage.customiseCharacterPresets() = {preset("old")};
        storage.configureShowOffSocketPresets() = {preset("old"), preset("older")};
        QSignalSpy customiseChanged(&storage, &TOutfitDialogStorage::customizeCharacterPresetsChanged);
        QSignalSpy showOffChanged(&storage, &TOutfitDialogStorage::configureShowOffSocketPresetsChanged);
        QSignalSpy configurationChanged(&storage, &TOutfitDialogStorage::configurationChangedFromUserInput);

        storage.fromJson(parse(c.json));

        EXPECT_EQ(storage.customiseCharacterPresets(), c.customise) << c.why;
        EXPECT_EQ(storage.configureShowOffSocketPresets(), c.showOff) << c.why;
        EXPECT_EQ(customiseChanged.count(), 1) << c.why;
        EXPECT_EQ(showOffChanged.count(), 1) << c.why;
        // Reading is not input by the user, so this signal must stay silent, while the two list
        // signals fire once even for a list that ends empty.
        EXPECT_EQ(configurationChanged.count(), 0) << c.why;
    }
}

TEST(OutfitDialogStorageTest, WritesBothListsUnderTheirKeys)
{
    TOutfitDialogStorage storage;
    EXPECT_EQ(storage.configurationKey(), QStringLiteral("outfitdialog"));
    EXPECT_EQ(storage.toJson(), parse(R"({"customiseCharacterPresets": [], "configureShowOffSocketPresets": []})"));

    // Name b comes before a and one preset has an extra array, so sorting the list or keeping only
    // the names would break the comparison below.
    const QJsonObject saved = parse(R"({"customiseCharacterPresets": [{"name": "b"}, {"name": "a", "look": [1, 2]}],
                                        "configureShowOffSocketPresets": [{"name": "s"}]})");
    storage.fromJson(saved);
    EXPECT_EQ(storage.toJson(), saved) << "a read object is written back as it was";
}

} // namespace
