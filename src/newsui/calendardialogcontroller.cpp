/*
 * Collects the events of twelve months by day when the calendar opens and serves them to the QML
 * page as a map and as tooltips. The day lists hold raw entry objects that this controller has
 * deleted itself, so the page is torn down before they are freed. Opening rebuilds everything: a
 * shown page is closed, the days are filled from the storage, and only then is the new page
 * created. The clock, converted to the game-day zone, decides which month comes first.
 */
#include "newsui/calendardialogcontroller.h"

#include "input/gameaction.h"
#include "news/events.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/names/gameday.h"
#include "shared/text/textformatting.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCalendarDialog, "orvan.gamewindow.calendar")

namespace orvan::gamewindow {

TCalendarDialogController::TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClock,
                                                     std::shared_ptr<orvan::news::TEventsStorage> pEventsStorage,
                                                     QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClock(std::move(pClock))
    , m_pEventsStorage(std::move(pEventsStorage))
{
}

TCalendarDialogController::~TCalendarDialogController()
{
    destroyQmlObject();
    clearDays();
}

void TCalendarDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TCalendarDialogController::clearDays()
{
    for (const auto& list : m_Days.regular)
        orvan::news::deleteEntries(list);
    for (const auto& list : m_Days.seasonal)
        orvan::news::deleteEntries(list);
    // Empties the maps, so no deleted pointer can be handed out and a second call finds nothing to
    // delete.
    m_Days = {};
}

void TCalendarDialogController::close()
{
    // The page goes first because it can still hold entry pointers from eventsMap(); receivers of
    // dialogClosed still find the days filled.
    destroyQmlObject();
    emit dialogClosed();
    clearDays();
}

void TCalendarDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcCalendarDialog, "opening the calendar", [&] {
        // The shown page still holds the entries it read; it goes before
        // they are replaced.
        if (dialogItem())
            close();
        clearDays();
        // Without a storage the calendar opens with no events.
        if (m_pEventsStorage)
            m_Days = orvan::news::buildCalendarDays(m_pEventsStorage->events(), minimumDate(), maximumDate());
        createQmlObject();
        show();
    });
}

void TCalendarDialogController::closeDialog()
{
    close();
}

void TCalendarDialogController::closeButtonClicked()
{
    close();
}

QString TCalendarDialogController::getTooltipForDay(QString DateString)
{
    return orvan::news::calendarTooltip(m_Days.regular.value(DateString));
}

QString TCalendarDialogController::getSeasonalTooltipForDay(QString DateString)
{
    return orvan::news::calendarTooltip(m_Days.seasonal.value(DateString));
}

void TCalendarDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->hasType(orvan::input::EGameActionType::OpenCalendar))
        showDialog();
}

QString TCalendarDialogController::currentTimeServer() const
{
    return m_pClock ? orvan::shared::formatDateTimeInServerTimeZone(m_pClock->getCurrentDateTime()) : QString();
}

QDate TCalendarDialogController::todayDateServer() const
{
    // Falls back to the machine's local date, which can differ from the server's.
    if (!m_pClock)
        return QDate::currentDate();
    return m_pClock->getCurrentDateTime().toTimeZone(orvan::shared::gameDayTimeZone()).date();
}

QDate TCalendarDialogController::minimumDate() const
{
    const QDate today = todayDateServer();
    return QDate(today.year(), today.month(), 1);
}

QDate TCalendarDialogController::maximumDate() const
{
    // Any day in March gives 1 March as the minimum; eleven months on is 1 February, so the
    // maximum is 28 or 29 February.
    const QDate last = minimumDate().addMonths(11);
    return QDate(last.year(), last.month(), last.daysInMonth());
}

QVariantMap TCalendarDialogController::eventsMap() const
{
    QVariantMap map;
    // Covers the regular lists only; seasonal entries are reached through their tooltips. The map
    // carries pointers, valid until clearDays().
    for (auto it = m_Days.regular.begin(); it != m_Days.regular.end(); ++it) {
        QVariantList entries;
        for (QObject* pEntry : it.value())
            entries.append(QVariant::fromValue(pEntry));
        map.insert(it.key(), entries);
    }
    return map;
}

} // namespace orvan::gamewindow
