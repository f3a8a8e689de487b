/*
 * Keeps one controller for each map field with numerical effects in view. Every update compares
 * the provider's fields with the controllers held: a new field starts an asynchronous incubation,
 * a known one gets a new anchor and rows, and one no longer listed loses its controller and
 * thereby its item. A controller collects its data while its item is still pending and hands
 * itself over once the item is ready. Updates do nothing until a session has supplied the sources
 * and the component.
 */
#include "worldmapoverlays/numericaleffectoverlay.h"

#include "game/gamesession.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/worldmapstorage.h"
#include "worldmapoverlays/incubateditem.h"
#include "worldmapoverlays/worldmapoverlayslogging.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <set>
#include <stdexcept>

namespace orvan::worldmap {

namespace {

const QUrl numericalEffectsTemplateUrl(QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml"));

} // namespace

TNumericEffecstItemController::TNumericEffecstItemController(std::shared_ptr<QQmlIncubator> pIncubator,
                                                             QQuickItem* pOverlay)
    : m_pIncubator(std::move(pIncubator))
    , m_pOverlay(pOverlay)
{
}

TNumericEffecstItemController::~TNumericEffecstItemController()
{
    releaseIncubatedItem(m_pIncubator, m_pItem);
}

int TNumericEffecstItemController::itemCount() const
{
    return static_cast<int>(m_Rows.size());
}

QString TNumericEffecstItemController::text() const
{
    return m_Text;
}

QString TNumericEffecstItemController::getTextForIndex(int Index) const
{
    // With two rows, index 1 reads the last one and index 2 gives an empty string, so an outdated
    // index never reads past the vector. The colour and progress getters follow the same rule with
    // an invalid colour and 0.0.
    return Index >= 0 && Index < itemCount() ? m_Rows[static_cast<std::size_t>(Index)].m_Text : QString();
}

QColor TNumericEffecstItemController::getColorForIndex(int Index) const
{
    return Index >= 0 && Index < itemCount() ? m_Rows[static_cast<std::size_t>(Index)].m_Color : QColor();
}

double TNumericEffecstItemController::getEffectPercentForIndex(int Index) const
{
    return Index >= 0 && Index < itemCount() ? m_Rows[static_cast<std::size_t>(Index)].m_Progress : 0.0;
}

// The anchor is stored even without an item, since takeItemIfReady positions the item from it
// later.
void TNumericEffecstItemController::setAnchor(const QPoint& anchor)
{
    m_Anchor = anchor;
    if (m_pItem) {
        m_pItem->setPosition(anchor);
        emit itemsChanged();
    }
}

void TNumericEffecstItemController::setRows(std::vector<effects::TNumericalEffectDisplayRow> rows)
{
    m_Rows = std::move(rows);
    emit itemsChanged();
}

// Polled on each update, as nothing reports the end of the incubation. Returns true from the
// moment the item is held, and leaves a pending incubation untouched.
bool TNumericEffecstItemController::takeItemIfReady()
{
    if (m_pItem)
        return true;
    if (!m_pIncubator || !m_pIncubator->isReady())
        return false;
    m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
    m_pIncubator.reset();
    if (!m_pItem)
        return false;
    m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
    m_pItem->setProperty("outerParent", QVariant::fromValue(m_pOverlay));
    m_pItem->setPosition(m_Anchor);
    // The parent is set last, so the item enters the scene with its controller and position
    // already in place.
    m_pItem->setParentItem(m_pOverlay);
    emit itemsChanged();
    return true;
}

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem()
{
    // The controllers delete their items before the component goes.
    m_Controllers.clear();
}

void TNumericalEffectOverlayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    m_pRenderVolumeProvider = pSession ? pSession->getRenderVolumeProvider() : nullptr;
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
    m_pRenderProvider = pSession ? pSession->getNumericalEffectRenderProvider() : nullptr;
    m_pStorage = pSession ? pSession->getWorldMapStorage() : nullptr;
    // The component does not depend on the session, so it is made once and serves later sessions
    // too.
    if (!pSession || m_pComponent)
        return;
    QQmlEngine* pEngine = qmlEngine(this);
    if (!pEngine)
        throw std::runtime_error("the numerical-effect overlay has no QML engine");
    // Asks for immediate loading, so that the error check right below already sees the result.
    auto pComponent =
        std::make_shared<QQmlComponent>(pEngine, numericalEffectsTemplateUrl, QQmlComponent::PreferSynchronous);
    if (pComponent->isError())
        throw std::runtime_error(pComponent->errorString().toStdString());
    // Stored only after the check, so a component in error is never kept and the next session
    // tries again.
    m_pComponent = std::move(pComponent);
}

void TNumericalEffectOverlayQuickItem::updateNumericalEffects()
{
    if (!m_pComponent || !m_pRenderProvider || !m_pRenderVolumeProvider || !m_pCamera || !m_pStorage)
        return;
    const auto fields = m_pRenderProvider->numericalEffectsInView(m_pRenderVolumeProvider->getRenderVolume(),
                                                                  m_pRenderVolumeProvider->getVisibleFloor());
    // Begins with every field that has a controller and loses those seen again. With controllers
    // for A and B and effects on B and C, B is struck off, C is created and A is left to be
    // removed.
    std::set<TWorldMapCoordinate> leftOver;
    for (const auto& entry : m_Controllers)
        leftOver.insert(entry.first);
    for (const effects::TNumericalEffectsOfField& entry : fields) {
        const TWorldMapCoordinate& q = entry.m_Field;
        const std::int32_t elevation = m_pStorage->getElevationAt(q);
        // Each floor shifts the point by one field on both axes, and elevation moves it up and
        // left. Field (2, 3, 1) with elevation 8 gives x = 3 * subfieldsPerField + 8 and y = 4 *
        // subfieldsPerField.
        const QPointF projected(subfieldsPerField * q.getX() - elevation + 16 + subfieldsPerField * q.getZ(),
                                subfieldsPerField * q.getY() - elevation + 8 + subfieldsPerField * q.getZ());
        const QPoint anchor = m_pCamera->getScaledViewMatrix().map(projected).toPoint();
        auto found = m_Controllers.find(q);
        if (found == m_Controllers.end()) {
            auto pIncubator = std::make_shared<QQmlIncubator>(QQmlIncubator::Asynchronous);
            m_pComponent->create(*pIncubator);
            found = m_Controllers.emplace(q, std::make_shared<TNumericEffecstItemController>(pIncubator, this)).first;
        } else {
            leftOver.erase(q);
        }
        TNumericEffecstItemController& controller = *found->second;
        controller.setAnchor(anchor);
        controller.setRows(entry.m_Rows);
        // Comes after anchor and rows, so an item taken now starts with current data; if it is not
        // ready, the next update asks again.
        controller.takeItemIfReady();
    }
    for (const TWorldMapCoordinate& q : leftOver)
        m_Controllers.erase(q);
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The base class has to run as well, since it updates anchors and announces the new width and
    // height.
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    updateNumericalEffects();
}

} // namespace orvan::worldmap
