// The one context menu of the client: controllers fill it with entries and
// ask it to show; it opens at the mouse cursor over a transparent mouse
// shield and closes on a click outside, an entry's activation or Escape.
#pragma once

#include "shared/names/qmlcontextnames.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace orvan::input {
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
enum class EMouseInputArea : qint32;
} // namespace orvan::input

namespace orvan::gamewindow {

// One entry of the menu. Texts may hold server or player text (names): the
// menu shows them as plain text.
class TContextMenuEntryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString shortcutString READ shortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable READ checkable CONSTANT)
    Q_PROPERTY(bool checked READ checked CONSTANT)

public:
    TContextMenuEntryItem(QString text, QString shortcutString, bool isSeparator, QObject* pParent = nullptr);

    [[nodiscard]] QString text() const { return m_Text; }
    [[nodiscard]] QString shortcutString() const { return m_ShortcutString; }
    [[nodiscard]] bool isSeparator() const { return m_bIsSeparator; }
    [[nodiscard]] bool checkable() const { return m_bCheckable; }
    [[nodiscard]] bool checked() const { return m_bChecked; }
    // Only before the menu shows.
    void setCheckable(bool checkable) { m_bCheckable = checkable; }
    void setChecked(bool checked) { m_bChecked = checked; }

signals:
    void triggered();
    void toggled(bool Checked);

private:
    QString m_Text;
    QString m_ShortcutString;
    bool m_bIsSeparator = false;
    bool m_bCheckable = false;
    bool m_bChecked = false;
};

class TContextMenuController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> entries READ entries NOTIFY entriesChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml");
    static constexpr const auto& rootContextName = orvan::shared::qmlContextMenuController;
    static constexpr int changeContextMenuEnabledActionType = 217;
    static constexpr int contextMenuSeparatorActionType = 1;
    static constexpr int copyTextToClipboardActionType = 141;

    // Creates the shield and the menu item; throws std::runtime_error when
    // their QML cannot be created.
    TContextMenuController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                           std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager);
    ~TContextMenuController() override;

    TContextMenuController(const TContextMenuController&) = delete;
    TContextMenuController& operator=(const TContextMenuController&) = delete;

    void clearEntries();
    // The entry closes the menu before the caller's own reaction runs.
    TContextMenuEntryItem* addEntry(const QString& text, const QString& shortcutString);
    void addSeparator();
    // Shows the menu one event-loop turn later, when enabled.
    void showMenu();

    [[nodiscard]] QList<QObject*> entries() const { return m_Entries; }
    [[nodiscard]] bool isEnabled() const { return m_bEnabled; }
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] QQuickItem* menuItem() const { return m_pMenuItem.data(); }
    [[nodiscard]] QQuickItem* shieldItem() const { return m_pShieldItem.data(); }

    using TGameActionList = std::vector<std::shared_ptr<orvan::input::IGameAction>>;
    // One entry per action (a separator for type 1), each publishing its
    // action; the entries whose type an Alt, Ctrl or Shift click would pick
    // first carry that modifier as their shortcut text.
    void showGameActions(const TGameActionList& actions, const std::vector<qint32>& shiftTypes,
                         const std::vector<qint32>& ctrlTypes, const std::vector<qint32>& altTypes);
    // As above, with the marks taken from what a left click with Alt, Ctrl or
    // Shift would pick at that place under the current mouse scheme.
    void showGameActionsWithModifierShortcuts(const TGameActionList& actions,
                                              orvan::input::EMouseInputArea locationKind,
                                              const orvan::input::TMouseInputToGameActionMapper& mapper);
    // The entry texts of one action, translated, by its type.
    static void textIdForGameAction(const std::shared_ptr<orvan::input::IGameAction>& pAction, QString& text,
                                    QString& shortcutText);

    // Where the mouse cursor is, in global coordinates; the system cursor
    // unless replaced (tests place a cursor of their own).
    void setCursorPositionProvider(std::function<QPoint()> provider);

    // Cut, copy, paste, delete and select-all for a QML text field.
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject* pTextInput);

signals:
    void entriesChanged();
    void contextMenuClosed();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void onRequestClose();
    void onAsyncShow();
    void onCalculatePosition();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    void removeSelection(QObject* pTextInput);

    QQmlEngine* m_pEngine = nullptr;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
    QPointer<QQuickItem> m_pShieldItem;
    QPointer<QQuickItem> m_pMenuItem;
    QList<QObject*> m_Entries;
    bool m_bEnabled = true;
    QTimer m_ShowTimer;
    std::function<QPoint()> m_CursorPositionProvider;
};

// A click's outcome under the current mouse scheme: the action the mapper
// picks among the candidates goes to publish; the context-menu choice opens
// the client's menu over the candidates' entries of the given types.
void actOnMouseClick(const orvan::input::TMouseInputToGameActionMapper& mapper, orvan::input::EMouseInputArea area,
                     int mouseButton, int keyboardModifiers,
                     const std::vector<std::shared_ptr<orvan::input::IGameAction>>& candidates,
                     const std::vector<qint32>& menuTypes,
                     const std::function<void(std::shared_ptr<orvan::input::IGameAction>)>& publish);

} // namespace orvan::gamewindow
