// The decoded spritesheets kept in memory: a fixed number of sheets in
// least-recently-used order, less those nobody asked for over a while (their
// sprites are in textures by then; the data stays, so a sheet asked for
// again is decoded again). No lock of its own; the spritesheet manager uses
// it under its mutex.
#pragma once

#include "sprites/spritesheettypes.h"

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include <QHash>
#include <QList>

#include <cstdint>
#include <utility>

namespace orvan::sprites {

class TSpritesheetCache
{
public:
    explicit TSpritesheetCache(std::uint32_t capacity);
    TSpritesheetCache(const TSpritesheetCache&) = delete;
    TSpritesheetCache& operator=(const TSpritesheetCache&) = delete;
    virtual ~TSpritesheetCache();

    // Adds the sheet as the most recently used. When the cache is full the
    // least recently used sheet goes first, even when it has this id; an id
    // still present after that keeps its image and its place.
    virtual void insert(const TSpritesheetID& spritesheetID, TSpritesheetPointer pSpritesheet);
    // The sheet's image or null; a hit becomes the most recently used.
    virtual TSpritesheetPointer get(const TSpritesheetID& spritesheetID);
    // Whether the sheet is there; unlike get, not a use.
    bool contains(const TSpritesheetID& spritesheetID) const;
    // Removes every sheet neither inserted nor asked for (get) since the
    // previous call; returns their ids.
    QList<TSpritesheetID> releaseUnused();

    std::uint32_t capacity() const { return m_Capacity; }
    std::size_t size() const { return m_Entries.size(); }

private:
    struct TEntry
    {
        TSpritesheetID m_SpritesheetID;
        TSpritesheetPointer m_pSpritesheet;
        // Not part of the key: a hit sets it in place.
        mutable bool m_bUsed = true;
    };
    struct TIDHash
    {
        std::size_t operator()(const TSpritesheetID& id) const { return qHash(id, 0); }
    };
    using TEntries = boost::multi_index_container<
        TEntry, boost::multi_index::indexed_by<
                    boost::multi_index::sequenced<>,
                    boost::multi_index::hashed_unique<
                        boost::multi_index::member<TEntry, TSpritesheetID, &TEntry::m_SpritesheetID>, TIDHash>>>;

    std::uint32_t m_Capacity;
    // Front: least recently used.
    TEntries m_Entries;
};

} // namespace orvan::sprites
