// The base of every dialog controller: it owns the dialog's QML item and the
// full-window mouse shield under it, and shows, hides, stacks, closes and
// destroys them; a derived controller only creates its own item.
#pragma once

#include "input/gameaction.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>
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

// The game session that session-bound dialogs belong to. The client begins
// one as it hands a session over and ends it when that session goes; ending
// it closes every dialog bound to it. Without either call no dialog is ever
// bound to a session.
void beginDialogSession();
void endDialogSession();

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
    // Puts it on top again as show does, but it stays the session's it was
    // shown in: one kept open past its session's end is raised over what
    // that end shows, and its answer still counts for no session.
    void showAgainInItsSession();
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
    // Runs when the dialog comes into sight (shown, on top of the stack) and
    // when it goes out of it (covered by another dialog, hidden, closed).
    // Work a dialog does for the player while shown (timers, input filters)
    // pauses out of sight: the player cannot see or answer it there.
    virtual void onInSightChanged(bool inSight);
    [[nodiscard]] bool isInSight() const { return m_bInSight; }

    // A question that is answered before anything else (the exit
    // confirmation): a dialog shown while it is up goes beneath it, so that
    // one showing itself again (a count-down started anew, the next attempt's
    // connecting dialog) cannot hide it.
    void setStaysOnTop(bool staysOnTop) { m_bStaysOnTop = staysOnTop; }
    [[nodiscard]] bool staysOnTop() const { return m_bStaysOnTop; }

    // A question or notice that a page or another dialog opens: it closes
    // with its owner (a dialog as it closes, a page as it is hidden) and is
    // session-bound, since it acts on what its owner shows; an owner whose
    // data outlives sessions clears that with setSessionBound(false), before
    // or after this call.
    void setOwner(QObject* pOwner);
    // A dialog that shows or acts on one game session's data: it belongs to
    // the session running when it was last shown (shown between two
    // sessions, to the next one) and closes when that session ends. Set
    // before or after it is shown, the binding counts from then on; an
    // explicit value wins over the one an owner implies.
    void setSessionBound(bool sessionBound) { m_SessionBinding = sessionBound ? EBinding::Bound : EBinding::Unbound; }
    [[nodiscard]] bool isSessionBound() const;
    // Kept open past its session's end by a flag of its own (the server's
    // modal dialog): it stays, its answer counts for no session, and the
    // next session's beginning closes it.
    void setKeptOpenPastSessionEnd(bool keptOpen) { m_bKeptOpenPastSessionEnd = keptOpen; }
    // Whether an answer given now may act: false once the session the dialog
    // was shown in has ended (for a session-bound dialog), or once its owner
    // or its session closed it, until it is shown again. Answers ask it
    // through answer(), never by hand.
    [[nodiscard]] bool answerCounts() const;
    // Closes every open dialog that pOwner owns.
    static void closeDialogsOwnedBy(const QObject* pOwner);

    // The shield's descendant item named "placeholder"; null without one.
    QQuickItem* placeholderItem() const;

    QQuickItem* dialogItem() const { return m_pDialogItem.data(); }
    QQuickItem* shieldItem() const { return m_pShieldItem.data(); }
    QQmlEngine* engine() const { return m_pEngine; }
    QQuickItem* parentItem() const { return m_pParentItem.data(); }

signals:
    void abort();
    void dialogClosed();
    // What the dialog sets off in the game (a request to its session's
    // handlers, another dialog opened). Only the base emits it: a player's
    // answer through publishAnswer, which passes the answer gate, and what
    // the dialog asks for by itself as it opens through publishRequest.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction, QPrivateSignal);

protected:
    // The one way a player's answer acts (a button, a confirmed entry, a
    // choice that sends or changes anything): act runs when answerCounts()
    // holds; a late answer is logged with what, closes the dialog and acts
    // not at all. It is the slot's border as well: an exception of act is
    // logged with what and goes no further (shared::runLoggingExceptions).
    // Returns whether act ran to its end.
    bool answer(const char* what, const std::function<void()>& act);
    // A player's answer that sets off a game action: published through
    // answer(), so a late one sends nothing. Returns whether it was published.
    bool publishAnswer(const char* what, std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // What the dialog asks for by itself while it opens or follows the game
    // (its data, the balances it shows), never a player's answer.
    void publishRequest(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // What a page or tab of the dialog sets off is the dialog's answer and
    // passes its gate.
    template <typename TPage, typename TSignal>
    QMetaObject::Connection publishAnswersOf(const TPage* pPage, TSignal signal, const char* what)
    {
        return connect(pPage, signal, this, [this, what](std::shared_ptr<orvan::input::IGameAction> pGameAction) {
            publishAnswer(what, std::move(pGameAction));
        });
    }

    // The common pattern of createQmlObject: the shield (with the stored
    // shield flag) once, then the dialog item from url under the shield's
    // placeholder, with "controller" set to this.
    void createQmlObjectFromUrl(const QUrl& url);

private:
    friend class TDialogStackController;
    friend void beginDialogSession();
    friend void endDialogSession();

    void destroyItems();
    bool isTopDialog() const;
    [[nodiscard]] bool isOpen() const;
    // Closed by the rule (its owner or its session went): a late answer
    // counts no more.
    void closeWithoutAnswer();
    void setInSight(bool inSight);

    QQmlEngine* m_pEngine = nullptr;
    QPointer<QQuickItem> m_pDialogItem;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pShieldItem;
    bool m_bMouseShieldVisible = false;
    bool m_bStaysOnTop = false;
    QPointer<QObject> m_pOwner;
    enum class EBinding {
        ByOwner,
        Bound,
        Unbound
    };
    // Until set, a dialog is session-bound exactly when it has an owner.
    EBinding m_SessionBinding = EBinding::ByOwner;
    bool m_bOwned = false;
    bool m_bKeptOpenPastSessionEnd = false;
    bool m_bAnswerRevoked = false;
    // The session it was last shown in, bound or not (a binding set later
    // counts from its showing); 0 when shown between two sessions, until the
    // next one begins.
    quint64 m_Session = 0;
    bool m_bAwaitsSession = false;
    // Shown and not destroyed since: a dialog may be up before its items
    // exist, or show without a stack.
    bool m_bShown = false;
    bool m_bInSight = false;
};

} // namespace orvan::gamewindow
