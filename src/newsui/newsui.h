// The entry point of the news UI for the top: its QML types and the
// controllers the client creates for its start screen (the event calendar,
// the news dialog).
#pragma once

#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::news {
class TEventsStorage;
class TNewsStorage;
} // namespace orvan::news

namespace orvan::gamewindow {

class TCalendarDialogController;
class TNewsDialogController;

void registerNewsQmlTypes();

std::shared_ptr<TNewsDialogController>
createNewsDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, const QUrl& clientWebServiceUrl,
                           std::shared_ptr<orvan::news::TNewsStorage> pStorage,
                           std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                           std::shared_ptr<::shared::IClockService> pClock);
std::shared_ptr<TCalendarDialogController>
createCalendarDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                               std::shared_ptr<::shared::IClockService> pClock,
                               std::shared_ptr<orvan::news::TEventsStorage> pEventsStorage);

// This area's controllers in the client's game window: the calendar comes
// with the start screen's events, the news dialog after the account
// creation. Kept together and released together (in the reverse order of
// the members).
struct TNewsUiControllers
{
    std::shared_ptr<TCalendarDialogController> pCalendarDialog;
    std::shared_ptr<TNewsDialogController> pNewsDialog;
};

} // namespace orvan::gamewindow
