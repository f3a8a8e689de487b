// Drives the loading of the game's assets at start: first the two
// catalogues, then every asset they list, each passed on through
// assetDataAccessible. Does no file work itself; the loader does. Loading
// ends either in COMPLETE or with at least one reported error: every
// expected file name counts once, a failure whose asset does not ask for
// reports counts as finished, and a reported failure (including a consumer
// that throws) keeps loading short of COMPLETE.
#pragma once

#include "assets/asset.h"
#include "assets/assetasyncloader.h"
#include "shared/progress/normalizedprogress.h"
#include "sprites/spritesheetmetadata.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace orvan::assets {

class TAssetAsyncLoader;
class TContentCatalog;
class TSoundCatalog;

class TAssetManager : public QObject
{
    Q_OBJECT

public:
    // The numbers are fixed: the client compares the state with COMPLETE.
    enum EState : qint32 {
        INITIAL = 0,
        LOADING_CATALOGS = 1,
        LOADING_ASSETS = 2,
        LOADING_APPEARANCES = 3,
        COMPLETE = 4,
    };
    Q_ENUM(EState)

    static constexpr char contentCatalogFileName[] = "catalog-content.json";
    static constexpr char soundCatalogFileName[] = "catalog-sound.json";

    TAssetManager(QString assetsDigest, std::shared_ptr<TAssetAsyncLoader> pAssetAsyncLoader,
                  QObject* parent = nullptr);
    ~TAssetManager() override;

    // Throws std::runtime_error "m_State != INITIAL" when already started.
    void start();
    // Terminates the loader and lets go of it; later requests for additional
    // assets are refused with an error.
    void stopLoader();

    EState state() const { return m_State; }
    QString assetsDigest() const { return m_AssetsDigest; }
    // Distinct file names handed to the loader after the catalogues.
    int expectedAssetCount() const { return m_ExpectedAssetNames.size(); }
    const QSet<QString>& loadedAssetNames() const { return m_LoadedAssetNames; }

signals:
    // The logged text and the name of the asset file it concerns.
    void error(QString reason, QString fileName);
    void normalizedProgress(::shared::NormalizedProgress Progress);
    void spritesheetMetadataComplete(orvan::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    void assetDataAccessible(orvan::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void assetsComplete();

public slots:
    void onNewAdditionalAssetToLoad(const orvan::assets::TAsset& AssetToLoad, bool Prioritized);

private slots:
    void assetLoaded(const orvan::assets::TAsset& Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob);
    void assetLoadError(const orvan::assets::TAsset& Asset, std::string ErrorText);

private:
    void reportError(const QString& text, const QString& fileName);
    void reportDecodeError(const QString& fileName, const QString& reason);
    void checkCompletion();
    void enqueueCatalog(EAssetType type, const char* fileName);
    void handleCatalog(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    void enqueueCatalogEntries();
    void passOn(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    void expect(const TAsset& asset, bool prioritized);

    QString m_AssetsDigest;
    std::shared_ptr<TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    std::shared_ptr<TSoundCatalog> m_pSoundCatalog;
    EState m_State = INITIAL;
    QSet<QString> m_LoadedAssetNames;
    QSet<QString> m_ExpectedAssetNames;
    // Expected names that have neither been passed on nor failed silently.
    QSet<QString> m_OutstandingAssetNames;
    QSet<QString> m_SilentlyFailedAssetNames;
    QSet<QString> m_FailedAssetNames;
};

} // namespace orvan::assets
