/*
 * Keeps one bit for the answer and one for its validity per field of the stored volume, numbered
 * row by row and floor by floor. A look-up asks the predicate when the valid bit is off and stores
 * the result. A field change reported by the storage switches off the dependent answers and
 * recomputes the field's own, while a new volume switches off all of them. The numbering is
 * linear, so dependent fields are found by adding index differences worked out once per volume.
 */
#include "worldmap/worldmapstoragelookupcache.h"

#include "worldmap/worldmapstorage.h"

namespace orvan::worldmap {

// The function base captures this object, so a copy taken as a plain std::function works only
// while this cache lives.
TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> pStorage,
                                                                             TPredicate predicate,
                                                                             std::vector<TWorldMapExtent> lookupOffsets)
    : std::function<bool(const TWorldMapCoordinate&)>([this](const TWorldMapCoordinate& q) { return lookup(q); })
    , m_pStorage(std::move(pStorage))
    , m_Predicate(std::move(predicate))
    , m_LookupOffsets(std::move(lookupOffsets))
{
    // Sizes the bits without asking the predicate, which first runs at a look-up or a field
    // change.
    rebuild(m_pStorage->getStoredVolume());
    connect(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::rebuild);
    connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::fieldChanged);
}

const std::vector<TWorldMapExtent>& TCacheForWorldmapStorageLookupMembers::openSkyLookupOffsets()
{
    static const std::vector<TWorldMapExtent> offsets = [] {
        std::vector<TWorldMapExtent> list;
        for (qint32 z = 1; z <= 7; ++z)
            list.emplace_back(0, 0, z);
        // This column lies one field north-west and starts at 0, so it includes the changed
        // field's own floor.
        for (qint32 z = 0; z <= 7; ++z)
            list.emplace_back(-1, -1, z);
        return list;
    }();
    return offsets;
}

// Adding k to x and y undoes the shearing. With origin (100, 100, 0) and extent 18 x 14, field
// (95, 97, 5) becomes column 0, row 2 of floor 5: (2 + 5 * 14) * 18 + 0 = 1296.
qint64 TCacheForWorldmapStorageLookupMembers::uncheckedIndexOf(const TWorldMapCoordinate& q) const
{
    const TWorldMapCoordinate& o = m_Volume.highestTopLeftCoordinate;
    const qint64 k = q.getZ() - o.getZ();
    const qint64 x = q.getX() + k;
    const qint64 y = q.getY() + k;
    return ((y - o.getY()) + k * m_Volume.extent.getY()) * m_Volume.extent.getX() + (x - o.getX());
}

qint64 TCacheForWorldmapStorageLookupMembers::indexOf(const TWorldMapCoordinate& q) const
{
    if (m_Values.empty())
        return -1;
    const TWorldMapCoordinate& o = m_Volume.highestTopLeftCoordinate;
    const TWorldMapCoordinate& e = m_Volume.lowestBottomRightCoordinate;
    const qint32 k = q.getZ() - o.getZ();
    const qint32 x = q.getX() + k;
    const qint32 y = q.getY() + k;
    // The upper bounds are exclusive, and x and y are compared after the shearing is undone.
    if (x < o.getX() || x >= e.getX() || y < o.getY() || y >= e.getY() || q.getZ() < o.getZ() || q.getZ() >= e.getZ())
        return -1;
    return uncheckedIndexOf(q);
}

bool TCacheForWorldmapStorageLookupMembers::lookup(const TWorldMapCoordinate& coordinate)
{
    const qint64 index = indexOf(coordinate);
    if (index < 0)
        return false;
    if (!m_Valid[static_cast<std::size_t>(index)]) {
        // Nothing changed here: the answers that depend on this field stay
        // valid. Invalidating them too would recompute the whole volume on
        // every pass of look-ups.
        m_Values[static_cast<std::size_t>(index)] = m_Predicate(coordinate);
        m_Valid[static_cast<std::size_t>(index)] = true;
    }
    return m_Values[static_cast<std::size_t>(index)];
}

void TCacheForWorldmapStorageLookupMembers::rebuild(const TWorldMapCuboid& volume)
{
    m_Volume = volume;
    const TWorldMapExtent& extent = volume.extent;
    const bool empty = extent.getX() <= 0 || extent.getY() <= 0 || extent.getZ() <= 0;
    const std::size_t size = empty ? 0
                                   : static_cast<std::size_t>(extent.getX()) * static_cast<std::size_t>(extent.getY()) *
                                         static_cast<std::size_t>(extent.getZ());
    // A volume of the same size keeps its vectors; leftover values do no harm, because every valid
    // bit is cleared below.
    if (size != m_Values.size()) {
        m_Values.assign(size, false);
        m_Valid.assign(size, false);
    }
    // The differences depend on the width and height, which a volume of the
    // same size may have swapped.
    m_OffsetIndices.clear();
    // With an extent of 18 x 14, offset (0, 0, 1) gives (1 + 14) * 18 + 1 = 271 and (-1, -1, 0)
    // gives -19. m_Volume must already be the new one here.
    for (const TWorldMapExtent& offset : m_LookupOffsets)
        m_OffsetIndices.push_back(static_cast<qint32>(uncheckedIndexOf(volume.highestTopLeftCoordinate + offset)));
    std::fill(m_Valid.begin(), m_Valid.end(), false);
}

void TCacheForWorldmapStorageLookupMembers::fieldChanged(const TWorldMapCoordinate& coordinate)
{
    const qint64 index = indexOf(coordinate);
    if (index >= 0)
        recompute(coordinate, index);
}

void TCacheForWorldmapStorageLookupMembers::recompute(const TWorldMapCoordinate& coordinate, qint64 index)
{
    const auto size = static_cast<qint64>(m_Valid.size());
    // A sum that runs past the edge of a row hits an unrelated field, which merely gets
    // recomputed; one outside the vector has to be skipped.
    for (const qint32 offset : m_OffsetIndices) {
        const qint64 dependent = index + offset;
        if (dependent >= 0 && dependent < size)
            m_Valid[static_cast<std::size_t>(dependent)] = false;
    }
    m_Values[static_cast<std::size_t>(index)] = m_Predicate(coordinate);
    m_Valid[static_cast<std::size_t>(index)] = true;
}

} // namespace orvan::worldmap
