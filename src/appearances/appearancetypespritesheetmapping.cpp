#include "appearances/appearancetypespritesheetmapping.h"

#include "appearances/appearancetype.h"

#include <stdexcept>

namespace orvan::sprites {

namespace {

const TSpritesheetIDSet& emptySpritesheetIDSet()
{
    static const TSpritesheetIDSet empty;
    return empty;
}

} // namespace

TSpritesheetIDSet collectSpritesheetIDs(const orvan::appearances::TAppearanceType& type)
{
    const QString invalid = QString::fromLatin1(invalidSpritesheetId);
    TSpritesheetIDSet result;
    // The stored layouts are read in place: a copy of each, as a lookup by
    // key gives, would only add reference counting.
    for (const auto& entry : type.frameGroups()) {
        for (const auto& pSprite : entry.second.sprites())
            if (pSprite && pSprite->m_SpritesheetID != invalid)
                result.insert(pSprite->m_SpritesheetID);
    }
    return result;
}

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (const auto kind : {orvan::appearances::EAppearanceKind::Effect, orvan::appearances::EAppearanceKind::Missile,
                            orvan::appearances::EAppearanceKind::Object, orvan::appearances::EAppearanceKind::Outfit})
        m_Sheets.emplace(static_cast<std::int32_t>(kind), std::map<std::uint16_t, TSpritesheetIDSet>());
}

void TAppearanceTypeSpritesheetMapping::addAppearanceType(const orvan::appearances::TAppearanceType& type)
{
    const auto kind = m_Sheets.find(static_cast<std::int32_t>(type.kind()));
    if (kind == m_Sheets.end())
        throw std::out_of_range("invalid map<K, T> key");
    kind->second.insert_or_assign(type.id(), collectSpritesheetIDs(type));
}

const TSpritesheetIDSet& TAppearanceTypeSpritesheetMapping::getSpritesheetIDsOfAppearanceType(
    const orvan::appearances::TAppearanceType& type) const
{
    const auto kind = m_Sheets.find(static_cast<std::int32_t>(type.kind()));
    if (kind == m_Sheets.end())
        throw std::out_of_range("invalid map<K, T> key");
    const auto found = kind->second.find(type.id());
    return found == kind->second.end() ? emptySpritesheetIDSet() : found->second;
}

} // namespace orvan::sprites
