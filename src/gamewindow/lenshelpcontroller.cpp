/*
 * Shows a help popup beside a target rectangle while lens help is switched on. The manager reacts
 * to game actions, creates the popup item and installs an application-wide event filter whose
 * signal ends the mode. The controller holds the text, visibility and target, and places the popup
 * again when its size changes. Texts reach the controller in two ways, from game actions and
 * through the hooks given to TLenshelpQuickItem. Targets and computed positions are in scene
 * coordinates.
 */
#include "gamewindow/lenshelpcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "input/mapgameactions.h"
#include "qmlcomponents/lenshelpquickitem.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <cmath>
#include <exception>
#include <map>
#include <utility>

namespace orvan::gamewindow {

namespace {

// The margin kept free on each edge: a container of 800 by 600 at the scene origin gives an area
// from 5,5 to 795,595.
constexpr qreal areaInset = 5;

// The tolerance keeps a popup that is flush with the edge from being rejected over a rounding
// error.
bool same(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

// Wholly inside: the overlap is the popup itself.
bool fits(const QRectF& area, const QRectF& popup)
{
    // Without any overlap intersected() returns a null rectangle, whose zero size does not match
    // the popup's, so the test fails.
    const QRectF overlap = area.intersected(popup);
    return same(overlap.left(), popup.left()) && same(overlap.top(), popup.top()) &&
           same(overlap.width(), popup.width()) && same(overlap.height(), popup.height());
}

QPointF rounded(const QPointF& point)
{
    return QPointF(std::round(point.x()), std::round(point.y()));
}

} // namespace

// Tries right, left, above and below in turn and takes the first place that fits. In an area from
// 5,5 to 795,595, a popup of 100 by 50 for a target from 760,10 to 790,30 has no room on the
// right, where it would begin at 790, and gets 660,10 on the left.
QPointF lenshelpPopupPosition(const QSizeF& size, const QRectF& area, const QRectF& target)
{
    // The target clamped onto the area.
    const qreal left = qBound(area.left(), target.left(), area.right());
    // A target partly outside counts only with its inner part, and one wholly outside collapses
    // onto the nearest edge, so the popup still appears on that side.
    const qreal right = qBound(area.left(), target.right(), area.right());
    const qreal top = qBound(area.top(), target.top(), area.bottom());
    const qreal bottom = qBound(area.top(), target.bottom(), area.bottom());
    const qreal w = size.width();
    const qreal h = size.height();

    // The eight sides, as top-left corners.
    const QPointF sides[] = {
        {right, top},    {right, bottom - h},  {left - w, top}, {left - w, bottom - h},
        {left, top - h}, {right - w, top - h}, {left, bottom},  {right - w, bottom},
    };
    for (const QPointF& corner : sides) {
        if (fits(area, QRectF(corner, size)))
            return rounded(corner);
    }
    // The fallbacks, each only with room for it.
    if (w < area.right() - right && fits(area, QRectF(QPointF(right, area.top()), size)))
        return rounded(QPointF(right, area.top()));
    // Like the fallback on the right, this gives up alignment with the target. A popup 500 high
    // beside a target from y 200 to 220 can neither start at 200 nor end at 220 in an area from 5
    // to 595, but it fits when it starts at 5.
    if (w < left - area.left() && fits(area, QRectF(QPointF(left - w, area.top()), size)))
        return rounded(QPointF(left - w, area.top()));
    if (h < area.bottom() - bottom && fits(area, QRectF(QPointF(area.right() - w, bottom), size)))
        return rounded(QPointF(area.right() - w, bottom));
    // With no room anywhere, the area's corner.
    return rounded(area.topLeft());
}

TLenshelpController::TLenshelpController(QQmlEngine* pEngine, QQuickItem* pContainerItem)
    : m_pEngine(pEngine)
    , m_pContainerItem(pContainerItem)
{
}

TLenshelpController::~TLenshelpController()
{
    hideLenshelp();
    deletePopupItem();
}

void TLenshelpController::setPopupItem(QQuickItem* pItem)
{
    m_pPopupItem = pItem;
}

// deleteLater keeps the item alive until control returns to the event loop, as this can run in the
// middle of event handling. The pointer is cleared at once, so updatePosition stops and
// enableLenshelp creates a new item.
void TLenshelpController::deletePopupItem()
{
    if (m_pPopupItem)
        m_pPopupItem->deleteLater();
    m_pPopupItem = nullptr;
}

// The text is set before the popup becomes visible, so it does not appear with the previous text.
// Placement comes last because it needs the target and the popup's size.
void TLenshelpController::showLenshelp(const QString& caption, const QString& content, const QRectF& targetRectangle)
{
    m_Caption = caption;
    m_Content = content;
    emit contentChanged();
    if (!m_bVisible) {
        m_bVisible = true;
        emit lenshelpVisibleChanged();
    }
    m_TargetRectangle = targetRectangle;
    updatePosition();
}

// When already hidden, this still clears the text and sends contentChanged. Visibility goes first,
// so the text is emptied only once lenshelpVisible is false.
void TLenshelpController::hideLenshelp()
{
    if (m_bVisible) {
        m_bVisible = false;
        emit lenshelpVisibleChanged();
    }
    m_Caption.clear();
    m_Content.clear();
    emit contentChanged();
}

void TLenshelpController::updatePosition()
{
    if (!m_pPopupItem || !m_pContainerItem)
        return;
    QRectF area = m_pContainerItem->mapRectToScene(m_pContainerItem->boundingRect());
    area.adjust(areaInset, areaInset, -areaInset, -areaInset);
    const QPointF scenePoint = lenshelpPopupPosition(m_pPopupItem->boundingRect().size(), area, m_TargetRectangle);
    // The item's position is relative to its parent, so it is mapped to the scene before the
    // comparison; an unchanged place causes no move.
    const QPointF current = m_pPopupItem->parentItem()
                                ? m_pPopupItem->parentItem()->mapToScene(m_pPopupItem->position())
                                : m_pPopupItem->position();
    if (qFuzzyCompare(current.x(), scenePoint.x()) && qFuzzyCompare(current.y(), scenePoint.y()))
        return;
    // The point is converted to the container's coordinates while setPosition expects the
    // parent's, so this relies on the popup being a child of the container.
    m_pPopupItem->setPosition(m_pContainerItem->mapFromScene(scenePoint));
}

} // namespace orvan::gamewindow

namespace orvan::qmlcomponents {

namespace {

TLenshelpManager* g_pLenshelpManager = nullptr;

// The kinds the map and the objects' lens-help ids name: title and text ids.
const std::map<qint32, std::pair<const char*, const char*>>& lenshelpKinds()
{
    static const std::map<qint32, std::pair<const char*, const char*>> kinds{
        {1000, {"lenshelp_creatures_title", "lenshelp_creatures_text"}},
        {1001, {"lenshelp_player_title", "lenshelp_player_text"}},
        {1002, {"lenshelp_container_title", "lenshelp_container_text"}},
        {1100, {"lenshelp_ladder_title", "lenshelp_ladder_text"}},
        {1101, {"lenshelp_sewergrate_title", "lenshelp_sewergrate_text"}},
        {1102, {"lenshelp_dungeonfloor_title", "lenshelp_dungeonfloor_text"}},
        {1103, {"lenshelp_lever_title", "lenshelp_lever_text"}},
        {1104, {"lenshelp_door_title", "lenshelp_door_text"}},
        {1105, {"lenshelp_nameddoor_title", "lenshelp_nameddoor_text"}},
        {1106, {"lenshelp_stairs_title", "lenshelp_stairs_text"}},
        {1107, {"lenshelp_mailbox_title", "lenshelp_mailbox_text"}},
        {1108, {"lenshelp_depotbox_title", "lenshelp_depotbox_text"}},
        {1109, {"lenshelp_dustbin_title", "lenshelp_dustbin_text"}},
        {1110, {"lenshelp_stonepile_title", "lenshelp_stonepile_text"}},
        {1111, {"lenshelp_sign_title", "lenshelp_sign_text"}},
        {1112, {"lenshelp_book_title", "lenshelp_book_text"}},
    };
    return kinds;
}

} // namespace

TLenshelpManager::TLenshelpManager(QQmlEngine* pEngine, QQuickItem* pMainFrame)
    : m_pFilter(new TNotMouseMoveEventFilter(this))
    , m_Controller(pEngine, pMainFrame)
    , m_pEngine(pEngine)
    , m_pMainFrame(pMainFrame)
{
    // The hooks capture this, so they must not outlive the manager; the destructor takes them
    // back.
    g_pLenshelpManager = this;
    TLenshelpQuickItem::setHooks([this](const QString& caption, const QString& content,
                                        const QRectF& rect) { m_Controller.showLenshelp(caption, content, rect); },
                                 [this] { m_Controller.hideLenshelp(); });
}

TLenshelpManager::~TLenshelpManager()
{
    disableLenshelp();
    TLenshelpQuickItem::setHooks(nullptr, nullptr);
    // If a later manager has replaced this one in the global pointer, its entry is left alone.
    if (g_pLenshelpManager == this)
        g_pLenshelpManager = nullptr;
}

TLenshelpManager* TLenshelpManager::instance()
{
    return g_pLenshelpManager;
}

void TLenshelpManager::enableLenshelp()
{
    try {
        if (TLenshelpQuickItem::isLenshelpActive())
            return;
        if (const auto pCursor = gamewindow::TMouseCursorController::instance())
            pCursor->setLensHelpActive(true);
        // The item is created on first need and deleted when lens help ends, so each run gets a
        // new one. The size signals place it again when its layout changes after showLenshelp.
        if (!m_Controller.popupItem() && m_pEngine && m_pMainFrame) {
            QQuickItem* pItem = createQuickItemFromUrl(QUrl(templateUrl), m_pEngine, m_pMainFrame, nullptr);
            pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Controller)));
            connect(pItem, &QQuickItem::heightChanged, &m_Controller, &gamewindow::TLenshelpController::updatePosition);
            connect(pItem, &QQuickItem::widthChanged, &m_Controller, &gamewindow::TLenshelpController::updatePosition);
            m_Controller.setPopupItem(pItem);
        }
        TLenshelpQuickItem::setAllEnabled(true);
        // Installed on the application object, the filter sees events before the objects they are
        // meant for.
        QCoreApplication::instance()->installEventFilter(m_pFilter);
        // The unique connection keeps one signal from calling disableLenshelp twice.
        connect(m_pFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
                &TLenshelpManager::disableLenshelp, Qt::UniqueConnection);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Lens help could not be switched on:" << e.what();
    }
}

void TLenshelpManager::disableLenshelp()
{
    // A repeated call does nothing, such as the one from the destructor after the filter has
    // already ended the mode.
    if (!TLenshelpQuickItem::isLenshelpActive())
        return;
    if (const auto pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->setLensHelpActive(false);
    m_Controller.hideLenshelp();
    m_Controller.deletePopupItem();
    TLenshelpQuickItem::setAllEnabled(false);
    // During shutdown the application object may already be gone when the destructor gets here.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_pFilter);
    disconnect(m_pFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
               &TLenshelpManager::disableLenshelp);
}

// Turns the action's id into translated texts: 1104 gives lenshelp_door_title and
// lenshelp_door_text. Other action types and unknown ids leave the popup as it is.
void TLenshelpManager::showLenshelpForAction(const std::shared_ptr<input::IGameAction>& pAction)
{
    const auto pShow = std::dynamic_pointer_cast<input::TGameActionShowLenshelp>(pAction);
    if (!pShow)
        return;
    const auto found = lenshelpKinds().find(pShow->getLensHelpId());
    if (found == lenshelpKinds().end())
        return;
    const QString title = qtTrId(found->second.first);
    const QString text = qtTrId(found->second.second);
    // When the same help for the same target comes again, returning here avoids sending the
    // signals and placing the popup anew.
    if (m_Controller.lenshelpVisible() && m_Controller.caption() == title && m_Controller.content() == text &&
        m_Controller.targetRectangle() == pShow->getTargetRectangle())
        return;
    m_Controller.showLenshelp(title, text, pShow->getTargetRectangle());
}

void TLenshelpManager::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // 190 switches the mode on, 191 shows a text, and 192 hides the text but leaves the mode on.
    // The mode is ended by the event filter, not by an action handled here.
    switch (pGameAction->type()) {
    case 190:
        enableLenshelp();
        break;
    case 191:
        showLenshelpForAction(pGameAction);
        break;
    case 192:
        m_Controller.hideLenshelp();
        break;
    default:
        break;
    }
}

} // namespace orvan::qmlcomponents
