/*
 * Fills and opens the page that asks the player to confirm an offer, and the page that shows a
 * purchase's success text. Both follow the same order: the values are stored in the controller,
 * then the QML object is created, then it is shown, because the page reads them through constant
 * properties. A confirmed purchase leaves through confirmPurchase with the stored offer id; the
 * buying itself is up to whatever is connected to that signal.
 */
#include "storeui/storepurchasedialogcontrollers.h"

#include "qmlcomponents/dynamicallyloadedimagesource.h"
#include "store/qmlstoreobjects.h"
#include "storeui/storeuilogging.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(
    std::shared_ptr<store::IDynamicallyLoadedImageManager> pImageManager, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pImageManager(std::move(pImageManager))
{
}

TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController()
{
    // The page may still read the offer while it goes.
    destroyQmlObject();
}

void TStorePurchaseConfirmationDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml")));
    // Without a dialog item there is nothing to set the property on. The manager is handed over
    // after the page is built, so the page's first bindings run before it has one.
    if (dialogItem() != nullptr)
        dialogItem()->setProperty("dynamicallyLoadedImageManager",
                                  QVariant::fromValue<QObject*>(m_pImageManager.get()));
}

QObject* TStorePurchaseConfirmationDialogController::offerToPurchase() const
{
    // Null until prepare has run for the first time.
    return m_pOfferToPurchase.get();
}

void TStorePurchaseConfirmationDialogController::prepare(
    store::TOfferID offerId, store::TStoreOffer offer,
    std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager, bool smoothTextureFiltering,
    bool showAskAgainCheckbox)
{
    // Closing comes first because the assignment below deletes the previous offer, which an open
    // page may still be reading.
    close();
    auto pNew = std::make_unique<store::TQmlStoreOffer>(std::move(offer), std::move(pDescriptionManager));
    // The offer has no parent, so without this the QML engine could claim it and delete what the
    // unique_ptr also deletes.
    QQmlEngine::setObjectOwnership(pNew.get(), QQmlEngine::CppOwnership);
    m_pOfferToPurchase = std::move(pNew);
    m_OfferID = offerId;
    m_bSmoothTextureFiltering = smoothTextureFiltering;
    m_bShowAskAgainCheckbox = showAskAgainCheckbox;
}

void TStorePurchaseConfirmationDialogController::createAndShow()
{
    createQmlObject();
    show();
}

void TStorePurchaseConfirmationDialogController::showDialog(
    store::TOfferID OfferID, store::TStoreOffer OfferToPurchase,
    std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    prepare(OfferID, std::move(OfferToPurchase), std::move(pDescriptionManager), SmoothTextureFiltering,
            ShowAskAgainCheckbox);
    createAndShow();
}

void TStorePurchaseConfirmationDialogController::showHirelingPurchaseDialog(
    store::TOfferID OfferID, store::TStoreOffer OfferToPurchase, std::int32_t GenderToShowForOutfit,
    std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    prepare(OfferID, std::move(OfferToPurchase), std::move(pDescriptionManager), SmoothTextureFiltering,
            ShowAskAgainCheckbox);
    // Has to stand between the two calls: prepare creates the offer being changed, and the page
    // should find the right outfit when it is built. A gender of 1 gives MALE; 0 or 2 gives
    // FEMALE.
    m_pOfferToPurchase->storeVisualisation()->setGenderToShow(
        GenderToShowForOutfit == 1 ? store::TQmlStoreVisualisation::MALE : store::TQmlStoreVisualisation::FEMALE);
    createAndShow();
}

void TStorePurchaseConfirmationDialogController::purchaseRequested(bool AskForConfirmationAgainForOtherPurchases)
{
    answer("a purchase confirmation", [&] {
        // Closing before the signal means that a receiver which opens this dialog again does not
        // have it closed straight afterwards. The offer id survives the closing, as it is a
        // private member that prepare alone writes.
        close();
        emit confirmPurchase(m_OfferID, AskForConfirmationAgainForOtherPurchases);
    });
}

void TStorePurchaseConfirmationDialogController::closeRequested()
{
    close();
}

TStorePurchaseSuccessDialogController::TStorePurchaseSuccessDialogController(QQmlEngine* pEngine,
                                                                             QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TStorePurchaseSuccessDialogController::~TStorePurchaseSuccessDialogController() = default;

void TStorePurchaseSuccessDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml")));
}

void TStorePurchaseSuccessDialogController::showDialog(const QString& Message)
{
    // Stored before the page is created, since the message property is constant and has no change
    // signal.
    m_Message = Message;
    createQmlObject();
    show();
}

void TStorePurchaseSuccessDialogController::requestClose()
{
    close();
}

} // namespace orvan::gamewindow
