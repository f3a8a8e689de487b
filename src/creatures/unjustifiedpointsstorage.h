// The own character's standing towards the next skull for unjustified kills:
// the day's, week's and month's progress and remaining kills, the skull's
// duration and the open PvP situations. Every setter call announces a change.
#pragma once

#include <QObject>

#include <cstdint>

namespace orvan::creatures {

class TUnjustifiedPointsStorage : public QObject
{
    Q_OBJECT

public:
    TUnjustifiedPointsStorage();
    ~TUnjustifiedPointsStorage() override;

    virtual std::uint8_t progressDay() const;
    virtual std::uint8_t fullKillsToNextSkullDay() const;
    virtual std::uint8_t progressWeek() const;
    virtual std::uint8_t fullKillsToNextSkullWeek() const;
    virtual std::uint8_t progressMonth() const;
    virtual std::uint8_t fullKillsToNextSkullMonth() const;
    virtual std::uint8_t skullDuration() const;
    virtual std::uint8_t openPvpSituations() const;
    // Only the low 8 bits of each value are kept.
    virtual void setUnjustifiedPoints(std::uint32_t progressDay, std::uint32_t fullKillsToNextSkullDay,
                                      std::uint32_t progressWeek, std::uint32_t fullKillsToNextSkullWeek,
                                      std::uint32_t progressMonth, std::uint32_t fullKillsToNextSkullMonth,
                                      std::uint32_t skullDuration);
    virtual void setOpenPvpSituations(std::uint32_t count);

signals:
    void unjustifiedPointsDataChanged();

private:
    std::uint8_t m_ProgressDay = 0;
    std::uint8_t m_FullKillsToNextSkullDay = 0;
    std::uint8_t m_ProgressWeek = 0;
    std::uint8_t m_FullKillsToNextSkullWeek = 0;
    std::uint8_t m_ProgressMonth = 0;
    std::uint8_t m_FullKillsToNextSkullMonth = 0;
    std::uint8_t m_SkullDuration = 0;
    std::uint8_t m_OpenPvpSituations = 0;
};

} // namespace orvan::creatures
