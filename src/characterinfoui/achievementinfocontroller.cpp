/*
 * Builds the achievement list and the counters for the QML page from the session's achievement
 * storage. A rebuild collects records by the filter, sorts them by the criterion and wraps each in
 * a value object; replaceList then swaps the whole list and retires the old objects. Changing a
 * criterion rebuilds by itself, but new data does not: after a new session or changed
 * achievements, the list and the counters each have to be refreshed by their own call. A missing
 * session or storage gives an empty list and zeros.
 */
#include "characterinfoui/achievementinfocontroller.h"

#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "game/gamesession.h"
#include "shared/text/textformatting.h"

#include <QDateTime>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace orvan::gamewindow {

namespace {

// Follows the chain from session to character info to achievements and gives null as soon as one
// link is missing, so callers test only the result.
std::shared_ptr<cyclopedia::TAchievementStorage> achievementsOf(const std::shared_ptr<game::IGameSession>& pSession)
{
    const auto pInfo = pSession ? pSession->getCharacterInfoStorage() : nullptr;
    return pInfo ? pInfo->achievementStorage() : nullptr;
}

const std::vector<staticdata::TAchievementInfo>&
staticAchievementsOf(const std::shared_ptr<cyclopedia::TAchievementStorage>& pAchievements)
{
    // Static because the function returns a reference; a local vector would be gone when the
    // caller reads it.
    static const std::vector<staticdata::TAchievementInfo> none;
    if (!pAchievements || !pAchievements->staticAchievements())
        return none;
    return pAchievements->staticAchievements()->achievements();
}

} // namespace

TQmlAchievement::TQmlAchievement(QString name, QString description, int grade, bool secret, std::uint32_t unlockTime,
                                 QObject* pParent)
    : QObject(pParent)
    , m_Name(std::move(name))
    , m_Description(std::move(description))
    , m_Grade(grade)
    , m_bSecret(secret)
    , m_UnlockDate(unlockTime == 0 ? QString() : orvan::shared::formatDate(static_cast<int>(unlockTime)))
{
}

TAchievementInfoController::TAchievementInfoController(QObject* pParent)
    : QObject(pParent)
{
}

TAchievementInfoController::~TAchievementInfoController()
{
    // The page may still read the objects in this turn of the event loop.
    for (QObject* pObject : m_List)
        pObject->deleteLater();
}

void TAchievementInfoController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // List and counters are left as they are here, still showing the former session until they are
    // rebuilt, recounted or cleared.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
}

int TAchievementInfoController::totalSecretAchievements() const
{
    const auto pAchievements = achievementsOf(m_pSession);
    return pAchievements ? pAchievements->numberOfSecretAchievements() : 0;
}

int TAchievementInfoController::achievementPointsSum() const
{
    const auto pAchievements = achievementsOf(m_pSession);
    return pAchievements ? pAchievements->achievementPoints() : 0;
}

void TAchievementInfoController::replaceList(QList<QObject*> list)
{
    // The new list is in place before the signal, so bindings read the new objects, and only then
    // are the old ones given up. They go with deleteLater because QML may still be using them in
    // this turn.
    const QList<QObject*> old = std::exchange(m_List, std::move(list));
    emit achievementListChanged();
    for (QObject* pObject : old)
        pObject->deleteLater();
}

void TAchievementInfoController::rebuildAchievementList()
{
    using TRecord = cyclopedia::TCharacterInfoAchievementData;
    std::vector<TRecord> records;
    if (const auto pAchievements = achievementsOf(m_pSession)) {
        const auto& own = pAchievements->achievements();
        // Adds the game's achievements the character lacks, found by id: with own ids {5} and
        // static ids {5, 9} only 9 is added. Such records carry time 0, so they show no date and
        // come last when sorted by unlock date.
        const auto addLocked = [&] {
            std::unordered_set<std::uint16_t> ownIds;
            for (const auto& achievement : own)
                ownIds.insert(achievement.achievementId);
            for (const auto& entry : staticAchievementsOf(pAchievements))
                if (ownIds.count(entry.id) == 0)
                    records.push_back({entry.id, 0, false, entry.name, entry.description, entry.grade});
        };
        switch (m_Filter) {
        case Discovered:
            records = own;
            break;
        case Locked:
            addLocked();
            break;
        case All:
            // Own records come from the storage with their unlock time and secret flag; the locked
            // ones are appended, so no id of the character's appears a second time.
            records = own;
            addLocked();
            break;
        }
    }
    switch (m_Sorting) {
    case Name:
        std::sort(records.begin(), records.end(), [](const TRecord& a, const TRecord& b) { return a.name < b.name; });
        break;
    case UnlockDate:
        // Newest first.
        std::sort(records.begin(), records.end(),
                  [](const TRecord& a, const TRecord& b) { return a.unlockTime > b.unlockTime; });
        break;
    case Grade:
        // Highest grade first, and by name within a grade.
        std::sort(records.begin(), records.end(), [](const TRecord& a, const TRecord& b) {
            return a.grade != b.grade ? a.grade > b.grade : a.name < b.name;
        });
        break;
    }
    QList<QObject*> list;
    for (const auto& record : records)
        list << new TQmlAchievement(record.name, record.description, record.grade, record.secret, record.unlockTime);
    replaceList(std::move(list));
}

void TAchievementInfoController::recountAchievements()
{
    // Slot 0 counts the static achievements, 1 the character's regular ones, 2 the secret ones,
    // and 3 to 6 the grades 1 to 4.
    int counters[7] = {0, 0, 0, 0, 0, 0, 0};
    if (const auto pAchievements = achievementsOf(m_pSession)) {
        counters[0] = static_cast<int>(staticAchievementsOf(pAchievements).size());
        for (const auto& achievement : pAchievements->achievements()) {
            // Each achievement counts by kind and again by grade: a secret one of grade 3 raises
            // slots 2 and 5. Other grades count by kind only; grade 5 would reach slot 7, past the
            // end of the array.
            ++counters[achievement.secret ? 2 : 1];
            if (achievement.grade >= 1 && achievement.grade <= 4)
                ++counters[2 + achievement.grade];
        }
    }
    // All counters are stored before the first signal, so a listener that reads several of them
    // gets one consistent set.
    for (int i = 0; i < 7; ++i)
        m_Counters[i] = counters[i];
    // Emitted one by one: a table of signal pointers trips the bounds check
    // of the sanitizer builds.
    emit totalRegularAchievementsChanged();
    emit unlockedRegularAchievementsChanged();
    emit unlockedSecretAchievementsChanged();
    emit unlockedGrade1AchievementsChanged();
    emit unlockedGrade2AchievementsChanged();
    emit unlockedGrade3AchievementsChanged();
    emit unlockedGrade4AchievementsChanged();
}

void TAchievementInfoController::clear()
{
    replaceList({});
    // Assigned directly, since the setter would rebuild the list that was just emptied.
    m_Sorting = Name;
    emit sortingCriterionChanged();
    m_Filter = Discovered;
    emit filterCriterionChanged();
}

void TAchievementInfoController::setSortingCriterion(EAchievmentSortingCriteria criterion)
{
    if (criterion == m_Sorting)
        return;
    m_Sorting = criterion;
    // The list is rebuilt before the criterion's signal, so whoever reacts to the signal already
    // finds the new order.
    rebuildAchievementList();
    emit sortingCriterionChanged();
}

void TAchievementInfoController::setFilterCriterion(EAchievmentFilterCriteria criterion)
{
    if (criterion == m_Filter)
        return;
    m_Filter = criterion;
    rebuildAchievementList();
    emit filterCriterionChanged();
}

} // namespace orvan::gamewindow
