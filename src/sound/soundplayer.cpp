/*
 * Plays sounds through a fixed pool of players, each of which owns either an sf::Sound for buffers
 * or an sf::Music for streamed bytes and files. getFreePlayer hands out a move-only token for a
 * slot, and releasing the token resets the player and frees the slot. A play requested while the
 * data is still loading stays pending until onSoundManagerPlayableSoundsChanged lets the player
 * load it, which then starts or ends it. A timer returns held players that have finished.
 */
#include "sound/soundplayer.h"

#include <QDebug>

#include <algorithm>

namespace orvan::sound {

namespace {
// A sound that carries no buffer: assigning it detaches the old one.
const sf::SoundBuffer& emptyBuffer()
{
    // Lives until the program ends, which matters because sf::Sound keeps a pointer to its buffer
    // and not a copy.
    static const sf::SoundBuffer buffer;
    return buffer;
}
} // namespace

// Multiplies four percentages and drops the fraction: fade 100, volume 50, distance 80 and random
// volume 100 give 40. Fade and distance cannot raise the result, but the other two can, so volume
// 200 with random volume 150 gives 300, held at 255 to fit the byte. Inputs must not be negative,
// as only the upper end is bounded.
std::uint8_t effectiveVolume(const TVolumeModifiers& m)
{
    const float product = (std::min<float>(m.fade, 100.0F) / 100.0F) * (m.volume / 100.0F) *
                          (std::min<float>(m.distance, 100.0F) / 100.0F) * (m.randomVolume / 100.0F);
    const double value = static_cast<double>(product) * 100.0;
    return static_cast<std::uint8_t>(std::min(value, 255.0));
}

TSoundPlayer::TSoundPlayer()
    : m_pSound(std::make_unique<sf::Sound>())
{
}

TSoundPlayer::~TSoundPlayer()
{
    stopObject();
    // The playback object goes before the sound whose data it may use.
    m_pSound.reset();
    // The stream reads from m_StreamBytes, so it has to end before that member is destroyed.
    m_pMusic.reset();
}

bool TSoundPlayer::isSameSound(const TPlayableSound& sound) const
{
    // Compares ids only, and is false while no sound is held.
    return m_Sound && m_Sound->info().id == sound.info().id;
}

const sf::SoundSource& TSoundPlayer::soundSource() const
{
    if (m_pMusic)
        return *m_pMusic;
    // Relies on one of the two objects existing at any time between construction and destruction;
    // setPlaybackKind keeps this true.
    return *m_pSound;
}

sf::SoundSource& TSoundPlayer::soundSource()
{
    if (m_pMusic)
        return *m_pMusic;
    return *m_pSound;
}

bool TSoundPlayer::isPlaying() const
{
    // A paused source counts as not playing.
    return soundSource().getStatus() == sf::SoundSource::Playing;
}

void TSoundPlayer::stopObject()
{
    if (m_pMusic)
        m_pMusic->stop();
    else if (m_pSound)
        m_pSound->stop();
}

void TSoundPlayer::playObject()
{
    if (m_pMusic)
        m_pMusic->play();
    else
        m_pSound->play();
}

// Keeps the current object when the kind is unchanged. Otherwise looping, volume and pitch are
// carried over to the new object, which would start with the library's defaults.
void TSoundPlayer::setPlaybackKind(bool music)
{
    if (music == (m_pMusic != nullptr))
        return;
    stopObject();
    if (music) {
        m_pSound.reset();
        m_pMusic = std::make_unique<sf::Music>();
        m_pMusic->setLoop(m_Looping);
    } else {
        // The stream must be gone before its bytes are cleared, since it reads from them while it
        // plays.
        m_pMusic.reset();
        m_StreamBytes.clear();
        m_pSound = std::make_unique<sf::Sound>();
        m_pSound->setLoop(m_Looping);
    }
    // A fresh object starts at volume 100: apply ours whatever it was.
    soundSource().setVolume(static_cast<float>(effectiveVolume(modifiers)));
    soundSource().setPitch(pitch);
}

// Only exchanges the held sound and gives up the usage of the old one; the playback object gets
// the new data in loadPlayableData.
void TSoundPlayer::setPlayableSound(TPlayableSound sound)
{
    clearPlayableSound();
    m_Sound = std::move(sound);
}

void TSoundPlayer::clearPlayableSound()
{
    m_Sound.reset();
}

void TSoundPlayer::loadPlayableData()
{
    if (m_Sound && m_Sound->isPlayable()) {
        if (!m_PlayPending && isPlaying())
            stopObject();
        const TPlayableSoundData* pData = m_Sound->playableData();
        bool failed = false;
        if (const auto* pBytes = std::get_if<QByteArray>(pData)) {
            setPlaybackKind(true);
            // Streaming runs on a thread of its own, so it is stopped before the bytes it reads
            // are replaced.
            m_pMusic->stop();
            // Holding the QByteArray here keeps the memory valid for the stream even if the cache
            // entry drops its data.
            m_StreamBytes = *pBytes;
            if (!m_pMusic->openFromMemory(m_StreamBytes.constData(), static_cast<std::size_t>(m_StreamBytes.size()))) {
                qDebug() << "Can't load sound stream" << m_Sound->info().id << "from memory";
                failed = true;
            }
        } else if (const auto* pBuffer = std::get_if<sf::SoundBuffer>(pData)) {
            setPlaybackKind(false);
            // The sound points to the buffer inside the cache entry, so m_Sound must be held for
            // as long as it plays.
            m_pSound->setBuffer(*pBuffer);
        } else if (const auto* pFile = std::get_if<QFileInfo>(pData)) {
            setPlaybackKind(true);
            m_pMusic->stop();
            const QString path = pFile->absoluteFilePath();
            if (!m_pMusic->openFromFile(path.toUtf8().toStdString())) {
                qDebug() << "Can't load sound stream" << m_Sound->info().id << "from" << path;
                failed = true;
            }
        }
        if (m_PlayPending && failed) {
            // A failed load ends the pending play, so the slot frees.
            m_PlayPending = false;
        } else if (m_PlayPending && !m_Sound->isLoading()) {
            playObject();
            m_PlayPending = false;
        }
        return;
    }
    if (m_PlayPending || isPlaying())
        stopObject();
    // Data that failed ends the pending play too, so that the slot frees.
    m_PlayPending = false;
    if (m_pSound)
        m_pSound->setBuffer(emptyBuffer());
}

// With data at hand the sound starts at once; while it is loading only the wish to play is noted,
// and the player counts as busy.
void TSoundPlayer::play()
{
    if (m_Sound && m_Sound->isLoading()) {
        m_PlayPending = true;
        return;
    }
    loadPlayableData();
    playObject();
}

void TSoundPlayer::setLooping(bool looping)
{
    if (looping == m_Looping)
        return;
    // Remembered here as well, so that setPlaybackKind can pass it to a new object.
    m_Looping = looping;
    if (m_pMusic)
        m_pMusic->setLoop(looping);
    else
        m_pSound->setLoop(looping);
}

// A change to the modifiers is not heard until this is called or a change of playback kind applies
// them.
void TSoundPlayer::applyVolume()
{
    const auto volume = static_cast<float>(effectiveVolume(modifiers));
    if (soundSource().getVolume() != volume)
        soundSource().setVolume(volume);
}

// Prepares the player for its next user but keeps the playback object, so a new one is built only
// when the kind changes.
void TSoundPlayer::reset()
{
    m_PlayPending = false;
    stopObject();
    if (pitch != 1.0F) {
        pitch = 1.0F;
        soundSource().setPitch(pitch);
    }
    modifiers = TVolumeModifiers{};
    if (soundSource().getVolume() != 100.0F)
        soundSource().setVolume(100.0F);
    // Detach the buffer before clearPlayableSound gives up the cache entry that owns it.
    if (m_pSound)
        m_pSound->setBuffer(emptyBuffer());
    if (m_Looping)
        setLooping(false);
    clearPlayableSound();
}

// --- tokens and the pool --------------------------------------------------------

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerManager* pManager, std::size_t slot)
    : m_pManager(pManager)
    , m_Slot(slot)
{
}

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerToken&& other) noexcept
    : m_pManager(other.m_pManager)
    , m_Slot(other.m_Slot)
{
    // An emptied token releases nothing, so a slot has a single owner and is not freed twice.
    other.m_pManager = nullptr;
}

TSoundPlayerManager::TSoundPlayerToken&
TSoundPlayerManager::TSoundPlayerToken::operator=(TSoundPlayerToken&& other) noexcept
{
    if (this != &other) {
        // The slot held so far is freed first; otherwise it would stay marked as in use with no
        // token left to return it.
        release();
        m_pManager = other.m_pManager;
        m_Slot = other.m_Slot;
        other.m_pManager = nullptr;
    }
    return *this;
}

TSoundPlayerManager::TSoundPlayerToken::~TSoundPlayerToken()
{
    release();
}

// Repeated calls do nothing, as the manager pointer is cleared at the end. The pointer does not
// own the manager, so tokens must not outlive it.
void TSoundPlayerManager::TSoundPlayerToken::release()
{
    if (!m_pManager)
        return;
    auto& slot = m_pManager->m_Slots[m_Slot];
    if (slot.player)
        slot.player->reset();
    slot.inUse = false;
    m_pManager = nullptr;
}

TSoundPlayer* TSoundPlayerManager::TSoundPlayerToken::player() const
{
    return m_pManager ? m_pManager->m_Slots[m_Slot].player.get() : nullptr;
}

int TSoundPlayerManager::TSoundPlayerToken::index() const
{
    return m_pManager ? m_pManager->m_Slots[m_Slot].index : 0;
}

TSoundPlayerManager::TSoundPlayerManager(std::uint32_t numberOfPlayers)
{
    m_Slots.resize(numberOfPlayers);
    for (std::uint32_t i = 0; i < numberOfPlayers; ++i) {
        // Player numbers start at 1, which leaves 0 for a token without a slot.
        m_Slots[i].index = static_cast<int>(i + 1);
        m_Slots[i].player = std::make_unique<TSoundPlayer>();
    }
    // A held player that has finished is thus freed at the next tick, about 100 ms later at most
    // while the event loop runs.
    m_CheckTimer.setInterval(100);
    connect(&m_CheckTimer, &QTimer::timeout, this, &TSoundPlayerManager::onCheckPlayers);
    m_CheckTimer.start();
}

TSoundPlayerManager::~TSoundPlayerManager()
{
    // Releasing a token writes to m_Slots, so this happens while the slots still exist.
    m_HeldTokens.clear();
}

// Takes the lowest free slot and returns nothing when all are in use; a running sound is not cut
// off to make room.
std::optional<TSoundPlayerToken> TSoundPlayerManager::getFreePlayer()
{
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (!m_Slots[i].inUse) {
            m_Slots[i].inUse = true;
            return TSoundPlayerToken(this, i);
        }
    }
    return std::nullopt;
}

std::size_t TSoundPlayerManager::getNumberOfFreePlayers() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Slots.begin(), m_Slots.end(), [](const TSlot& slot) { return !slot.inUse; }));
}

void TSoundPlayerManager::releaseFinishedPlayers(std::vector<TSoundPlayerToken>& tokens)
{
    // In place, keeping the order of the tokens that stay; no allocation.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TSoundPlayer* pPlayer = tokens[i].player();
        // A pending play counts as busy, or a player waiting for its data would lose its slot
        // before it was heard.
        if (pPlayer && (pPlayer->isPlayPending() || pPlayer->isPlaying())) {
            // If the first and third of three players are busy, the third token moves to place 1
            // and the tail is erased. The token overwritten was already released or moved from, so
            // the assignment frees no slot in use.
            if (kept != i)
                tokens[kept] = std::move(tokens[i]);
            ++kept;
        } else {
            tokens[i].release();
        }
    }
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(kept), tokens.end());
}

void TSoundPlayerManager::onCheckPlayers()
{
    releaseFinishedPlayers(m_HeldTokens);
}

void TSoundPlayerManager::onSoundManagerPlayableSoundsChanged()
{
    for (auto& slot : m_Slots)
        if (slot.inUse && slot.player->isPlayPending())
            slot.player->loadPlayableData();
}

} // namespace orvan::sound
