/*
 * Shows texts in one dialog, either to read or to edit, and sends the edited text back to the game
 * session. Every request ends up in one shared data object: a show method records the mode and
 * identifier, resets the data, fills in what that mode needs and calls showNow(), which builds a
 * new page from it. Requests arrive as signals of the session's protocol message handler. Answers
 * leave through that same handler, and the mode recorded at showing decides which request is sent.
 */
#include "dialogs/edittextcontroller.h"

#include "appearances/appearancetype.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/socialgameactions.h"
#include "instances/appearanceinstance.h"
#include "instances/objectappearanceinstances.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <exception>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

// The liquid and hook direction the dialog's object is drawn with; a value
// outside the drawing's tables draws as none.
void setObjectLooks(TEditTextUIData& data, const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    // Each lookup has its own try block, so a liquid that throws does not keep the hook direction
    // from being looked up. The failed field keeps its old value, so the caller has to reset the
    // data first to get 0 here. Exceptions of other types pass on to the caller.
    try {
        data.m_LiquidType = TInfo::getQmlLiquidType(pObject);
    } catch (const std::invalid_argument& exception) {
        qCWarning(lcDialogControllerBase) << "Edit text: the object's liquid is not drawn:" << exception.what();
    }
    try {
        data.m_HookDirection = TInfo::getQmlHookDirection(pObject);
    } catch (const std::invalid_argument& exception) {
        qCWarning(lcDialogControllerBase) << "Edit text: the object's hook direction is not drawn:" << exception.what();
    }
}

} // namespace

TEditTextUIData::TEditTextUIData(QObject* pParent)
    : QObject(pParent)
{
}

TEditTextUIData::~TEditTextUIData() = default;

// Has to run before each filling, because the show methods set only the fields their mode uses.
// Without it, a guild message opened after a letter would still carry the letter's object and
// warnings.
void TEditTextUIData::reset()
{
    m_DialogCaption.clear();
    m_EditDescription.clear();
    m_EditText.clear();
    m_TextIsEditable = false;
    m_MaximumEditTextLength = 0;
    m_LiquidType = 0;
    m_HookDirection = 0;
    m_ShowPhishingWarning = false;
    m_ShowRecentlyTradedWarning = false;
    m_ShowReportButton = false;
    m_pObject.reset();
}

// Without an object the result is 0, and hasDisplaySprite() relies on exactly that to leave the
// picture out.
uint TEditTextUIData::objectID() const
{
    return m_pObject ? static_cast<uint>(m_pObject->appearanceType().id()) : 0;
}

uint TEditTextUIData::objectCount() const
{
    if (!m_pObject)
        return 0;
    // A cumulative object of 25 pieces gives 25, any other object gives 1, and a dialog without an
    // object gives 0.
    if (const auto* pCumulative =
            dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(m_pObject.get()))
        return pCumulative->count();
    return 1;
}

TEditTextController::TEditTextController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pUIData(new TEditTextUIData())
{
    // What it shows and sends back is one session's text.
    setSessionBound(true);
}

TEditTextController::~TEditTextController()
{
    // The order matters: first no request can arrive any more, then the page goes, and only then
    // the data object that modelData() gave it. The data object has no QObject parent, so it is
    // deleted by hand.
    m_Connections.disconnectAll();
    destroyQmlObject();
    delete m_pUIData;
}

void TEditTextController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TEditTextController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The old session's handler must be cut off before the pointer is replaced, or its requests
    // would still open dialogs here. A null session, or one without a handler, leaves the
    // controller unconnected.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    const auto pHandler = m_pSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
        return;
    using H = game::TEditTextProtocolMessageHandler;
    m_Connections.add(
        connect(pHandler.get(), &H::requestEditTextDialog, this, &TEditTextController::showEditTextDialog));
    m_Connections.add(
        connect(pHandler.get(), &H::requestEditListDialog, this, &TEditTextController::showEditListDialog));
    m_Connections.add(connect(pHandler.get(), &H::requestEditGuildMessageDialog, this,
                              &TEditTextController::showEditGuildMessageDialog));
}

void TEditTextController::showNow()
{
    // The data must be complete before this point, since its properties are CONSTANT and send no
    // change signals to a page that already exists. A failure while building the page is logged
    // and does not reach the caller.
    close();
    try {
        createQmlObject();
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase) << "Edit text: failed to show the dialog -" << exception.what();
    }
}

void TEditTextController::showEditTextDialog(
    orvan::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
    std::shared_ptr<orvan::appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
    bool RecentlyTraded, QString TextDate)
{
    // This runs as a slot, and Qt does not support exceptions that travel back through a signal,
    // so they end here.
    try {
        m_Mode = EditTextMode;
        m_EditIdentifier = EditIdentifier;
        m_Author = TextAuthor;
        m_EditListType = game::LIST_TYPE_UNKNOWN;

        m_pUIData->reset();
        m_pUIData->m_pObject = pAppearanceInstance;
        setObjectLooks(*m_pUIData, pAppearanceInstance);
        const appearances::TAppearanceType* pType =
            pAppearanceInstance ? &pAppearanceInstance->appearanceType() : nullptr;
        // A write-once object is editable only while it is still empty: with the text "abc" it
        // opens for reading. Without an object nothing is editable.
        const bool editable = pType && (pType->isWritable() || (pType->isWritableOnce() && Text.isEmpty()));

        QString description;
        // An empty text is described by whether it can be written, any other by what is known of
        // its origin: no author, a name only, or a name and date. Name and date go in with a
        // single arg() call, so a "%2" inside a name is not replaced by the date.
        if (Text.isEmpty())
            description = editable ? qtTrId("edit_text_writable") : qtTrId("edit_text_unwritable");
        else if (TextAuthor.isEmpty())
            description = qtTrId("edit_text_no_author");
        else if (TextDate.isEmpty())
            description = qtTrId("edit_text_name_only").arg(TextAuthor);
        else
            description = qtTrId("edit_text_name_plus_date").arg(TextAuthor, TextDate);
        if (editable)
            description += QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");

        // The check against 0 keeps an unset ID from matching an object type whose own ID is 0.
        const std::uint16_t stampedLetterID = appearances::specialMeaningAppearanceIDs().m_StampedLetterID;
        m_pUIData->m_ShowPhishingWarning =
            pType && stampedLetterID != 0 && pType->id() == stampedLetterID && !TextAuthor.isEmpty();
        // A report names the author and quotes the text, so the button needs both besides a
        // reportable object.
        m_pUIData->m_ShowReportButton = pType && pType->isReportable() && !Text.isEmpty() && !TextAuthor.isEmpty();
        m_pUIData->m_DialogCaption = editable ? qtTrId("edit_text_caption") : qtTrId("edit_text_show_text");
        m_pUIData->m_EditText = Text;
        m_pUIData->m_EditDescription = description;
        // The limit is cut to the int range before the cast: 5000000000 becomes 2147483647 instead
        // of a wrapped, possibly negative number.
        m_pUIData->m_MaximumEditTextLength = static_cast<int>(qMin<size_t>(MaximumTextLength, INT_MAX));
        m_pUIData->m_TextIsEditable = editable;
        m_pUIData->m_ShowRecentlyTradedWarning = RecentlyTraded;
        showNow();
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase) << "Edit text: failed to show the text -" << exception.what();
    }
}

void TEditTextController::showEditListDialog(orvan::game::TEditIdentifier EditIdentifier, QString Text,
                                             orvan::game::EEditListType EditListType)
{
    // The list type is kept because it goes back with the answer. The author is cleared so that
    // none is left over from an earlier text.
    m_Mode = EditListMode;
    m_EditIdentifier = EditIdentifier;
    m_EditListType = EditListType;
    m_Author.clear();
    m_pUIData->reset();
    m_pUIData->m_DialogCaption = qtTrId("edit_text_edit_list");
    m_pUIData->m_EditDescription = qtTrId("edit_text_one_per_line");
    m_pUIData->m_EditText = Text;
    m_pUIData->m_MaximumEditTextLength = editListMaximumLength;
    m_pUIData->m_TextIsEditable = true;
    showNow();
}

void TEditTextController::showEditGuildMessageDialog(QString Text)
{
    // A guild message is sent back as text alone, so the identifier and list type only get their
    // neutral values.
    m_Mode = GuildMessageMode;
    m_EditIdentifier = 0;
    m_EditListType = game::LIST_TYPE_UNKNOWN;
    m_Author.clear();
    m_pUIData->reset();
    m_pUIData->m_DialogCaption = qtTrId("edit_text_caption");
    m_pUIData->m_EditText = Text;
    m_pUIData->m_MaximumEditTextLength = guildMessageMaximumLength;
    m_pUIData->m_TextIsEditable = true;
    showNow();
}

void TEditTextController::showReadOnlyText(QString DialogCaption, QString Text)
{
    m_Mode = EditTextMode;
    m_EditIdentifier = 0;
    m_EditListType = game::LIST_TYPE_UNKNOWN;
    m_Author.clear();
    m_pUIData->reset();
    m_pUIData->m_DialogCaption = DialogCaption;
    m_pUIData->m_EditText = Text;
    // The limit equals the text's own length, so it cannot fall short of what is shown. Editing
    // stays off because reset() switched it off.
    m_pUIData->m_MaximumEditTextLength = Text.length();
    showNow();
}

void TEditTextController::submitNewText(QString NewText)
{
    answer("sending the edited text", [&] {
        // The dialog closes even when there is no session or handler left; the text is then
        // dropped. NewText is a copy and does not depend on the page that supplied it.
        close();
        m_pUIData->m_pObject.reset();
        if (!m_pSession)
            return;
        const auto pHandler = m_pSession->getEditTextProtocolMessageHandler();
        if (!pHandler)
            return;
        if (m_Mode == EditTextMode)
            pHandler->emitSendEditText(m_EditIdentifier, NewText);
        else if (m_Mode == EditListMode)
            pHandler->emitSendEditList(m_EditIdentifier, NewText, m_EditListType);
        else if (m_Mode == GuildMessageMode)
            pHandler->emitSendEditGuildMessage(NewText);
    });
}

void TEditTextController::abortEditing()
{
    // Nothing is sent. Only the shared object is released at once; the other data stays until the
    // next reset().
    close();
    m_pUIData->m_pObject.reset();
}

void TEditTextController::reportText()
{
    answer("reporting the text", [&] {
        // The report quotes the text the dialog was opened with, not what has been typed since.
        publishAnswer("reporting the text",
                      std::make_shared<input::TGameActionReportText>(m_Author, static_cast<qint32>(m_EditIdentifier),
                                                                     m_pUIData->m_EditText));
    });
}

} // namespace orvan::gamewindow
