// The one owner of the application-wide keyboard and mouse filters. Other
// parts of the client set its state flags (game screen shown, shortcut
// recording, dialog focus, context menu, tutorial overlay, game window); after
// every change it installs or removes six filters so that exactly the right
// consumers see key, mouse-button and wheel events.
#pragma once

#include <QKeySequence>
#include <QMetaObject>
#include <QObject>

#include <memory>

namespace orvan::input {

class TKeyEventHandler;
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter;
class TDiscardUnhandledMouseButtonsEventFilter;
class TDiscardMouseWheelEventFilter;

// What the manager needs of the keyboard shortcut handler: the filter object
// that turns hotkeys into actions, and the handler's dialog-focus flag.
class IKeyboardShortcutFilterSource
{
public:
    virtual ~IKeyboardShortcutFilterSource();
    virtual QObject* shortcutEventFilter() = 0;
    virtual void setDialogHasFocus(bool dialogHasFocus) = 0;
};

// What the manager needs of the shortcut recorder: it is its own filter and
// reports every recorded combination on shortcutPressed.
class TShortcutRecorderBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TShortcutRecorderBase() override;

signals:
    void shortcutPressed(QKeySequence KeySequence);
};

class TEventFilterManager : public QObject
{
    Q_OBJECT

public:
    // Installs nothing yet; every flag starts false.
    TEventFilterManager(std::shared_ptr<IKeyboardShortcutFilterSource> pShortcutHandler,
                        std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
                        std::shared_ptr<TShortcutRecorderBase> pRecordHandler, QObject* pParent = nullptr);
    ~TEventFilterManager() override;

    // The game screen sets both true, the start screen both false.
    void setKeyboardAndMovementKeysEnabled(bool enabled);
    void setShortcutRecordingActive(bool active);
    // Whoever sets it also emits requestDialogFocus or releaseDialogFocus.
    void setDialogHasFocus(bool dialogHasFocus);
    void setContextMenuOpen(bool open);
    void setTutorialOverlayShown(bool shown);
    void setGameWindowPresent(bool present);

    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* getDiscardKeyboardFilter() const
    {
        return m_pDiscardKeyboardFilter;
    }
    // The one connection to escapePressed that the open context menu keeps.
    QMetaObject::Connection& escapeConnection() { return m_EscapeConnection; }

    bool isShortcutFilterInstalled() const { return m_bShortcutFilterInstalled; }
    bool isKeyEventHandlerInstalled() const { return m_bKeyEventHandlerInstalled; }
    bool isRecordHandlerInstalled() const { return m_bRecordHandlerInstalled; }
    bool isDiscardKeyboardFilterInstalled() const { return m_bDiscardKeyboardFilterInstalled; }
    bool isDiscardMouseButtonsFilterInstalled() const { return m_bDiscardMouseButtonsFilterInstalled; }
    bool isDiscardWheelFilterInstalled() const { return m_bDiscardWheelFilterInstalled; }

signals:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    void updateInstalledEventFilters();
    // Whether the filter was installed or removed.
    static bool setInstalled(QObject* pFilter, bool& installed, bool wanted);

    bool m_bShortcutsWanted = false;
    bool m_bMovementKeysWanted = false;
    bool m_bRecordingShortcut = false;
    bool m_bDialogHasFocus = false;
    bool m_bContextMenuOpen = false;
    bool m_bTutorialOverlayShown = false;
    bool m_bGameWindowPresent = false;
    QMetaObject::Connection m_EscapeConnection;
    std::shared_ptr<IKeyboardShortcutFilterSource> m_pShortcutHandler;
    std::shared_ptr<TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<TShortcutRecorderBase> m_pRecordHandler;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* m_pDiscardKeyboardFilter;
    TDiscardUnhandledMouseButtonsEventFilter* m_pDiscardMouseButtonsFilter;
    TDiscardMouseWheelEventFilter* m_pDiscardWheelFilter;
    bool m_bShortcutFilterInstalled = false;
    bool m_bKeyEventHandlerInstalled = false;
    bool m_bRecordHandlerInstalled = false;
    bool m_bDiscardKeyboardFilterInstalled = false;
    bool m_bDiscardMouseButtonsFilterInstalled = false;
    bool m_bDiscardWheelFilterInstalled = false;
};

} // namespace orvan::input
