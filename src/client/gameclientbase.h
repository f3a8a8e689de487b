// The base of the client object: creates, owns and hands out every service
// that outlives a game session (asset pipeline, appearances, spritesheets,
// the client's game-action router, helpers QML reads), in a fixed order, and
// runs their per-frame update.
#pragma once

#include "renderer/highlightpulse.h"

#include "shared/timeunits/timeunits.h"
#include "sprites/spritesheetmetadata.h"

#include <QDir>
#include <QObject>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace orvan::qmlcomponents {
class TAppearanceTypeHelperQmlService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::config {
class TClientOptions;
class TOrvanConfig;
} // namespace orvan::config

namespace orvan::assets {
class TAssetAsyncLoader;
class TAssetManager;
class TAssetFileSystemHelper;
class TAssetHandler;
} // namespace orvan::assets

namespace orvan::appearances {
class TAppearancesManager;
class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStoragesManager;
} // namespace orvan::appearances

namespace orvan::sprites {
class TSpritesheetManager;
class TSpritesheetsMetadataManager;
} // namespace orvan::sprites

namespace orvan::renderer {
class TSpriteTextureProvider;
}

namespace orvan::sprites {
class TSpriteResolver;
}

namespace orvan::sprites {
class TResourceSpritesManager;
}

namespace orvan::gamewindow {
class TMouseCursorController;
class TStoreAndResourceBalanceHelperController;
class TTextCopyController;
} // namespace orvan::gamewindow

namespace orvan::minimap {
class TMinimapTileStorage;
class TMinimapMarkerStorage;
class TMinimapDiskIOAsync;
class TMinimapTileManager;
class TMinimapManager;
} // namespace orvan::minimap

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace orvan::game {
class TTraderStorage;
class TGameActionRouter;
class TSpellInfoStorage;
class TPassiveAbilityInfoStorage;
} // namespace orvan::game

namespace orvan::sound {
class TSoundConfiguration;
class TSoundController;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;
} // namespace orvan::sound

namespace orvan::client {

// Process-wide values the base keeps up to date: the highlight pulse of the
// highlighted sprites and the minimap (set every frame; it lives with the
// renderer, which reads it). Whether an audio device was found is the sound
// area's one flag, orvan::sound::soundEngineInitialized.
using orvan::renderer::highlightPulse;
using orvan::renderer::highlightPulseAt;

class TGameClientBase : public QObject
{
    Q_OBJECT

public:
    TGameClientBase(QQmlEngine* pQmlEngine, std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                    std::shared_ptr<orvan::config::TOrvanConfig> pConfig);
    ~TGameClientBase() override;

    // The folder of the assets, their checksum and "FORCE_PATCH": the parent
    // of the executable's folder unless a test sets another before
    // initialize.
    void setDefaultBaseDirectory(const QDir& directory) { m_DefaultBaseDirectory = directory; }
    QDir defaultBaseDirectory() const { return m_DefaultBaseDirectory; }

    virtual void initialize();
    virtual void setMainWindow(QQuickWindow* pMainWindow);
    virtual QQuickWindow* getMainWindow() const;

    // Throw std::logic_error "<member> was not initialized yet" while empty.
    std::shared_ptr<orvan::assets::TAssetManager> getAssetManager() const;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> getOrvanFileSystemHelper() const;
    std::shared_ptr<orvan::appearances::TAppearancesManager> getAppearancesManager() const;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const;
    std::shared_ptr<orvan::game::TTraderStorage> getTraderStorage() const;
    std::shared_ptr<orvan::game::TGameActionRouter> getGameActionRouter() const;
    std::shared_ptr<orvan::minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> getMinimapMarkerStorage() const;
    std::shared_ptr<orvan::cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const;
    std::shared_ptr<orvan::minimap::TMinimapTileManager> getMinimapTileManager() const;
    std::shared_ptr<orvan::minimap::TMinimapManager> getMinimapManager() const;
    std::shared_ptr<orvan::minimap::TMinimapDiskIOAsync> getMinimapTileDiskIO() const;

    std::shared_ptr<orvan::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<orvan::config::TOrvanConfig> getConfig() const { return m_pConfig; }
    // Not guarded: possibly empty.
    std::shared_ptr<orvan::sprites::TSpritesheetManager> getSpritesheetManager() const { return m_pSpritesheetManager; }
    std::shared_ptr<orvan::sprites::TSpritesheetsMetadataManager> getSpritesheetsMetadataManager() const
    {
        return m_pSpritesheetsMetadataManager;
    }
    std::shared_ptr<orvan::sprites::TSpriteResolver> getSpriteResolver() const { return m_pSpriteResolver; }
    std::shared_ptr<orvan::renderer::TSpriteTextureProvider> getSpriteTextureProvider() const
    {
        return m_pSpriteTextureProvider;
    }
    orvan::game::TSpellInfoStorage* getSpellInfoStorage() const { return m_pSpellInfoStorage.get(); }
    orvan::game::TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const
    {
        return m_pPassiveAbilityInfoStorage.get();
    }
    // Possibly empty: the four sound services exist only with an audio device.
    std::shared_ptr<orvan::sound::TSoundConfiguration> getSoundConfiguration() const { return m_pSoundConfiguration; }
    std::shared_ptr<orvan::sound::TSoundController> getSoundController() const { return m_pSoundController; }
    std::shared_ptr<orvan::sound::TSoundManager> getSoundManager() const { return m_pSoundManager; }
    std::shared_ptr<orvan::sound::TSoundPlayerManager> getSoundPlayerManager() const { return m_pSoundPlayerManager; }
    std::shared_ptr<orvan::sound::TSoundMetadataManager> getSoundMetadataManager() const
    {
        return m_pSoundMetadataManager;
    }
    // Made with the QML helpers; throws std::logic_error before.
    std::shared_ptr<orvan::gamewindow::TStoreAndResourceBalanceHelperController>
    getStoreAndResourceBalanceHelperController() const;

signals:
    void initialized();
    void mainWindowInitialized();

public slots:
    virtual void onSpritesheetUncompressFailed(orvan::sprites::TSpritesheetID SpritesheetID);
    virtual void onAssetsComplete();
    // The logged text and the name of the asset file it concerns.
    virtual void onAssetsError(const QString& reason, const QString& fileName);
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds);

protected:
    virtual void initializeQmlHelpers();
    virtual void initializeStorages();
    virtual void initializeMinimap();
    virtual void initializeSprites();
    virtual void initializeSpriteTextureProvider();
    virtual void initializeAssets();
    virtual void initializeAppearanceInstances();
    virtual void initializeSound();
    virtual void connectGameActionRouting();

    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pOrvanFileSystemHelper;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::config::TOrvanConfig> m_pConfig;
    std::shared_ptr<orvan::assets::TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<orvan::assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<orvan::assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<orvan::assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<orvan::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<orvan::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<orvan::minimap::TMinimapDiskIOAsync> m_pMinimapTileDiskIO;
    std::shared_ptr<orvan::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<orvan::minimap::TMinimapTileManager> m_pMinimapTileManager;
    std::shared_ptr<orvan::minimap::TMinimapManager> m_pMinimapManager;
    std::shared_ptr<orvan::sprites::TSpriteResolver> m_pSpriteResolver;
    std::shared_ptr<orvan::renderer::TSpriteTextureProvider> m_pSpriteTextureProvider;
    std::shared_ptr<orvan::sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    std::shared_ptr<orvan::sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<orvan::sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceGenericStoragesManager>
        m_pAppearanceInstanceGenericStoragesManager;
    std::shared_ptr<orvan::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::unique_ptr<orvan::game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::unique_ptr<orvan::game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::shared_ptr<orvan::game::TGameActionRouter> m_pGameActionRouter;
    // Saves a burst of minimap marker changes once.
    QTimer m_MinimapMarkerSaveTimer;
    // A child of the QML engine, which deletes it.
    orvan::qmlcomponents::TAppearanceTypeHelperQmlService* m_pAppearanceTypeHelperQmlService = nullptr;
    // "storeAndResourceBalanceHelper" of QML.
    std::shared_ptr<orvan::gamewindow::TStoreAndResourceBalanceHelperController>
        m_pStoreAndResourceBalanceHelperController;
    std::shared_ptr<orvan::sound::TSoundConfiguration> m_pSoundConfiguration;
    std::shared_ptr<orvan::sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<orvan::sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<orvan::sound::TSoundPlayerManager> m_pSoundPlayerManager;
    std::shared_ptr<orvan::sound::TSoundController> m_pSoundController;

private:
    QDir m_DefaultBaseDirectory;
    // The process-wide helpers this client published, withdrawn with it:
    // the cursor controller restores the application's cursor when it goes,
    // which must happen while the application object exists.
    std::weak_ptr<orvan::gamewindow::TMouseCursorController> m_pPublishedCursorController;
    std::weak_ptr<orvan::gamewindow::TTextCopyController> m_pPublishedTextCopyController;
};

} // namespace orvan::client
