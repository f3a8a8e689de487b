// The own character's conditions, marks, hunger and resting area as a row
// of small icons with tooltips: the icon object QML binds to and the
// builder that turns the panel's inputs into a sorted list of them.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace orvan::gamewindow {

class TStateQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    TStateQMLInfo(QString imageSource, QString tooltip, int orderKey)
        : m_ImageSource(std::move(imageSource))
        , m_Tooltip(std::move(tooltip))
        , m_OrderKey(orderKey)
    {
    }

    QString imageSource() const { return m_ImageSource; }
    QString tooltip() const { return m_Tooltip; }
    int orderKey() const { return m_OrderKey; }

private:
    QString m_ImageSource;
    QString m_Tooltip;
    int m_OrderKey = 0;
};

// The builder's own state numbers beside the protocol's.
namespace playerstate {
constexpr int fighting = 7;
constexpr int protectionZoneBlock = 13;
constexpr int restingArea = 100;
constexpr int restingAreaWithBonus = 101;
constexpr int hungry = 102;
} // namespace playerstate

QString playerStateTooltip(int state);
int playerStateOrderKey(int state);
QString playerStateImageSource(int state);

// Deletes what the list holds, then fills it with new icons in display
// order. Callers that hand the list to QML keep the old objects alive
// until QML has the new list, and pass an emptied list.
void buildPlayerStateIcons(const std::vector<int>& states, QList<QObject*>& icons, bool inRestingArea,
                           bool restingAreaHasBonus, bool guildWarMark, bool hungry, quint8 playerKillingMark,
                           const QString& restingAreaText);

} // namespace orvan::gamewindow
