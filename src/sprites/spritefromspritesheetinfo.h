// Where one sprite of an appearance lies: its spritesheet file and its
// rectangle in the decoded sheet. Made once per sprite id while the appearance
// types are built and shared, never changed, by every copy of a layout.
#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QRect>

#include <cstdint>
#include <memory>

namespace orvan::sprites {

struct TSpriteFromSpritesheetInfo
{
    TSpriteFromSpritesheetInfo() = default;
    TSpriteFromSpritesheetInfo(std::uint32_t spriteID, TSpritesheetID spritesheetID, const QRect& rect, bool isOpaque)
        : m_SpriteID(spriteID)
        , m_SpritesheetID(std::move(spritesheetID))
        , m_Rect(rect)
        , m_Width(rect.width())
        , m_Height(rect.height())
        , m_IsOpaque(isOpaque)
    {
    }

    bool operator==(const TSpriteFromSpritesheetInfo& other) const
    {
        return m_SpriteID == other.m_SpriteID && m_SpritesheetID == other.m_SpritesheetID && m_Rect == other.m_Rect &&
               m_IsOpaque == other.m_IsOpaque;
    }
    bool operator!=(const TSpriteFromSpritesheetInfo& other) const { return !(*this == other); }

    std::uint32_t m_SpriteID = 0;
    TSpritesheetID m_SpritesheetID;
    // Inside the decoded sheet image, in pixels.
    QRect m_Rect{0, 0, 0, 0};
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    bool m_IsOpaque = false;
};

using TSpriteFromSpritesheetInfoPointer = std::shared_ptr<const TSpriteFromSpritesheetInfo>;

} // namespace orvan::sprites
