// Catalogue files: which documents make a valid catalogue, which entries are
// kept, and which sprite entries reach the spritesheet metadata.
#include "assets/assetcatalog.h"
#include "sprites/spritesheetmetadata.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace orvan::assets;

namespace {

QJsonDocument json(const char* text)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

std::vector<QString> sheetsOf(const TContentCatalog& catalog)
{
    return catalog.getSpritesheetsMetadataManager()->getSpritesheetIDs();
}

} // namespace

TEST(Asset, ReadsACatalogueEntry)
{
    struct TCase
    {
        const char* entry;
        bool valid;
        EAssetType type;
        const char* fileName;
    };
    const TCase cases[] = {
        {R"({"type":"sprite","file":"s.bmp"})", true, EAssetType::SPRITE, "s.bmp"},
        {R"({"type":"appearances","file":"a"})", true, EAssetType::APPEARANCES, "a"},
        {R"({"type":"staticdata","file":"a"})", true, EAssetType::STATIC_DATA, "a"},
        {R"({"type":"staticmapdata","file":"a"})", true, EAssetType::STATIC_MAP_DATA, "a"},
        {R"({"type":"map","file":"a"})", true, EAssetType::MAP, "a"},
        {R"({"type":"sounds","file":"a"})", true, EAssetType::SOUNDS, "a"},
        {R"({"type":"sound","file":"a"})", true, EAssetType::SOUND, "a"},
        // An unknown type text still takes the file name.
        {R"({"type":"Sprite","file":"a"})", false, EAssetType::INVALID, "a"},
        {R"({"type":"catalog","file":"a"})", false, EAssetType::INVALID, "a"},
        // A missing or mistyped member leaves the defaults.
        {R"({"type":"sprite"})", false, EAssetType::INVALID, ""},
        {R"({"type":"sprite","file":5})", false, EAssetType::INVALID, ""},
        {R"({"type":2,"file":"a"})", false, EAssetType::INVALID, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.entry);
        TAsset asset;
        EXPECT_EQ(asset.fromJson(json(testCase.entry).object()), testCase.valid);
        EXPECT_EQ(asset.isValid(), testCase.valid);
        EXPECT_EQ(asset.getType(), testCase.type);
        EXPECT_EQ(asset.getFileName(), QString::fromLatin1(testCase.fileName));
        EXPECT_TRUE(asset.reportsLoadError());
    }
}

TEST(AssetCatalog, DecidesValidityAndKeepsEveryEntry)
{
    struct TCase
    {
        const char* why;
        const char* document;
        bool valid;
        std::size_t entries;
        std::vector<QString> sheets;
    };
    const auto sheet = [](const char* name) { return QString::fromLatin1(name); };
    const TCase cases[] = {
        {"empty array", "[]", false, 0, {}},
        {"object at the top", R"({"type":"map","file":"m"})", false, 0, {}},
        {"first element a number", R"([1, {"type":"map","file":"m"}])", false, 0, {}},
        {"type differs in case", R"([{"type":"Map","file":"m"}, {"type":"map","file":"n"}])", false, 2, {}},
        {"type outside the list", R"([{"type":"maps","file":"m"}, {"type":"map","file":"n"}])", false, 2, {}},
        {"file missing", R"([{"type":"map"}, {"type":"map","file":"n"}])", false, 2, {}},
        {"file a number", R"([{"type":"map","file":3}, {"type":"map","file":"n"}])", false, 2, {}},
        {"non-object after the first", R"([{"type":"map","file":"m"}, 7])", false, 2, {}},
        {"same file twice", R"([{"type":"map","file":"m"}, {"type":"map","file":"m"}])", true, 2, {}},
        {"other keys ignored", R"([{"type":"map","file":"m","size":4,"sha":"x"}])", true, 1, {}},
        {"sprite entries, sorted by first id",
         R"([{"type":"sprite","file":"b","spritetype":0,"firstspriteid":145,"lastspriteid":288},
             {"type":"sprite","file":"a","spritetype":1,"firstspriteid":1,"lastspriteid":144}])",
         true,
         2,
         {sheet("a"), sheet("b")}},
        {"first id not whole",
         R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1.5,"lastspriteid":144}])",
         true,
         1,
         {}},
        {"last id missing", R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1}])", true, 1, {}},
        {"sprite type a string",
         R"([{"type":"sprite","file":"a","spritetype":"0","firstspriteid":1,"lastspriteid":2}])",
         true,
         1,
         {}},
        {"id beyond 32 bits",
         R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1,"lastspriteid":4294967296}])",
         true,
         1,
         {}},
        {"an invalid entry still records its neighbour's sheet",
         R"([{"type":"bogus","file":"x"},
             {"type":"sprite","file":"a","spritetype":0,"firstspriteid":1,"lastspriteid":2}])",
         false,
         2,
         {sheet("a")}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.why);
        TContentCatalog catalog;
        EXPECT_EQ(catalog.parse(json(testCase.document)), testCase.valid);
        EXPECT_EQ(catalog.isValid(), testCase.valid);
        EXPECT_EQ(catalog.getAssets().size(), testCase.entries);
        EXPECT_EQ(sheetsOf(catalog), testCase.sheets);
    }
}

TEST(AssetCatalog, KeepsEntryDetailsInFileOrder)
{
    TSoundCatalog catalog;
    ASSERT_TRUE(catalog.parse(json(R"([{"type":"sounds","file":"s.bin"},
                                       {"type":"sprite","file":"x","spritetype":0,"firstspriteid":1,"lastspriteid":2},
                                       {"type":"sound","file":"a.ogg"}])")));
    const auto& assets = catalog.getAssets();
    ASSERT_EQ(assets.size(), 3u);
    // The sound catalogue keeps a sprite entry as an asset; it has no metadata.
    EXPECT_EQ(assets[0], TAsset(EAssetType::SOUNDS, QStringLiteral("s.bin"), true, true));
    EXPECT_EQ(assets[1], TAsset(EAssetType::SPRITE, QStringLiteral("x"), true, true));
    EXPECT_EQ(assets[2], TAsset(EAssetType::SOUND, QStringLiteral("a.ogg"), true, true));

    TContentCatalog content;
    ASSERT_TRUE(
        content.parse(json(R"([{"type":"sprite","file":"x","spritetype":2,"firstspriteid":7,"lastspriteid":9}])")));
    EXPECT_EQ(content.getSpritesheetsMetadataManager()->getSpritesheetMetadataOfSprite(8),
              orvan::sprites::TSpritesheetMetadata(QStringLiteral("x"), 7, 9, 2));
}

TEST(AssetCatalog, ASheetListedTwiceThrowsFromParse)
{
    TContentCatalog catalog;
    try {
        catalog.parse(json(R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1,"lastspriteid":2},
                               {"type":"sprite","file":"a","spritetype":0,"firstspriteid":3,"lastspriteid":4}])"));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& exception) {
        EXPECT_STREQ(exception.what(), "Spritesheet already stored");
    }
}
