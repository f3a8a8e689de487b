/*
 * Keeps one set of entries under two indexes, a sequence for the order of use and a hash for
 * lookup by id, so that a hit found by id can be moved within the sequence.
 */
#include "sprites/spritesheetcache.h"

namespace orvan::sprites {

TSpritesheetCache::TSpritesheetCache(std::uint32_t capacity)
    : m_Capacity(capacity)
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

void TSpritesheetCache::insert(const TSpritesheetID& spritesheetID, TSpritesheetPointer pSpritesheet)
{
    // The test for empty means that a capacity of 0 still holds one sheet, the latest.
    if (!m_Entries.empty() && m_Entries.size() >= m_Capacity)
        m_Entries.pop_front();
    // A duplicate id is refused by the hashed index and changes nothing.
    m_Entries.push_back(TEntry{spritesheetID, std::move(pSpritesheet)});
}

TSpritesheetPointer TSpritesheetCache::get(const TSpritesheetID& spritesheetID)
{
    auto& byID = m_Entries.get<1>();
    const auto found = byID.find(spritesheetID);
    if (found == byID.end())
        return nullptr;
    m_Entries.relocate(m_Entries.end(), m_Entries.project<0>(found));
    found->m_bUsed = true;
    return found->m_pSpritesheet;
}

bool TSpritesheetCache::contains(const TSpritesheetID& spritesheetID) const
{
    return m_Entries.get<1>().count(spritesheetID) != 0;
}

QList<TSpritesheetID> TSpritesheetCache::releaseUnused()
{
    QList<TSpritesheetID> released;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        // A sheet survives the first call after its last use, which only clears the mark, and goes
        // at the second.
        if (it->m_bUsed) {
            it->m_bUsed = false;
            ++it;
            continue;
        }
        released.append(it->m_SpritesheetID);
        it = m_Entries.erase(it);
    }
    return released;
}

} // namespace orvan::sprites
