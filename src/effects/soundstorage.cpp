/*
 * Sorts incoming sounds into a batch to play now and a waiting list, and moves the waiting ones
 * over once updateWithTimestamp reaches their due time.
 */
#include "effects/soundstorage.h"

namespace orvan::sound {

TSoundStorage::TSoundStorage(std::int64_t delayMilliseconds)
    : m_Delay(delayMilliseconds)
{
}

TSoundStorage::~TSoundStorage() = default;

void TSoundStorage::addEffectSounds(const std::vector<TPositionalSoundEffect>& sounds, std::int64_t now)
{
    bool immediate = false;
    for (const auto& sound : sounds)
        immediate = immediate || sound.delayKind == 0;
    // Clearing before the loop keeps this message's own sounds; a message with delayed sounds
    // alone leaves the batch as it is.
    if (immediate)
        m_SoundsToPlay.clear();
    for (auto sound : sounds) {
        if (sound.delayKind == 0) {
            sound.dueTime = 0;
            m_SoundsToPlay.push_back(sound);
        } else {
            sound.dueTime = now + m_Delay;
            m_FutureSounds.push_back(sound);
        }
    }
    if (!sounds.empty())
        m_BatchTime = now;
    // Emitted after the loop, so a directly connected slot that takes the batch gets it complete.
    if (immediate)
        emit soundsToPlayChanged();
}

std::vector<TPositionalSoundEffect> TSoundStorage::takeSoundsToPlay()
{
    std::vector<TPositionalSoundEffect> taken;
    taken.swap(m_SoundsToPlay);
    return taken;
}

void TSoundStorage::updateWithTimestamp(::shared::TMilliseconds now)
{
    bool moved = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_FutureSounds.size(); ++i) {
        if (m_FutureSounds[i].dueTime <= now) {
            m_SoundsToPlay.push_back(m_FutureSounds[i]);
            moved = true;
        } else {
            // Closes the gaps in place and in order; kept is at most i, so no unread entry is
            // overwritten.
            m_FutureSounds[kept++] = m_FutureSounds[i];
        }
    }
    m_FutureSounds.resize(kept);
    if (moved)
        emit soundsToPlayChanged();
}

} // namespace orvan::sound
