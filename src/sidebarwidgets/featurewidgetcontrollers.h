// The sidebar side of two widgets whose content belongs to feature areas:
// the prey widget over the session's prey and hunting-task storages and the
// quest tracker over its quest log. The creature trackers and the hunting
// session live with the analysers. The widgets open, close, move and keep
// their size like every sidebar widget; without a session their lists are
// empty.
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
