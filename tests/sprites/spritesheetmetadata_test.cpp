// Spritesheet metadata: sheets kept sorted by first sprite id, file names
// unique, and sprite lookups by the first sheet whose last id is not below
// the sprite id (so gaps resolve upwards), answered from the last result
// when it still holds the id.
#include "sprites/spritesheetmetadata.h"

#include <gtest/gtest.h>

#include <stdexcept>

using orvan::sprites::TSpritesheetMetadata;
using orvan::sprites::TSpritesheetsMetadataManager;

namespace {

TSpritesheetMetadata sheet(const char* name, std::uint32_t first, std::uint32_t last, std::int32_t type = 0)
{
    return TSpritesheetMetadata(QString::fromLatin1(name), first, last, type);
}

std::vector<QString> names(std::initializer_list<const char*> list)
{
    std::vector<QString> result;
    for (const char* name : list)
        result.push_back(QString::fromLatin1(name));
    return result;
}

} // namespace

TEST(SpritesheetsMetadataManager, KeepsSheetsInOrderOfFirstSpriteID)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("b", 1000, 1143));
    manager.addSpritesheet(sheet("a", 1, 144));
    // An equal first id goes after the sheets stored with it.
    manager.addSpritesheet(sheet("c", 1000, 1000));
    EXPECT_EQ(manager.getSpritesheetIDs(), names({"a", "b", "c"}));
}

TEST(SpritesheetsMetadataManager, RefusesAFileNameStoredTwice)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("a", 1, 144));
    try {
        manager.addSpritesheet(sheet("a", 500, 600, 2));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& exception) {
        EXPECT_STREQ(exception.what(), "Spritesheet already stored");
    }
    EXPECT_EQ(manager.getSpritesheetIDs(), names({"a"}));
    EXPECT_EQ(manager.getSpritesheetMetadataOfSprite(550), TSpritesheetMetadata());
}

TEST(SpritesheetsMetadataManager, LooksUpTheSheetOfASprite)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("high", 200, 343, 1));
    manager.addSpritesheet(sheet("low", 1, 144, 3));
    const TSpritesheetMetadata invalid;

    struct TCase
    {
        std::uint32_t spriteID;
        TSpritesheetMetadata expected;
    };
    const TCase cases[] = {
        {0, sheet("low", 1, 144, 3)}, // below the first sheet: the search does not check first ids
        {1, sheet("low", 1, 144, 3)},
        {144, sheet("low", 1, 144, 3)},
        {150, sheet("high", 200, 343, 1)}, // a gap yields the sheet above it
        {200, sheet("high", 200, 343, 1)},
        {343, sheet("high", 200, 343, 1)},
        {344, invalid},
        {0xFFFFFFFFu, invalid},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.spriteID);
        EXPECT_EQ(manager.getSpritesheetMetadataOfSprite(testCase.spriteID), testCase.expected);
        EXPECT_EQ(manager.getSpritesheetIDOfSprite(testCase.spriteID), testCase.expected.m_SpritesheetID);
    }

    TSpritesheetsMetadataManager empty;
    EXPECT_EQ(empty.getSpritesheetIDOfSprite(5), QStringLiteral("invalid_spritesheet_id"));
    EXPECT_EQ(invalid.m_FirstSpriteID, 0xFFFFFFFFu);
    EXPECT_EQ(invalid.m_LastSpriteID, 0xFFFFFFFFu);
    EXPECT_EQ(invalid.m_SpriteType, 0);
}

// A sheet added after a lookup shows which answers came from the remembered
// result and which from a search.
TEST(SpritesheetsMetadataManager, AnswersNeighbouringIDsFromTheLastResult)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(sheet("low", 1, 144));
    manager.addSpritesheet(sheet("high", 200, 343));

    EXPECT_EQ(manager.getSpritesheetIDOfSprite(150), QStringLiteral("high"));
    manager.addSpritesheet(sheet("middle", 145, 260));
    // 250 is still in the remembered sheet; a search would now find "middle".
    EXPECT_EQ(manager.getSpritesheetIDOfSprite(250), QStringLiteral("high"));
    EXPECT_EQ(manager.getSpritesheetIDOfSprite(50), QStringLiteral("low"));
    EXPECT_EQ(manager.getSpritesheetIDOfSprite(250), QStringLiteral("middle"));

    // An invalid result is remembered but matches no later id below the top.
    EXPECT_EQ(manager.getSpritesheetIDOfSprite(400), QStringLiteral("invalid_spritesheet_id"));
    manager.addSpritesheet(sheet("top", 344, 500));
    EXPECT_EQ(manager.getSpritesheetIDOfSprite(400), QStringLiteral("top"));
}
