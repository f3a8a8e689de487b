#include "sprites/spriteidentifier.h"

#include <typeinfo>

namespace orvan::sprites {

bool isEqualSpriteIdentifier(const ISpriteIdentifier& a, const ISpriteIdentifier& b)
{
    // The class is checked first, so that equals may assume its own class.
    return typeid(a) == typeid(b) && a.kind() == b.kind() && a.equals(b);
}

std::uint32_t hashSpriteIdentifier(const ISpriteIdentifier& identifier)
{
    std::uint32_t seed = hashCombine(0, static_cast<std::uint32_t>(identifier.kind()));
    return hashCombine(seed, identifier.hash());
}

} // namespace orvan::sprites
