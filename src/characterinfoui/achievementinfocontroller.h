// The achievements page of the character information: the character's
// achievements, or the game's achievements the character lacks, or both, as
// a sorted list of value objects, and counters by kind and grade.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

// One row of the page as an immutable object: the properties are CONSTANT and there are no
// setters, so a changed achievement appears only as a new object after a rebuild.
class TQmlAchievement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int grade READ grade CONSTANT)
    Q_PROPERTY(bool secret READ secret CONSTANT)
    Q_PROPERTY(QString unlockDateString READ unlockDateString CONSTANT)

public:
    // The list creates these without a parent; replaceList and the controller's destructor are
    // what delete them.
    TQmlAchievement(QString name, QString description, int grade, bool secret, std::uint32_t unlockTime,
                    QObject* pParent = nullptr);

    QString name() const { return m_Name; }
    QString description() const { return m_Description; }
    int grade() const { return m_Grade; }
    bool secret() const { return m_bSecret; }
    // Local "yyyy-MM-dd"; empty for an unknown time.
    QString unlockDateString() const { return m_UnlockDate; }

private:
    QString m_Name;
    QString m_Description;
    int m_Grade = 0;
    bool m_bSecret = false;
    // Formatted once at construction, so QML gets finished text and the raw time is not kept.
    QString m_UnlockDate;
};

// Holds a snapshot for QML. The list and the seven counters are stored and change only when
// refreshed, whereas the secret total and the points are read from the storage at each call.
class TAchievementInfoController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalSecretAchievements READ totalSecretAchievements NOTIFY achievementsChanged)
    Q_PROPERTY(int achievementPointsSum READ achievementPointsSum NOTIFY achievementsChanged)
    Q_PROPERTY(QList<QObject*> achievementList READ achievementList NOTIFY achievementListChanged)
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriterion READ sortingCriterion WRITE setSortingCriterion NOTIFY
                   sortingCriterionChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriterion READ filterCriterion WRITE setFilterCriterion NOTIFY
                   filterCriterionChanged)
    Q_PROPERTY(int totalRegularAchievements READ totalRegularAchievements NOTIFY totalRegularAchievementsChanged)
    Q_PROPERTY(
        int unlockedRegularAchievements READ unlockedRegularAchievements NOTIFY unlockedRegularAchievementsChanged)
    Q_PROPERTY(int unlockedSecretAchievements READ unlockedSecretAchievements NOTIFY unlockedSecretAchievementsChanged)
    Q_PROPERTY(int unlockedGrade1Achievements READ unlockedGrade1Achievements NOTIFY unlockedGrade1AchievementsChanged)
    Q_PROPERTY(int unlockedGrade2Achievements READ unlockedGrade2Achievements NOTIFY unlockedGrade2AchievementsChanged)
    Q_PROPERTY(int unlockedGrade3Achievements READ unlockedGrade3Achievements NOTIFY unlockedGrade3AchievementsChanged)
    Q_PROPERTY(int unlockedGrade4Achievements READ unlockedGrade4Achievements NOTIFY unlockedGrade4AchievementsChanged)

public:
    // Q_ENUM makes the values usable from QML. Names ascend, unlock dates run from newest to
    // oldest, and grades from highest to lowest.
    enum EAchievmentSortingCriteria {
        Name = 0,
        UnlockDate = 1,
        Grade = 2
    };
    Q_ENUM(EAchievmentSortingCriteria)
    enum EAchievmentFilterCriteria {
        All = 0,
        // The static achievements whose id is not among the character's own.
        Locked = 1,
        // The character's own achievements, and the filter at the start and after clear().
        Discovered = 2
    };
    Q_ENUM(EAchievmentFilterCriteria)

    explicit TAchievementInfoController(QObject* pParent = nullptr);
    // Schedules the list's objects for deletion, as they have no parent that would do it.
    ~TAchievementInfoController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    // Creates new objects at each call even if nothing changed, so pointers taken from the former
    // list must not be kept.
    void rebuildAchievementList();
    // Independent of filter and sorting: it counts the storage, not the list shown.
    void recountAchievements();
    // The page was cleared: no list, the first criteria again (each with
    // its signal), nothing rebuilt.
    void clear();

    int totalSecretAchievements() const;
    int achievementPointsSum() const;
    // The copy shares the pointers, not the objects; they stay owned by the controller and are
    // valid until the next replacement.
    QList<QObject*> achievementList() const { return m_List; }
    EAchievmentSortingCriteria sortingCriterion() const { return m_Sorting; }
    EAchievmentFilterCriteria filterCriterion() const { return m_Filter; }
    // Setting the present criterion again does nothing, not even a rebuild, so it cannot serve to
    // refresh the list.
    void setSortingCriterion(EAchievmentSortingCriteria criterion);
    void setFilterCriterion(EAchievmentFilterCriteria criterion);
    // The getters from here on rely on the slot order that recountAchievements fills; moving a
    // slot means changing both places.
    int totalRegularAchievements() const { return m_Counters[0]; }
    int unlockedRegularAchievements() const { return m_Counters[1]; }
    int unlockedSecretAchievements() const { return m_Counters[2]; }
    int unlockedGrade1Achievements() const { return m_Counters[3]; }
    int unlockedGrade2Achievements() const { return m_Counters[4]; }
    int unlockedGrade3Achievements() const { return m_Counters[5]; }
    int unlockedGrade4Achievements() const { return m_Counters[6]; }

signals:
    void achievementsChanged();
    // Sent at each replacement, also when an empty list follows an empty one.
    void achievementListChanged();
    void sortingCriterionChanged();
    void filterCriterionChanged();
    void totalRegularAchievementsChanged();
    void unlockedRegularAchievementsChanged();
    void unlockedSecretAchievementsChanged();
    void unlockedGrade1AchievementsChanged();
    void unlockedGrade2AchievementsChanged();
    void unlockedGrade3AchievementsChanged();
    void unlockedGrade4AchievementsChanged();

private:
    // The single way to change m_List after construction; it takes over the objects passed in and
    // must not be given any that are in the present list, as those are about to be deleted.
    void replaceList(QList<QObject*> list);

    // May be null, before login data is set or when the session is taken away; the reads then give
    // empty results.
    std::shared_ptr<game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    EAchievmentSortingCriteria m_Sorting = Name;
    EAchievmentFilterCriteria m_Filter = Discovered;
    QList<QObject*> m_List;
    // Zero until the first recount.
    int m_Counters[7] = {0, 0, 0, 0, 0, 0, 0};
};

} // namespace orvan::gamewindow
