// Looping sounds of objects near the player: the session's object sound
// controller counts them per ambience object stream every frame, and the
// client's controller plays the sound of each stream's count threshold,
// weakened by the nearest object's distance.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "sound/soundcontrollerbase.h"

#include <QHash>

#include <cstddef>
#include <map>
#include <memory>

namespace orvan::worldmap {
class TWorldMapRenderProvider;
// A distance in fields along the map's x axis.
using TWorldMapExtentX = int;
} // namespace orvan::worldmap

namespace orvan::sound {

class TObjectSoundController : public QObject
{
    Q_OBJECT

public:
    TObjectSoundController(std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider,
                           std::shared_ptr<TSoundMetadataManager> pMetadata);
    ~TObjectSoundController() override;

    void updateObjectCounts();

signals:
    void ambienceObjectStreamCountChanged(orvan::sound::TSoundEffectID SoundEffectID, size_t Count,
                                          orvan::worldmap::TWorldMapExtentX NearestDistance);

private:
    struct TReported
    {
        std::size_t count = 0;
        int nearest = 0;
    };

    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TSoundMetadataManager> m_pMetadata;
    std::map<TSoundEffectID, TReported> m_LastReported;
};

class TSoundControllerAmbienceObjectSound : public TSoundControllerBase
{
    Q_OBJECT

public:
    struct TEntry
    {
        TAmbienceObjectStreamInfo stream;
        std::size_t count = 0;
        worldmap::TWorldMapExtentX nearestDistance = 10;
        std::unique_ptr<TActiveSoundPlayer> pPlayer;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceObjectSound() override;

    void updateWithTimestamp(::shared::TMilliseconds now) override;
    void setGameWindowState(bool showsStartScreen) override;
    void onSoundOptionsChanged() override;

    void ambienceObjectStreamCountChanged(TSoundEffectID id, std::size_t count,
                                          worldmap::TWorldMapExtentX nearestDistance);
    void updateVolumeForPlayer(TEntry& entry);
    void stopAllAmbienceObjectSounds();

    const QHash<TSoundEffectID, std::shared_ptr<TEntry>>& entries() const { return m_Entries; }

private:
    bool ambienceObjectsEnabled() const;

    QHash<TSoundEffectID, std::shared_ptr<TEntry>> m_Entries;
};

} // namespace orvan::sound
