/*
 * Turns the hint number carried by a game action into a caption, a picture path and a QML URL, and
 * opens the dialog built from them. handleGameAction drives the sequence: setHint fills the three
 * members, createQmlObject loads whatever URL setHint left behind, and show displays the result.
 * setHint therefore has to run before createQmlObject. The QML side reads both texts through the
 * properties and hears of changes through displayDataChanged.
 */
#include "dialogs/tutorialhintdialogcontroller.h"

#include "input/dialoggameactions.h"

#include <QLoggingCategory>

#include <exception>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcTutorialHintDialog, "orvan.gamewindow.tutorialhintdialog")

struct THintEntry
{
    // A translation id, not a text: setHint looks it up with qtTrId each time, so the table can be
    // built before a translator is installed.
    const char* captionId;
    const char* imagePath;
};

// Hints 1 to 10, in order.
const THintEntry hintTable[] = {
    {"tutorialhintdialog_caption_alternative_controls", "/images/tutorial/hint_01_alternativecontrols.png"},
    {"tutorialhintdialog_caption_welcome_to_gullhave", "/images/tutorial/hint_01_alternativecontrols.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_03_vocationknight.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_04_vocationpaladin.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_05_vocationsorcerer.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorial/hint_06_vocationdruid.png"},
    {"tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_07_arrivalmainknight.jpg"},
    {"tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_08_arrivalmainpaladin.jpg"},
    {"tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_09_arrivalmainsorcerer.jpg"},
    {"tutorialhintdialog_caption_arrival_main", "/images/tutorial/hint_10_arrivalmaindruid.jpg"},
};

// This hint's table row still needs a non-empty caption and picture, although it opens another QML
// file, because handleGameAction gives up when either text is empty.
constexpr qint32 welcomeHint = 2;

} // namespace

TTutorialHintDialogController::TTutorialHintDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                             QQuickItem* pMapWindowPane)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pMapWindowPane(pMapWindowPane)
{
    setSessionBound(true);
}

TTutorialHintDialogController::~TTutorialHintDialogController() = default;

void TTutorialHintDialogController::createQmlObject()
{
    createQmlObjectFromUrl(m_DialogUrl);
}

void TTutorialHintDialogController::setCaption(const QString& caption)
{
    if (caption == m_Caption)
        return;
    m_Caption = caption;
    emit displayDataChanged();
}

void TTutorialHintDialogController::setImagePath(const QString& imagePath)
{
    if (imagePath == m_ImagePath)
        return;
    m_ImagePath = imagePath;
    emit displayDataChanged();
}

void TTutorialHintDialogController::setHint(qint32 hint)
{
    m_DialogUrl = QUrl(hintDialogUrl);
    // Hints count from 1 and the table from 0, so 10 reads hintTable[9], while 0 and 11 are turned
    // away here before they can index outside the table.
    if (hint < 1 || hint > static_cast<qint32>(std::size(hintTable))) {
        m_Caption.clear();
        m_ImagePath.clear();
        return;
    }
    const THintEntry& entry = hintTable[hint - 1];
    m_Caption = qtTrId(entry.captionId);
    m_ImagePath = QString::fromLatin1(entry.imagePath);
    if (hint == welcomeHint) {
        m_DialogUrl = QUrl(welcomePopupUrl);
        // The popup takes the open picture dialog's place.
        if (dialogItem() != nullptr)
            destroyQmlObject();
    }
    emit displayDataChanged();
}

void TTutorialHintDialogController::requestClose()
{
    close();
}

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction || !pGameAction->hasType(input::EGameActionType::ShowTutorialHint))
            return;
        const auto* pAction = dynamic_cast<const input::TGameActionShowTutorialHint*>(pGameAction.get());
        if (pAction == nullptr)
            return;
        setHint(pAction->getValue());
        // setHint returns nothing, so empty texts are how an unknown number shows itself. A
        // missing translation does not end up here, since qtTrId then returns the id itself.
        if (m_Caption.isEmpty() || m_ImagePath.isEmpty())
            return;
        createQmlObject();
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcTutorialHintDialog) << "The tutorial hint dialog could not be shown:" << exception.what();
    }
}

} // namespace orvan::gamewindow
