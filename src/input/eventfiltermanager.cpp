#include "input/eventfiltermanager.h"

#include "input/discardeventfilters.h"
#include "input/inputlogging.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"

#include <QCoreApplication>

namespace orvan::input {

IKeyboardShortcutFilterSource::~IKeyboardShortcutFilterSource() = default;

TShortcutRecorderBase::~TShortcutRecorderBase() = default;

TEventFilterManager::TEventFilterManager(std::shared_ptr<IKeyboardShortcutFilterSource> pShortcutHandler,
                                         std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
                                         std::shared_ptr<TShortcutRecorderBase> pRecordHandler, QObject* pParent)
    : QObject(pParent)
    , m_pShortcutHandler(std::move(pShortcutHandler))
    , m_pKeyEventHandler(std::move(pKeyEventHandler))
    , m_pRecordHandler(std::move(pRecordHandler))
    , m_pDiscardKeyboardFilter(new TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter(this))
    , m_pDiscardMouseButtonsFilter(new TDiscardUnhandledMouseButtonsEventFilter(this))
    , m_pDiscardWheelFilter(new TDiscardMouseWheelEventFilter(this))
{
    Q_ASSERT(m_pShortcutHandler && m_pKeyEventHandler && m_pRecordHandler);
    connect(m_pRecordHandler.get(), &TShortcutRecorderBase::shortcutPressed, this,
            &TEventFilterManager::keyboardShortcutRecorded);
}

TEventFilterManager::~TEventFilterManager()
{
    // Leave no filter of ours on the application, whoever outlives whom.
    if (QCoreApplication* pApp = QCoreApplication::instance()) {
        if (m_bShortcutFilterInstalled)
            pApp->removeEventFilter(m_pShortcutHandler->shortcutEventFilter());
        if (m_bKeyEventHandlerInstalled)
            pApp->removeEventFilter(m_pKeyEventHandler.get());
        if (m_bRecordHandlerInstalled)
            pApp->removeEventFilter(m_pRecordHandler.get());
    }
    // Deleting a filter object removes it from the application's list.
    delete m_pDiscardKeyboardFilter;
    delete m_pDiscardMouseButtonsFilter;
}

void TEventFilterManager::setKeyboardAndMovementKeysEnabled(bool enabled)
{
    m_bShortcutsWanted = enabled;
    m_bMovementKeysWanted = enabled;
    updateInstalledEventFilters();
}

void TEventFilterManager::setShortcutRecordingActive(bool active)
{
    m_bRecordingShortcut = active;
    updateInstalledEventFilters();
}

void TEventFilterManager::setDialogHasFocus(bool dialogHasFocus)
{
    m_bDialogHasFocus = dialogHasFocus;
    updateInstalledEventFilters();
}

void TEventFilterManager::setContextMenuOpen(bool open)
{
    m_bContextMenuOpen = open;
    updateInstalledEventFilters();
}

void TEventFilterManager::setTutorialOverlayShown(bool shown)
{
    m_bTutorialOverlayShown = shown;
    updateInstalledEventFilters();
}

void TEventFilterManager::setGameWindowPresent(bool present)
{
    m_bGameWindowPresent = present;
    updateInstalledEventFilters();
}

bool TEventFilterManager::setInstalled(QObject* pFilter, bool& installed, bool wanted)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || installed == wanted)
        return false;
    // Qt calls the filter installed last first, so which of two filters sees
    // an event first follows from the order of installation.
    if (wanted)
        pApp->installEventFilter(pFilter);
    else
        pApp->removeEventFilter(pFilter);
    installed = wanted;
    return true;
}

void TEventFilterManager::updateInstalledEventFilters()
{
    const bool overlayOrMenu = m_bContextMenuOpen || m_bTutorialOverlayShown;

    bool changed = setInstalled(m_pShortcutHandler->shortcutEventFilter(), m_bShortcutFilterInstalled,
                                m_bShortcutsWanted && !m_bRecordingShortcut && !overlayOrMenu);
    m_pShortcutHandler->setDialogHasFocus(m_bDialogHasFocus);

    const bool keyHandlerWasInstalled = m_bKeyEventHandlerInstalled;
    changed |= setInstalled(m_pKeyEventHandler.get(), m_bKeyEventHandlerInstalled,
                            m_bMovementKeysWanted && !m_bDialogHasFocus && !m_bRecordingShortcut && !overlayOrMenu);
    if (keyHandlerWasInstalled && !m_bKeyEventHandlerInstalled) {
        // No key may stay held once the handler no longer sees releases.
        m_pKeyEventHandler->getStorage()->clearPressedKeys(false);
    }

    changed |= setInstalled(m_pRecordHandler.get(), m_bRecordHandlerInstalled, m_bRecordingShortcut && !overlayOrMenu);
    // A dialog over the tutorial's overlay keeps its keys, Escape for its
    // Cancel among them; hotkeys and walking stay off. An open context menu
    // takes every key, over a dialog too.
    const bool keysDiscarded = m_bContextMenuOpen || (m_bTutorialOverlayShown && !m_bDialogHasFocus);
    changed |= setInstalled(m_pDiscardKeyboardFilter, m_bDiscardKeyboardFilterInstalled,
                            keysDiscarded && !m_bRecordingShortcut);
    changed |= setInstalled(m_pDiscardMouseButtonsFilter, m_bDiscardMouseButtonsFilterInstalled, m_bGameWindowPresent);
    changed |= setInstalled(m_pDiscardWheelFilter, m_bDiscardWheelFilterInstalled, m_bTutorialOverlayShown);
    // Every dialog shown or closed passes here: only a change is worth a line.
    if (changed)
        qCDebug(lcInputEventFilters) << "Filters installed: shortcuts" << m_bShortcutFilterInstalled << "movement keys"
                                     << m_bKeyEventHandlerInstalled << "recording" << m_bRecordHandlerInstalled
                                     << "discard keyboard" << m_bDiscardKeyboardFilterInstalled << "discard buttons"
                                     << m_bDiscardMouseButtonsFilterInstalled << "discard wheel"
                                     << m_bDiscardWheelFilterInstalled;
}

} // namespace orvan::input
