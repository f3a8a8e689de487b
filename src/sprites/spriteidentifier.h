// The name of a sprite source: a value that can be copied, compared and
// hashed, used as the key of the texture cache and as the subject of sprite
// requests. Concrete identifiers compare only with their own class.
#pragma once

#include <cstdint>
#include <memory>

namespace orvan::sprites {

class ISpriteIdentifier
{
public:
    ISpriteIdentifier() = default;
    ISpriteIdentifier(const ISpriteIdentifier&) = default;
    ISpriteIdentifier& operator=(const ISpriteIdentifier&) = default;
    virtual ~ISpriteIdentifier() = default;

    virtual std::int32_t kind() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // Called only with an identifier of the same class.
    virtual bool equals(const ISpriteIdentifier& other) const = 0;
    // A hash of the identifier's own fields.
    virtual std::uint32_t hash() const = 0;
};

// The 32-bit hash combination used by every identifier's hash, unsigned with
// wrap-around.
constexpr std::uint32_t hashCombine(std::uint32_t seed, std::uint32_t value)
{
    std::uint32_t x = seed + 0x9e3779b9U + value;
    x ^= x >> 16;
    x *= 0x21f0aaadU;
    x ^= x >> 15;
    x *= 0x735a2d97U;
    x ^= x >> 15;
    return x;
}

// Same class, same kind, and equal by the class's own comparison.
bool isEqualSpriteIdentifier(const ISpriteIdentifier& a, const ISpriteIdentifier& b);
// The identifier's kind, then its own hash, combined from seed 0.
std::uint32_t hashSpriteIdentifier(const ISpriteIdentifier& identifier);

} // namespace orvan::sprites
