// Which spritesheet holds which sprite: every sheet file covers one
// contiguous range of sprite ids of one sprite type. The content catalogue
// fills one metadata manager; sprite layouts ask it per sprite id.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace orvan::sprites {

// A spritesheet's file name as the content catalogue writes it; its identity
// everywhere.
using TSpritesheetID = QString;

// The program-wide name of a sprite that no spritesheet holds.
inline const char invalidSpritesheetId[] = "invalid_spritesheet_id";

class TSpritesheetMetadata
{
public:
    // The invalid metadata.
    TSpritesheetMetadata();
    TSpritesheetMetadata(TSpritesheetID spritesheetID, std::uint32_t firstSpriteID, std::uint32_t lastSpriteID,
                         std::int32_t spriteType);

    bool operator==(const TSpritesheetMetadata& other) const;
    bool operator!=(const TSpritesheetMetadata& other) const { return !(*this == other); }

    // Inclusive at both ends.
    bool holds(std::uint32_t spriteID) const { return m_FirstSpriteID <= spriteID && spriteID <= m_LastSpriteID; }

    TSpritesheetID m_SpritesheetID;
    std::uint32_t m_FirstSpriteID;
    std::uint32_t m_LastSpriteID;
    std::int32_t m_SpriteType;
};

class TSpritesheetsMetadataManager
{
public:
    TSpritesheetsMetadataManager() = default;
    TSpritesheetsMetadataManager(const TSpritesheetsMetadataManager&) = delete;
    TSpritesheetsMetadataManager& operator=(const TSpritesheetsMetadataManager&) = delete;
    virtual ~TSpritesheetsMetadataManager() = default;

    // Throws std::invalid_argument "Spritesheet already stored" for a file
    // name stored before, changing nothing. Ranges are not validated.
    virtual void addSpritesheet(TSpritesheetMetadata metadata);
    // In ascending order of first sprite id.
    virtual std::vector<QString> getSpritesheetIDs();
    virtual TSpritesheetID getSpritesheetIDOfSprite(std::uint32_t spriteID);
    // The sheet whose last id is the first not below the id, else the invalid
    // metadata. The first id is not checked, so an id in a gap between two
    // sheets yields the sheet above it. Not const: remembers the result,
    // because lookups come in runs of neighbouring ids.
    virtual TSpritesheetMetadata getSpritesheetMetadataOfSprite(std::uint32_t spriteID);

private:
    std::set<QString> m_SpritesheetIDs;
    // Sorted by first sprite id; equal first ids keep their insertion order.
    std::vector<std::shared_ptr<TSpritesheetMetadata>> m_Metadata;
    TSpritesheetMetadata m_LastFoundMetadata;
};

using TSpritesMetadataManagerPointer = std::shared_ptr<TSpritesheetsMetadataManager>;

} // namespace orvan::sprites
