/*
 * Runs loading as a state machine fed by the loader's two signals. start() requests both
 * catalogues; once both have parsed as valid, their entries are queued, and results are then
 * handed to consumers through a signal. Sets of file names record what is expected, outstanding,
 * loaded and failed, and checkCompletion() decides from them whether loading has ended. The state
 * never goes back to INITIAL, so one manager serves one load.
 */
#include "assets/assetmanager.h"

#include "assets/assetasyncloader.h"
#include "assets/assetcatalog.h"
#include "assets/assetslogging.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

namespace orvan::assets {

namespace {

const char* const unknownError = "unknown error";

QJsonDocument parseCatalogDocument(const QByteArray& bytes)
{
    QJsonParseError parseError;
    // The detour through QString swaps malformed UTF-8 for replacement characters, so the parser
    // is given well-formed text.
    const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw std::runtime_error(parseError.errorString().toStdString());
    return document;
}

template <typename TCatalog>
std::shared_ptr<TCatalog> parseCatalog(const ::shared::TReadOnlyMemoryBlob& data, const char* fileName)
{
    // Each parse fills a fresh object that is returned only on success, so a failed or throwing
    // parse leaves the manager's previous catalogue pointer as it was.
    auto pCatalog = std::make_shared<TCatalog>();
    if (!pCatalog->parse(parseCatalogDocument(data.getData()))) {
        // The report keeps its fixed text; the log says which entry failed.
        qCCritical(lcAssetManager).noquote() << QStringLiteral("The catalogue '%1' is not valid: %2")
                                                    .arg(QString::fromLatin1(fileName), pCatalog->problem());
        throw std::runtime_error("Invalid catalog data.");
    }
    return pCatalog;
}

} // namespace

TAssetManager::TAssetManager(QString assetsDigest, std::shared_ptr<TAssetAsyncLoader> pAssetAsyncLoader,
                             QObject* parent)
    : QObject(parent)
    , m_AssetsDigest(std::move(assetsDigest))
    , m_pAssetAsyncLoader(std::move(pAssetAsyncLoader))
    , m_pContentCatalog(std::make_shared<TContentCatalog>())
{
    // Qt needs these types registered to carry them through queued connections.
    registerAssetMetaTypes();
    qRegisterMetaType<::shared::NormalizedProgress>("::shared::NormalizedProgress");
    if (m_pAssetAsyncLoader) {
        connect(m_pAssetAsyncLoader.get(), &TAssetAsyncLoader::assetLoaded, this, &TAssetManager::assetLoaded);
        connect(m_pAssetAsyncLoader.get(), &TAssetAsyncLoader::assetLoadError, this, &TAssetManager::assetLoadError);
    }
}

TAssetManager::~TAssetManager() = default;

void TAssetManager::reportError(const QString& text, const QString& fileName)
{
    qCCritical(lcAssetManager) << text;
    emit error(text, fileName);
}

void TAssetManager::reportDecodeError(const QString& fileName, const QString& reason)
{
    reportError(QStringLiteral("Failed to decode data from '") + fileName + QStringLiteral("': ") + reason, fileName);
}

void TAssetManager::start()
{
    if (m_State != INITIAL)
        throw std::runtime_error("m_State != INITIAL");
    m_State = LOADING_CATALOGS;
    checkCompletion();
    enqueueCatalog(EAssetType::CONTENT_CATALOG, contentCatalogFileName);
    enqueueCatalog(EAssetType::SOUND_CATALOG, soundCatalogFileName);
}

void TAssetManager::enqueueCatalog(EAssetType type, const char* fileName)
{
    // A missing loader is reported through the error signal and not thrown out of start(), so each
    // catalogue gets its own report.
    try {
        if (!m_pAssetAsyncLoader)
            throw std::runtime_error("Loader is already terminated");
        m_pAssetAsyncLoader->addAsset(TAsset(type, QString::fromLatin1(fileName), true, true), true);
    } catch (const std::exception& exception) {
        reportDecodeError(QString::fromLatin1(fileName), QString::fromStdString(exception.what()));
    }
}

void TAssetManager::stopLoader()
{
    if (!m_pAssetAsyncLoader)
        return;
    m_pAssetAsyncLoader->terminate();
    m_pAssetAsyncLoader.reset();
}

void TAssetManager::checkCompletion()
{
    ::shared::NormalizedProgress progress{0, 1};
    // Until the catalogue entries are queued there is no total to count against, so 0 of 1 is
    // sent.
    if (m_State != INITIAL && m_State != LOADING_CATALOGS)
        progress = {m_LoadedAssetNames.size(), static_cast<qint32>(m_pContentCatalog->getAssets().size())};
    emit normalizedProgress(progress);

    // An empty expected set means nothing was queued yet, so it must not pass for success. Names
    // are never taken out of the failed set: with three expected, two loaded and one failed,
    // nothing is outstanding, yet loading stays incomplete for good.
    if (m_State == COMPLETE || m_ExpectedAssetNames.isEmpty() || !m_OutstandingAssetNames.isEmpty() ||
        !m_FailedAssetNames.isEmpty())
        return;
    m_State = COMPLETE;
    qCDebug(lcAssetManager) << "Asset loading complete";
    emit assetsComplete();
}

void TAssetManager::expect(const TAsset& asset, bool prioritized)
{
    // Callers make sure that the loader exists. If addAsset throws, the name is not counted.
    m_pAssetAsyncLoader->addAsset(asset, prioritized);
    const QString& name = asset.getFileName();
    // A name counts once, however often it is enqueued.
    if (!m_ExpectedAssetNames.contains(name)) {
        // Names that were finished before being expected do not hold completion back.
        m_ExpectedAssetNames.insert(name);
        if (!m_LoadedAssetNames.contains(name) && !m_SilentlyFailedAssetNames.contains(name))
            m_OutstandingAssetNames.insert(name);
    }
}

void TAssetManager::assetLoaded(const TAsset& Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob)
{
    switch (m_State) {
    case LOADING_CATALOGS:
        handleCatalog(Asset, pBlob);
        break;
    // Both states treat results alike; passOn() moves from the first to the second once the
    // appearances have been handed on.
    case LOADING_APPEARANCES:
    case LOADING_ASSETS:
        passOn(Asset, pBlob);
        break;
    // Results that come before start() or after completion are dropped.
    case INITIAL:
    case COMPLETE:
        break;
    }
}

void TAssetManager::handleCatalog(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    const EAssetType type = asset.getType();
    if (type != EAssetType::CONTENT_CATALOG && type != EAssetType::SOUND_CATALOG)
        return;
    const char* fileName = type == EAssetType::CONTENT_CATALOG ? contentCatalogFileName : soundCatalogFileName;
    // Parsing may also throw what is not a runtime_error (a spritesheet stored
    // twice); every failure is one report and leaves the catalogue unset.
    try {
        if (!pData)
            throw std::runtime_error("No data");
        if (type == EAssetType::CONTENT_CATALOG)
            m_pContentCatalog = parseCatalog<TContentCatalog>(*pData, fileName);
        else
            m_pSoundCatalog = parseCatalog<TSoundCatalog>(*pData, fileName);
    } catch (const std::exception& exception) {
        reportDecodeError(QString::fromLatin1(fileName), QString::fromStdString(exception.what()));
    } catch (...) {
        reportDecodeError(QString::fromLatin1(fileName), QString::fromLatin1(unknownError));
    }

    // The catalogues may arrive in either order, and the second valid one starts the queueing. The
    // content pointer needs no null test because the constructor sets it to an empty catalogue,
    // which is invalid until parsed; the sound pointer is null until its parse succeeds.
    if (m_pContentCatalog->isValid() && m_pSoundCatalog && m_pSoundCatalog->isValid())
        enqueueCatalogEntries();
    checkCompletion();
}

void TAssetManager::enqueueCatalogEntries()
{
    // Set before anything is queued, so that results of the entries reach passOn() and not
    // handleCatalog().
    m_State = LOADING_APPEARANCES;
    if (m_pAssetAsyncLoader) {
        // The batch spans both loops and ends with this block, before the signal below goes out.
        const TAssetAsyncLoader::TBatch batch(*m_pAssetAsyncLoader);
        for (const TAsset& asset : m_pContentCatalog->getAssets())
            expect(asset, asset.getType() == EAssetType::APPEARANCES);
        for (const TAsset& asset : m_pSoundCatalog->getAssets())
            expect(asset, asset.getType() == EAssetType::SOUNDS);
    }
    emit spritesheetMetadataComplete(m_pContentCatalog->getSpritesheetsMetadataManager());
}

void TAssetManager::passOn(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    const QString& name = asset.getFileName();
    // Marked as loaded before the emission, so a consumer finds its asset in loadedAssetNames();
    // the handlers below take the mark back if the consumer throws.
    m_LoadedAssetNames.insert(name);
    m_OutstandingAssetNames.remove(name);
    // Consumers read and parse inside this emission; whatever they throw is
    // this asset's failure.
    try {
        emit assetDataAccessible(asset, pData);
    } catch (const std::exception& exception) {
        m_LoadedAssetNames.remove(name);
        m_FailedAssetNames.insert(name);
        reportDecodeError(name, QString::fromStdString(exception.what()));
    } catch (...) {
        m_LoadedAssetNames.remove(name);
        m_FailedAssetNames.insert(name);
        reportDecodeError(name, QString::fromLatin1(unknownError));
    }
    // Comes after the emission, so that assets which a directly connected consumer requested
    // during it are already outstanding and hold completion back.
    checkCompletion();
    // Once complete, loading stays complete.
    if (asset.getType() == EAssetType::APPEARANCES && m_State != COMPLETE)
        m_State = LOADING_ASSETS;
}

void TAssetManager::assetLoadError(const TAsset& Asset, std::string ErrorText)
{
    const QString& name = Asset.getFileName();
    if (Asset.reportsLoadError()) {
        // No completion check is needed on this path, since a name in the failed set rules
        // completion out.
        m_FailedAssetNames.insert(name);
        m_OutstandingAssetNames.remove(name);
        reportError(QStringLiteral("Failed to load asset '%1': %2").arg(name, QString::fromStdString(ErrorText)), name);
        return;
    }
    // An asset that asks for no report is finished all the same.
    qCInfo(lcAssetManager) << "Optional asset not loaded:" << name << QString::fromStdString(ErrorText);
    // Outside these two states a silent failure is only logged and changes no set.
    if (m_State != LOADING_APPEARANCES && m_State != LOADING_ASSETS)
        return;
    m_SilentlyFailedAssetNames.insert(name);
    m_OutstandingAssetNames.remove(name);
    checkCompletion();
}

void TAssetManager::onNewAdditionalAssetToLoad(const TAsset& AssetToLoad, bool Prioritized)
{
    if (!m_pAssetAsyncLoader) {
        reportError(QStringLiteral("Could not add asset '%1' to queue: Loader is already terminated")
                        .arg(AssetToLoad.getFileName()),
                    AssetToLoad.getFileName());
        return;
    }
    expect(AssetToLoad, Prioritized);
}

} // namespace orvan::assets
