/*
 * Keeps a set of QML items in step with the live tutorial markers while tutorial mode is on. Game
 * actions switch the mode and store hints and the trail by marker id; refreshOverlay then turns
 * that stored state into items. Each refresh places one overlay item per marker id, cuts the
 * marker rectangles out of the filter area, covers what remains with pooled mouse filters, and
 * finally hands out hints and trail ends. The stored hints and trail outlive a switch of the mode,
 * whereas the items are dropped when it goes off and rebuilt by later refreshes.
 */
#include "dialogs/tutorialoverlaycontroller.h"

#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlservices/calculationhelpers.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <exception>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcTutorialOverlay, "orvan.gamewindow.tutorialoverlay")

const char* const trailTypeNames[] = {"none", "draganddrop", "multiuse"};

// The centre in the coordinates of the item's parent: an item at (100, 40) measuring 32 by 20
// gives (116, 50). The trail item is created under the same parent as the overlay items, so it can
// use the point without mapping.
QPointF itemCentre(const QQuickItem& item)
{
    return item.position() + QPointF(item.boundingRect().width() / 2.0, item.boundingRect().height() / 2.0);
}

} // namespace

// Both overloads forward to the shared helper, which takes the cut first and the list second, the
// reverse of the order here.
void subtractRectangleFromList(std::vector<QRectF>& rectangles, const QRectF& cut, std::vector<QRectF>& scratch)
{
    orvan::shared::subtractRectFromRects(cut, rectangles, scratch);
}

void subtractRectangleFromList(std::vector<QRectF>& rectangles, const QRectF& cut)
{
    orvan::shared::subtractRectFromRects(cut, rectangles);
}

TTutorialOverlayTemplateItem::TTutorialOverlayTemplateItem(const QUrl& url, QQmlEngine* pEngine,
                                                           QQuickItem* pParentItem)
    // The parent item owns the item too, so that whichever of the two goes
    // first the item never dangles.
    : m_pItem(qmlcomponents::createQuickItemFromUrl(url, pEngine, pParentItem, pParentItem))
{
}

// m_pItem is already null if the parent item was destroyed first. Otherwise the item leaves the
// scene at once, but its deletion waits for the event loop, so QML code of the item that is still
// running does not lose it midway. Once detached from its parent, the deferred deletion is all
// that frees it.
TTutorialOverlayTemplateItem::~TTutorialOverlayTemplateItem()
{
    if (m_pItem) {
        m_pItem->setParentItem(nullptr);
        m_pItem->setParent(nullptr);
        m_pItem->deleteLater();
    }
}

TTutorialOverlayItemController::TTutorialOverlayItemController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TTutorialOverlayTemplateItem(QUrl(qmlUrl), pEngine, pParentItem)
{
}

void TTutorialOverlayItemController::setGeometry(const QRectF& rectangle)
{
    if (!m_pItem)
        return;
    // Position and size are floored separately: x 10.9 with width 33.7 becomes 10 and 33, which
    // puts the right edge at 43.
    m_pItem->setSize(QSizeF(std::floor(rectangle.width()), std::floor(rectangle.height())));
    m_pItem->setPosition(QPointF(std::floor(rectangle.x()), std::floor(rectangle.y())));
}

QRectF TTutorialOverlayItemController::geometry() const
{
    if (!m_pItem)
        return {};
    return QRectF(m_pItem->position(), m_pItem->boundingRect().size());
}

void TTutorialOverlayItemController::applyHint(const TTutorialOverlayHint& hint)
{
    if (!m_pItem)
        return;
    // The flag matters for the first call: a fresh m_AppliedHint equals an empty hint, so without
    // it a marker with no hint would never get its caption and other properties written. The
    // marker id is left out of the comparison because it is not shown.
    if (m_bHintApplied && hint.text == m_AppliedHint.text && hint.textAnchor == m_AppliedHint.textAnchor &&
        hint.showBorder == m_AppliedHint.showBorder)
        return;
    m_AppliedHint = hint;
    m_bHintApplied = true;
    m_pItem->setProperty("htmlText", hint.text);
    m_pItem->setProperty("caption", qtTrId("tutorial_hint_caption"));
    m_pItem->setProperty("showBorder", hint.showBorder);
    m_pItem->setProperty("textAnchor", hint.textAnchor);
}

TTutorialOverlayMouseFilterController::TTutorialOverlayMouseFilterController(QQmlEngine* pEngine,
                                                                             QQuickItem* pParentItem)
    : TTutorialOverlayTemplateItem(QUrl(qmlUrl), pEngine, pParentItem)
{
}

TTutorialOverlayMouseTrailAnimationController::TTutorialOverlayMouseTrailAnimationController(QQmlEngine* pEngine,
                                                                                             QQuickItem* pParentItem)
    : TTutorialOverlayTemplateItem(QUrl(qmlUrl), pEngine, pParentItem)
{
}

void TTutorialOverlayMouseTrailAnimationController::setTrail(
    qint32 trailType, const std::shared_ptr<TTutorialOverlayItemController>& pSource,
    const std::shared_ptr<TTutorialOverlayItemController>& pDestination)
{
    // Held weakly, so the trail does not keep an overlay item alive after refreshOverlay has
    // erased it.
    m_pSource = pSource;
    m_pDestination = pDestination;
    m_TrailType = trailType;
    updateAnimation();
}

void TTutorialOverlayMouseTrailAnimationController::updateAnimation()
{
    if (!m_pItem)
        return;
    // Two checks are needed: the controller may be gone, or it may still exist while its QML item
    // has been destroyed.
    if (const auto pSource = m_pSource.lock(); pSource && pSource->item()) {
        const QPointF centre = itemCentre(*pSource->item());
        if (centre != m_WrittenSource) {
            m_WrittenSource = centre;
            m_pItem->setProperty("sourcePoint", centre);
        }
    }
    if (const auto pDestination = m_pDestination.lock(); pDestination && pDestination->item()) {
        const QPointF centre = itemCentre(*pDestination->item());
        if (centre != m_WrittenDestination) {
            m_WrittenDestination = centre;
            m_pItem->setProperty("destinationPoint", centre);
        }
    }
    // Guards the index into trailTypeNames: 1 and 2 pick their own names, and any other value,
    // such as 7 or -1, falls back to "none". The points are written before the type, so a newly
    // chosen animation finds its ends in place.
    const bool known = m_TrailType == dragAndDropTrail || m_TrailType == multiUseTrail;
    const QString type = QString::fromLatin1(trailTypeNames[known ? m_TrailType : 0]);
    if (type != m_WrittenType) {
        m_WrittenType = type;
        m_pItem->setProperty("animationType", type);
    }
}

TTutorialOverlayController::TTutorialOverlayController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                       QQuickItem* pFilterAreaItem,
                                                       std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pFilterAreaItem(pFilterAreaItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // Only assigns the cursor for this region; it takes effect when the mouse enters a filter area
    // and onEnterRegion is called.
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->setRegionCursor(EMouseCursorRegion::TUTORIAL_OVERLAY, EMouseCursorKind::DEFAULT_REJECT);
}

TTutorialOverlayController::~TTutorialOverlayController()
{
    m_MouseFilterPool.clear();
    m_pMouseTrail.reset();
    m_Hints.clear();
    m_OverlayItems.clear();
    // Tutorial mode must not outlive the overlay: the filters would go on
    // swallowing every key.
    if (m_bTutorialModeActive && m_pEventFilterManager)
        m_pEventFilterManager->setTutorialOverlayShown(false);
    m_pEventFilterManager.reset();
}

QQuickItem* TTutorialOverlayController::mouseTrailItem() const
{
    return m_pMouseTrail ? m_pMouseTrail->item() : nullptr;
}

void TTutorialOverlayController::createQmlObject()
{
    // Without a parent the trail pointer stays null, which refreshOverlay and mouseTrailItem both
    // allow for.
    if (parentItem() == nullptr)
        return;
    m_pMouseTrail = std::make_shared<TTutorialOverlayMouseTrailAnimationController>(engine(), parentItem());
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        using input::EGameActionType;
        if (pGameAction->hasType(EGameActionType::ChangeTutorialModeEnabled)) {
            const auto* pAction = dynamic_cast<const input::TGameActionChangeTutorialModeEnabled*>(pGameAction.get());
            if (pAction == nullptr)
                return;
            if (pAction->getValue())
                enableTutorialMode();
            else
                disableTutorialMode();
        } else if (pGameAction->hasType(EGameActionType::RemoveAllTutorialMarkers)) {
            // The overlay items stay, since their markers may still be live; the refresh gives
            // them an empty hint. Trail type 0 turns the animation to "none".
            m_Hints.clear();
            m_TrailSourceId = 0;
            m_TrailDestinationId = 0;
            m_TrailType = 0;
            refreshOverlay();
        } else if (pGameAction->hasType(EGameActionType::AddHintAtTutorialMarker)) {
            const auto* pAction = dynamic_cast<const input::TGameActionAddHintAtTutorialMarker*>(pGameAction.get());
            if (pAction == nullptr)
                return;
            TTutorialOverlayHint hint;
            hint.markerId = pAction->getMarkerId();
            hint.text = pAction->getSecondText();
            hint.textAnchor = pAction->getThirdText();
            hint.showBorder = pAction->getFlag() != 0;
            // A second hint for the same marker replaces the first. It is stored even while
            // tutorial mode is off or the marker does not exist yet, and is applied by the first
            // refresh that finds the mode on and the marker live.
            m_Hints[hint.markerId] = hint;
            refreshOverlay();
        } else if (pGameAction->hasType(EGameActionType::AddMouseTrailHintAtTutorialMarker)) {
            const auto* pAction =
                dynamic_cast<const input::TGameActionAddMouseTrailHintAtTutorialMarker*>(pGameAction.get());
            if (pAction == nullptr)
                return;
            m_TrailSourceId = pAction->getFirstValue();
            m_TrailDestinationId = pAction->getSecondValue();
            m_TrailType = pAction->getThirdValue();
            refreshOverlay();
        }
    } catch (const std::exception& exception) {
        qCCritical(lcTutorialOverlay) << "The tutorial overlay could not handle game action"
                                      << (pGameAction ? pGameAction->type() : -1) << ":" << exception.what();
    }
}

void TTutorialOverlayController::enableTutorialMode()
{
    // A repeated switch-on must not replace the running trail item. Only that item is made here;
    // overlay items and mouse filters first appear with the next refreshOverlay.
    if (m_bTutorialModeActive)
        return;
    m_bTutorialModeActive = true;
    createQmlObject();
    if (m_pEventFilterManager)
        m_pEventFilterManager->setTutorialOverlayShown(true);
    qCInfo(lcTutorialOverlay) << "Tutorial mode on.";
}

void TTutorialOverlayController::disableTutorialMode()
{
    if (!m_bTutorialModeActive)
        return;
    m_bTutorialModeActive = false;
    m_pMouseTrail.reset();
    m_MouseFilterPool.clear();
    m_OverlayItems.clear();
    if (m_pEventFilterManager)
        m_pEventFilterManager->setTutorialOverlayShown(false);
    // A filter area removed from under the mouse cannot be relied on to send exited(), so the
    // cursor region is left explicitly.
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(EMouseCursorRegion::TUTORIAL_OVERLAY);
    qCInfo(lcTutorialOverlay) << "Tutorial mode off.";
}

void TTutorialOverlayController::refreshOverlay()
{
    if (!m_bTutorialModeActive || parentItem() == nullptr)
        return;
    QQuickItem* pParent = parentItem();

    m_FilterRectangles.clear();
    // The blocked area starts as one rectangle and each marker cuts a hole in it. A single marker
    // well inside leaves four pieces, hence four mouse filters. With no filter area item the list
    // stays empty and nothing is blocked.
    if (m_pFilterAreaItem)
        m_FilterRectangles.emplace_back(m_pFilterAreaItem->position(), m_pFilterAreaItem->boundingRect().size());

    // A snapshot: creating an overlay item runs QML, which could make or
    // drop markers.
    m_LiveMarkerIds.clear();
    m_MarkerSnapshot.assign(qmlcomponents::TTutorialMarkerQuickItem::instances.begin(),
                            qmlcomponents::TTutorialMarkerQuickItem::instances.end());
    for (qmlcomponents::TTutorialMarkerQuickItem* pMarker : m_MarkerSnapshot) {
        const tutorial::TTutorialMarkerID id = pMarker->markerID();
        // The lookup inserts an empty slot for a new id, filled just below. The reference stays
        // valid when other entries are added, as map nodes do not move. Two markers sharing an id
        // share one overlay item, which ends up on the later marker, but both of their rectangles
        // are cut out.
        std::shared_ptr<TTutorialOverlayItemController>& pOverlayItem = m_OverlayItems[id];
        if (!pOverlayItem)
            pOverlayItem = std::make_shared<TTutorialOverlayItemController>(engine(), pParent);
        m_LiveMarkerIds.push_back(id);
        // A marker can sit anywhere in the item tree, so its origin is mapped into the overlay
        // parent's coordinates. Only the position is floored here: a marker at x 10.6 with width
        // 32.5 cuts from 10 to 42.5, while setGeometry makes its overlay item 32 wide.
        const QPointF topLeft = pMarker->mapToItem(pParent, QPointF(0.0, 0.0));
        const QRectF markerRectangle(QPointF(std::floor(topLeft.x()), std::floor(topLeft.y())),
                                     pMarker->boundingRect().size());
        pOverlayItem->setGeometry(markerRectangle);
        subtractRectangleFromList(m_FilterRectangles, markerRectangle, m_RectangleScratch);
    }
    // Items whose marker items are gone.
    m_GoneMarkerIds.clear();
    // The ids are collected first and erased afterwards, because erasing the current entry inside
    // the range-based loop would invalidate its iterator.
    for (const auto& entry : m_OverlayItems)
        if (std::find(m_LiveMarkerIds.begin(), m_LiveMarkerIds.end(), entry.first) == m_LiveMarkerIds.end())
            m_GoneMarkerIds.push_back(entry.first);
    for (const tutorial::TTutorialMarkerID id : m_GoneMarkerIds)
        m_OverlayItems.erase(id);

    // Has to wait until every marker has been cut out, or a filter would cover a marked item.
    updateMouseFilterAreas(m_FilterRectangles);

    std::shared_ptr<TTutorialOverlayItemController> pTrailSource;
    std::shared_ptr<TTutorialOverlayItemController> pTrailDestination;
    // Runs after the erase, so hints and trail ends go only to items whose markers are live. Hints
    // for other ids simply wait in m_Hints.
    for (const auto& [id, pOverlayItem] : m_OverlayItems) {
        const auto hint = m_Hints.find(id);
        if (hint != m_Hints.end()) {
            pOverlayItem->applyHint(hint->second);
        } else {
            // An empty hint is applied rather than skipping the item, because the item may still
            // show the text and border of a hint that has since been removed.
            TTutorialOverlayHint empty;
            empty.markerId = id;
            pOverlayItem->applyHint(empty);
        }
        if (id == m_TrailSourceId)
            pTrailSource = pOverlayItem;
        if (id == m_TrailDestinationId)
            pTrailDestination = pOverlayItem;
    }
    // A trail end without a live marker is passed as an empty pointer.
    if (m_pMouseTrail)
        m_pMouseTrail->setTrail(m_TrailType, pTrailSource, pTrailDestination);
}

void TTutorialOverlayController::updateMouseFilterAreas(const std::vector<QRectF>& rectangles)
{
    const auto wanted = static_cast<std::size_t>(rectangles.size());
    // Filters are reused by position in the list, not tied to a marker. With four in the pool and
    // six rectangles, the first four are moved and two are created; with three rectangles, the
    // last one is dropped.
    if (m_MouseFilterPool.size() > wanted)
        m_MouseFilterPool.resize(wanted);
    for (std::size_t i = 0; i < wanted; ++i) {
        if (m_MouseFilterPool.size() < i + 1) {
            auto pFilter = std::make_shared<TTutorialOverlayMouseFilterController>(engine(), parentItem());
            if (QQuickItem* pItem = pFilter->item()) {
                // The string form is used because these signals belong to an item made from QML
                // and are looked up at run time. Renaming either slot would still compile, but the
                // connection would fail.
                connect(pItem, SIGNAL(entered()), this, SLOT(onMouseFilterAreaEntered()));
                connect(pItem, SIGNAL(exited()), this, SLOT(onMouseFilterAreaExited()));
            }
            m_MouseFilterPool.push_back(std::move(pFilter));
        }
        QQuickItem* pItem = m_MouseFilterPool[i]->item();
        // The entry stays in the pool even without an item, so that index i keeps matching
        // rectangle i.
        if (pItem == nullptr)
            continue;
        const QRectF& rectangle = rectangles[i];
        pItem->setSize(rectangle.size());
        pItem->setPosition(rectangle.topLeft());
    }
}

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onEnterRegion(EMouseCursorRegion::TUTORIAL_OVERLAY);
}

void TTutorialOverlayController::onMouseFilterAreaExited()
{
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(EMouseCursorRegion::TUTORIAL_OVERLAY);
}

} // namespace orvan::gamewindow
