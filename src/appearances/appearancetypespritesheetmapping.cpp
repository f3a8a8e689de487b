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
    // Neighbouring sprites mostly lie in one sheet and share its name's
    // data: a name just seen is skipped without a comparison of its text.
    const QChar* pLastSeen = nullptr;
    // The stored layouts are read in place: a copy of each, as a lookup by
    // key gives, would only add reference counting.
    for (const auto& entry : type.frameGroups()) {
        for (const auto& pSprite : entry.second.sprites()) {
            if (!pSprite)
                continue;
            const QString& sheet = pSprite->m_SpritesheetID;
            if (pLastSeen && sheet.constData() == pLastSeen)
                continue;
            pLastSeen = sheet.constData();
            if (sheet != invalid)
                result.insert(result.end(), sheet);
        }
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
    // Types come in ascending ids: the end is the place of the next one.
    kind->second.insert_or_assign(kind->second.end(), type.id(), collectSpritesheetIDs(type));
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
