// The ambience stream the server names for the surroundings: a looping sound
// on one line player, crossfaded between streams, and delayed effects that
// recur each after a random delay around its own.
#pragma once

#include "sound/soundcontrollerbase.h"

#include <map>
#include <vector>

namespace orvan::sound {

class TSoundControllerAmbienceStream : public TSoundControllerBase
{
    Q_OBJECT

public:
    struct TScheduledEffect
    {
        TSoundEffectID numericSoundEffectId = 0;
        TDelayedEffect delayedEffect;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceStream() override;

    void updateWithTimestamp(::shared::TMilliseconds now) override;
    void setGameWindowState(bool showsStartScreen) override;
    void onSoundOptionsChanged() override;

    void startAmbienceStream(bool firstUpdate);
    void stopAmbienceStream(bool immediately);

    const TAmbienceStreamInfo& currentStream() const { return m_CurrentStream; }
    TActiveSoundPlayer* loopPlayer() const { return m_pLoopPlayer.get(); }
    TSoundEffectID requestedStreamId() const { return m_RequestedStreamId; }
    void setRequestedStreamId(TSoundEffectID id) { m_RequestedStreamId = id; }
    const std::multimap<std::int64_t, TScheduledEffect>& schedule() const { return m_Schedule; }

private:
    bool ambienceEnabled() const;
    std::int64_t randomDelay(const TDelayedEffect& effect) const;

    TAmbienceStreamInfo m_CurrentStream;
    std::unique_ptr<TActiveSoundPlayer> m_pLoopPlayer;
    std::multimap<std::int64_t, TScheduledEffect> m_Schedule;
    // Effects that played in this update; they re-enter after it.
    std::vector<TScheduledEffect> m_Played;
    TSoundEffectID m_RequestedStreamId = 0;
};

} // namespace orvan::sound
