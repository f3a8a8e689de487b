/*
 * Runs the game window's context menu: callers clear and fill a list of entry objects, then
 * showMenu announces the list to QML and a zero-interval timer makes the menu visible from the
 * event loop. The menu item sits inside a mouse shield whose visibility is the open state. While
 * the menu is open, the event filter manager's discard filter reports Escape. Shield clicks,
 * Escape and chosen entries end in onRequestClose, which takes back what onAsyncShow set up.
 * actOnMouseClick decides whether a click publishes its action at once or fills this menu.
 */
#include "gamewindowbase/contextmenucontroller.h"

#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/discardeventfilters.h"
#include "input/eventfiltermanager.h"
#include "input/gameactioncontext.h"
#include "input/gameactionlists.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>
#include <exception>

namespace orvan::gamewindow {

namespace {

constexpr char controllerProperty[] = "controller";

} // namespace

TContextMenuEntryItem::TContextMenuEntryItem(QString text, QString shortcutString, bool isSeparator, QObject* pParent)
    : QObject(pParent)
    , m_Text(std::move(text))
    , m_ShortcutString(std::move(shortcutString))
    , m_bIsSeparator(isSeparator)
{
}

TContextMenuController::TContextMenuController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                               std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager)
    : m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_CursorPositionProvider([] { return QCursor::pos(); })
{
    m_pShieldItem = orvan::qmlcomponents::createMouseShield(pEngine, pParentItem, this);
    m_pShieldItem->setVisible(false);
    // Siblings with equal z are painted in the order they were added, so without the raise a
    // shield added later to the same parent would cover the menu.
    m_pShieldItem->setZ(m_pShieldItem->z() + 1);

    // The shield has to exist first, because its placeholder becomes the menu's visual parent;
    // hiding the shield therefore hides the menu too.
    m_pMenuItem = orvan::qmlcomponents::createQuickItemFromUrl(
        QUrl(qmlUrl), pEngine, orvan::qmlcomponents::findPlaceholderItem(m_pShieldItem.data()), this);
    m_pMenuItem->setProperty(controllerProperty, QVariant::fromValue<QObject*>(this));

    // QML settles the menu's size only after its rows are laid out, so each size change places the
    // menu again; otherwise it could stay where its old size fitted.
    connect(m_pMenuItem.data(), &QQuickItem::heightChanged, this, &TContextMenuController::onCalculatePosition);
    connect(m_pMenuItem.data(), &QQuickItem::widthChanged, this, &TContextMenuController::onCalculatePosition);
    // anyButtonClicked is looked up by name at run time, so renaming it or onRequestClose is not
    // caught by the compiler.
    connect(m_pShieldItem.data(), SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));

    pEngine->rootContext()->setContextProperty(QString::fromLatin1(rootContextName), this);

    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(0);
    connect(&m_ShowTimer, &QTimer::timeout, this, &TContextMenuController::onAsyncShow);
}

TContextMenuController::~TContextMenuController()
{
    if (m_pMenuItem) {
        disconnect(m_pMenuItem.data(), &QQuickItem::heightChanged, this, &TContextMenuController::onCalculatePosition);
        disconnect(m_pMenuItem.data(), &QQuickItem::widthChanged, this, &TContextMenuController::onCalculatePosition);
        m_pMenuItem->deleteLater();
    }
    if (m_pShieldItem)
        m_pShieldItem->deleteLater();
    qDeleteAll(m_Entries);
}

void TContextMenuController::setCursorPositionProvider(std::function<QPoint()> provider)
{
    // The provider must return global screen coordinates, since onCalculatePosition passes them
    // through mapFromGlobal, and it must be callable, as it is called without a check.
    m_CursorPositionProvider = std::move(provider);
}

bool TContextMenuController::isOpen() const
{
    // isVisible is the effective visibility: it is also false while an ancestor of the shield is
    // hidden.
    return m_pShieldItem && m_pShieldItem->isVisible();
}

void TContextMenuController::clearEntries()
{
    // The QML's list goes before the objects it points to, and an entry may
    // be cleared from a slot of its own triggered signal: released later.
    const QList<QObject*> entries = m_Entries;
    m_Entries.clear();
    emit entriesChanged();
    for (QObject* pEntry : entries)
        pEntry->deleteLater();
}

TContextMenuEntryItem* TContextMenuController::addEntry(const QString& text, const QString& shortcutString)
{
    auto* pEntry = new TContextMenuEntryItem(text, shortcutString, false);
    // Connected here, before callers add their own handlers. Slots run in connection order, so the
    // menu is closed by the time a handler acts.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    m_Entries.append(pEntry);
    return pEntry;
}

void TContextMenuController::addSeparator()
{
    m_Entries.append(new TContextMenuEntryItem(QString(), QString(), true));
}

void TContextMenuController::showMenu()
{
    // While disabled, the entries stay in the list but neither the signal nor the timer runs; the
    // next clearEntries drops them.
    if (!m_bEnabled || !m_pMenuItem)
        return;
    emit entriesChanged();
    // Starting a running timer restarts it, so several calls before the event loop runs show the
    // menu once, with the latest entries.
    m_ShowTimer.start();
}

void TContextMenuController::removeSelection(QObject* pTextInput)
{
    // Both bounds are read before the removal changes them. Access by name serves text items
    // without a common C++ type.
    const int selectionStart = pTextInput->property("selectionStart").toInt();
    const int selectionEnd = pTextInput->property("selectionEnd").toInt();
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, selectionStart), Q_ARG(int, selectionEnd));
    QMetaObject::invokeMethod(pTextInput, "deselect");
}

void TContextMenuController::onAsyncShow()
{
    try {
        onCalculatePosition();
        if (m_pEventFilterManager) {
            // The setter re-installs the filters.
            m_pEventFilterManager->setContextMenuOpen(true);
            // The manager holds this handle and it is taken by reference, so the new connection
            // replaces the old one and Escape does not call the slot twice.
            QMetaObject::Connection& escapeConnection = m_pEventFilterManager->escapeConnection();
            disconnect(escapeConnection);
            escapeConnection =
                connect(m_pEventFilterManager->getDiscardKeyboardFilter(),
                        &orvan::input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, this,
                        &TContextMenuController::onRequestClose);
        }
        // Last on purpose: if a step above throws, the shield stays hidden.
        if (m_pShieldItem)
            m_pShieldItem->setVisible(true);
    } catch (const std::exception& exception) {
        qCCritical(lcContextMenu) << "Showing the context menu failed:" << exception.what();
    }
}

void TContextMenuController::onCalculatePosition()
{
    if (!m_pMenuItem || !m_pParentItem)
        return;
    QQuickWindow* pWindow = m_pMenuItem->window();
    const QPoint cursor =
        pWindow != nullptr ? pWindow->mapFromGlobal(m_CursorPositionProvider()) : m_CursorPositionProvider();
    const QRect bounds = m_pParentItem->mapRectToScene(m_pParentItem->boundingRect()).toRect();
    const int width = static_cast<int>(m_pMenuItem->width());
    const int height = static_cast<int>(m_pMenuItem->height());

    int x = cursor.x();
    int y = cursor.y();
    // With bounds from 0 to 799, a cursor at 750 and a menu 100 wide, 799 < 850 holds and the menu
    // opens leftwards from 650. The same goes for the height.
    if (bounds.right() < x + width)
        x -= width;
    if (bounds.bottom() < y + height)
        y -= height;
    // A flip can pass the left or top edge: a 900 wide menu at 750 would start at -150 and is
    // pulled back to 0.
    x = std::max(x, bounds.left());
    y = std::max(y, bounds.top());

    // The position is worked out in the scene; the menu sits in the shield.
    QPointF position(x, y);
    if (QQuickItem* pMenuParent = m_pMenuItem->parentItem())
        position = pMenuParent->mapFromScene(position);
    if (position != m_pMenuItem->position())
        m_pMenuItem->setPosition(position);
}

void TContextMenuController::onRequestClose()
{
    try {
        if (m_pShieldItem)
            m_pShieldItem->setVisible(false);
        if (m_pEventFilterManager) {
            m_pEventFilterManager->setContextMenuOpen(false);
            QMetaObject::Connection& escapeConnection = m_pEventFilterManager->escapeConnection();
            disconnect(escapeConnection);
            escapeConnection = QMetaObject::Connection();
        }
        // Emitted on each request, even when the menu was not open, as when a dialog is shown.
        emit contextMenuClosed();
    } catch (const std::exception& exception) {
        qCCritical(lcContextMenu) << "Closing the context menu failed:" << exception.what();
    }
}

void actOnMouseClick(const orvan::input::TMouseInputToGameActionMapper& mapper, orvan::input::EMouseInputArea area,
                     int mouseButton, int keyboardModifiers,
                     const std::vector<std::shared_ptr<orvan::input::IGameAction>>& candidates,
                     const std::vector<qint32>& menuTypes,
                     const std::function<void(std::shared_ptr<orvan::input::IGameAction>)>& publish)
{
    const auto pAction = mapper.gameActionFor(area, mouseButton, keyboardModifiers, candidates);
    if (!pAction)
        return;
    if (!pAction->hasType(orvan::input::EGameActionType::ContextMenu)) {
        publish(pAction);
        return;
    }
    // The publish callback serves direct actions only; a row chosen in the menu leaves through the
    // controller's publishGameAction signal.
    const auto entries = orvan::input::createContextMenuGameActions(candidates, menuTypes);
    const auto pMenu = globalContextMenu();
    if (!entries.empty() && pMenu)
        pMenu->showGameActionsWithModifierShortcuts(entries, area, mapper);
}

} // namespace orvan::gamewindow
