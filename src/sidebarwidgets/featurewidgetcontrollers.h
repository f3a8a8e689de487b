// The sidebar side of four widgets whose content belongs to feature areas
// still to come: the creature trackers (bestiary and bosstiary), the hunting
// session analyser, the prey widget and the quest tracker. The widgets
// open, close, move and keep their size like every sidebar widget; their
// lists stay empty and their requests do nothing until the prey, quest log,
// bestiary and analyser storages exist.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "questlog/questlogtypes.h"

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::questlog {
class TQuestLogStorage;
}

namespace orvan::prey {
class TPreyStorage;
class TPreyHuntingTaskStorage;
} // namespace orvan::prey

namespace orvan::gamewindow {

// The tracked creatures of a creature tracker; rows arrive with the
// bestiary.
class TCreatureTrackerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TCreatureTrackerModel(QObject* pParent = nullptr);
    ~TCreatureTrackerModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The bosstiary's cooldowns count from the session's game time.
    void setCurrentGameTime(qint64 gameTime) { m_CurrentGameTime = gameTime; }
    qint64 currentGameTime() const { return m_CurrentGameTime; }

private:
    qint64 m_CurrentGameTime = 0;
};

class TCreatureTrackerSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TCreatureTrackerSortProxyModel(QObject* pParent = nullptr);
    ~TCreatureTrackerSortProxyModel() override;

    TCreatureTrackerModel& trackerModel() { return m_Model; }

private:
    TCreatureTrackerModel m_Model;
};

class TCreatureTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* trackedCreatures READ trackedCreatures CONSTANT)
    Q_PROPERTY(EWidgetMode widgetMode READ widgetMode CONSTANT)

public:
    enum EWidgetMode {
        Bestiary = 0,
        Bosstiary = 1
    };
    Q_ENUM(EWidgetMode)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CreatureTrackerWidget.qml");

    TCreatureTrackerWidgetController(EWidgetMode mode, QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TCreatureTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QObject* trackedCreatures() const { return m_pProxy.get(); }
    EWidgetMode widgetMode() const { return m_Mode; }
    TCreatureTrackerSortProxyModel& trackedCreaturesModel() const { return *m_pProxy; }

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestContextMenu(uint RaceID, QString RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onTrackedCreaturesChanged();
    void onBossCooldownsChanged();

private:
    EWidgetMode m_Mode;
    std::unique_ptr<TCreatureTrackerSortProxyModel> m_pProxy;
};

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
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/HuntingSessionWidget.qml");

    THuntingSessionWidgetController(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                    QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~THuntingSessionWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    bool showBaseXp() const { return false; }
    QString sessionLengthString() const;
    QString accumulatedXpString() const { return zero(); }
    QString xpPerHourString() const { return zero(); }
    QString baseAccumulatedXpString() const { return zero(); }
    QString baseXpPerHourString() const { return zero(); }
    QString gainString() const { return zero(); }
    QString wasteString() const { return zero(); }
    qlonglong gainWasteSum() const { return 0; }
    QString gainWasteSumString() const { return QString::number(gainWasteSum()); }
    QString damageString() const { return zero(); }
    QString damagePerHourString() const { return zero(); }
    QString healingString() const { return zero(); }
    QString healingPerHourString() const { return zero(); }
    QStringList lootedItems() const { return {}; }
    QStringList killedMonsters() const { return {}; }

    Q_INVOKABLE void requestConfigurationContextMenu();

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
    static QString zero() { return QStringLiteral("0"); }

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
};

class TPreyWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(bool bonusRerollpossible READ bonusRerollPossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ lockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(QList<QObject*> preyHuntingTaskList READ preyHuntingTaskList NOTIFY preyHuntingTaskListChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/preywidget.qml");

    TPreyWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TPreyWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QList<QObject*> preyList() const { return m_PreyList; }
    QList<QObject*> preyHuntingTaskList() const { return m_PreyHuntingTaskList; }
    // Without the prey storage nothing can be paid.
    bool bonusRerollPossible() const;
    bool lockPreyPossible() const;

signals:
    void preyListChanged();
    void preyHuntingTaskListChanged();
    void bonusRerollPossibleChanged();
    void lockPreyPossibleChanged();

public slots:
    void requestOpenPreyDialog();
    void requestOpenPreyHuntingTasksDialog();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    // Empties both lists; the old objects go once the views let go of them.
    void clearLists();

    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    QList<QObject*> m_PreyList;
    QList<QObject*> m_PreyHuntingTaskList;
};

// One tracked mission of the quest tracker; only its highlight changes.
class TQuestTrackerInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString questLinePart READ questLinePart CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
    Q_PROPERTY(bool updated READ updated NOTIFY updatedChanged)

public:
    TQuestTrackerInfo(const questlog::TTrackedQuestflag& flag, bool updated, QObject* pParent = nullptr);
    ~TQuestTrackerInfo() override;

    int questflagID() const { return m_Flag.questflagId; }
    QString questLineName() const { return m_Flag.questLineName; }
    QString questLinePart() const { return m_Flag.questLinePartName; }
    QString description() const { return m_Flag.description; }
    QString tooltip() const;
    bool updated() const { return m_bUpdated; }
    qint64 updateTimeMs() const { return m_Flag.updateTimeMs; }
    void setUpdated(bool updated);

signals:
    void updatedChanged();

private:
    questlog::TTrackedQuestflag m_Flag;
    bool m_bUpdated;
};

class TQuestTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questTrackerList READ questTrackerList NOTIFY questTrackerListChanged)

public:
    // How long a mission stays highlighted after the server changed it.
    static constexpr qint64 highlightMilliseconds = 5000;

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/questtrackerwidget.qml");

    TQuestTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TQuestTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QList<QObject*> questTrackerList() const { return m_QuestTrackerList; }

    Q_INVOKABLE void onShowContextMenuForQuestflag(int QuestflagIDRaw);
    Q_INVOKABLE void requestOpenQuestLogDialog();
    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void questTrackerListChanged();

public slots:
    // Every periodic update: nothing to do while no row is highlighted.
    void triggerUpdate()
    {
        if (m_bHighlightPending)
            evaluateHighlights();
    }
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onTrackedQuestFlagsChanged();

private:
    void evaluateHighlights();

    std::shared_ptr<questlog::TQuestLogStorage> m_pStorage;
    QList<QObject*> m_QuestTrackerList;
    // Some row was highlighted at the last evaluation.
    bool m_bHighlightPending = false;
};

} // namespace orvan::gamewindow
