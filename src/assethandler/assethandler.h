// Passes every loaded asset to the component that uses it, by the asset's
// type: spritesheet and map-file handles to the spritesheet manager unread,
// the appearances to the appearances manager (then the NPC trade data to the
// trader storage), static data and static map data parsed to their
// receivers. Keeps the spritesheet metadata that the appearances need. GUI
// thread only; it catches nothing: what leaves handleAssetData is the asset
// manager's to report.
#pragma once

#include "assets/asset.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace orvan::sprites {
class TSpritesheetManager;
class TSpritesheetsMetadataManager;
} // namespace orvan::sprites

namespace orvan::appearances {
class TAppearancesManager;
}

namespace orvan::game {
class TTraderStorage;
}

// Either may be empty: the handler then passes over their assets.
namespace orvan::sound {
class TSoundMetadataManager;
class TSoundManager;
} // namespace orvan::sound

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace orvan::assets {

class TAssetHandler : public QObject
{
    Q_OBJECT

public:
    using TStaticDataReceiver = std::function<void(staticdata::TStaticData)>;
    using TStaticMapDataReceiver = std::function<void(std::vector<staticdata::THouseMapArea>)>;

    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
                  std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                  std::shared_ptr<sound::TSoundMetadataManager> pSoundMetadataManager,
                  std::shared_ptr<sound::TSoundManager> pSoundManager,
                  std::shared_ptr<game::TTraderStorage> pTraderStorage, TStaticDataReceiver staticDataReceiver,
                  TStaticMapDataReceiver staticMapDataReceiver,
                  std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage,
                  QObject* pParent = nullptr);
    ~TAssetHandler() override;

signals:
    void newAssetDataToLoad(orvan::assets::TAsset AssetToLoad, bool Prioritized);

public slots:
    // Throws std::runtime_error for appearances before the spritesheet
    // metadata, std::bad_function_call for an empty receiver, and whatever
    // reading, parsing or a consumer throws.
    virtual void handleAssetData(const orvan::assets::TAsset& Asset,
                                 std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    virtual void handleSpritesheetMetadata(
        std::shared_ptr<orvan::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager);

private:
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    TStaticDataReceiver m_StaticDataReceiver;
    TStaticMapDataReceiver m_StaticMapDataReceiver;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace orvan::assets
