#include "authenticationstatemachine/authenticationprocesscontrollerfactory.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/loginrequestuploader.h"
#include "authentication/loginwebservicerecords.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "authenticationui/characterselectioncontroller.h"
#include "game/premiumprotocolmessagehandler.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"

namespace orvan::authentication {

namespace {

// The character list's premium teasers, with the large icons of that screen.
orvan::gamewindow::TCharacterSelectionController::TPremiumFeatureTable premiumFeatureTable()
{
    orvan::gamewindow::TCharacterSelectionController::TPremiumFeatureTable table;
    for (auto& [feature, pMessage] : orvan::game::TPremiumMessage::createPremiumFeatureMessages(true))
        table.emplace(static_cast<quint8>(feature), pMessage);
    return table;
}

} // namespace

std::shared_ptr<TAuthenticationProcessController> createAuthenticationProcessController(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<orvan::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<orvan::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<orvan::assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClock,
    QQmlEngine* pEngine, QQuickItem* pDialogParentItem, QObject* pDialogParentObject, const QUrl& loginAddress)
{
    registerLoginWebServiceMetaTypes();
    // No Qt parent: the shared pointers own these objects.
    auto pCharacterSelection = std::make_shared<orvan::gamewindow::TCharacterSelectionController>(
        pEngine, pDialogParentItem, nullptr, pClientOptions, pClock);
    pCharacterSelection->setPremiumFeatureTable(premiumFeatureTable());
    auto pUploader = std::make_shared<TLoginRequestUploader>(
        loginAddress, std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
        std::make_shared<TAuthenticationJsonDocumentHelper>(), std::move(pClock), pClientOptions);
    return std::make_shared<TAuthenticationProcessController>(std::move(pClientOptions), std::move(pPremiumTimeStorage),
                                                              std::move(pNewsStorage), std::move(pCharacterSelection),
                                                              std::move(pUploader), std::move(pAssetManager), pEngine,
                                                              pDialogParentItem, pDialogParentObject);
}

} // namespace orvan::authentication
