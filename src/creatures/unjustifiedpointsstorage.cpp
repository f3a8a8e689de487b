/*
 * Keeps eight byte values that start at 0 and are replaced by two setters, one for the seven skull
 * values and one for the open PvP situations. Both setters store first and then emit the same
 * signal, which carries no data, so a receiver reads what it needs through the getters.
 */
#include "creatures/unjustifiedpointsstorage.h"

namespace orvan::creatures {

namespace {

// Wraps instead of limiting: 255 stays 255, 256 becomes 0 and 300 becomes 44. A caller that wants
// large values to stay large has to limit them beforehand, as the message handler does.
std::uint8_t lowByte(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value & 0xFFU);
}

} // namespace

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage() = default;

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

std::uint8_t TUnjustifiedPointsStorage::progressDay() const
{
    return m_ProgressDay;
}

std::uint8_t TUnjustifiedPointsStorage::fullKillsToNextSkullDay() const
{
    return m_FullKillsToNextSkullDay;
}

std::uint8_t TUnjustifiedPointsStorage::progressWeek() const
{
    return m_ProgressWeek;
}

std::uint8_t TUnjustifiedPointsStorage::fullKillsToNextSkullWeek() const
{
    return m_FullKillsToNextSkullWeek;
}

std::uint8_t TUnjustifiedPointsStorage::progressMonth() const
{
    return m_ProgressMonth;
}

std::uint8_t TUnjustifiedPointsStorage::fullKillsToNextSkullMonth() const
{
    return m_FullKillsToNextSkullMonth;
}

std::uint8_t TUnjustifiedPointsStorage::skullDuration() const
{
    return m_SkullDuration;
}

std::uint8_t TUnjustifiedPointsStorage::openPvpSituations() const
{
    return m_OpenPvpSituations;
}

void TUnjustifiedPointsStorage::setUnjustifiedPoints(std::uint32_t progressDay, std::uint32_t fullKillsToNextSkullDay,
                                                     std::uint32_t progressWeek, std::uint32_t fullKillsToNextSkullWeek,
                                                     std::uint32_t progressMonth,
                                                     std::uint32_t fullKillsToNextSkullMonth,
                                                     std::uint32_t skullDuration)
{
    m_ProgressDay = lowByte(progressDay);
    m_FullKillsToNextSkullDay = lowByte(fullKillsToNextSkullDay);
    m_ProgressWeek = lowByte(progressWeek);
    m_FullKillsToNextSkullWeek = lowByte(fullKillsToNextSkullWeek);
    m_ProgressMonth = lowByte(progressMonth);
    m_FullKillsToNextSkullMonth = lowByte(fullKillsToNextSkullMonth);
    m_SkullDuration = lowByte(skullDuration);
    // Emitted once, after the seventh assignment, so a directly connected receiver never sees new
    // day values beside old month values.
    emit unjustifiedPointsDataChanged();
}

void TUnjustifiedPointsStorage::setOpenPvpSituations(std::uint32_t count)
{
    m_OpenPvpSituations = lowByte(count);
    // The signal does not tell which setter ran; receivers have to read the count and the skull
    // values alike.
    emit unjustifiedPointsDataChanged();
}

} // namespace orvan::creatures
