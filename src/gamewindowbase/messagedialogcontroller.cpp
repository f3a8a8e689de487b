/*
 * Shows a message box and reports its clicks, key presses and links. The caller's button
 * descriptions are copied to the heap and handed to the QML item as a list of objects, while the
 * controller keeps the pointers and frees them. Key presses are compared with the trigger keys of
 * these copies and end in onDialogButtonClicked, the same method that takes an identifier
 * directly, so both ways emit the same signals. Replacing the buttons raises a generation number
 * that a running key walk checks.
 */
#include "gamewindowbase/messagedialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"

#include <QDesktopServices>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <exception>
#include <mutex>

namespace orvan::gamewindow {

namespace {

// These names have to match the properties of the QML item: setProperty with an undeclared name
// merely adds a dynamic property that the page does not see.
constexpr char captionProperty[] = "caption";
constexpr char messageProperty[] = "message";
constexpr char buttonsProperty[] = "buttons";
constexpr char textCenteredProperty[] = "textCentered";
constexpr char checkBoxIsCheckedProperty[] = "checkBoxIsChecked";

// Qt tells the main Return key from the Enter key of the number pad, so a confirming button needs
// both sequences.
const QKeySequence returnKey(QStringLiteral("Return"));
const QKeySequence enterKey(QStringLiteral("Enter"));
const QKeySequence escapeKeySequence(QStringLiteral("Esc"));

} // namespace

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label, int keyFlags)
    : m_Identifier(identifier)
    , m_Label(std::move(label))
{
    registerMetaType();
    // The flags are bits and can be combined: 3 adds Return, Enter and Esc, in this order.
    if ((keyFlags & returnAndEnterKeys) != 0) {
        m_TriggerKeys.push_back(returnKey);
        m_TriggerKeys.push_back(enterKey);
    }
    if ((keyFlags & escapeKey) != 0)
        m_TriggerKeys.push_back(escapeKeySequence);
}

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label,
                                           const QKeySequence& triggerKey)
    : m_Identifier(identifier)
    , m_Label(std::move(label))
    , m_TriggerKeys{triggerKey}
{
    registerMetaType();
}

// QObject itself cannot be copied, so the base is built anew and signal connections of the source
// do not carry over.
TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton& other)
    : QObject(other.parent())
    , m_Identifier(other.m_Identifier)
    , m_Label(other.m_Label)
    , m_TriggerKeys(other.m_TriggerKeys)
{
}

// Leaves the QObject parent and the connections of the target as they are.
TMessageDialogButton& TMessageDialogButton::operator=(const TMessageDialogButton& other)
{
    m_Identifier = other.m_Identifier;
    m_Label = other.m_Label;
    m_TriggerKeys = other.m_TriggerKeys;
    return *this;
}

TMessageDialogButton::~TMessageDialogButton() = default;

void TMessageDialogButton::registerMetaType()
{
    // Each button construction from a label gets here, but the registration runs once per process,
    // also with several threads.
    static std::once_flag registered;
    std::call_once(registered,
                   [] { qRegisterMetaType<EMessageDialogButtonIdentifier>("EMessageDialogButtonIdentifier"); });
}

std::vector<TMessageDialogButton> TMessageDialogButton::okButtons()
{
    // With a single button, confirming and dismissing mean the same, so all three keys press it.
    return {TMessageDialogButton(OK, qtTrId("ok"), returnAndEnterKeys | escapeKey)};
}

std::vector<TMessageDialogButton> TMessageDialogButton::cancelButtons()
{
    return {TMessageDialogButton(CANCEL, qtTrId("cancel"), returnAndEnterKeys | escapeKey)};
}

std::vector<TMessageDialogButton> TMessageDialogButton::okButtonsReportingCancel()
{
    // Reads "ok" to the user but reports CANCEL, so a click emits discardClicked and not
    // acceptClicked.
    return {TMessageDialogButton(CANCEL, qtTrId("ok"), returnAndEnterKeys | escapeKey)};
}

std::vector<TMessageDialogButton> TMessageDialogButton::okCancelButtons()
{
    return {TMessageDialogButton(OK, qtTrId("ok"), returnAndEnterKeys),
            TMessageDialogButton(CANCEL, qtTrId("cancel"), escapeKey)};
}

std::vector<TMessageDialogButton> TMessageDialogButton::yesNoButtons()
{
    return {TMessageDialogButton(YES, qtTrId("yes"), returnAndEnterKeys),
            TMessageDialogButton(NO, qtTrId("no"), escapeKey)};
}

TMessageDialogController::TMessageDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TMessageDialogController::~TMessageDialogController()
{
    deleteButtons();
}

void TMessageDialogController::showMessage(const QString& caption, const QString& message,
                                           const std::vector<TMessageDialogButton>& buttons)
{
    // The item has to exist before its properties can be set; show comes last, when the texts and
    // buttons are in place.
    createQmlObject();
    if (QQuickItem* pItem = dialogItem()) {
        pItem->setProperty(textCenteredProperty, m_bTextCentered);
        pItem->setProperty(captionProperty, caption);
        pItem->setProperty(messageProperty, message);
    }
    setButtons(buttons);
    show();
}

void TMessageDialogController::deleteButtons()
{
    for (TMessageDialogButton* pButton : m_Buttons)
        delete pButton;
    m_Buttons.clear();
    // Raised even if there were no buttons, so a key walk notices each replacement.
    ++m_ButtonsGeneration;
}

void TMessageDialogController::setButtons(const std::vector<TMessageDialogButton>& buttons)
{
    // The QML's list goes before the objects it points to.
    QQuickItem* pItem = dialogItem();
    if (pItem != nullptr)
        pItem->setProperty(buttonsProperty, QVariant::fromValue(QList<QObject*>()));
    // Without an item the old buttons still go and no new ones are made, which leaves the list
    // empty.
    deleteButtons();
    if (pItem == nullptr)
        return;
    QList<QObject*> buttonObjects;
    for (const TMessageDialogButton& button : buttons) {
        // QML needs object pointers that stay valid, while the caller's vector may be a temporary.
        auto* pCopy = new TMessageDialogButton(button);
        m_Buttons.push_back(pCopy);
        buttonObjects.append(pCopy);
    }
    pItem->setProperty(buttonsProperty, QVariant::fromValue(buttonObjects));
}

bool TMessageDialogController::isCheckBoxChecked() const
{
    QQuickItem* pItem = dialogItem();
    // Without a dialog item the box counts as not checked.
    return pItem != nullptr && pItem->property(checkBoxIsCheckedProperty).toBool();
}

void TMessageDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TMessageDialogController::setMessageDialogTextFormat(EMessageDialogTextFormat textFormat)
{
    m_TextFormat = textFormat;
    emit messageDialogTextFormatChanged();
}

void TMessageDialogController::writeMessageDialogTextFormat(EMessageDialogTextFormat textFormat)
{
    if (textFormat != m_TextFormat)
        setMessageDialogTextFormat(textFormat);
}

void TMessageDialogController::onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked)
{
    answer("a message dialog button", [&] {
        // Not a number counts as 0, OK.
        const int id = Identifier.toInt();
        // The general signal goes first, then the accept or discard one. Identifier 2 (YES) emits
        // buttonClicked and acceptClicked; 4 (USER_DEFINED) or a higher number emits buttonClicked
        // alone.
        emit buttonClicked(static_cast<TMessageDialogButton::EMessageDialogButtonIdentifier>(id), CheckBoxIsChecked);
        if (id == TMessageDialogButton::OK || id == TMessageDialogButton::YES)
            emit acceptClicked(CheckBoxIsChecked);
        else if (id == TMessageDialogButton::CANCEL || id == TMessageDialogButton::NO)
            emit discardClicked(CheckBoxIsChecked);
        // Read after the signals, so a slot can still decide whether this click closes the dialog.
        if (m_bCloseOnClick)
            close();
    });
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    // Looks for Return alone, so a button that has both Return and Enter is fired once.
    triggerButtonsForKey(returnKey);
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    triggerButtonsForKey(escapeKeySequence);
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    // The modifiers are a second key: only a key pressed alone matches a
    // button's one-key sequence.
    triggerButtonsForKey(QKeySequence(Key, Modifiers));
}

void TMessageDialogController::triggerButtonsForKey(const QKeySequence& key)
{
    // Every matching key of every button fires. A fired slot may replace the
    // buttons (showMessage again) or delete them; the walk ends there.
    const QPointer<TMessageDialogController> pSelf(this);
    const quint64 generation = m_ButtonsGeneration;
    for (std::size_t buttonIndex = 0; buttonIndex < m_Buttons.size(); ++buttonIndex) {
        // Copied, so that the inner loop does not walk a vector inside a button that a slot may
        // delete.
        const std::vector<QKeySequence> triggerKeys = m_Buttons[buttonIndex]->triggerKeys();
        const TMessageDialogButton::EMessageDialogButtonIdentifier identifier = m_Buttons[buttonIndex]->identifier();
        for (const QKeySequence& triggerKey : triggerKeys) {
            if (triggerKey != key)
                continue;
            onDialogButtonClicked(static_cast<int>(identifier), isCheckBoxChecked());
            // The pointer is tested first: the generation is a member and may be read only while
            // the controller still exists.
            if (!pSelf || generation != m_ButtonsGeneration)
                return;
        }
    }
}

void TMessageDialogController::onDialogLinkActivated(const QString& Link)
{
    const QUrl url(Link);
    const QString scheme = url.scheme().toLower();
    // A link without a scheme, or with one such as file or mailto, falls through to the warning.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        QDesktopServices::openUrl(url);
        return;
    }
    qCWarning(lcMessageDialog) << "A link in a message dialog was not opened, it is no web address:" << Link;
}

} // namespace orvan::gamewindow
