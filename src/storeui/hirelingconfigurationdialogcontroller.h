// The name and sex of a hireling bought in the store, asked when the server
// wants them for an offer; the choice goes back to the store.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "store/storetypes.h"

namespace orvan::gamewindow {

class THirelingConfigurationDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    THirelingConfigurationDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~THirelingConfigurationDialogController() override;

    void createQmlObject() override;
    [[nodiscard]] store::TOfferID offerId() const { return m_OfferId; }

public slots:
    // A shown dialog closes first, so the page starts afresh.
    void showDialog(orvan::store::TOfferID OfferIDForHireling);
    void requestClose();
    // Sex 1 male, 2 female; the name goes on as typed, an empty one is
    // ignored.
    void requestHireling(const QString& HirelingName, int Sex);

signals:
    void hirelingConfigurationDone(orvan::store::TOfferID OfferIDForHireling, QString ChosenName,
                                   std::int32_t ChosenSex);

private:
    store::TOfferID m_OfferId = 0;
};

} // namespace orvan::gamewindow
