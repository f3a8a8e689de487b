// The game session's queue of positional sound effects: the effect handler
// fills it from graphical-effects messages, the sound controller takes what
// is due. Delayed effects (an impact after its missile) wait for their time.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "shared/timeunits/timeunits.h"

#include <QObject>

#include <cstdint>
#include <vector>

namespace orvan::sound {

struct TPositionalSoundEffect
{
    worldmap::TWorldMapCoordinate position;
    std::uint16_t numericSoundEffectId = 0;
    // 0 sounds at once; 1 and 2 after the storage's delay.
    int delayKind = 0;
    // 0 none, 1 own character, 2 other players, 3 creature.
    int sourceKind = 0;
    std::int64_t dueTime = 0;
    bool flag = false;
};

class TSoundStorage : public QObject
{
    Q_OBJECT

public:
    explicit TSoundStorage(std::int64_t delayMilliseconds);
    ~TSoundStorage() override;

    virtual void updateWithTimestamp(::shared::TMilliseconds now);

    // One graphical-effects message's sounds at the session clock's time:
    // the immediate ones replace the batch not yet taken, the delayed ones
    // wait for now + the delay.
    void addEffectSounds(const std::vector<TPositionalSoundEffect>& sounds, std::int64_t now);
    // The sound controller takes the batch (no signal).
    std::vector<TPositionalSoundEffect> takeSoundsToPlay();

    const std::vector<TPositionalSoundEffect>& soundsToPlay() const { return m_SoundsToPlay; }
    const std::vector<TPositionalSoundEffect>& futureSounds() const { return m_FutureSounds; }
    std::int64_t delay() const { return m_Delay; }

signals:
    void soundsToPlayChanged();

private:
    std::vector<TPositionalSoundEffect> m_SoundsToPlay;
    std::int64_t m_BatchTime = 0;
    std::vector<TPositionalSoundEffect> m_FutureSounds;
    std::int64_t m_Delay;
};

} // namespace orvan::sound
