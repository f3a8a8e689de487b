/*
 * Runs the dialog in which the player presses a new key combination. showDialog() stores the
 * action's data, builds the QML object and switches the event filter manager to recording; each
 * combination recorded then arrives in onKeySequenceEntered(), which reduces it and notifies QML.
 * OK and Clear send a result through keySequenceSelected, Cancel sends none. The paths that close
 * the dialog go through close(), which ends the recording.
 */
#include "hotkeysui/recordkeyboardshortcutdialogcontroller.h"

#include "config/hotkeyoptions.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/eventfiltermanager.h"

#include <exception>

namespace orvan::gamewindow {

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager, QQmlEngine* pEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // Num+Left differs from Left by its keypad bit, so the keypad keys need entries of their own.
    for (const char* pKey : {"Left", "Right", "Up", "Down", "Num+Left", "Num+Right", "Num+Up", "Num+Down", "Num+PgUp",
                             "Num+PgDown", "Num+Home", "Num+End"})
        m_FixedKeys << QKeySequence::fromString(QLatin1String(pKey), QKeySequence::NativeText);
    // Every non-empty combination of the four modifiers, without a key.
    const int meta = Qt::MetaModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    const int control = Qt::ControlModifier;
    // Four modifiers give 2 x 2 x 2 x 2 - 1 = 15 combinations, all listed here;
    // onKeySequenceEntered() treats them as no key at all.
    for (const int modifiers : {meta, shift, meta | shift, alt, meta | alt, shift | alt, meta | shift | alt, control,
                                meta | control, control | shift, meta | control | shift, control | alt,
                                meta | control | alt, control | shift | alt, meta | control | shift | alt})
        m_ModifierOnlyKeys << QKeySequence(modifiers);
    if (m_pEventFilterManager) {
        connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::keyboardShortcutRecorded, this,
                &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
    }
}

TRecordKeyboardShortcutDialogController::~TRecordKeyboardShortcutDialogController() = default;

void TRecordKeyboardShortcutDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

QString TRecordKeyboardShortcutDialogController::keySequenceText() const
{
    return orvan::config::hotkeyDisplayText(m_KeySequence.toString(QKeySequence::NativeText));
}

bool TRecordKeyboardShortcutDialogController::keySequenceOccupied() const
{
    return m_OccupiedKeys.count(m_KeySequence) > 0;
}

bool TRecordKeyboardShortcutDialogController::keySequenceHardcoded() const
{
    // Compares the whole sequence: Left is a fixed key, Ctrl+Left is not.
    return m_FixedKeys.contains(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
                                                         QKeySequence CurrentKeySequence, QString ActionDescription,
                                                         std::set<QKeySequence> OccupiedKeys)
{
    // Stored before the QML object is built, because the description, chat mode and single-key
    // properties are CONSTANT and QML gets no signal when they change.
    m_bChatModeOn = ChatModeOn;
    m_bOnlySingleKey = OnlySingleKey;
    m_KeySequence = CurrentKeySequence;
    m_ActionDescription = ActionDescription;
    m_OccupiedKeys = std::move(OccupiedKeys);
    try {
        createQmlObject();
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase) << "Shortcut recording: failed to show the dialog -" << exception.what();
        // Leaves before the recording starts; otherwise it would stay on with no dialog to end it.
        return;
    }
    if (m_pEventFilterManager)
        m_pEventFilterManager->setShortcutRecordingActive(true);
    show();
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(QKeySequence NewKeySequence)
{
    QKeySequence result = NewKeySequence;
    // The empty check comes first because the index of the last key would be -1 for an empty
    // sequence.
    if (!result.isEmpty() && m_bOnlySingleKey) {
        // Of a sequence of several chords only the last counts: Ctrl+K, Ctrl+Shift+F becomes F.
        const int lastKey = result[result.count() - 1];
        // The keypad bit and the key stay; the other modifiers go.
        result =
            QKeySequence(lastKey & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    // Holding only Ctrl+Shift thus shows an empty combination until a real key is pressed.
    m_KeySequence = m_ModifierOnlyKeys.contains(result) ? QKeySequence() : result;
    // Sent even when the combination stays the same; it is the one notification for the text,
    // occupied and hardcoded properties.
    emit keySequenceChanged(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::stopRecording()
{
    if (m_pEventFilterManager)
        m_pEventFilterManager->setShortcutRecordingActive(false);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    // Emitted while the dialog is still open, so the owner has the result before the closing
    // starts. An occupied or fixed combination is handed over like any other; the two flags only
    // inform QML.
    emit keySequenceSelected(m_KeySequence);
    stopRecording();
    close();
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    emit keySequenceSelected(QKeySequence());
    stopRecording();
    close();
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    // No keySequenceSelected here, so the owner hears of no new combination.
    stopRecording();
    close();
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    close();
}

void TRecordKeyboardShortcutDialogController::close()
{
    // Repeats the call of the button handlers, since an owner may close the dialog without them;
    // it only sets the same flag to false again.
    stopRecording();
    TDialogControllerBase::close();
}

} // namespace orvan::gamewindow
