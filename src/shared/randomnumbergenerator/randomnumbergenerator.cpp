/*
 * Draws every number from one Mersenne Twister engine, so with a fixed seed the results depend on
 * the order of all calls, whatever their type. The integer overloads share one template over the
 * standard distribution, which includes both ends. The floating-point overloads scale a 24-bit
 * fraction across the range and keep the maximum out.
 */
#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <QtGlobal>

#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/random.h>
#endif

namespace shared {

std::uint32_t systemRandomSeed()
{
#ifdef Q_OS_LINUX
    std::uint32_t seed = 0;
    // Fewer than four bytes, or an error, falls through to std::random_device.
    if (getrandom(&seed, sizeof(seed), 0) == static_cast<ssize_t>(sizeof(seed)))
        return seed;
#endif
    return std::random_device()();
}

TRandomNumberGenerator::TRandomNumberGenerator()
{
    m_Engine.seed(systemRandomSeed());
}

TRandomNumberGenerator::TRandomNumberGenerator(std::uint32_t seed)
    : m_Engine(seed)
{
}

std::shared_ptr<TRandomNumberGenerator> TRandomNumberGenerator::instance()
{
    // A caller that keeps its shared pointer keeps the generator alive even after this static is
    // destroyed at exit.
    static const std::shared_ptr<TRandomNumberGenerator> generator = std::make_shared<TRandomNumberGenerator>();
    return generator;
}

template <typename T>
T TRandomNumberGenerator::uniformInteger(T minimum, T maximum)
{
    // The check vanishes in builds without Qt assertions, and the distribution is undefined for a
    // reversed range, so callers must keep the order.
    Q_ASSERT_X(minimum <= maximum, "TRandomNumberGenerator::getRandomNumber", "Min <= Max");
    return std::uniform_int_distribution<T>(minimum, maximum)(m_Engine);
}

namespace {

double interpolate(double minimum, double maximum, float canonical)
{
    // From -1e308 to 1e308 the width overflows to infinity; the weighted sum below then gives 0
    // for a canonical value of 0.5.
    const double width = maximum - minimum;
    if (std::isfinite(width))
        return minimum + width * static_cast<double>(canonical);
    // Only the very widest double ranges overflow the width.
    return minimum * (1.0 - static_cast<double>(canonical)) + maximum * static_cast<double>(canonical);
}

} // namespace

float TRandomNumberGenerator::canonicalFloat()
{
    // The top 24 bits fill a float's mantissa exactly, so the value stays
    // below 1 (generate_canonical may round up to 1).
    return static_cast<float>(m_Engine() >> 8) * (1.0f / 16777216.0f);
}

unsigned long TRandomNumberGenerator::getRandomNumber(unsigned long minimum, unsigned long maximum)
{
    return uniformInteger(minimum, maximum);
}

unsigned long long TRandomNumberGenerator::getRandomNumber(unsigned long long minimum, unsigned long long maximum)
{
    return uniformInteger(minimum, maximum);
}

long TRandomNumberGenerator::getRandomNumber(long minimum, long maximum)
{
    return uniformInteger(minimum, maximum);
}

long long TRandomNumberGenerator::getRandomNumber(long long minimum, long long maximum)
{
    return uniformInteger(minimum, maximum);
}

unsigned int TRandomNumberGenerator::getRandomNumber(unsigned int minimum, unsigned int maximum)
{
    return uniformInteger(minimum, maximum);
}

int TRandomNumberGenerator::getRandomNumber(int minimum, int maximum)
{
    return uniformInteger(minimum, maximum);
}

float TRandomNumberGenerator::getRandomNumber(float minimum, float maximum)
{
    Q_ASSERT_X(minimum <= maximum, "TRandomNumberGenerator::getRandomNumber", "Min <= Max");
    // In double, the width of the widest float range cannot overflow.
    const auto value = static_cast<float>(interpolate(minimum, maximum, canonicalFloat()));
    // Rounding can land on the maximum, which the range excludes.
    return value < maximum ? value : std::nextafter(maximum, minimum);
}

// The fraction has only 2^24 steps, so wide ranges are drawn coarsely: 0 to 16777216 yields whole
// numbers only.
double TRandomNumberGenerator::getRandomNumber(double minimum, double maximum)
{
    Q_ASSERT_X(minimum <= maximum, "TRandomNumberGenerator::getRandomNumber", "Min <= Max");
    const double value = interpolate(minimum, maximum, canonicalFloat());
    // With equal bounds the value is not below the maximum, and nextafter towards the same number
    // returns it unchanged, so the minimum comes back. The float overload relies on this too.
    return value < maximum ? value : std::nextafter(maximum, minimum);
}

} // namespace shared
