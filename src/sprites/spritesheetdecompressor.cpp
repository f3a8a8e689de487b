/*
 * Decodes the bytes of a sheet into a premultiplied image and reports it by signal. The
 * thread-pool variant first moves the request to its own thread, starts a pool task with a watcher
 * there, and emits once the watcher finishes. A failure in the task travels inside the future as a
 * QException and becomes a null pointer in the signal. The synchronous variant skips all of this
 * and lets exceptions reach its caller.
 */
#include "sprites/spritesheetdecompressor.h"

#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteslogging.h"

#include <QFutureWatcher>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace orvan::sprites {

namespace {

// The returned pointer itself is not null; bytes that are no image show only as a null QImage
// inside it, which is left unconverted.
TSpritesheetPointer decode(const TCompressedSpritesheetPointer& pCompressedSpritesheet)
{
    if (!pCompressedSpritesheet)
        throw std::invalid_argument("No spritesheet data");
    const QByteArray bytes = pCompressedSpritesheet->getData();
    QImage image = QImage::fromData(bytes);
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return std::make_shared<QImage>(std::move(image));
}

} // namespace

TSpritesheetDecompressor::TSpritesheetDecompressor(QObject* parent)
    : QObject(parent)
{
    registerSpritesheetMetaTypes();
}

TSpritesheetDecompressor::~TSpritesheetDecompressor() = default;

// --- exception carrier -----------------------------------------------------------

TSpritesheetDecompressorConcurrentException::TSpritesheetDecompressorConcurrentException(
    const std::exception& exception)
    : m_Exception(exception.what())
{
}

TSpritesheetDecompressorConcurrentException::~TSpritesheetDecompressorConcurrentException() = default;

const char* TSpritesheetDecompressorConcurrentException::what() const noexcept
{
    return m_Exception.what();
}

// Throwing *this from the override keeps the concrete type; QtConcurrent stores the exception
// through clone() and rethrows it through raise().
void TSpritesheetDecompressorConcurrentException::raise() const
{
    throw *this;
}

TSpritesheetDecompressorConcurrentException* TSpritesheetDecompressorConcurrentException::clone() const
{
    return new TSpritesheetDecompressorConcurrentException(*this);
}

// QtConcurrent carries only QException types across threads with their content, so other standard
// exceptions are wrapped with their message. One already of the carrier type passes through, so
// that it is not wrapped twice.
TSpritesheetPointer decodeSpritesheetImage(const TCompressedSpritesheetPointer& pCompressedSpritesheet)
{
    try {
        return decode(pCompressedSpritesheet);
    } catch (const TSpritesheetDecompressorConcurrentException&) {
        throw;
    } catch (const std::exception& exception) {
        throw TSpritesheetDecompressorConcurrentException(exception);
    }
}

// --- thread pool -------------------------------------------------------------------

void TSpritesheetDecompressorThreadpool::decompressSpritesheet(
    const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pCompressedSpritesheet)
{
    if (QThread::currentThread() == thread()) {
        startDecompression(SpritesheetID, pCompressedSpritesheet);
        return;
    }
    // A watcher made here would report on this foreign thread (or on none).
    QMetaObject::invokeMethod(
        this,
        [this, SpritesheetID, pCompressedSpritesheet] {
            // The caller has gone on by the time this runs, so a failure can only be logged here;
            // Qt does not support exceptions leaving an event handler.
            try {
                startDecompression(SpritesheetID, pCompressedSpritesheet);
            } catch (const std::exception& exception) {
                qCCritical(lcSpritesheetDecompressor)
                    << "Could not start decoding" << SpritesheetID << ":" << exception.what();
            }
        },
        Qt::QueuedConnection);
}

void TSpritesheetDecompressorThreadpool::startDecompression(const TSpritesheetID& spritesheetID,
                                                            const TCompressedSpritesheetPointer& pCompressedSpritesheet)
{
    // The watcher is a child of this object, so it goes with it if the decoding has not been
    // reported by then.
    auto* pWatcher = new QFutureWatcher<TSpritesheetPointer>(this);
    // Connected before setFuture, so that even a task that finishes at once is reported.
    connect(pWatcher, &QFutureWatcher<TSpritesheetPointer>::finished, this,
            [this, pWatcher, spritesheetID] { finishDecompression(pWatcher, spritesheetID); });
    pWatcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), &decodeSpritesheetImage, pCompressedSpritesheet));
}

void TSpritesheetDecompressorThreadpool::finishDecompression(QFutureWatcher<TSpritesheetPointer>* pWatcher,
                                                             const TSpritesheetID& spritesheetID)
{
    TSpritesheetPointer pResult;
    try {
        // result() rethrows what the task threw. pResult then stays null, and the signal is still
        // emitted, so the receiver learns that this decoding has ended.
        pResult = pWatcher->result();
    } catch (const std::exception& exception) {
        qCCritical(lcSpritesheetDecompressor).noquote()
            << exception.what() << "Try to delete this file and restart the client to get an uncorrupted version."
            << spritesheetID;
    }
    // An exception from a directly connected slot comes out of the emit; catching it keeps it out
    // of the event loop and lets the watcher be released below.
    try {
        emit decompressingSpritesheetFinished(spritesheetID, pResult);
    } catch (const std::exception& exception) {
        qCCritical(lcSpritesheetDecompressor)
            << "Handling the decoded sheet" << spritesheetID << "failed:" << exception.what();
    }
    // Deferred, because this runs inside the watcher's own finished signal.
    pWatcher->deleteLater();
}

// --- synchronous -------------------------------------------------------------------

void TSpritesheetDecompressorSynchronous::decompressSpritesheet(
    const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pCompressedSpritesheet)
{
    // decode() runs before the signal is emitted, so a throw leaves nothing reported. It is called
    // directly, so the caller sees the original exception type.
    emit decompressingSpritesheetFinished(SpritesheetID, decode(pCompressedSpritesheet));
}

} // namespace orvan::sprites
