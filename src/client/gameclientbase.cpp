/*
 * Builds the long-lived services of the game client in a fixed order, joins them with Qt signals
 * and exposes some of them to QML. The initialize method runs the stages, each relying on members
 * that earlier stages filled; setMainWindow comes afterwards and adds what needs a window. Asset
 * data reaches the asset handler through the asset manager's signals, while game actions travel
 * through one shared router. Sound and the QML engine are optional, so code that uses them tests
 * for null, whereas required members are fetched through a check that throws when a stage was
 * skipped. Once running, timestamps passed in from outside drive the appearance storages, the
 * sound and the highlight pulse.
 */
#include "client/gameclientbase.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimapmanager.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapdiskwiring.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"

#include "appearances/appearancesmanager.h"
#include "assethandler/assethandler.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assetmanager.h"
#include "client/clientlogging.h"
#include "client/startuphelpers.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/appearanceinstancegenericstorage.h"
#include "exaltation/exaltationstorage.h"
#include "game/gamesession.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "instances/appearanceinstancetracker.h"
#include "prey/preystorage.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlservices/imageproviders.h"
#include "renderer/spriteresolver.h"
#include "renderer/spritetextureprovider.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/names/filenames.h"
#include "shared/names/qmlcontextnames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayer.h"
#include "spells/spellinfostorage.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spritesheetmanager.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"
#include "storeui/storebalancehelper.h"
#include "storeui/storeui.h"
#include "trade/traderstorage.h"
#include <AL/alc.h>
#include <QFile>
#include <SFML/Audio/SoundBuffer.hpp>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvan::client {

namespace {

// Turns a wrong call order into an exception that names the member, instead of a null dereference
// somewhere later. The result refers to the caller's own pointer and adds no owner, so it lasts
// only as long as the argument; the getters copy it when they return by value.
template <class T>
const std::shared_ptr<T>& guarded(const std::shared_ptr<T>& pMember, const char* memberName)
{
    // Tests only for null: a member that was set but whose own setup is incomplete passes.
    if (!pMember)
        throw std::logic_error(std::string(memberName) + " was not initialized yet");
    return pMember;
}

} // namespace

// Stores its dependencies and makes just the two info storages; no signal is connected and nothing
// is published before initialize. A null pQmlEngine is accepted and skips the QML registrations. A
// null pFileSystemHelper is not noticed here but makes initializeStorages throw std::logic_error.
TGameClientBase::TGameClientBase(QQmlEngine* pQmlEngine,
                                 std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                 std::shared_ptr<orvan::config::TOrvanConfig> pConfig)
    : QObject(nullptr)
    , m_pQmlEngine(pQmlEngine)
    , m_pOrvanFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
    , m_pSpellInfoStorage(std::make_unique<orvan::game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_unique<orvan::game::TPassiveAbilityInfoStorage>())
    , m_DefaultBaseDirectory(orvan::shared::defaultBaseDirectory())
{
}

// Releases the sound objects in a chosen order and withdraws the two process-wide controllers. If
// client A publishes a cursor controller and client B then publishes another, destroying A finds
// B's instance in the slot, the comparison fails and B's controller stays in place.
TGameClientBase::~TGameClientBase()
{
    // The controller goes before the pool whose players it borrowed.
    m_pSoundController.reset();
    m_pSoundPlayerManager.reset();
    // Only what is still this client's: a later client may have published
    // its own.
    if (const auto pCursor = m_pPublishedCursorController.lock();
        pCursor && orvan::gamewindow::TMouseCursorController::instance() == pCursor)
        orvan::gamewindow::TMouseCursorController::setInstance(nullptr);
    // The lock yields null when the controller is already gone, and the slot is then left alone.
    // The pointer comparison is needed because a live controller may still have been replaced in
    // the slot.
    if (const auto pTextCopy = m_pPublishedTextCopyController.lock();
        pTextCopy && orvan::gamewindow::TTextCopyController::instance() == pTextCopy)
        orvan::gamewindow::TTextCopyController::setInstance(nullptr);
}

// Must finish before setMainWindow is given a window. The order follows the data: storages create
// the router and the asset file helper that sound needs, sound creates the managers handed to the
// asset handler, and assets create the manager and the cyclopedia storage that sprites and minimap
// demand.
void TGameClientBase::initialize()
{
    initializeStorages();
    // May leave the sound members null; the later stages allow for that, so a machine without an
    // audio device still starts.
    initializeSound();
    initializeQmlHelpers();
    initializeAssets();
    initializeSprites();
    initializeAppearanceInstances();
    initializeMinimap();
    // Says that the objects exist and are connected, not that the assets are loaded: nothing here
    // waits for the asset manager's completion signal.
    emit initialized();
}

// Creates the objects that the other stages take as constructor arguments, so it has to come
// first.
void TGameClientBase::initializeStorages()
{
    // One helper over the default base directory serves the configuration
    // reader and the asset files: assets never come from a configured base.
    auto pBaseHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(m_DefaultBaseDirectory.absolutePath()), std::make_shared<::shared::TFileSystemHelper>());
    // A local reader that lives until the end of this method. It is built from the default base
    // directory and is separate from the m_pConfig passed to the constructor.
    const orvan::config::TOrvanConfig configuration(*pBaseHelper);
    m_pSpritesheetManager = makeSpritesheetManager(configuration);
    // Shares pBaseHelper, which thereby outlives this method; the sound manager and the asset
    // loader later read through this same object.
    m_pAssetFileSystemHelper = std::make_shared<orvan::assets::TAssetFileSystemHelper>(pBaseHelper);

    m_pAppearancesManager = std::make_shared<orvan::appearances::TAppearancesManager>();
    m_pTraderStorage = std::make_shared<orvan::game::TTraderStorage>();
    // Has to exist before the tile manager below, which receives it in its constructor.
    m_pMinimapTileStorage = std::make_shared<orvan::minimap::TMinimapTileStorage>();
    m_pResourceSpritesManager = std::make_shared<orvan::sprites::TResourceSpritesManager>();
    m_pMinimapMarkerStorage = std::make_shared<orvan::minimap::TMinimapMarkerStorage>();
    // The tile manager reads on its own disk side, so the cyclopedia map's
    // reads of far tiles never queue behind the storage's writes.
    m_pMinimapTileManager = std::make_shared<orvan::minimap::TMinimapTileManager>(
        std::make_shared<orvan::minimap::TMinimapDiskIOAsync>(
            guarded(m_pOrvanFileSystemHelper, "m_pOrvanFileSystemHelper")),
        m_pMinimapTileStorage);

    // The animators already draw from the process-wide random source.

    m_pGameActionRouter = std::make_shared<orvan::game::TGameActionRouter>();
    // Without an engine the image providers are left out, but the routing below is still set up.
    if (m_pQmlEngine != nullptr)
        orvan::shared::registerImageProviders(*m_pQmlEngine);
    // The interface sounds of "SoundHelper" enter the internal router.
    orvan::input::TGameActionSendChatMessage::setSendSound([] {
        // The callback is set through a static function and so is not tied to this client. It
        // captures nothing and looks the service up at each call, so it holds no pointer into this
        // object.
        orvan::qmlcomponents::TSoundHelperService::instance()->playSound(
            orvan::qmlcomponents::TSoundHelperService::SEND_CHAT_MESSAGE);
    });
    // The internal router is the receiver, so Qt ends the connection when that router is
    // destroyed, even though the sender is a process-wide instance.
    connect(orvan::qmlcomponents::TSoundHelperService::instance(),
            &orvan::qmlcomponents::TSoundHelperService::publishGameAction,
            m_pGameActionRouter->getInternalRouter().get(),
            &orvan::game::TInternalGameActionRouter::handleGameActionInternal);
}

namespace {

// Whether OpenAL can open the default device; the device is closed again.
bool probeAudioDevice()
{
    // A null name asks OpenAL for the default device, and a null result means that none could be
    // opened. No context is created, so the probe plays nothing.
    ALCdevice* pDevice = alcOpenDevice(nullptr);
    if (pDevice == nullptr)
        return false;
    // Without this the probe would keep the device open for the rest of the run.
    alcCloseDevice(pDevice);
    return true;
}

} // namespace

// Runs in two steps: first it finds out whether the engine can be used and records that in a
// process-wide flag, then it builds the sound objects only if the flag is set. Needs
// initializeStorages first, for the asset file helper and the router.
void TGameClientBase::initializeSound()
{
    const orvan::sound::TSoundSettingsRecord settings;
    m_pSoundConfiguration = std::make_shared<orvan::sound::TSoundConfiguration>(settings, m_pClientOptions);
    // When failInitialization is set the probe is skipped and the flag keeps the value it had
    // before, which the check further down then reads.
    if (!settings.failInitialization) {
        if (probeAudioDevice()) {
            orvan::sound::setSoundEngineInitialized(true);
            // Brings the audio library up before the first real sound.
            QFile empty(QStringLiteral(":/sounds/empty.wav"));
            // A file that cannot be opened gives an empty array, so it ends in the same warning as
            // data that cannot be decoded. Neither case turns sound off, because the device itself
            // did open.
            const QByteArray bytes = empty.open(QIODevice::ReadOnly) ? empty.readAll() : QByteArray();
            sf::SoundBuffer buffer;
            if (bytes.isEmpty() || !buffer.loadFromMemory(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                qCWarning(lcGameClientBase) << "The silent start-up sound could not be loaded";
        } else {
            // Written explicitly so that a true left by an earlier client in the same process does
            // not survive a failed probe.
            orvan::sound::setSoundEngineInitialized(false);
            qCWarning(lcGameClientBase) << "Sound engine could not not be initialized";
        }
    }
    // Returning here leaves all four sound members created below null. Code that uses them later
    // must test for that, as initializeAssets and onUpdateWithTimestamp do.
    if (!orvan::sound::soundEngineInitialized())
        return;
    // Created in order of dependence: the metadata manager goes into the sound manager, and both
    // go into the controller together with the player manager.
    m_pSoundMetadataManager =
        std::make_shared<orvan::sound::TSoundMetadataManager>(settings.ambienceStreamSingleSoundsDelayMultiplier);
    m_pSoundManager = std::make_shared<orvan::sound::TSoundManager>(
        m_pSoundMetadataManager, m_pAssetFileSystemHelper,
        static_cast<std::int64_t>(settings.playableSoundDataCachingTimeInSeconds));
    m_pSoundPlayerManager = std::make_shared<orvan::sound::TSoundPlayerManager>(settings.numberOfSoundStreams);
    m_pSoundController = std::make_shared<orvan::sound::TSoundController>(m_pSoundMetadataManager, m_pSoundManager,
                                                                          m_pSoundPlayerManager, m_pSoundConfiguration);
    // Keeps the players informed when the set of playable sounds changes. The manager's own feed,
    // metadata changes, is connected later in initializeAssets.
    connect(m_pSoundManager.get(), &orvan::sound::TSoundManager::playableSoundsChanged, m_pSoundPlayerManager.get(),
            &orvan::sound::TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
    // Sound-trigger game actions ("SoundHelper", the game window, the client,
    // the chat channels) reach the controller through the internal router.
    connect(guarded(m_pGameActionRouter, "m_pGameActionRouter")->getInternalRouter().get(),
            &orvan::game::TInternalGameActionRouter::publishGameActionInternal, m_pSoundController.get(),
            &orvan::sound::TSoundController::handleGameAction);
}

// Publishes the cursor and text copy controllers process-wide, then sets up the balance helper
// whose figures are read from whichever session is passed in. It reads m_pAppearancesManager, so
// the storages must exist by now.
void TGameClientBase::initializeQmlHelpers()
{
    auto pCursorController =
        std::make_shared<orvan::gamewindow::TMouseCursorController>(m_pQmlEngine, m_pClientOptions);
    // The weak reference has to be taken before the next line moves the pointer away and leaves
    // the local one null. Being weak, it lets the destructor recognise the controller without
    // keeping it alive.
    m_pPublishedCursorController = pCursorController;
    orvan::gamewindow::TMouseCursorController::setInstance(std::move(pCursorController));

    auto pTextCopyController = std::make_shared<orvan::gamewindow::TTextCopyController>();
    // A context property does not own its object, so the engine holds a plain pointer and the
    // controller must be kept alive elsewhere.
    if (m_pQmlEngine != nullptr)
        m_pQmlEngine->rootContext()->setContextProperty(
            QString::fromLatin1(orvan::gamewindow::TTextCopyController::rootContextName), pTextCopyController.get());
    m_pPublishedTextCopyController = pTextCopyController;
    orvan::gamewindow::TTextCopyController::setInstance(pTextCopyController);

    m_pStoreAndResourceBalanceHelperController =
        orvan::gamewindow::createStoreAndResourceBalanceHelperController(m_pQmlEngine);
    // The forge's currencies come from the session's forge storage, where it
    // has one.
    m_pStoreAndResourceBalanceHelperController->setExaltedCurrenciesReader(
        [](const orvan::game::IGameSession& session)
            -> std::optional<orvan::gamewindow::TStoreAndResourceBalanceHelperController::TExaltedCurrencies> {
            // The storage is looked up at every read, so no pointer into a session is kept between
            // calls. A missing forge gives no value, which callers can tell apart from a balance
            // of zero.
            const auto pForge = session.getExaltationStorage();
            if (!pForge)
                return std::nullopt;
            return orvan::gamewindow::TStoreAndResourceBalanceHelperController::TExaltedCurrencies{
                pForge->exaltedDust(), pForge->currentDustLimit(), pForge->exaltedSlivers(), pForge->exaltedCores()};
        });
    // The prey currencies come from the session's prey storages; amounts
    // beyond what QML's int holds read as the largest.
    const auto amountReader = [](auto storageOf, auto amountOf) {
        // Builds one reader out of two functions, one that finds the storage and one that takes
        // the amount from it, so both prey currencies share the null test and the clamp.
        return [storageOf, amountOf](const orvan::game::IGameSession& session) -> std::optional<int> {
            const auto pStorage = storageOf(session);
            if (!pStorage)
                return std::nullopt;
            // The minimum is taken in unsigned 32 bits before the cast. An amount of 3000000000
            // becomes 2147483647, where a bare cast would give -1294967296.
            return static_cast<int>(std::min<std::uint32_t>(amountOf(*pStorage), std::numeric_limits<int>::max()));
        };
    };
    m_pStoreAndResourceBalanceHelperController->setPreyWildcardsReader(
        amountReader([](const orvan::game::IGameSession& session) { return session.getPreyStorage(); },
                     [](const orvan::prey::TPreyStorage& prey) { return prey.getPreyWildcardAmount(); }));
    m_pStoreAndResourceBalanceHelperController->setHuntingTaskTokensReader(amountReader(
        [](const orvan::game::IGameSession& session) { return session.getPreyHuntingTaskStorage(); },
        [](const orvan::prey::TPreyHuntingTaskStorage& tasks) { return tasks.getPreyHuntingTaskTokenAmount(); }));

    if (m_pQmlEngine != nullptr) {
        m_pAppearanceTypeHelperQmlService =
            new orvan::qmlcomponents::TAppearanceTypeHelperQmlService(m_pAppearancesManager, m_pQmlEngine);
        m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlAppearanceTypeHelper),
                                                        m_pAppearanceTypeHelperQmlService);
    }
}

// Builds the chain that loads and distributes assets: the loader reads through the file helper,
// the manager uses the loader, and the handler passes finished data to the storages. All signals
// between them are connected here, after both ends exist.
void TGameClientBase::initializeAssets()
{
    orvan::shared::TOrvanFileSystemHelper baseHelper(QDir(m_DefaultBaseDirectory.absolutePath()),
                                                     std::make_shared<::shared::TFileSystemHelper>());
    // Stays empty if the read throws; the failure is logged and the asset manager is then created
    // with an empty checksum, so start-up goes on.
    QByteArray checksum;
    try {
        checksum = baseHelper.readFileIfPresent(
            baseHelper.getBaseDirectory().absoluteFilePath(QString::fromLatin1(orvan::shared::assetsChecksumFileName)));
    } catch (const std::runtime_error& error) {
        qCWarning(lcGameClientBase) << "Reading the asset checksum failed:" << error.what();
    }
    // Its thread must end from the event loop, not inside whoever drops it.
    m_pAssetAsyncLoader = std::shared_ptr<orvan::assets::TAssetAsyncLoader>(
        new orvan::assets::TAssetAsyncLoader(m_pAssetFileSystemHelper),
        [](orvan::assets::TAssetAsyncLoader* pLoader) { pLoader->deleteLater(); });
    // Trimming removes surrounding white space, so a file holding "abc" and a line break yields
    // "abc".
    m_pAssetManager =
        std::make_shared<orvan::assets::TAssetManager>(QString::fromUtf8(checksum).trimmed(), m_pAssetAsyncLoader);
    m_pCyclopediaMapStaticDataStorage = std::make_shared<orvan::cyclopedia::TCyclopediaMapStaticDataStorage>(
        guarded(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage"));
    // The storage learns of the window only through this signal, so a window set before this stage
    // would go unnoticed by it.
    connect(this, &TGameClientBase::mainWindowInitialized, m_pCyclopediaMapStaticDataStorage.get(),
            &orvan::cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);
    // The two sound managers are passed without the check because null is a normal value for them
    // when sound is off. The appearances manager and trader storage are required and throw if
    // absent.
    m_pAssetHandler = std::make_shared<orvan::assets::TAssetHandler>(
        m_pSpritesheetManager, guarded(m_pAppearancesManager, "m_pAppearancesManager"), m_pSoundMetadataManager,
        m_pSoundManager, guarded(m_pTraderStorage, "m_pTraderStorage"), &orvan::staticdata::installStaticData,
        &orvan::staticdata::installStaticMapData, m_pCyclopediaMapStaticDataStorage);

    using orvan::assets::TAssetHandler;
    using orvan::assets::TAssetManager;
    // Connected before the lambda in initializeSprites that stores the same metadata manager. Qt
    // calls direct connections in the order they were made, so the handler then runs while
    // m_pSpritesheetsMetadataManager is not yet updated.
    connect(m_pAssetManager.get(), &TAssetManager::spritesheetMetadataComplete, m_pAssetHandler.get(),
            &TAssetHandler::handleSpritesheetMetadata);
    connect(m_pAssetManager.get(), &TAssetManager::assetDataAccessible, m_pAssetHandler.get(),
            &TAssetHandler::handleAssetData);
    connect(m_pAssetManager.get(), &TAssetManager::assetsComplete, this, &TGameClientBase::onAssetsComplete);
    connect(m_pAssetManager.get(), &TAssetManager::error, this, &TGameClientBase::onAssetsError);
    // Closes the circle between the two: the handler can send the manager further assets to load,
    // which makes the set of assets open to growth while loading runs.
    connect(m_pAssetHandler.get(), &TAssetHandler::newAssetDataToLoad, m_pAssetManager.get(),
            &TAssetManager::onNewAdditionalAssetToLoad);
    // Both are null together when sound is off, and connecting a null sender or receiver would
    // only produce a Qt warning.
    if (m_pSoundMetadataManager && m_pSoundManager)
        connect(m_pSoundMetadataManager.get(), &orvan::sound::TSoundMetadataManager::metadataChanged,
                m_pSoundManager.get(), &orvan::sound::TSoundManager::onSoundMetadataChanged);
    // A sheet that is asked for before its data has arrived is moved ahead in the loader, so
    // drawing need not wait for the normal order.
    connect(m_pSpritesheetManager.get(), &orvan::sprites::TSpritesheetManager::spritesheetMissing,
            m_pAssetAsyncLoader.get(), &orvan::assets::TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

// Needs the asset manager from initializeAssets and throws without it. The sprite resolver made
// here is later used by the texture provider and the action routing in setMainWindow.
void TGameClientBase::initializeSprites()
{
    // The asset manager hands its catalogue's metadata manager out once the
    // catalogue is read; this is the second owner of that instance.
    connect(guarded(m_pAssetManager, "m_pAssetManager").get(),
            &orvan::assets::TAssetManager::spritesheetMetadataComplete, this,
            [this](orvan::sprites::TSpritesMetadataManagerPointer pMetadataManager) {
                // The pointer arrives by value, so moving it takes over this slot's own copy. The
                // member stays null until the signal fires.
                m_pSpritesheetsMetadataManager = std::move(pMetadataManager);
            });
    connect(m_pSpritesheetManager.get(), &orvan::sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
            &TGameClientBase::onSpritesheetUncompressFailed);
    m_pSpriteResolver = std::make_shared<orvan::sprites::TSpriteResolver>(m_pSpritesheetManager, m_pMinimapTileManager);
    if (m_pQmlEngine != nullptr)
        m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlResourceSpritesManager),
                                                        m_pResourceSpritesManager.get());
}

// Connects the tracker's requests for sheets to the spritesheet manager, then builds the storages
// on top of the factory. The factory comes first because it supplies the tracker and is an
// argument of the storages manager.
void TGameClientBase::initializeAppearanceInstances()
{
    m_pAppearanceInstanceFactory = std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(
        guarded(m_pAppearancesManager, "m_pAppearancesManager"));
    const std::shared_ptr<orvan::sprites::TSpritesheetManager> pSpritesheetManager = m_pSpritesheetManager;
    // The lambda holds a plain pointer because a shared one would let the connection itself keep
    // the manager alive. It cannot dangle: the manager is also the context object, so Qt drops the
    // connection when it is destroyed.
    connect(m_pAppearanceInstanceFactory->tracker().get(),
            &orvan::appearances::TAppearanceInstanceTracker::loadSpritesheetWithID, m_pSpritesheetManager.get(),
            [pSpritesheetManager = pSpritesheetManager.get()](const orvan::sprites::TSpritesheetID& SpritesheetID) {
                // Starts the decoding, or the priority load when the data is
                // not there yet. Every frame asks for the sheets of the types
                // drawn: that is no use of a sheet, which may go once their
                // sprites are textures (the sprite resolver's asking is).
                pSpritesheetManager->prefetchSpritesheet(SpritesheetID);
            });
    m_pAppearanceInstanceGenericStoragesManager =
        std::make_shared<orvan::appearances::TAppearanceInstanceGenericStoragesManager>(m_pAppearanceInstanceFactory,
                                                                                        nullptr);
    if (m_pQmlEngine != nullptr)
        m_pQmlEngine->rootContext()->setContextProperty(
            QString::fromLatin1(orvan::shared::qmlAppearanceInstanceGenericStorageManager),
            m_pAppearanceInstanceGenericStoragesManager.get());
}

// Comes last because the minimap manager requires the cyclopedia storage, which initializeAssets
// creates. The tile and marker storages date from the first stage but get their disk connection
// only here.
void TGameClientBase::initializeMinimap()
{
    // A separate disk object from the one inside the tile manager; this one serves the storages
    // and is the one getMinimapTileDiskIO returns.
    m_pMinimapTileDiskIO = std::make_shared<orvan::minimap::TMinimapDiskIOAsync>(
        guarded(m_pOrvanFileSystemHelper, "m_pOrvanFileSystemHelper"));
    m_pMinimapManager = std::make_shared<orvan::minimap::TMinimapManager>(
        guarded(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage"));
    if (m_pQmlEngine != nullptr)
        m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlMinimapManager),
                                                        m_pMinimapManager.get());
    orvan::minimap::connectMinimapStoragesToDisk(guarded(m_pMinimapTileStorage, "m_pMinimapTileStorage"),
                                                 guarded(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage"),
                                                 m_pMinimapTileDiskIO, m_MinimapMarkerSaveTimer);
}

// Called from setMainWindow after the window is stored, because the provider takes both the window
// and the sprite resolver in its constructor.
void TGameClientBase::initializeSpriteTextureProvider()
{
    m_pSpriteTextureProvider =
        std::make_shared<orvan::renderer::TSpriteTextureProvider>(m_pMainWindow, m_pSpriteResolver);
    if (m_pQmlEngine != nullptr)
        m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlSpriteTextureProvider),
                                                        m_pSpriteTextureProvider.get());
}

// Registers who sends and who receives game actions. The resolver, the tile manager and the
// cyclopedia storage do both; the texture provider only receives, and must therefore have been
// created beforehand.
void TGameClientBase::connectGameActionRouting()
{
    orvan::game::TGameActionRouter& router = *guarded(m_pGameActionRouter, "m_pGameActionRouter");
    // The sound controller only receives, through the internal router, which
    // initializeSound connects it to; it publishes nothing.
    router.connectPublisher(m_pSpriteResolver.get());
    router.connectPublisher(guarded(m_pMinimapTileManager, "m_pMinimapTileManager").get());
    // The check here also covers the plain use of the same member among the receivers below, as it
    // does for the tile manager one line up.
    router.connectPublisher(guarded(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage").get());
    router.connectReceiver(m_pSpriteTextureProvider.get());
    router.connectReceiver(m_pSpriteResolver.get());
    router.connectReceiver(m_pCyclopediaMapStaticDataStorage.get());
    router.connectReceiver(m_pMinimapTileManager.get());
}

// Requires a completed initialize when given a window; otherwise the routing step throws because
// there is no router.
void TGameClientBase::setMainWindow(QQuickWindow* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    // Null just clears the stored window: the texture provider and the routing stay as they are,
    // and no signal is sent.
    if (pMainWindow == nullptr)
        return;
    initializeSpriteTextureProvider();
    connectGameActionRouting();
    // Emitted last, so listeners such as the cyclopedia storage find the texture provider and the
    // routing already in place.
    emit mainWindowInitialized();
}

// Unlike the getters below this one does not throw: it returns null before a window is set and
// after it is cleared.
QQuickWindow* TGameClientBase::getMainWindow() const
{
    return m_pMainWindow;
}

// Like the getters that follow, returns a copy that shares ownership, so the object can outlive
// this client in the caller's hands. Calling one before the stage that fills its member throws
// std::logic_error with the member's name.
std::shared_ptr<orvan::assets::TAssetManager> TGameClientBase::getAssetManager() const
{
    return guarded(m_pAssetManager, "m_pAssetManager");
}

// Usable straight after construction, since the helper comes from the constructor and not from a
// stage.
std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> TGameClientBase::getOrvanFileSystemHelper() const
{
    return guarded(m_pOrvanFileSystemHelper, "m_pOrvanFileSystemHelper");
}

std::shared_ptr<orvan::appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return guarded(m_pAppearancesManager, "m_pAppearancesManager");
}

std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return guarded(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory");
}

std::shared_ptr<orvan::game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return guarded(m_pTraderStorage, "m_pTraderStorage");
}

// Available once initializeQmlHelpers has run, with or without a QML engine.
std::shared_ptr<orvan::gamewindow::TStoreAndResourceBalanceHelperController>
TGameClientBase::getStoreAndResourceBalanceHelperController() const
{
    return guarded(m_pStoreAndResourceBalanceHelperController, "m_pStoreAndResourceBalanceHelperController");
}

std::shared_ptr<orvan::game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return guarded(m_pGameActionRouter, "m_pGameActionRouter");
}

std::shared_ptr<orvan::minimap::TMinimapTileStorage> TGameClientBase::getMinimapTileStorage() const
{
    return guarded(m_pMinimapTileStorage, "m_pMinimapTileStorage");
}

std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> TGameClientBase::getMinimapMarkerStorage() const
{
    return guarded(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage");
}

std::shared_ptr<orvan::cyclopedia::TCyclopediaMapStaticDataStorage>
TGameClientBase::getCyclopediaMapStaticDataStorage() const
{
    return guarded(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage");
}

std::shared_ptr<orvan::minimap::TMinimapTileManager> TGameClientBase::getMinimapTileManager() const
{
    return guarded(m_pMinimapTileManager, "m_pMinimapTileManager");
}

std::shared_ptr<orvan::minimap::TMinimapManager> TGameClientBase::getMinimapManager() const
{
    return guarded(m_pMinimapManager, "m_pMinimapManager");
}

std::shared_ptr<orvan::minimap::TMinimapDiskIOAsync> TGameClientBase::getMinimapTileDiskIO() const
{
    return guarded(m_pMinimapTileDiskIO, "m_pMinimapTileDiskIO");
}

void TGameClientBase::onSpritesheetUncompressFailed(orvan::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
}

void TGameClientBase::onAssetsComplete()
{
}

void TGameClientBase::onAssetsError(const QString& reason, const QString& fileName)
{
    Q_UNUSED(reason)
    Q_UNUSED(fileName)
}

// Advances the time-driven parts by one step with the same timestamp. The null tests let it run
// before initialize and on machines without sound.
void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    if (m_pAppearanceInstanceGenericStoragesManager)
        m_pAppearanceInstanceGenericStoragesManager->updateWithTimestamp(TimestampMilliseconds);
    // The controller is updated before the manager whose sounds it uses, so in each step the
    // manager sees the controller's work for that same timestamp.
    if (m_pSoundController)
        m_pSoundController->updateWithTimestamp(TimestampMilliseconds);
    if (m_pSoundManager)
        m_pSoundManager->updateWithTimestamp(TimestampMilliseconds);
    // Set on every call, whatever else exists, and passed to the renderer as a value shared
    // outside this object.
    orvan::renderer::setHighlightPulse(highlightPulseAt(TimestampMilliseconds));
}

} // namespace orvan::client
