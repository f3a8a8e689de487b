// Holds the undecoded data of every spritesheet by file name, decodes a
// sheet through its decompressor when something asks for it, and keeps the
// decoded images in a least-recently-used cache. Tells the client when a
// sheet's data is missing or cannot be decoded; a sheet that fails is
// replaced by a magenta placeholder.
#pragma once

#include "sprites/spritesheettypes.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <cstddef>
#include <memory>

namespace orvan::sprites {

class TSpritesheetCache;
class TSpritesheetDecompressor;

class TSpritesheetManager : public QObject
{
    Q_OBJECT

public:
    TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                        std::shared_ptr<TSpritesheetCache> pCache);
    ~TSpritesheetManager() override;

    // Keeps the data under the id, replacing data kept before.
    virtual void storeSpritesheetData(const TSpritesheetID& SpritesheetID,
                                      const TCompressedSpritesheetPointer& pCompressedSpritesheet);
    // Puts a decoded image into the cache and ends the sheet's decoding.
    virtual void storeDecompressedSpritesheet(const TSpritesheetID& SpritesheetID,
                                              const TSpritesheetPointer& pSpritesheet);
    // The decoded image when the cache has it; otherwise null, after starting
    // the decoding when the data is there, or after emitting
    // spritesheetMissing when it is not. Callers that get null ask again
    // later. May run on the render thread while the GUI thread waits.
    virtual TSpritesheetPointer getSpritesheet(const TSpritesheetID& SpritesheetID);
    // The end of a decoding, successful or not.
    virtual void onDecompressingSpritesheetFinished(const TSpritesheetID& SpritesheetID,
                                                    const TSpritesheetPointer& pSpritesheet);

    // Lets go of the decoded sheets nobody asked for since the previous call
    // (Qt's scene graph holds their sprites' textures by then); returns how
    // many went. Their memory goes back to the system. Such a sheet rests:
    // a prefetch leaves it alone until getSpritesheet asks for it again.
    std::size_t releaseIdleSpritesheets();
    // Starts the decoding of a sheet that will be needed soon, as
    // getSpritesheet does, unless it is decoded already or rests; neither
    // counts as a use.
    void prefetchSpritesheet(const TSpritesheetID& SpritesheetID);

    const std::shared_ptr<TSpritesheetCache>& spritesheetCache() const { return m_pCache; }
    const std::shared_ptr<TSpritesheetDecompressor>& decompressor() const { return m_pDecompressor; }

signals:
    void spritesheetUncompressFailed(orvan::sprites::TSpritesheetID SpritesheetID);
    // Emitted while the manager's lock is held: a receiver connected directly
    // must not call back into the manager.
    void spritesheetMissing(orvan::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_CompressedSpritesheets;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_SpritesheetsInDecompression;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    // Released for idleness and not asked for since.
    QSet<TSpritesheetID> m_RestingSpritesheets;
    QMutex m_Mutex;
};

// The image shown in place of every sprite of a sheet that did not decode.
QImage failedSpritesheetPlaceholder();

} // namespace orvan::sprites
