// The view model of one hunting-task slot, shared by the hunting-tasks page
// and the prey widget: the task's values, its races as a sorted, filterable
// list, and the view's buttons as request signals carrying the slot.
#pragma once

#include "prey/preydata.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyrenderinfo.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::gamewindow {

// A forward declaration is enough for the unique_ptr member, provided the destructor is defined
// where the class is complete.
class TPreyHuntingTaskRaceInfoModel;

// Getters read through to the shared task, so a value is as current as the task at the time of the
// call. One refresh slot raises the notify signals, which split the properties in two: slotChanged
// covers the task's values, freeListRerollChangedChanged the three that depend on the clock.
class TSinglePreyHuntingTaskController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        orvan::gamewindow::TPreyDialogController::EHuntingTaskSlotState slotState READ slotState NOTIFY slotChanged)
    Q_PROPERTY(QObject* races READ races NOTIFY slotChanged)
    Q_PROPERTY(int amountToHunt READ amountToHunt NOTIFY slotChanged)
    Q_PROPERTY(int amountHunted READ amountHunted NOTIFY slotChanged)
    Q_PROPERTY(int rewardTokens READ rewardTokens NOTIFY slotChanged)
    Q_PROPERTY(int rewardRating READ rewardRating NOTIFY slotChanged)
    Q_PROPERTY(bool bigHuntAmountSelected READ bigHuntAmountSelected NOTIFY slotChanged)
    Q_PROPERTY(
        orvan::gamewindow::TPreyRenderInfo::EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY slotChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(bool freeListRerollAvailable READ freeListRerollAvailable NOTIFY freeListRerollChangedChanged)

public:
    // Throws std::invalid_argument without a task.
    TSinglePreyHuntingTaskController(std::shared_ptr<prey::TPreyHuntingTaskData> pTask,
                                     std::shared_ptr<::shared::IClockService> pClock, QObject* parent = nullptr);
    // Defined in the source file, where the race model is a complete type; defaulted here, the
    // unique_ptr could not delete it.
    ~TSinglePreyHuntingTaskController() override;

    TPreyDialogController::EHuntingTaskSlotState slotState() const;
    // Typed as QObject so that QML can use the list without the proxy's class being registered;
    // ownership stays here.
    QObject* races() const;
    int amountToHunt() const;
    int amountHunted() const;
    int rewardTokens() const;
    int rewardRating() const;
    bool bigHuntAmountSelected() const;
    TPreyRenderInfo::EQmlPreyUnlockOption unlockOption() const;
    // Depends on the clock at the moment of reading. This class raises the notify signal when the
    // task changes, not as the seconds pass.
    double timeToFreeListRerollProgress() const;
    QString timeToFreeListReroll() const;
    bool freeListRerollAvailable() const;
    // Needs no null check, since the constructor refuses a missing task.
    prey::TPreyHuntingTaskID slotId() const { return m_pTask->getSlot(); }

    Q_INVOKABLE void rerollRaces();
    Q_INVOKABLE void selectAllRaces();
    // The race arrives as a plain int, which QML can pass, and is cast to the race id type for the
    // signal.
    Q_INVOKABLE void startPreyHuntTask(int RaceID, bool BigHuntAmountSelected);
    Q_INVOKABLE void cancelHuntingTask();
    Q_INVOKABLE void rerollReward();
    Q_INVOKABLE void claimReward();
    Q_INVOKABLE void setRacesFilter(QString Filter);
    Q_INVOKABLE void unlockSlotPermanently();
    Q_INVOKABLE void unlockSlotWithPremium();

signals:
    // Not the notify signal of a property: slotState is announced by slotChanged. It is raised
    // right after that one.
    void slotStateChanged();
    void slotChanged();
    void freeListRerollChangedChanged();
    // The signals spell out their parameter types with the full namespace, because moc records the
    // text as written and string-based connections and meta-type lookups compare it.
    void requestRerollRaces(orvan::prey::TPreyHuntingTaskID SlotID);
    void requestRaceSelection(orvan::prey::TPreyHuntingTaskID SlotID);
    void requestStartHunt(orvan::prey::TPreyHuntingTaskID SlotID, orvan::prey::TMonsterRaceID RaceID,
                          bool BigAmountSelected);
    void requestCancelHunt(orvan::prey::TPreyHuntingTaskID SlotID);
    void requestRerollReward(orvan::prey::TPreyHuntingTaskID SlotID);
    void requestClaimReward(orvan::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockPermanently(orvan::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockWithPremium(orvan::prey::TPreyHuntingTaskID SlotID);

private slots:
    void onHuntingTaskDataChanged();

private:
    // The common source of the three reroll getters, so progress, text and availability follow the
    // same rule.
    std::uint64_t remainingFreeListRerollSeconds() const;

    // Shared ownership keeps the task alive as long as this controller reads from it.
    std::shared_ptr<prey::TPreyHuntingTaskData> m_pTask;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<TPreyHuntingTaskRaceInfoModel> m_pRaceModel;
    // Declared after the model it reads from, so it is destroyed first and does not outlive its
    // source.
    std::unique_ptr<TMarkedFirstNameSortProxyModel> m_pRaceProxy;
};

} // namespace orvan::gamewindow
