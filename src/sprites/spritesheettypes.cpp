/*
 * Makes the sprite handle types known to Qt by name, once per process; later or concurrent calls
 * return after that one registration is complete.
 */
#include "sprites/spritesheettypes.h"

#include "shared/memoryblob/readonlymemoryblob.h"

#include <mutex>

namespace orvan::sprites {

void registerSpritesheetMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // TSpritesheetID is an alias of QString, so these two calls add names for a type Qt
        // already knows.
        qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
        qRegisterMetaType<TSpritesheetID>("orvan::sprites::TSpritesheetID");
        qRegisterMetaType<TSpritesheetPointer>();
        qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
        qRegisterMetaType<TSpritesheetPointer>("orvan::sprites::TSpritesheetPointer");
        qRegisterMetaType<TCompressedSpritesheetPointer>();
        qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
        qRegisterMetaType<TCompressedSpritesheetPointer>("orvan::sprites::TCompressedSpritesheetPointer");
    });
}

} // namespace orvan::sprites
