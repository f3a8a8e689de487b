// The two small dialogs of a purchase: the confirmation of one quantity of
// an offer (with the ask-again checkbox) and the server's success text.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "store/storetypes.h"

#include <memory>

namespace orvan::store {
// Enough for the shared_ptr member, but passing the image manager to QML as a QObject needs the
// full type, which the source file includes.
class IDynamicallyLoadedImageManager;
class TQmlStoreOffer;
class TStoreDescriptionManager;
} // namespace orvan::store

namespace orvan::gamewindow {

// Holds one prepared offer at a time, and each showing replaces it. Its properties are constant,
// so new values reach a page that is created after they were set, not one already open.
class TStorePurchaseConfirmationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* offerToPurchase READ offerToPurchase CONSTANT)
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool showAskAgainCheckbox READ showAskAgainCheckbox CONSTANT)

public:
    TStorePurchaseConfirmationDialogController(std::shared_ptr<store::IDynamicallyLoadedImageManager> pImageManager,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem);
    // Takes the page down itself, because the offer member is destroyed before the base class and
    // the page may still read it.
    ~TStorePurchaseConfirmationDialogController() override;

    void createQmlObject() override;

    [[nodiscard]] QObject* offerToPurchase() const;
    // The same object as offerToPurchase with its real type. The pointer ends with the next
    // showing, which replaces the offer.
    [[nodiscard]] store::TQmlStoreOffer* preparedOffer() const { return m_pOfferToPurchase.get(); }
    // QML receives the id as an int, so an id comes through unchanged if it lies within int's
    // range.
    [[nodiscard]] int offerID() const { return static_cast<int>(m_OfferID); }
    [[nodiscard]] bool smoothTextureFiltering() const { return m_bSmoothTextureFiltering; }
    [[nodiscard]] bool showAskAgainCheckbox() const { return m_bShowAskAgainCheckbox; }

    // The flag is passed on in the signal as it came and is not stored here, so remembering the
    // player's wish is the receiver's task.
    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    Q_INVOKABLE void closeRequested();

public slots:
    void showDialog(orvan::store::TOfferID OfferID, orvan::store::TStoreOffer OfferToPurchase,
                    std::shared_ptr<orvan::store::TStoreDescriptionManager> pDescriptionManager,
                    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);
    // The hireling's outfit in the chosen sex (1 male, else female).
    void showHirelingPurchaseDialog(orvan::store::TOfferID OfferID, orvan::store::TStoreOffer OfferToPurchase,
                                    std::int32_t GenderToShowForOutfit,
                                    std::shared_ptr<orvan::store::TStoreDescriptionManager> pDescriptionManager,
                                    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);

signals:
    // Emitted after the dialog's close call; closeRequested does not emit it, so a cancelled
    // purchase gives the receiver no sign from here.
    void confirmPurchase(orvan::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

private:
    // The shared first step of both ways to show the dialog. It opens nothing, which leaves room
    // to adjust the offer before createAndShow.
    void prepare(store::TOfferID offerId, store::TStoreOffer offer,
                 std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager, bool smoothTextureFiltering,
                 bool showAskAgainCheckbox);
    void createAndShow();

    std::shared_ptr<store::IDynamicallyLoadedImageManager> m_pImageManager;
    // Null before the first showing and kept after closing, until the next prepare or the
    // controller's end.
    std::unique_ptr<store::TQmlStoreOffer> m_pOfferToPurchase;
    store::TOfferID m_OfferID = 0;
    bool m_bSmoothTextureFiltering = false;
    bool m_bShowAskAgainCheckbox = false;
};

// Shows a text and reports nothing back: it has no signal of its own, and requestClose just closes
// it.
class TStorePurchaseSuccessDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    TStorePurchaseSuccessDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TStorePurchaseSuccessDialogController() override;

    void createQmlObject() override;
    [[nodiscard]] QString message() const { return m_Message; }

public slots:
    void showDialog(const QString& Message);
    void requestClose();

private:
    QString m_Message;
};

} // namespace orvan::gamewindow
