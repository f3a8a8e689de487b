/*
 * Draws the cyclopedia map as a Qt Quick item from a render info storage that its camera wrapper
 * and its draw command provider share. Camera moves, new render infos and some option changes set
 * m_CommandsPending and ask for a polish; updatePolish() then has the provider rebuild its
 * commands, places the area captions and schedules a repaint. The marker, passage, house and
 * shading settings live in the session's character configuration instead. Their setters write
 * there and emit its change signal, which setGameSession() has connected to
 * applyCharacterConfiguration(), and that copies the values into the storage and the provider.
 * Without a session those settings read as off or zero.
 */
#include "gamewindow/minimaprendererquickitem.h"

#include "config/cyclopediamapconfiguration.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimapmanager.h"
#include "cyclopedia/minimaprendererdrawcommands.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindow/areacaptioncontroller.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "renderer/worldmapcamera.h"
#include "shared/enummirror.h"
#include "shared/logging/slotborder.h"
#include "shared/names/qmlcontextnames.h"
#include "sprites/resourcespritesmanager.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>
#include <set>

namespace orvan::qmlcomponents {

// TMinimapRendererQuickItem::EMinimapTileType mirrors minimap::EMinimapTileType by number.
static_assert(::shared::sameNumber(TMinimapRendererQuickItem::Satellite, minimap::EMinimapTileType::Satellite));
// tileType() and setTileType() cast between the two enums by number, so a renumbering on either
// side stops the build here instead of selecting another tile type.
static_assert(::shared::sameNumber(TMinimapRendererQuickItem::Minimap, minimap::EMinimapTileType::Minimap));
static_assert(::shared::sameNumber(TMinimapRendererQuickItem::LocalMinimap, minimap::EMinimapTileType::LocalMinimap));

namespace {

Q_LOGGING_CATEGORY(lcMinimapRenderer, "orvan.gamewindow.minimaprenderer")

constexpr float subAreaCaptionsFullAt = 0.0625f;
// The fade in updateAreaCaptions() divides by this value alone, which works because the span
// between the two limits, 0.0625 - 0.03125, equals it. If either limit changes, the divisor has to
// become their difference.
constexpr float subAreaCaptionsGoneAt = 0.03125f;

} // namespace

// The camera wrapper and the provider are both built from m_pRenderInfoStorage, so that member has
// to be declared ahead of them in the class.
TMinimapRendererQuickItem::TMinimapRendererQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pRenderInfoStorage(std::make_shared<minimap::TMinimapRenderInfoStorage>())
    , m_pCamera(new TWorldMapCameraQmlType(m_pRenderInfoStorage->getCamera()))
    , m_pProvider(std::make_shared<minimap::TMinimapRendererScenegraphDrawCommandProvider>(m_pRenderInfoStorage))
{
    connect(m_pRenderInfoStorage->getCamera().get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TMinimapRendererQuickItem::onCameraViewportChanged);
    connect(m_pRenderInfoStorage.get(), &minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
            &TMinimapRendererQuickItem::onRenderInfosChanged);
    // There is no session yet, so this sets the marker flags and the filter to off and the level
    // separator to 0.
    applyCharacterConfiguration();
}

// The connections go first, so that no signal runs a slot of this item while its members are being
// torn down. The captions are released before the component that created their items, and the
// camera wrapper is deleted by hand because it was created without a parent.
TMinimapRendererQuickItem::~TMinimapRendererQuickItem()
{
    m_Connections.disconnectAll();
    m_Captions.clear();
    m_pCaptionComponent.reset();
    disconnect(m_pRenderInfoStorage.get(), nullptr, this, nullptr);
    disconnect(m_pRenderInfoStorage->getCamera().get(), nullptr, this, nullptr);
    delete m_pCamera;
}

// The session's map settings, or null while there is no session or it has no configuration
// manager. It is looked up anew on each call, so callers have to test the result and none of them
// keeps it beyond the call.
std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
TMinimapRendererQuickItem::configuration() const
{
    if (!m_pSession)
        return nullptr;
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    return pManager ? pManager->cyclopediaMapCharacterConfigurationStorage() : nullptr;
}

// Several requests before the next frame lead to one rebuild, since polish() only schedules
// updatePolish(). The flag is set first so that the scheduled call finds work to do.
void TMinimapRendererQuickItem::markCommandsPending()
{
    m_CommandsPending = true;
    polish();
}

void TMinimapRendererQuickItem::onCameraViewportChanged()
{
    markCommandsPending();
}

void TMinimapRendererQuickItem::onRenderInfosChanged()
{
    markCommandsPending();
}

void TMinimapRendererQuickItem::onIncompleteSync()
{
    // Render side: the rebuild is asked for on the item's own thread.
    m_CommandsPending = true;
    // polish() may only be called on the thread the item lives in, hence the queued call. With
    // this item as its context, the call is dropped if the item is destroyed before it is
    // delivered.
    QMetaObject::invokeMethod(
        this, [this] { polish(); }, Qt::QueuedConnection);
}

bool TMinimapRendererQuickItem::showExploreOverlay() const
{
    return m_pProvider->showExploreOverlay;
}

// This option and showZones are kept in the provider and not in the character configuration, so
// they last only as long as this item and do not change with the session.
void TMinimapRendererQuickItem::setShowExploreOverlay(bool show)
{
    if (show == m_pProvider->showExploreOverlay)
        return;
    m_pProvider->showExploreOverlay = show;
    emit propertyChanged();
    markCommandsPending();
}

void TMinimapRendererQuickItem::setShowAreaCaptions(bool show)
{
    if (show == m_ShowAreaCaptions)
        return;
    m_ShowAreaCaptions = show;
    update();
    emit propertyChanged();
}

bool TMinimapRendererQuickItem::showZones() const
{
    return m_pProvider->showZones;
}

void TMinimapRendererQuickItem::setShowZones(bool show)
{
    if (show == m_pProvider->showZones)
        return;
    m_pProvider->showZones = show;
    emit propertyChanged();
    markCommandsPending();
}

// The configuration holds a fraction while the property is a whole percentage; the rest is cut
// off, so 0.25 reads as 25 and 0.255 also as 25.
int TMinimapRendererQuickItem::levelSeparator() const
{
    const auto pConfiguration = configuration();
    return pConfiguration ? static_cast<int>(pConfiguration->shadingValue * 100.0f) : 0;
}

void TMinimapRendererQuickItem::setLevelSeparator(int value)
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return;
    const float stored = static_cast<float>(value) / 100.0f;
    // Exact comparison of floats works here because the same whole number always divides to the
    // same float: setting 40 twice stores 0.4 once and emits once.
    if (stored == pConfiguration->shadingValue)
        return;
    pConfiguration->shadingValue = stored;
    // The provider is not touched here. The signal leads to applyCharacterConfiguration(), which
    // takes over the new separator and asks for the rebuild.
    emit pConfiguration->configurationChangedFromUserInput();
}

namespace {

// Writes one flag, chosen by member pointer, and announces it to the configuration's listeners.
// Returns true only if the value really changed, so the setters emit propertyChanged() neither for
// a repeated value nor without a configuration.
bool writeFlag(const std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>& pConfiguration,
               bool cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*member, bool value)
{
    if (!pConfiguration || (*pConfiguration).*member == value)
        return false;
    (*pConfiguration).*member = value;
    emit pConfiguration->configurationChangedFromUserInput();
    return true;
}

} // namespace

bool TMinimapRendererQuickItem::showNPCMarkers() const
{
    const auto pConfiguration = configuration();
    return pConfiguration && pConfiguration->showNpcMarkers;
}

void TMinimapRendererQuickItem::setShowNPCMarkers(bool show)
{
    if (writeFlag(configuration(), &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::showNpcMarkers, show))
        emit propertyChanged();
}

bool TMinimapRendererQuickItem::showPassages() const
{
    const auto pConfiguration = configuration();
    return pConfiguration && pConfiguration->showPassageMarkers;
}

void TMinimapRendererQuickItem::setShowPassages(bool show)
{
    if (writeFlag(configuration(), &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::showPassageMarkers, show))
        emit propertyChanged();
}

bool TMinimapRendererQuickItem::showHouses() const
{
    const auto pConfiguration = configuration();
    return pConfiguration && pConfiguration->showHouseMarkers;
}

void TMinimapRendererQuickItem::setShowHouses(bool show)
{
    if (writeFlag(configuration(), &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::showHouseMarkers, show))
        emit propertyChanged();
}

// One entry per marker symbol, with the symbol's number as its index: a selection of 0 and 2
// begins true, false, true. The length stays markerSymbolCount even without a configuration, when
// all entries are false.
QList<bool> TMinimapRendererQuickItem::minimapMarkersFilter() const
{
    QList<bool> filter;
    const auto pConfiguration = configuration();
    for (int i = 0; i < minimap::TMinimapRenderInfoStorage::markerSymbolCount; ++i)
        filter.append(pConfiguration && pConfiguration->selectedMarkers.count(i) > 0);
    return filter;
}

void TMinimapRendererQuickItem::setMinimapMarkersFilter(const QList<bool>& filter)
{
    const auto pConfiguration = configuration();
    if (pConfiguration) {
        // Only the symbols the list covers are touched; a shorter list leaves the selection of the
        // remaining ones as it was. Each emit runs applyCharacterConfiguration(), so the storage
        // follows symbol by symbol.
        for (int i = 0; i < filter.size(); ++i) {
            if (filter.at(i)) {
                pConfiguration->selectedMarkers.insert(i);
                emit pConfiguration->configurationChangedFromUserInput();
            } else if (pConfiguration->selectedMarkers.erase(i) > 0) {
                emit pConfiguration->configurationChangedFromUserInput();
            }
        }
    }
    // Emitted even when nothing was stored, so that a bound control reads the filter back and
    // shows what is really in effect.
    emit propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::tileType() const
{
    return static_cast<EMinimapTileType>(m_pRenderInfoStorage->getTileType());
}

void TMinimapRendererQuickItem::setTileType(EMinimapTileType tileType)
{
    // The value can come from QML as any number, and it is cast to the storage's enum below. The
    // test relies on Satellite being the lowest and LocalMinimap the highest of the tile types.
    if (tileType < Satellite || tileType > LocalMinimap) {
        qCWarning(lcMinimapRenderer) << "Refused the unknown map tile type" << static_cast<int>(tileType);
        return;
    }
    if (static_cast<int>(tileType) == static_cast<int>(m_pRenderInfoStorage->getTileType()))
        return;
    m_pRenderInfoStorage->setTileType(static_cast<minimap::EMinimapTileType>(tileType));
    // What the storage holds was made for the previous tile type, so all of it has to be renewed
    // after the switch.
    m_pRenderInfoStorage->markAllStale();
    emit propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::userSelectedTileType() const
{
    const auto pConfiguration = configuration();
    // The stored choice is a single flag, so it reads back as Satellite or Minimap and not as
    // LocalMinimap. Without a configuration the answer is Satellite.
    return !pConfiguration || pConfiguration->surfaceView ? Satellite : Minimap;
}

void TMinimapRendererQuickItem::setUserSelectedTileType(EMinimapTileType tileType)
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return;
    if (static_cast<int>(tileType) != static_cast<int>(m_pRenderInfoStorage->getTileType())) {
        pConfiguration->surfaceView = tileType == Satellite;
        emit pConfiguration->configurationChangedFromUserInput();
    }
    emit propertyChanged();
}

// Brings the storage and the provider in line with the configuration. It runs after each change by
// the user, after a character's configuration was loaded and after a change of session, so it
// compares first and renews only what differs.
void TMinimapRendererQuickItem::applyCharacterConfiguration()
{
    ::shared::runLoggingExceptions(lcMinimapRenderer, "Applying the cyclopedia map settings", [this] {
        const auto pConfiguration = configuration();
        minimap::TMinimapRenderInfoStorage& storage = *m_pRenderInfoStorage;
        const bool npc = pConfiguration && pConfiguration->showNpcMarkers;
        const bool passages = pConfiguration && pConfiguration->showPassageMarkers;
        const bool houses = pConfiguration && pConfiguration->showHouseMarkers;
        // Has to be worked out before the three assignments below, which overwrite the old values
        // it compares with.
        const bool flagsChanged =
            npc != storage.showNpcMarkers || passages != storage.showPassages || houses != storage.showHouses;
        storage.showNpcMarkers = npc;
        storage.showPassages = passages;
        storage.showHouses = houses;
        const QList<bool> filter = minimapMarkersFilter();
        if (filter != storage.getMinimapMarkersFilter()) {
            storage.setMinimapMarkersFilter(filter);
            emit propertyChanged();
        } else if (flagsChanged) {
            emit propertyChanged();
        }
        if (flagsChanged)
            storage.markAllStale();
        const float separator = pConfiguration ? pConfiguration->shadingValue : 0.0f;
        // The separator is a matter of drawing only: the commands are rebuilt, but the render
        // infos are not marked stale for it.
        if (separator != m_pProvider->levelSeparator) {
            m_pProvider->levelSeparator = separator;
            markCommandsPending();
        }
    });
}

// Passing null detaches the item from the map data. The new session has to be stored first because
// configuration() reads it, and the old connections go before new ones are made so that a former
// session's configuration no longer triggers updates here.
void TMinimapRendererQuickItem::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
    m_Connections.disconnectAll();
    if (m_pSession) {
        m_pRenderInfoStorage->setCyclopediaMapStorage(m_pSession->getCyclopediaMapStorage());
        if (const auto pConfiguration = configuration())
            m_Connections.add(connect(pConfiguration.get(),
                                      &config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                                      &TMinimapRendererQuickItem::applyCharacterConfiguration));
        if (const auto pManager = m_pSession->getCharacterConfigurationManager())
            m_Connections.add(connect(pManager.get(),
                                      &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                      &TMinimapRendererQuickItem::applyCharacterConfiguration));
    } else {
        m_pRenderInfoStorage->setCyclopediaMapStorage(nullptr);
    }
    // Needed in both branches: a new session brings its own values, and no session means going
    // back to off and zero.
    applyCharacterConfiguration();
}

void TMinimapRendererQuickItem::componentComplete()
{
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    QQmlEngine* pEngine = qmlEngine(this);
    // The engine is null for an item that was not created from QML. Such an item gets no captions,
    // and its static data and sprites are not set here.
    if (!m_pCaptionComponent && pEngine) {
        m_pCaptionComponent = std::make_shared<QQmlComponent>(pEngine, QUrl(QString::fromLatin1(captionQmlUrl)),
                                                              QQmlComponent::PreferSynchronous);
        // A broken caption page leaves the map without captions rather than
        // without a map.
        if (m_pCaptionComponent->isError()) {
            qCCritical(lcMinimapRenderer)
                << "The area caption component could not be loaded:" << m_pCaptionComponent->errorString();
            m_CaptionComponentBroken = true;
        }
    }
    if (pEngine) {
        if (auto* pManager = minimap::TMinimapManager::fromVariant(
                pEngine->rootContext()->contextProperty(QString::fromLatin1(orvan::shared::qmlMinimapManager))))
            m_pRenderInfoStorage->setStaticData(pManager->getStaticDataStorage());
        m_pRenderInfoStorage->setResourceSpritesManager(
            sprites::TResourceSpritesManager::fromQmlContext(pEngine->rootContext()));
    }
    // The static data and sprites may only have arrived just now, so commands built earlier may
    // lack them.
    markCommandsPending();
}

void TMinimapRendererQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    const auto& pCamera = m_pRenderInfoStorage->getCamera();
    // The viewport is counted in whole pixels, so a width of 640.7 becomes 640.
    pCamera->setViewportSize(static_cast<int>(width()), static_cast<int>(height()));
    // Announced once, on the first geometry with an area, and after the viewport size was set, so
    // that listeners meet a camera that already knows its real size.
    if (!m_GeometryInitialized && width() > 0 && height() > 0) {
        m_GeometryInitialized = true;
        emit pCamera->geometryIntialized();
    }
}

// Hands over what the provider holds; the rebuild is started in updatePolish(), not here.
const renderer::TScenegraphDrawCommandPointer& TMinimapRendererQuickItem::buildDrawCommands()
{
    return m_pProvider->getDrawCommands();
}

void TMinimapRendererQuickItem::updatePolish()
{
    // The flag is taken and cleared in one step before the work starts. A request from the render
    // side that arrives during the rebuild sets it again and gets its own polish; clearing it
    // afterwards would lose that request.
    if (!m_CommandsPending.exchange(false))
        return;
    ::shared::runLoggingExceptions(lcMinimapRenderer, "Building the cyclopedia map's draw commands",
                                   [this] { m_pProvider->updateSpriteDrawCommands(); });
    ::shared::runLoggingExceptions(lcMinimapRenderer, "Placing the cyclopedia map's captions",
                                   [this] { updateAreaCaptions(); });
    update();
}

// Reconciles the live captions with the areas the storage lists now. All existing ids start out as
// unseen, those placed in this pass are struck off, and the rest are destroyed at the end. With
// captions switched off or the component broken nothing is struck off, so all of them go.
void TMinimapRendererQuickItem::updateAreaCaptions()
{
    std::set<std::uint16_t> unseen;
    for (const auto& entry : m_Captions)
        unseen.insert(entry.first);
    QQmlEngine* pEngine = qmlEngine(this);
    if (m_ShowAreaCaptions && m_pCaptionComponent && !m_CaptionComponentBroken && pEngine) {
        const auto& pCamera = m_pRenderInfoStorage->getCamera();
        const float z = pCamera->getScaleFactor();
        float subAreaOpacity = 1.0f;
        // Areas and their sub-areas fade into each other with the zoom. At a scale of 0.046875 the
        // sub-areas get (0.046875 - 0.03125) / 0.03125 = 0.5 and the areas the other 0.5; from
        // 0.0625 up only sub-areas remain, and down at 0.03125 only areas.
        if (z <= subAreaCaptionsGoneAt)
            subAreaOpacity = 0.0f;
        else if (z < subAreaCaptionsFullAt)
            subAreaOpacity = (z - subAreaCaptionsGoneAt) / subAreaCaptionsGoneAt;
        for (const worldmap::TWorldMapRenderInfo& entry : m_pRenderInfoStorage->getAreaCaptionRenderInfos()) {
            const cyclopedia::TAreaData data = toAreaData(entry);
            const float opacity = data.isArea() ? 1.0f - subAreaOpacity : subAreaOpacity;
            // Skipping leaves the id among the unseen, so a caption that has faded out completely
            // is destroyed and made anew when it returns.
            if (opacity <= 0.0f)
                continue;
            // The lookup adds an empty entry for a new id, which the block below fills. Entries
            // with the same id share one caption, and the later one decides its place and text.
            std::shared_ptr<TAreaCaptionController>& pCaption = m_Captions[data.id];
            if (!pCaption) {
                auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
                m_pCaptionComponent->create(*pIncubator, qmlContext(this));
                pCaption = std::make_shared<TAreaCaptionController>(pIncubator, this);
                connect(pCaption.get(), &TAreaCaptionController::clicked, this,
                        &TMinimapRendererQuickItem::areaClicked);
            }
            unseen.erase(data.id);
            pCaption->m_Rect = pCamera->mapAreaToViewRect(entry.first);
            pCaption->m_Opacity = opacity;
            pCaption->m_AreaData = data;
            // Rectangle, opacity and area data are all set before the signal, so that listeners do
            // not see a mix of old and new values.
            emit pCaption->propertyChanged();
            pCaption->updateItem();
        }
    }
    for (std::uint16_t id : unseen)
        m_Captions.erase(id);
}

} // namespace orvan::qmlcomponents
