/*
 * Hands out decoded sheets and starts decoding those that are not in the cache. The compressed
 * data of a sheet moves from the stored map to the in-decompression map when it is requested, and
 * back when the result is stored. Results arrive through the decompressor's signal, and a failed
 * one is replaced by a magenta image. Sheets released as idle are marked as resting, which holds
 * back prefetching until a real request. One mutex guards the cache and these collections.
 */
#include "sprites/spritesheetmanager.h"

#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spriteslogging.h"

#include <QMutexLocker>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvan::sprites {

QImage failedSpritesheetPlaceholder()
{
    QImage placeholder(spritesheetSide, spritesheetSide, QImage::Format_ARGB32_Premultiplied);
    placeholder.fill(Qt::magenta);
    return placeholder;
}

TSpritesheetManager::TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                                         std::shared_ptr<TSpritesheetCache> pCache)
    : m_pDecompressor(std::move(pDecompressor))
    , m_pCache(std::move(pCache))
{
    Q_ASSERT(m_pDecompressor && m_pCache);
    registerSpritesheetMetaTypes();
    connect(m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            [this](const TSpritesheetID& spritesheetID, const TSpritesheetPointer& pSpritesheet) {
                // Exceptions stop here, since they would otherwise pass into the decompressor's
                // emit or the event loop.
                try {
                    onDecompressingSpritesheetFinished(spritesheetID, pSpritesheet);
                } catch (const std::exception& exception) {
                    qCCritical(lcSpritesheetManager)
                        << "Storing the decoded sheet" << spritesheetID << "failed:" << exception.what();
                }
            });
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::storeSpritesheetData(const TSpritesheetID& SpritesheetID,
                                               const TCompressedSpritesheetPointer& pCompressedSpritesheet)
{
    QMutexLocker locker(&m_Mutex);
    m_CompressedSpritesheets.insert(SpritesheetID, pCompressedSpritesheet);
}

void TSpritesheetManager::storeDecompressedSpritesheet(const TSpritesheetID& SpritesheetID,
                                                       const TSpritesheetPointer& pSpritesheet)
{
    QMutexLocker locker(&m_Mutex);
    m_pCache->insert(SpritesheetID, pSpritesheet);
    // The data stays available, so that an evicted sheet can be decoded again.
    m_CompressedSpritesheets.insert(SpritesheetID, m_SpritesheetsInDecompression.take(SpritesheetID));
}

TSpritesheetPointer TSpritesheetManager::getSpritesheet(const TSpritesheetID& SpritesheetID)
{
    TCompressedSpritesheetPointer pData;
    {
        QMutexLocker locker(&m_Mutex);
        if (TSpritesheetPointer pCached = m_pCache->get(SpritesheetID))
            return pCached;
        // A real request ends the rest, so prefetching may load this sheet again later.
        m_RestingSpritesheets.remove(SpritesheetID);
        // Taking the data out means that a second request during the decoding finds none and does
        // not start another.
        pData = m_CompressedSpritesheets.take(SpritesheetID);
        if (pData)
            m_SpritesheetsInDecompression.insert(SpritesheetID, pData);
        else
            emit spritesheetMissing(SpritesheetID);
    }
    if (!pData)
        return nullptr;

    // Only the synchronous decompressor can have filled the cache by the time the call returns.
    // The lock is not held during that call, because storing the result takes the same mutex.
    const bool synchronous = dynamic_cast<TSpritesheetDecompressorSynchronous*>(m_pDecompressor.get()) != nullptr;
    try {
        m_pDecompressor->decompressSpritesheet(SpritesheetID, pData);
    } catch (const std::exception& exception) {
        // Only the synchronous decompressor throws. Ending the decoding as a
        // failure keeps the sheet out of the decoding state for good and
        // tells the player, as the thread-pool decompressor would.
        qCCritical(lcSpritesheetManager).noquote()
            << exception.what() << "Try to delete this file and restart the client to get an uncorrupted version."
            << SpritesheetID;
        onDecompressingSpritesheetFinished(SpritesheetID, nullptr);
    }
    if (!synchronous)
        return nullptr;
    // After a synchronous failure this finds the magenta image that the handler has just stored,
    // so the caller gets a drawable sheet and not null.
    QMutexLocker locker(&m_Mutex);
    return m_pCache->get(SpritesheetID);
}

std::size_t TSpritesheetManager::releaseIdleSpritesheets()
{
    std::size_t released = 0;
    {
        QMutexLocker locker(&m_Mutex);
        const QList<TSpritesheetID> ids = m_pCache->releaseUnused();
        // Remembered so that prefetching does not bring straight back what was just dropped.
        for (const TSpritesheetID& id : ids)
            m_RestingSpritesheets.insert(id);
        released = static_cast<std::size_t>(ids.size());
    }
#if defined(__GLIBC__)
    // The sheets were decoded on pool threads, whose heaps keep freed
    // memory for their next allocation; the pages go back now.
    if (released > 0)
        ::malloc_trim(0);
#endif
    return released;
}

// Looks with contains(), which does not count as a use, so repeated prefetching cannot keep an
// idle sheet in memory. The lock ends before getSpritesheet, which takes it itself.
void TSpritesheetManager::prefetchSpritesheet(const TSpritesheetID& SpritesheetID)
{
    {
        QMutexLocker locker(&m_Mutex);
        if (m_pCache->contains(SpritesheetID) || m_RestingSpritesheets.contains(SpritesheetID))
            return;
    }
    getSpritesheet(SpritesheetID);
}

void TSpritesheetManager::onDecompressingSpritesheetFinished(const TSpritesheetID& SpritesheetID,
                                                             const TSpritesheetPointer& pSpritesheet)
{
    // A null pointer (read failure) and a null image (bytes that are no image) are handled alike.
    if (pSpritesheet && !pSpritesheet->isNull()) {
        storeDecompressedSpritesheet(SpritesheetID, pSpritesheet);
        return;
    }
    // Stored before the signal, so a directly connected listener already finds the placeholder.
    // While it is cached, requests get it without another attempt; once it is evicted, the next
    // request decodes the data again.
    storeDecompressedSpritesheet(SpritesheetID, std::make_shared<QImage>(failedSpritesheetPlaceholder()));
    emit spritesheetUncompressFailed(SpritesheetID);
}

} // namespace orvan::sprites
