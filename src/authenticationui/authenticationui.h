// The entry point of this area for the top: the registration of its QML
// types in the client's module, and the account-creation dialog the client
// creates for its start screen.
#pragma once

#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::gamewindow {

class TCreateAccountDialogController;

// The service and its two challenge pages, from "config.ini".
std::shared_ptr<TCreateAccountDialogController>
createCreateAccountDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, const QUrl& serviceUrl,
                                    const QUrl& recaptchaV2ContentUrl, const QUrl& recaptchaV3ContentUrl);

// Registers the character list's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerAuthenticationQmlTypes();

} // namespace orvan::gamewindow
