/*
 * Carries an offer's id through the dialog: showDialog stores it, and requestHireling sends it
 * back with the chosen name and sex, then closes.
 */
#include "storeui/hirelingconfigurationdialogcontroller.h"

#include "storeui/storeuilogging.h"

namespace orvan::gamewindow {

THirelingConfigurationDialogController::THirelingConfigurationDialogController(QQmlEngine* pEngine,
                                                                               QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

THirelingConfigurationDialogController::~THirelingConfigurationDialogController() = default;

void THirelingConfigurationDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/HirelingConfigurationDialog.qml")));
}

void THirelingConfigurationDialogController::showDialog(store::TOfferID OfferIDForHireling)
{
    close();
    // Set before the page is created, so offerId() already gives the new offer while it loads.
    // Closing doesn't reset it.
    m_OfferId = OfferIDForHireling;
    createQmlObject();
    show();
}

void THirelingConfigurationDialogController::requestClose()
{
    close();
}

void THirelingConfigurationDialogController::requestHireling(const QString& HirelingName, int Sex)
{
    answer("a hireling's configuration", [&] {
        // Returns before the signal and the close, so the dialog stays open for another try.
        if (HirelingName.isEmpty())
            return;
        emit hirelingConfigurationDone(m_OfferId, HirelingName, Sex);
        close();
    });
}

} // namespace orvan::gamewindow
