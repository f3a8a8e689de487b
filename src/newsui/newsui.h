// The entry point of the news UI for the top: its QML types and the
// controllers the client creates (the news dialog, row 48; the calendar,
// row 26).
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

std::shared_ptr<TNewsDialogController> createNewsDialogController(
    QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, const QUrl& clientWebServiceUrl,
    std::shared_ptr<orvan::news::TNewsStorage> pStorage, std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
    std::shared_ptr<::shared::IClockService> pClock);
std::shared_ptr<TCalendarDialogController> createCalendarDialogController(
    QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<orvan::news::TEventsStorage> pEventsStorage);

} // namespace orvan::gamewindow
