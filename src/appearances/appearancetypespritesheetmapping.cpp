/*
 * Collects the sheet names used by an appearance type's frame groups and caches them per kind and
 * id. Adding a type stores only a shared pointer to its groups; the first lookup builds the set
 * under the mutex, and later lookups return that same set by reference. The id tables are read
 * without the lock, so adding must be finished before lookups start.
 */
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
            // Remembered before the test against the invalid name, so a run of sprites sharing
            // that name's data also costs one text comparison.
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

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping() = default;

TAppearanceTypeSpritesheetMapping::TKindEntries&
TAppearanceTypeSpritesheetMapping::entriesOf(orvan::appearances::EAppearanceKind kind)
{
    // A negative kind becomes a huge unsigned index, so this one comparison rejects both ends of
    // the range.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_Sheets.size())
        throw std::out_of_range("invalid map<K, T> key");
    return m_Sheets[index];
}

void TAppearanceTypeSpritesheetMapping::addAppearanceType(const orvan::appearances::TAppearanceType& type)
{
    TKindEntries& entries = entriesOf(type.kind());
    const std::uint16_t id = type.id();
    if (id < entries.m_ByID.size() && entries.m_ByID[id]) {
        *entries.m_ByID[id] = TEntry{type.sharedFrameGroups(), std::nullopt};
        return;
    }
    // Ids may come in any order; the gaps stay null. Id 5 on an empty table makes six slots.
    if (id >= entries.m_ByID.size())
        entries.m_ByID.resize(std::size_t(id) + 1, nullptr);
    entries.m_Entries.push_back(TEntry{type.sharedFrameGroups(), std::nullopt});
    // The address stays valid because push_back on a deque leaves its existing elements in place.
    entries.m_ByID[id] = &entries.m_Entries.back();
}

const TSpritesheetIDSet& TAppearanceTypeSpritesheetMapping::getSpritesheetIDsOfAppearanceType(
    const orvan::appearances::TAppearanceType& type) const
{
    const TKindEntries& entries = const_cast<TAppearanceTypeSpritesheetMapping*>(this)->entriesOf(type.kind());
    if (type.id() >= entries.m_ByID.size() || !entries.m_ByID[type.id()])
        return emptySpritesheetIDSet();
    const TEntry& entry = *entries.m_ByID[type.id()];
    // Held over both test and build, so two threads cannot fill the same entry at once.
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!entry.m_Sheets) {
        using TFrameGroups = orvan::appearances::TAppearanceType::TFrameGroups;
        const auto pGroups = std::static_pointer_cast<const TFrameGroups>(entry.m_pFrameGroups);
        entry.m_Sheets = pGroups ? sheetsOfFrameGroups(*pGroups) : TSpritesheetIDSet();
    }
    return *entry.m_Sheets;
}

} // namespace orvan::sprites
