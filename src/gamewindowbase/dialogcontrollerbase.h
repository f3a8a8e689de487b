// The base of every dialog controller: it owns the dialog's QML item and the
// full-window mouse shield under it, and shows, hides, stacks, closes and
// destroys them; a derived controller only creates its own item.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <memory>

class QQmlEngine;

namespace orvan::gamewindow {

class TContextMenuController;
class TDialogStackController;

// The process-wide dialog stack and context menu. The client object sets
// them at start-up and clears them when it goes; until then dialogs show
// without a stack and close no menu.
std::shared_ptr<TDialogStackController> globalDialogStack();
void setGlobalDialogStack(std::shared_ptr<TDialogStackController> pDialogStack);
std::shared_ptr<TContextMenuController> globalContextMenu();
void setGlobalContextMenu(std::shared_ptr<TContextMenuController> pContextMenu);

class TDialogControllerBase : public QObject
{
    Q_OBJECT

public:
    static constexpr char mouseShieldVisibleProperty[] = "mouseShieldVisible";
    static constexpr char controllerProperty[] = "controller";

    // Stores its arguments only; nothing is created before createQmlObject.
    TDialogControllerBase(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Takes the dialog off the stack and releases its items.
    ~TDialogControllerBase() override;

    TDialogControllerBase(const TDialogControllerBase&) = delete;
    TDialogControllerBase& operator=(const TDialogControllerBase&) = delete;

    // Puts the dialog on top of the stack (creates nothing: callers run
    // createQmlObject first).
    virtual void show();
    // Takes it off the stack and makes its items invisible; keeps them.
    virtual void hide();
    // destroyQmlObject, then dialogClosed.
    virtual void close();
    virtual void setMouseShieldVisible(bool visible);
    virtual bool isShown() const;
    // Creates the shield and the dialog item once; throws std::runtime_error
    // when the QML cannot be created.
    virtual void createQmlObject() = 0;
    virtual void destroyQmlObject();
    // Runs each time the stack makes this the visible top dialog, just
    // before its item becomes visible.
    virtual void onTopDialogShown();

    // A question that is answered before anything else (the exit
    // confirmation): a dialog shown while it is up goes beneath it, so that
    // one showing itself again (a count-down started anew, the next attempt's
    // connecting dialog) cannot hide it.
    void setStaysOnTop(bool staysOnTop) { m_bStaysOnTop = staysOnTop; }
    [[nodiscard]] bool staysOnTop() const { return m_bStaysOnTop; }

    // The shield's descendant item named "placeholder"; null without one.
    QQuickItem* placeholderItem() const;

    QQuickItem* dialogItem() const { return m_pDialogItem.data(); }
    QQuickItem* shieldItem() const { return m_pShieldItem.data(); }
    QQmlEngine* engine() const { return m_pEngine; }
    QQuickItem* parentItem() const { return m_pParentItem.data(); }

signals:
    void abort();
    void dialogClosed();

protected:
    // The common pattern of createQmlObject: the shield (with the stored
    // shield flag) once, then the dialog item from url under the shield's
    // placeholder, with "controller" set to this.
    void createQmlObjectFromUrl(const QUrl& url);

private:
    friend class TDialogStackController;

    void destroyItems();
    bool isTopDialog() const;

    QQmlEngine* m_pEngine = nullptr;
    QPointer<QQuickItem> m_pDialogItem;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pShieldItem;
    bool m_bMouseShieldVisible = false;
    bool m_bStaysOnTop = false;
};

} // namespace orvan::gamewindow
