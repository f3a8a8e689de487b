// The handles of spritesheets that pass between the asset loader, the
// spritesheet manager and its decompressors: a sheet's file data and its
// decoded image.
#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QImage>
#include <QMetaType>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace orvan::sprites {

// Every spritesheet is a square of this side in pixels.
constexpr int spritesheetSide = 384;
// Bytes of one decoded sheet of 4-byte pixels; the cache is sized by it.
constexpr quint64 decodedSpritesheetBytes = quint64(spritesheetSide) * spritesheetSide * 4;

// A decoded sheet; null means that there is no image.
using TSpritesheetPointer = std::shared_ptr<QImage>;
// A sheet file's data; reading its bytes may read the file and unpack it.
using TCompressedSpritesheetPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

// Registers the types above with Qt's meta-type system, under their short
// and qualified names, for queued connections and signal spies. Safe to call
// more than once and from any thread.
void registerSpritesheetMetaTypes();

} // namespace orvan::sprites

Q_DECLARE_METATYPE(orvan::sprites::TSpritesheetPointer)
Q_DECLARE_METATYPE(orvan::sprites::TCompressedSpritesheetPointer)
