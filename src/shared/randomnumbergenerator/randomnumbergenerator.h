// The process-wide uniform random source. Operations are virtual so that a
// test double with fixed answers can stand in. Not synchronised: used on the
// GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace shared {

class TRandomNumberGenerator
{
public:
    // Seeded from the system's random source.
    TRandomNumberGenerator();
    // A fixed seed, for reproducible draws in tests and tools.
    explicit TRandomNumberGenerator(std::uint32_t seed);
    virtual ~TRandomNumberGenerator() = default;

    // Created on first use; the same one afterwards.
    static std::shared_ptr<TRandomNumberGenerator> instance();
    // Restarts the sequence from a fixed seed, so that tests of code that
    // draws from the shared instance are reproducible.
    void seed(std::uint32_t value) { m_Engine.seed(value); }

    // Uniform over [minimum, maximum]; requires minimum <= maximum.
    virtual unsigned long getRandomNumber(unsigned long minimum, unsigned long maximum);
    virtual unsigned long long getRandomNumber(unsigned long long minimum, unsigned long long maximum);
    virtual long getRandomNumber(long minimum, long maximum);
    virtual long long getRandomNumber(long long minimum, long long maximum);
    virtual unsigned int getRandomNumber(unsigned int minimum, unsigned int maximum);
    virtual int getRandomNumber(int minimum, int maximum);
    // Uniform over [minimum, maximum); minimum when both are equal.
    virtual float getRandomNumber(float minimum, float maximum);
    virtual double getRandomNumber(double minimum, double maximum);

private:
    template <typename T>
    T uniformInteger(T minimum, T maximum);
    // One 32-bit draw mapped onto [0, 1).
    float canonicalFloat();

    std::mt19937 m_Engine;
};

// One 32-bit value from the operating system's random source.
std::uint32_t systemRandomSeed();

} // namespace shared
