// The event calendar: the server month and the eleven after it, each day
// with the events of the events storage. Built when it opens; a shown
// calendar closes before its days are built again.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "news/eventcalendar.h"

#include <QDate>
#include <QVariantMap>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::news {
class TEventsStorage;
}

namespace orvan::gamewindow {

// The properties are CONSTANT and have no change signal, so a page that is already open would not
// notice new days. showDialog() therefore has to fill m_Days before it creates the page.
class TCalendarDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString currentTimeServer READ currentTimeServer CONSTANT)
    Q_PROPERTY(QDate todayDateServer READ todayDateServer CONSTANT)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)
    Q_PROPERTY(QVariantMap eventsMap READ eventsMap CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CalendarDialog.qml");

    TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClock,
                              std::shared_ptr<orvan::news::TEventsStorage> pEventsStorage, QQmlEngine* pEngine,
                              QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TCalendarDialogController() override;

    void createQmlObject() override;
    // Also frees the day entries, so pointers taken from eventsMap() are dead afterwards.
    void close() override;

    QString currentTimeServer() const;
    QDate todayDateServer() const;
    QDate minimumDate() const;
    QDate maximumDate() const;
    QVariantMap eventsMap() const;
    // Counts the dates in the regular map, not the events: three events under one date count once.
    int regularDayCount() const { return m_Days.regular.size(); }

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    // DateString must equal a key of the regular map exactly; any other text looks up an empty
    // list.
    QString getTooltipForDay(QString DateString);
    QString getSeasonalTooltipForDay(QString DateString);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    // Call only once the QML item is destroyed, since the page may still point at the entries.
    void clearDays();

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<orvan::news::TEventsStorage> m_pEventsStorage;
    orvan::news::TCalendarDays m_Days;
};

} // namespace orvan::gamewindow
