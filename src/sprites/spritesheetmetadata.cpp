/*
 * Maps sprite ids to the spritesheet that covers them. addSpritesheet keeps the metadata sorted by
 * first sprite id, while the lookup does a binary search on the last ids, which works only as long
 * as those ascend too, as they do for ranges that do not overlap. The latest result is kept and
 * tried first, so a run of ids from one sheet searches once.
 */
#include "sprites/spritesheetmetadata.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvan::sprites {

namespace {
// Serves as both ends of the invalid range, so holds() there rejects every id but the maximum.
constexpr std::uint32_t noSpriteId = std::numeric_limits<std::uint32_t>::max();
} // namespace

TSpritesheetMetadata::TSpritesheetMetadata()
    : TSpritesheetMetadata(QString::fromLatin1(invalidSpritesheetId), noSpriteId, noSpriteId, 0)
{
}

TSpritesheetMetadata::TSpritesheetMetadata(TSpritesheetID spritesheetID, std::uint32_t firstSpriteID,
                                           std::uint32_t lastSpriteID, std::int32_t spriteType)
    : m_SpritesheetID(std::move(spritesheetID))
    , m_FirstSpriteID(firstSpriteID)
    , m_LastSpriteID(lastSpriteID)
    , m_SpriteType(spriteType)
{
}

bool TSpritesheetMetadata::operator==(const TSpritesheetMetadata& other) const
{
    return m_SpritesheetID == other.m_SpritesheetID && m_FirstSpriteID == other.m_FirstSpriteID &&
           m_LastSpriteID == other.m_LastSpriteID && m_SpriteType == other.m_SpriteType;
}

void TSpritesheetsMetadataManager::addSpritesheet(TSpritesheetMetadata metadata)
{
    if (m_SpritesheetIDs.count(metadata.m_SpritesheetID) != 0)
        throw std::invalid_argument("Spritesheet already stored");
    // Copied before the move below takes the string out of metadata.
    m_SpritesheetIDs.insert(metadata.m_SpritesheetID);
    // upper_bound goes past equal first ids: with 1, 50 and 90 stored, another 50 lands just
    // before 90.
    const auto position = std::upper_bound(
        m_Metadata.begin(), m_Metadata.end(), metadata.m_FirstSpriteID,
        [](std::uint32_t firstSpriteID, const auto& pStored) { return firstSpriteID < pStored->m_FirstSpriteID; });
    m_Metadata.insert(position, std::make_shared<TSpritesheetMetadata>(std::move(metadata)));
}

std::vector<QString> TSpritesheetsMetadataManager::getSpritesheetIDs()
{
    std::vector<QString> ids;
    ids.reserve(m_Metadata.size());
    for (const auto& pMetadata : m_Metadata)
        ids.push_back(pMetadata->m_SpritesheetID);
    return ids;
}

TSpritesheetID TSpritesheetsMetadataManager::getSpritesheetIDOfSprite(std::uint32_t spriteID)
{
    return getSpritesheetMetadataOfSprite(spriteID).m_SpritesheetID;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadataOfSprite(std::uint32_t spriteID)
{
    if (m_LastFoundMetadata.holds(spriteID))
        return m_LastFoundMetadata;
    // With sheets 1-10 and 20-30, id 10 finds the first, 15 the second, and 31 reaches the end and
    // gives the invalid metadata.
    const auto found =
        std::lower_bound(m_Metadata.begin(), m_Metadata.end(), spriteID,
                         [](const auto& pStored, std::uint32_t id) { return pStored->m_LastSpriteID < id; });
    m_LastFoundMetadata = found == m_Metadata.end() ? TSpritesheetMetadata() : **found;
    return m_LastFoundMetadata;
}

} // namespace orvan::sprites
