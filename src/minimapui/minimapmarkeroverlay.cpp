/*
 * Keeps one QML item per visible marker, keyed by its map coordinate. Each refresh asks the render
 * provider for the visible markers, reuses or creates a controller for each, hands it the marker's
 * values and view position, and drops the controllers of markers that were not returned. Items are
 * made asynchronously, so values and position are stored in the controller first and reach the
 * item once its incubator is ready.
 */
#include "minimapui/minimapmarkeroverlay.h"

#include "minimap/minimapmarker.h"
#include "minimap/minimapvisiblearea.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <stdexcept>

namespace orvan::minimap {

namespace {
Q_LOGGING_CATEGORY(lcMinimapMarkerOverlay, "orvan.minimap.markeroverlay")
// The symbol is 11 x 11 pixels: 5.5 rounded away from zero.
constexpr int markerHalfSize = 6;
} // namespace

QString TMinimapMarkerQmlRenderInfo::symbol() const
{
    // The number after the provider's name is the id the image provider is asked for, so symbol 5
    // is requested as "5".
    return QStringLiteral("image://%1/%2").arg(QLatin1String(imageProviderName)).arg(m_SymbolId);
}

void TMinimapMarkerQmlRenderInfo::setMarker(const worldmap::TWorldMapCoordinate& coordinate, std::uint8_t symbolId,
                                            const QString& description, const QDateTime& lastModified)
{
    // The comparisons come before the assignments and the signals after all of them, so a handler
    // that reads several properties sees one marker's values and no mix of old and new. A changed
    // coordinate has no signal.
    const bool descriptionChanged = description != m_Description;
    const bool symbolIdChanged = symbolId != m_SymbolId;
    const bool timeChanged = lastModified != m_LastModified;
    m_Coordinate = coordinate;
    m_SymbolId = symbolId;
    m_Description = description;
    m_LastModified = lastModified;
    if (descriptionChanged)
        emit tooltiptextChanged();
    if (symbolIdChanged)
        emit symbolChanged();
    if (timeChanged)
        emit lastModifiedTimestampChanged();
}

TMinimapMarkerController::TMinimapMarkerController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pOverlayItem)
    : m_pIncubator(std::move(pIncubator))
    , m_pOverlayItem(pOverlayItem)
    , m_pRenderInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
{
    // The component may already be finished when it gets here, so readiness is checked first and
    // the callback serves only an unfinished one.
    if (m_pIncubator && m_pIncubator->isReady())
        updateItem();
    else if (m_pIncubator)
        m_pIncubator->setCallback([this] { updateItem(); });
}

TMinimapMarkerController::~TMinimapMarkerController()
{
    if (m_pIncubator) {
        // The callback holds this object's address, so it is removed before anything else is taken
        // down. Clearing a QML incubator stops unfinished work but does not delete a finished
        // object, hence the separate deletion of the item below.
        m_pIncubator->setCallback({});
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem) {
        // deleteLater waits for the event loop; hiding takes the marker off the map at once.
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

void TMinimapMarkerController::updateItem()
{
    try {
        if (!m_pItem && m_pIncubator && m_pIncubator->isReady()) {
            // The incubator stays until this controller goes: this may run
            // inside its own callback.
            m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
            if (m_pItem) {
                m_pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject*>(m_pRenderInfo.get()));
                m_pItem->setParentItem(m_pOverlayItem);
            }
        }
        if (!m_pItem)
            return;
        // The stored position is the symbol's centre: a marker at (100, 50) gets its item's corner
        // at (94, 44).
        const QPointF target(m_Position.x() - markerHalfSize, m_Position.y() - markerHalfSize);
        // qFuzzyCompare compares relative to the smaller value and so fails against 0; adding 1.0
        // to both sides lets a coordinate of 0 compare properly.
        if (!qFuzzyCompare(m_pItem->x() + 1.0, target.x() + 1.0) ||
            !qFuzzyCompare(m_pItem->y() + 1.0, target.y() + 1.0))
            m_pItem->setPosition(target);
    } catch (const std::exception& error) {
        qCWarning(lcMinimapMarkerOverlay) << "Placing a minimap marker failed:" << error.what();
    }
}

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(
    QQuickItem* pOverlayItem, std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pOverlayItem(pOverlayItem)
    , m_pMarkerRenderProvider(std::move(pMarkerRenderProvider))
    , m_pVisibleArea(std::move(pVisibleArea))
    , m_MarkerItems(8)
{
    m_MarkerItems.max_load_factor(1.0f);
    QQmlEngine* pEngine = pOverlayItem ? qmlEngine(pOverlayItem) : nullptr;
    if (!pEngine)
        throw std::runtime_error("The minimap marker overlay item has no QML engine");
    m_pMarkerComponent = std::make_shared<QQmlComponent>(pEngine, QUrl(QString::fromLatin1(markerQmlUrl)));
    if (m_pMarkerComponent->isError())
        throw std::runtime_error(m_pMarkerComponent->errorString().toStdString());
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController() = default;

TMinimapMarkerController*
TMinimapMarkerOverlayController::markerItem(const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto found = m_MarkerItems.find(coordinate);
    return found == m_MarkerItems.end() ? nullptr : found->second.get();
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    update();
}

void TMinimapMarkerOverlayController::update()
{
    try {
        if (!m_pMarkerRenderProvider || !m_pVisibleArea || !m_pOverlayItem) {
            m_MarkerItems.clear();
            return;
        }
        // Starts as a copy of all present items and loses each one that is still visible. With
        // items A and B and visible markers B and C, A remains here and is removed at the end,
        // while C is created.
        auto leaving = m_MarkerItems;
        for (const auto& pMarker : m_pMarkerRenderProvider->getVisibleMarkers()) {
            std::shared_ptr<TMinimapMarkerController> pItem;
            const auto found = m_MarkerItems.find(pMarker->coordinate);
            if (found != m_MarkerItems.end()) {
                pItem = found->second;
                leaving.erase(pMarker->coordinate);
            } else {
                auto pIncubator = std::make_shared<qmlcomponents::TQmlIncubatorWithCallbackOnReady>();
                m_pMarkerComponent->create(*pIncubator, qmlContext(m_pOverlayItem));
                pItem = std::make_shared<TMinimapMarkerController>(pIncubator, m_pOverlayItem);
                m_MarkerItems.emplace(pMarker->coordinate, pItem);
            }
            pItem->renderInfo().setMarker(pMarker->coordinate, pMarker->symbol, pMarker->description,
                                          pMarker->lastModified);
            // The position is computed anew on each refresh, as the area may have moved or zoomed.
            // For an item still being made, updateItem does nothing and the later callback applies
            // the stored values.
            pItem->setPosition(m_pVisibleArea->mapToView(pMarker->coordinate.getX(), pMarker->coordinate.getY()));
            pItem->updateItem();
        }
        for (const auto& entry : leaving)
            m_MarkerItems.erase(entry.first);
    } catch (const std::exception& error) {
        qCWarning(lcMinimapMarkerOverlay) << "Refreshing the minimap markers failed:" << error.what();
    }
}

} // namespace orvan::minimap
