/*
 * Routes each loaded asset to the component that consumes it, chosen by asset type in one switch.
 * The only member that changes after construction is the spritesheet metadata:
 * handleSpritesheetMetadata has to deliver it before an appearances asset arrives. Appearances
 * then pass through parsing and postprocessing and end in the trader storage, while static data is
 * parsed here and moved to a receiver. In the other direction, requests for further files from the
 * sound and cyclopedia components leave through newAssetDataToLoad.
 */
#include "assethandler/assethandler.h"

#include "appearances/appearancesmanager.h"
#include "assethandler/assethandlerlogging.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetmetadata.h"
#include "trade/traderstorage.h"

#include <stdexcept>

namespace orvan::assets {

namespace {

// A loaded asset always comes with its data; a missing handle is the
// asset's failure, not a crash.
const ::shared::TReadOnlyMemoryBlob& dataOf(const TAsset& asset,
                                            const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    if (!pData)
        throw std::invalid_argument("no data for the asset '" + asset.getFileName().toStdString() + "'");
    // The reference lives only as long as the caller's handle, so it is for use within the call
    // and not for keeping.
    return *pData;
}

} // namespace

TAssetHandler::TAssetHandler(
    std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<sound::TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<sound::TSoundManager> pSoundManager, std::shared_ptr<game::TTraderStorage> pTraderStorage,
    TStaticDataReceiver staticDataReceiver, TStaticMapDataReceiver staticMapDataReceiver,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_StaticDataReceiver(std::move(staticDataReceiver))
    , m_StaticMapDataReceiver(std::move(staticMapDataReceiver))
    , m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
    // The cyclopedia map storage asks for its further files through this
    // handler once it exists; the sound catalogue's requests are relayed.
    if (m_pSoundMetadataManager)
        connect(m_pSoundMetadataManager.get(), &sound::TSoundMetadataManager::newAssetDataToLoad, this,
                &TAssetHandler::newAssetDataToLoad);
    // Signal is connected to signal, so a request goes out again with the same arguments and no
    // slot in between.
    if (m_pCyclopediaMapStaticDataStorage)
        connect(m_pCyclopediaMapStaticDataStorage.get(),
                &cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad, this,
                &TAssetHandler::newAssetDataToLoad);
}

TAssetHandler::~TAssetHandler() = default;

void TAssetHandler::handleAssetData(const TAsset& Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when EAssetType grows.
    switch (Asset.getType()) {
    case EAssetType::SPRITE:
    case EAssetType::MAP_FILE:
        // Kept unread: a sheet is decoded when something first draws from it.
        dataOf(Asset, pData);
        // dataOf was called only for its null check; the manager gets the shared handle, not the
        // bytes.
        m_pSpritesheetManager->storeSpritesheetData(Asset.getFileName(), pData);
        return;
    case EAssetType::APPEARANCES: {
        if (!m_pSpritesheetsMetadataManager)
            throw std::runtime_error("m_pSpritesheetsMetadataManager == nullptr");
        m_pAppearancesManager->parseAppearances(dataOf(Asset, pData).getData(), m_pSpritesheetsMetadataManager,
                                                Asset.getFileName());
        m_pAppearancesManager->postprocessAppearances(*m_pSpritesheetsMetadataManager);
        // The trade list is read only after parsing and postprocessing have both returned. If
        // either throws, the trader storage keeps what it had.
        m_pTraderStorage->fillFromAppearanceTypes(m_pAppearancesManager->getNpcTradeAppearanceTypes());
        return;
    }
    case EAssetType::STATIC_DATA: {
        // Parsed first, as an empty receiver only fails when called.
        staticdata::TStaticData data = staticdata::parseStaticData(dataOf(Asset, pData).getData(), Asset.getFileName());
        m_StaticDataReceiver(std::move(data));
        return;
    }
    case EAssetType::STATIC_MAP_DATA: {
        std::vector<staticdata::THouseMapArea> areas =
            staticdata::parseStaticMapData(dataOf(Asset, pData).getData(), Asset.getFileName());
        // As with static data, parsing comes before the call: with a malformed file and an empty
        // receiver, the parse error is the one that leaves, not std::bad_function_call.
        m_StaticMapDataReceiver(std::move(areas));
        return;
    }
    case EAssetType::SOUNDS:
        // Without the manager the asset is skipped before dataOf runs, so a null handle raises no
        // error in that case.
        if (m_pSoundMetadataManager)
            m_pSoundMetadataManager->readSoundsAsset(dataOf(Asset, pData).getData(), Asset.getFileName());
        return;
    case EAssetType::SOUND:
        // Only requested by the catalogue, which exists together with the manager.
        if (m_pSoundMetadataManager && m_pSoundManager)
            m_pSoundManager->onSoundAssetLoaded(Asset.getFileName(), pData);
        return;
    case EAssetType::MAP:
        if (m_pCyclopediaMapStaticDataStorage)
            m_pCyclopediaMapStaticDataStorage->setStaticMapData(dataOf(Asset, pData).getData());
        return;
    case EAssetType::INVALID:
    case EAssetType::CONTENT_CATALOG:
    case EAssetType::SOUND_CATALOG:
        // The asset manager reads the catalogues itself.
        return;
    }
}

void TAssetHandler::handleSpritesheetMetadata(
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager)
{
    // A later call replaces the earlier metadata, but only for appearances handled from then on;
    // nothing already parsed is processed again. Passing null makes the next appearances asset
    // throw as if no metadata had come.
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

} // namespace orvan::assets
