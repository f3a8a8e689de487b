#include "appearances/appearancetypespritesheetmapping.h"

#include "appearances/appearancetype.h"

#include <mutex>
#include <stdexcept>

namespace orvan::sprites {

namespace {

const TSpritesheetIDSet& emptySpritesheetIDSet()
{
    static const TSpritesheetIDSet empty;
    return empty;
}

} // namespace

namespace {

TSpritesheetIDSet sheetsOfFrameGroups(const orvan::appearances::TAppearanceType::TFrameGroups& groups)
{
    const QString invalid = QString::fromLatin1(invalidSpritesheetId);
    TSpritesheetIDSet result;
    // Neighbouring sprites mostly lie in one sheet and share its name's
    // data: a name just seen is skipped without a comparison of its text.
    const QChar* pLastSeen = nullptr;
    // The stored layouts are read in place: a copy of each, as a lookup by
    // key gives, would only add reference counting.
    for (const auto& entry : groups) {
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

} // namespace

TSpritesheetIDSet collectSpritesheetIDs(const orvan::appearances::TAppearanceType& type)
{
    return sheetsOfFrameGroups(type.frameGroups());
}

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (const auto kind : {orvan::appearances::EAppearanceKind::Effect, orvan::appearances::EAppearanceKind::Missile,
                            orvan::appearances::EAppearanceKind::Object, orvan::appearances::EAppearanceKind::Outfit})
        m_Sheets.emplace(static_cast<std::int32_t>(kind), std::map<std::uint16_t, TEntry>());
}

void TAppearanceTypeSpritesheetMapping::addAppearanceType(const orvan::appearances::TAppearanceType& type)
{
    const auto kind = m_Sheets.find(static_cast<std::int32_t>(type.kind()));
    if (kind == m_Sheets.end())
        throw std::out_of_range("invalid map<K, T> key");
    // Types come in ascending ids: the end is the place of the next one.
    kind->second.insert_or_assign(kind->second.end(), type.id(), TEntry{type.sharedFrameGroups(), std::nullopt});
}

const TSpritesheetIDSet& TAppearanceTypeSpritesheetMapping::getSpritesheetIDsOfAppearanceType(
    const orvan::appearances::TAppearanceType& type) const
{
    const auto kind = m_Sheets.find(static_cast<std::int32_t>(type.kind()));
    if (kind == m_Sheets.end())
        throw std::out_of_range("invalid map<K, T> key");
    const auto found = kind->second.find(type.id());
    if (found == kind->second.end())
        return emptySpritesheetIDSet();
    const TEntry& entry = found->second;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!entry.m_Sheets) {
        using TFrameGroups = orvan::appearances::TAppearanceType::TFrameGroups;
        const auto pGroups = std::static_pointer_cast<const TFrameGroups>(entry.m_pFrameGroups);
        entry.m_Sheets = pGroups ? sheetsOfFrameGroups(*pGroups) : TSpritesheetIDSet();
    }
    return *entry.m_Sheets;
}

} // namespace orvan::sprites
