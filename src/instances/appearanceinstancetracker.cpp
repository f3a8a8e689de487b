/*
 * Keeps counts on two levels: instances per type, and for each spritesheet the types that have
 * instances. A type's step from 0 to 1 asks for its sheets and raises their counts, and its step
 * from 1 to 0 lowers them; the steps between touch the first level alone. Each level has its own
 * mutex, and no function here holds both at once. The signal is emitted with neither held.
 */
#include "instances/appearanceinstancetracker.h"

#include "appearances/appearancetypespritesheetmapping.h"
#include "instances/instanceslogging.h"

#include <QMetaType>

#include <algorithm>
#include <vector>

namespace orvan::appearances {

TAppearanceInstanceTracker::TAppearanceInstanceTracker(
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pMapping)
    : m_pSpritesheetMapping(std::move(pMapping))
{
    // Indexing alone creates the empty inner map for each kind.
    for (const EAppearanceKind kind :
         {EAppearanceKind::Object, EAppearanceKind::Outfit, EAppearanceKind::Effect, EAppearanceKind::Missile})
        m_InstanceCounts[kind];
    // A queued connection copies the argument through its registered type, found by name, so the
    // string must match the spelling in the signal's declaration.
    qRegisterMetaType<orvan::sprites::TSpritesheetID>("orvan::sprites::TSpritesheetID");
}

TAppearanceInstanceTracker::~TAppearanceInstanceTracker() = default;

void TAppearanceInstanceTracker::uncount(const std::weak_ptr<TAppearanceInstanceTracker>& pTracker,
                                         EAppearanceKind kind, TAppearanceType::ID id) noexcept
{
    // An exception leaving a noexcept function would end the process. Caught here, it costs no
    // more than the count: the deleter still goes on to delete the instance.
    try {
        // The locked pointer keeps the tracker alive until the count is done, and is null once the
        // tracker is gone. A type rebuilt from id and kind will do, since the counts are keyed by
        // these two.
        if (const auto pLive = pTracker.lock())
            pLive->decreaseInstanceCount(TAppearanceType(id, kind));
    } catch (const std::exception& e) {
        qCCritical(lcAppearanceInstanceTracker)
            << "Failed to uncount a released instance of" << static_cast<int>(kind) << id << ":" << e.what();
    } catch (...) {
        qCCritical(lcAppearanceInstanceTracker)
            << "Failed to uncount a released instance of" << static_cast<int>(kind) << id;
    }
}

const sprites::TSpritesheetIDSet&
TAppearanceInstanceTracker::spritesheetsOf(const TAppearanceType& appearanceType) const
{
    return m_pSpritesheetMapping->getSpritesheetIDsOfAppearanceType(appearanceType);
}

void TAppearanceInstanceTracker::increaseInstanceCount(const TAppearanceType& appearanceType)
{
    std::int32_t before = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_InstanceCountMutex);
        std::int32_t& count = m_InstanceCounts[appearanceType.kind()][appearanceType.id()];
        before = count;
        count = before + 1;
    }
    // With three instances of a type that has two sheets, the first emits two requests and the
    // other two return here, so each sheet's count rises by 1, not by 3.
    if (before != 0)
        return;
    const sprites::TSpritesheetIDSet& sheets = spritesheetsOf(appearanceType);
    for (const sprites::TSpritesheetID& sheet : sheets)
        emit loadSpritesheetWithID(sheet);
    std::lock_guard<std::recursive_mutex> lock(m_SpritesheetCountMutex);
    for (const sprites::TSpritesheetID& sheet : sheets)
        ++m_SpritesheetCounts[sheet];
}

void TAppearanceInstanceTracker::decreaseInstanceCount(const TAppearanceType& appearanceType)
{
    std::int32_t before = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_InstanceCountMutex);
        auto& counts = m_InstanceCounts[appearanceType.kind()];
        const auto found = counts.find(appearanceType.id());
        // Entries stay in the map at 0 after the last release, so a type never counted and one
        // counted back to 0 are treated alike.
        before = found == counts.end() ? 0 : found->second;
        if (before == 0) {
            qCWarning(lcAppearanceInstanceTracker)
                << "Tried to decrease instance count of " << static_cast<std::int32_t>(appearanceType.kind())
                << appearanceType.id() << " below zero.";
            return;
        }
        found->second = before - 1;
    }
    // Going from 2 to 1 leaves the sheets alone, as the type still has a live instance.
    if (before != 1)
        return;
    const sprites::TSpritesheetIDSet& sheets = spritesheetsOf(appearanceType);
    std::lock_guard<std::recursive_mutex> lock(m_SpritesheetCountMutex);
    for (const sprites::TSpritesheetID& sheet : sheets) {
        const auto found = m_SpritesheetCounts.find(sheet);
        if (found == m_SpritesheetCounts.end())
            continue;
        // A sheet used by two types drops from 2 to 1 when the first type loses its last instance,
        // and is erased with the second. The map thus holds no zero counts, and spritesheetCount
        // reads a missing entry as 0.
        if (found->second <= 1)
            m_SpritesheetCounts.erase(found);
        else
            --found->second;
    }
}

void TAppearanceInstanceTracker::requestSpritesheets(const TAppearanceTypeSet& appearanceTypes)
{
    // The buffer is kept between frames; taken out while in use, so that a
    // call from a receiver of the signal gets a buffer of its own.
    std::vector<sprites::TSpritesheetID> sheets;
    sheets.swap(m_RequestedSheets);
    sheets.clear();
    for (const TAppearanceType& type : appearanceTypes) {
        const sprites::TSpritesheetIDSet& ofType = spritesheetsOf(type);
        sheets.insert(sheets.end(), ofType.begin(), ofType.end());
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first: sheets A, B of
    // one type and A, C of another become A, A, B, C and then A, B, C.
    std::sort(sheets.begin(), sheets.end());
    sheets.erase(std::unique(sheets.begin(), sheets.end()), sheets.end());
    for (const sprites::TSpritesheetID& sheet : sheets)
        emit loadSpritesheetWithID(sheet);
    // Hands the buffer back with its capacity for the next call. Whatever a nested call left in
    // the member is swapped out and freed on return.
    m_RequestedSheets.swap(sheets);
}

std::int32_t TAppearanceInstanceTracker::instanceCount(const TAppearanceType& appearanceType)
{
    std::lock_guard<std::recursive_mutex> lock(m_InstanceCountMutex);
    // Indexing inserts a 0 for an unknown type, so even this query writes to the map and needs the
    // lock.
    return m_InstanceCounts[appearanceType.kind()][appearanceType.id()];
}

std::int32_t TAppearanceInstanceTracker::spritesheetCount(const sprites::TSpritesheetID& spritesheetID)
{
    std::lock_guard<std::recursive_mutex> lock(m_SpritesheetCountMutex);
    const auto found = m_SpritesheetCounts.find(spritesheetID);
    return found == m_SpritesheetCounts.end() ? 0 : found->second;
}

} // namespace orvan::appearances
