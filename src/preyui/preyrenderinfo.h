// The view model of one prey slot, shared by the prey page and the prey
// widget: the slot's state, bonus, creature, countdowns, the creatures offered
// in the grid and a sorted, filterable list of the races offered from the
// bestiary. Clicks become request signals (confirmed by the page) or game
// actions.
#pragma once

#include "prey/preydata.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

// One creature offered in a slot's grid.
class TListRerollEntryInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId CONSTANT)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor CONSTANT)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor CONSTANT)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor CONSTANT)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor CONSTANT)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn CONSTANT)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn CONSTANT)

public:
    // Sets no parent, so whoever creates an entry is responsible for deleting it.
    explicit TListRerollEntryInfo(const prey::TPreyMonsterInformation& monster);
    ~TListRerollEntryInfo() override;

    QString monsterName() const { return m_Monster.name; }
    // Null handling of the appearance is left to the QML helpers; the entry passes its pointer on
    // without a test.
    uint monsterOutfitId() const;
    QColor monsterHeadColor() const;
    QColor monsterTorsoColor() const;
    QColor monsterLegsColor() const;
    QColor monsterDetailColor() const;
    bool monsterFirstAddOn() const;
    bool monsterSecondAddOn() const;

private:
    // A copy of its own, set once in the constructor. This is what allows all properties above to
    // be CONSTANT.
    prey::TPreyMonsterInformation m_Monster;
};

// One row of the bestiary list. The mark moves the row ahead of the unmarked ones, and the id is
// what a confirmed choice sends back.
struct TBestiarySelectionInfo
{
    prey::TMonsterRaceID raceId = 0;
    QString name;
    bool isHuntingTaskSelected = false;
};

// Marked rows first, then names in lower case; a row is shown when its name
// holds the filter text in any case. The bestiary list and the hunting-task
// races sort and filter alike.
class TMarkedFirstNameSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The roles that hold a row's name and its mark.
    TMarkedFirstNameSortProxyModel(int nameRole, int markRole, QObject* parent = nullptr);

    // True when the text differed and the filter was run again.
    bool setFilterText(const QString& text);

protected:
    // Called by Qt while it sorts. It has to stay a consistent order: two rows with the same mark
    // and the same lower-case name count as equal.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    // Called by Qt for each source row when the filter runs, and it decides only whether the row
    // is shown, not where.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Both roles are fixed at construction, so a source model must keep offering its name and mark
    // under these numbers.
    int m_NameRole;
    int m_MarkRole;
    // Empty at the start, which shows all rows until a text is set.
    QString m_Filter;
};

class TPreyBestiarySelectionModel;

// Data flows one way: the slot data reports a change, the matching signal goes out, and QML calls
// the getter again. A new property over the slot data needs a getter that reads it, a notify
// signal and, if none fits, one more connection in the constructor.
class TPreyRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint preyId READ preyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isGridSelecting READ isGridSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isBestiarySelecting READ isBestiarySelecting NOTIFY stateChanged)
    Q_PROPERTY(EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY unlockOptionChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ timeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ bonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ bonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ bonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ bonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ maximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ bonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ bonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ preyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ monsterName NOTIFY monsterChanged)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QList<QObject*> listRerollData READ listRerollData NOTIFY listRerollDataChanged)
    Q_PROPERTY(EQMLPreyAutomaticExtendType automaticPreyExtendType READ automaticPreyExtendType NOTIFY
                   automaticExtendTypeChanged)
    Q_PROPERTY(QString automaticExtendTypeText READ automaticExtendTypeText NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(QObject* bestiarySelectionModel READ bestiarySelectionModel NOTIFY bestiarySelectionDataChanged)

public:
    // These numbers are what QML sees. They are set apart from those of the data's enum, and
    // unlockOption() translates between the two.
    enum EQmlPreyUnlockOption {
        UNLOCK_OPTION_PREMIUM_OR_STORE = 0,
        UNLOCK_OPTION_STORE = 1,
        UNLOCK_OPTION_NONE = 2,
    };
    Q_ENUM(EQmlPreyUnlockOption)
    enum EQMLPreyAutomaticExtendType {
        // Also the fallback in both directions: an unknown type from the data or from QML is
        // treated as not extending.
        NOT_EXTENDING = 0,
        BONUS_REROLL = 1,
        LOCK_PREY = 2,
    };
    Q_ENUM(EQMLPreyAutomaticExtendType)

    static constexpr uint maximumGrade = 10;

    // Throws std::invalid_argument without prey data. The clock tells the
    // free reroll's countdown.
    TPreyRenderInfo(std::shared_ptr<prey::TPreyData> pPreyData, std::shared_ptr<::shared::IClockService> pClock,
                    QObject* parent = nullptr);
    // Only for the QML module's registration, which wants the enums; never used.
    explicit TPreyRenderInfo(QObject* parent = nullptr);
    // Defined in the source file, where the bestiary model is a complete type; the unique_ptr to
    // it could not be destroyed with only the forward declaration.
    ~TPreyRenderInfo() override;

    // Dereferences without a test, so it may be called only on an object built with prey data. The
    // reference is valid as long as that data lives.
    const prey::TPreyData& preyData() const { return *m_pPreyData; }

    uint preyId() const;
    bool isLocked() const;
    // Not the opposite of isActive(): a locked slot and one that is changing its creature are
    // neither.
    bool isInactive() const;
    bool isActive() const;
    bool isSelecting() const;
    bool isGridSelecting() const;
    bool isBestiarySelecting() const;
    EQmlPreyUnlockOption unlockOption() const;
    QString timeLeft() const;
    double timeLeftProgress() const;
    QString bonusIcon() const;
    QString bonusIconSmall() const;
    QString bonusValueText() const;
    uint bonusGrade() const;
    // The same for all slots. It shares bonusChanged with the grade only because the property
    // needs some notify signal.
    uint maximumBonusGrade() const { return maximumGrade; }
    QString bonusGradeText() const;
    QString bonusTypeText() const;
    QString preyDescription() const;
    QString monsterName() const;
    uint monsterOutfitId() const;
    QColor monsterHeadColor() const;
    QColor monsterTorsoColor() const;
    QColor monsterLegsColor() const;
    QColor monsterDetailColor() const;
    bool monsterFirstAddOn() const;
    bool monsterSecondAddOn() const;
    // Depends on the clock as well as on the data, so its value can change without any signal from
    // the data.
    bool hasFreeListReroll() const;
    QString timeToFreeListReroll() const;
    double timeToFreeListRerollProgress() const;
    // The entries belong to the view model. After listRerollDataChanged the earlier pointers last
    // only until the event loop runs again, so they must not be stored.
    QList<QObject*> listRerollData() const { return m_ListRerollData; }
    EQMLPreyAutomaticExtendType automaticPreyExtendType() const;
    QString automaticExtendTypeText() const;
    QObject* bestiarySelectionModel() const;

    // Seconds until the free list reroll, 0 once it is due.
    std::uint64_t remainingFreeListRerollSeconds() const;

signals:
    // One signal for six properties, as all of them are derived from the same state of the slot.
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    // Sent here only when the data reports a new time. The passing of time alone emits nothing in
    // this class, so a running countdown needs someone outside to emit it regularly.
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterChanged();
    void listRerollDataChanged();
    // The model pointer does not change with it; it tells listeners that rows, names or marks were
    // rebuilt.
    void bestiarySelectionDataChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The four requests carry the slot number because one listener can serve several view models
    // and has to know which one was clicked.
    void requestBonusReroll(orvan::prey::TPreyId PreyId);
    void requestListReroll(orvan::prey::TPreyId PreyId);
    void requestChoosePrey(orvan::prey::TPreyId PreyId);
    // Sent for switching off as well as on; the listener tells them apart by the type.
    void requestChangeAutoExtendType(orvan::prey::TPreyId PreyId, orvan::prey::EPreyAutomaticExtendType AutoExtendType);

public slots:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    void choosePreyClicked();
    // An index outside the offered list publishes nothing.
    void confirmGridPreyCreatureClicked(int Index);
    void confirmBestiaryPreyCreatureClicked(int MonsterRaceID);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();
    // The enum is written with namespace and class so that the name matches the one known to the
    // meta-object system when QML calls the slot.
    void autoExtendPreydClicked(orvan::gamewindow::TPreyRenderInfo::EQMLPreyAutomaticExtendType QMLAutoExtendType);
    void setMonsterRacesFilter(QString NameFilter);

private slots:
    // Both handlers use the prey data without a test. That holds because only the constructor that
    // requires the data connects and calls them.
    void onMonsterListChanged();
    void onMonsterRaceListChanged();

private:
    void clearListRerollData();

    ::shared::TQtConnectionManager m_Connections;
    // Shared with other holders, so the data may outlive this object. It is null only after the
    // default constructor.
    std::shared_ptr<prey::TPreyData> m_pPreyData;
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Raw pointers without a parent: clearListRerollData is the one place that gives them up for
    // deletion.
    QList<QObject*> m_ListRerollData;
    // Declared before the proxy on purpose of order: members are destroyed in reverse, so the
    // proxy goes first and does not lose its source model while it still exists.
    std::unique_ptr<TPreyBestiarySelectionModel> m_pBestiaryModel;
    std::unique_ptr<TMarkedFirstNameSortProxyModel> m_pBestiaryProxy;
    // The last text passed to setMonsterRacesFilter, kept to notice a repeated one. The proxy
    // holds its own copy for the filtering.
    QString m_RaceNameFilter;
};

// Seconds from now until the moment, 0 once it has come.
std::uint64_t secondsUntil(const ::shared::IClockService* pClock, std::uint32_t unixTime);

} // namespace orvan::gamewindow
