// Turns the data of one spritesheet file into a decoded image ready for
// textures and reports the result through one signal. The thread-pool
// variant decodes on Qt's global pool and reports on its own thread; the
// synchronous variant decodes on the calling thread and reports before it
// returns.
#pragma once

#include "sprites/spritesheettypes.h"

#include <QException>
#include <QObject>

#include <stdexcept>

template <typename T>
class QFutureWatcher;

namespace orvan::sprites {

class TSpritesheetDecompressor : public QObject
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressor(QObject* parent = nullptr);
    ~TSpritesheetDecompressor() override;

    virtual void decompressSpritesheet(const TSpritesheetID& SpritesheetID,
                                       const TCompressedSpritesheetPointer& pCompressedSpritesheet) = 0;

signals:
    // A null pointer when the data could not be read; a pointer to a null
    // image when the bytes are no image.
    void decompressingSpritesheetFinished(orvan::sprites::TSpritesheetID SpritesheetID,
                                          orvan::sprites::TSpritesheetPointer pDecompressedSpritesheet);
};

// Carries a decoding failure from a pool thread to the thread that reads the
// future's result.
class TSpritesheetDecompressorConcurrentException : public QException
{
public:
    explicit TSpritesheetDecompressorConcurrentException(const std::exception& exception);
    ~TSpritesheetDecompressorConcurrentException() override;

    const char* what() const noexcept override;
    void raise() const override;
    TSpritesheetDecompressorConcurrentException* clone() const override;

private:
    // Keeps the message, which a copy of the std::exception base would lose.
    std::runtime_error m_Exception;
};

// The decoding steps: read (and unpack) the bytes, recognise the image
// format, convert to premultiplied ARGB32. Bytes that do not decode give a
// pointer to a null image. A read failure throws
// TSpritesheetDecompressorConcurrentException.
TSpritesheetPointer decodeSpritesheetImage(const TCompressedSpritesheetPointer& pCompressedSpritesheet);

class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    // Returns at once. Called from another thread (the render thread), the
    // watcher is still made on this object's thread, so that the result is
    // reported there.
    void decompressSpritesheet(const TSpritesheetID& SpritesheetID,
                               const TCompressedSpritesheetPointer& pCompressedSpritesheet) override;

private:
    void startDecompression(const TSpritesheetID& spritesheetID,
                            const TCompressedSpritesheetPointer& pCompressedSpritesheet);
    void finishDecompression(QFutureWatcher<TSpritesheetPointer>* pWatcher, const TSpritesheetID& spritesheetID);
};

class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    // Emits before it returns. Read failures propagate and nothing is
    // emitted.
    void decompressSpritesheet(const TSpritesheetID& SpritesheetID,
                               const TCompressedSpritesheetPointer& pCompressedSpritesheet) override;
};

} // namespace orvan::sprites
