/*
 * Makes the news types known to QML and builds the two dialog controllers for the client.
 * Registration has to happen before any QML that names these types is loaded. The factory
 * functions hand back shared pointers, and they move the services they receive into the new
 * controller, so the caller keeps a service only by holding its own copy.
 */
#include "newsui/newsui.h"

#include "news/events.h"
#include "newsui/calendardialogcontroller.h"
#include "newsui/newsdialogcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerNewsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // QML can use the enum through this name, as in NewsDialogController.Support, but trying to
    // create the type there fails with the given text.
    qmlRegisterUncreatableType<TNewsDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "NewsDialogController",
                                                      QStringLiteral("Only exported for enum values"));
    // Objects made in C++ can still be handed to QML; only creation from QML is refused.
    qmlRegisterUncreatableType<orvan::news::TNewsEntry>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "NewsEntry", QStringLiteral("Made by the news storage"));
    qmlRegisterUncreatableType<orvan::news::TEventQMLEntry>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "EventQMLEntry",
                                                            QStringLiteral("Made from the event schedule"));
}

std::shared_ptr<TNewsDialogController>
createNewsDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, const QUrl& clientWebServiceUrl,
                           std::shared_ptr<orvan::news::TNewsStorage> pStorage,
                           std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                           std::shared_ptr<::shared::IClockService> pClock)
{
    // The QObject parent stays at its null default. The shared pointer owns the controller, and a
    // parent would delete it a second time.
    return std::make_shared<TNewsDialogController>(pEngine, pDialogPlaceholder, clientWebServiceUrl,
                                                   std::move(pStorage), std::move(pFiles), std::move(pClock));
}

std::shared_ptr<TCalendarDialogController>
createCalendarDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                               std::shared_ptr<::shared::IClockService> pClock,
                               std::shared_ptr<orvan::news::TEventsStorage> pEventsStorage)
{
    // This constructor takes the services before the engine and the placeholder, unlike the news
    // dialog's.
    return std::make_shared<TCalendarDialogController>(std::move(pClock), std::move(pEventsStorage), pEngine,
                                                       pDialogPlaceholder);
}

} // namespace orvan::gamewindow
