// The hunting-session analyser widget: the session's length, experience,
// loot and supplies with their balance, damage and healing, the kills and
// the looted items, gathered from five storages of the session, with a menu
// that resets the session and exports the summary as text or JSON.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::gamewindow {

class THuntingSessionWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY characterConfigurationChanged)
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceChanged)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceChanged)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceChanged)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceChanged)
    Q_PROPERTY(QString gainString READ gainString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString wasteString READ wasteString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(qlonglong gainWasteSum READ gainWasteSum NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString gainWasteSumString READ gainWasteSumString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString damageString READ damageString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString damagePerHourString READ damagePerHourString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString healingString READ healingString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString healingPerHourString READ healingPerHourString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QStringList lootedItems READ lootedItems NOTIFY lootedItemsChanged)
    Q_PROPERTY(QStringList killedMonsters READ killedMonsters NOTIFY killedMonstersChanged)

public:
    // The local date and time now.
    using TNow = std::function<QDateTime()>;

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/HuntingSessionWidget.qml");

    THuntingSessionWidgetController(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                    QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~THuntingSessionWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    // The system's local time unless a test sets another clock.
    void setNow(TNow now) { m_Now = std::move(now); }

    bool showBaseXp() const;
    QString sessionLengthString() const;
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString gainString() const;
    QString wasteString() const;
    qlonglong gainWasteSum() const;
    QString gainWasteSumString() const;
    QString damageString() const;
    QString damagePerHourString() const;
    QString healingString() const;
    QString healingPerHourString() const;
    QStringList lootedItems() const;
    QStringList killedMonsters() const;

    QString exportText() const;
    QJsonObject exportJson() const;
    // "<the export name with the time stamp>.txt" or ".json".
    QString exportFileName(const char* extension) const;

    Q_INVOKABLE void requestConfigurationContextMenu();
    void copyToClipboard();
    void saveAsText();
    void saveAsJson();

signals:
    void gainOrWasteChanged();
    void lootedItemsChanged();
    void sessionLengthChanged();
    void damageOrHealingChanged();
    void killedMonstersChanged();
    void experienceChanged();
    void characterConfigurationChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    struct TFigures;
    // Every figure of the session, read from the storages at once.
    TFigures figures() const;
    QString exportPath(const char* extension) const;
    QString localTimeText(qint64 secondsSinceEpoch) const;
    void publishSaved(const QString& path, bool succeeded, const QString& reason);

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    TNow m_Now;
};

} // namespace orvan::gamewindow
