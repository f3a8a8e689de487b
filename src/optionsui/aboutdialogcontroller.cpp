/*
 * Supplies the texts of the about dialog and answers its buttons. Showing it closes the previous
 * instance, builds the QML object again and logs a failure instead of passing it on. The website
 * button only publishes a game action for others to carry out, while the licence texts open in a
 * second controller that this one owns.
 */
#include "optionsui/aboutdialogcontroller.h"

#include "dialogs/edittextcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/gameaction.h"
#include "input/gameactiontype.h"
#include "shared/names/names.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/os/operatingsystem.h"

#include <exception>

namespace orvan::gamewindow {

TAboutDialogController::TAboutDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                               std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                               QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pLicenceTexts(std::make_unique<TEditTextController>(pEngine, pParentItem))
{
    // The licences are the client's, no session's.
    m_pLicenceTexts->setSessionBound(false);
}

// Defined here because the unique_ptr member needs the complete TEditTextController to delete it,
// and the header only declares that class.
TAboutDialogController::~TAboutDialogController() = default;

void TAboutDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

QString TAboutDialogController::clientType() const
{
    return qtTrId("aboutdialog_clientype_regular");
}

QString TAboutDialogController::operatingSystemName() const
{
    // Any other value gives an empty string, so the dialog has no system name to show.
    switch (::shared::getOperatingSystem()) {
    case 1:
        return qtTrId("aboutdialog_windows");
    case 2:
        return qtTrId("aboutdialog_macosx");
    case 3:
        return qtTrId("aboutdialog_linux");
    default:
        return {};
    }
}

QString TAboutDialogController::versionText(const QString& version, const QString& buildIdentifier)
{
    // With version "1.2" and build "abc" the result is "1.2.abc"; with an empty build it is "1.2",
    // without a trailing dot.
    return buildIdentifier.isEmpty() ? version : version + QLatin1Char('.') + buildIdentifier;
}

QString TAboutDialogController::orvanVersion() const
{
    return versionText(QString::fromLatin1(orvan::shared::clientVersion),
                       QString::fromLatin1(orvan::shared::buildIdentifier));
}

QString TAboutDialogController::copyrightPeriod() const
{
    // Gives "2024-2026" with the constants in the header.
    return QStringLiteral("%1-%2").arg(firstCopyrightYear).arg(lastCopyrightYear);
}

void TAboutDialogController::showDialog()
{
    close();
    // An exception must not leave a slot and travel through Qt's event handling. If creation
    // throws, show() is skipped.
    try {
        createQmlObject();
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase) << "About: failed to show the dialog -" << exception.what();
    }
}

void TAboutDialogController::requestClose()
{
    close();
}

void TAboutDialogController::requestOpenWebsite()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenProductPageUrl));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    // Without a file helper the text is empty, but the licence window is still asked to open.
    const QString texts = m_pFileSystemHelper ? m_pFileSystemHelper->getAllLicenseTexts() : QString();
    m_pLicenceTexts->showReadOnlyText(qtTrId("aboutdialog_licenses"), texts);
}

} // namespace orvan::gamewindow
