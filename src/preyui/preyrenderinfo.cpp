/*
 * Turns the data object of one prey slot into values that QML can bind to, and turns clicks into
 * signals. The getters compute their result from the slot data on each call, so a change only has
 * to be announced: the constructor forwards the data's change signals to the matching ones of the
 * view model. Two results are kept instead and rebuilt when their source changes, the entries of
 * the creature grid and the rows of the bestiary list, which a proxy sorts and filters. Clicks
 * that need a confirmation leave as requests carrying the slot number, the others directly as game
 * actions. Nothing here changes the slot data itself.
 */
#include "preyui/preyrenderinfo.h"

#include "input/dialoggameactions.h"
#include "input/storeopenparameters.h"
#include "preyui/preylistmodels.h"
#include "preyui/preyuilogging.h"
#include "preyui/preyuitexts.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/clock/clockservice.h"
#include "shared/text/countdowntext.h"
#include "shared/text/textformatting.h"
#include "staticdata/staticdata.h"

#include <QByteArray>
#include <QHash>

#include <stdexcept>

namespace orvan::gamewindow {

namespace {

using prey::EPreyBonusType;
using prey::EPreyState;
using TOutfitQml = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// The time left that counts as a full bar, two hours. It is a double so that the division in
// timeLeftProgress keeps its fraction.
constexpr double preyDurationSeconds = 7200.0;

// Holds pointers to string literals, which live as long as the program, so rows can be handed out
// by pointer. The two ids are translated only when qtTrId is called on them, which lets a change
// of language take effect on the next read.
struct TBonusTexts
{
    const char* imageWord;
    const char* typeId;
    const char* descriptionId;
};

// The bonus's picture word and texts; nothing for a type outside the table.
const TBonusTexts* bonusTextsOf(EPreyBonusType type)
{
    // Rows are found by the numeric value of EPreyBonusType, so their order must follow that enum;
    // a new bonus type needs its row at the matching position. QT_TRID_NOOP only marks the ids for
    // the translation tools and leaves the string as it is.
    static const TBonusTexts table[] = {
        {"damage-boost", QT_TRID_NOOP("prey_bonus_type_damage_boost"),
         QT_TRID_NOOP("prey_bonus_description_damage_boost")},
        {"damage-reduction", QT_TRID_NOOP("prey_bonus_type_damage_reduction"),
         QT_TRID_NOOP("prey_bonus_description_damage_reduction")},
        {"improved-xp", QT_TRID_NOOP("prey_bonus_type_bonus_xp"), QT_TRID_NOOP("prey_bonus_description_bonus_xp")},
        {"improved-loot", QT_TRID_NOOP("prey_bonus_type_improved_loot"),
         QT_TRID_NOOP("prey_bonus_description_improved_loot")},
        {"none", QT_TRID_NOOP("prey_bonus_type_name_none"), QT_TRID_NOOP("prey_bonus_description_name_none")},
    };
    // The cast to an unsigned type lets one comparison catch both ends: a negative value becomes a
    // huge index and fails the bound just like one past the last row.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(table) ? &table[index] : nullptr;
}

// The offer type travels in kind3Value, while kind1Value is set to -1 explicitly instead of
// keeping its default.
store::TStoreOpenParameters storeAtOffer(qint32 offerType)
{
    store::TStoreOpenParameters parameters;
    parameters.kind = 3;
    parameters.kind1Value = -1;
    parameters.kind3Value = offerType;
    return parameters;
}

} // namespace

// Compares in whole seconds, since the clock counts milliseconds. With the clock at 1,000,500 ms
// the division gives 1000, so a moment at 1060 is 60 seconds away, and one at 1000 or earlier
// gives 0.
std::uint64_t secondsUntil(const ::shared::IClockService* pClock, std::uint32_t unixTime)
{
    // Without a clock the present counts as second 0, so the whole of unixTime is returned as the
    // wait.
    const qint64 now = pClock ? pClock->getMilliseconds() / 1000 : 0;
    // The comparison comes before the subtraction because the result is unsigned: a moment in the
    // past would otherwise turn into a huge wait. Both sides are compared as signed 64-bit
    // numbers.
    return unixTime > now ? static_cast<std::uint64_t>(unixTime - now) : 0;
}

// Takes a copy of the creature, so an entry that QML still shows keeps its values after the slot's
// list has been replaced.
TListRerollEntryInfo::TListRerollEntryInfo(const prey::TPreyMonsterInformation& monster)
    : m_Monster(monster)
{
}

TListRerollEntryInfo::~TListRerollEntryInfo() = default;

// Like the other appearance getters, this asks the shared QML helpers on each call instead of
// storing the result. The answer comes from the entry's own copy of the creature, which is never
// reassigned.
uint TListRerollEntryInfo::monsterOutfitId() const
{
    return static_cast<uint>(
        qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlTypeID(m_Monster.pAppearanceInstance));
}

QColor TListRerollEntryInfo::monsterHeadColor() const
{
    return TOutfitQml::getQmlHeadColor(m_Monster.pAppearanceInstance);
}

QColor TListRerollEntryInfo::monsterTorsoColor() const
{
    return TOutfitQml::getQmlTorsoColor(m_Monster.pAppearanceInstance);
}

QColor TListRerollEntryInfo::monsterLegsColor() const
{
    return TOutfitQml::getQmlLegsColor(m_Monster.pAppearanceInstance);
}

QColor TListRerollEntryInfo::monsterDetailColor() const
{
    return TOutfitQml::getQmlDetailColor(m_Monster.pAppearanceInstance);
}

bool TListRerollEntryInfo::monsterFirstAddOn() const
{
    return TOutfitQml::getQmlFirstAddOn(m_Monster.pAppearanceInstance);
}

bool TListRerollEntryInfo::monsterSecondAddOn() const
{
    return TOutfitQml::getQmlSecondAddOn(m_Monster.pAppearanceInstance);
}

// The roles are passed in, so the same ordering works for different source models as long as they
// offer a name and a mark.
TMarkedFirstNameSortProxyModel::TMarkedFirstNameSortProxyModel(int nameRole, int markRole, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_NameRole(nameRole)
    , m_MarkRole(markRole)
{
}

// The text is stored as typed, since the comparison itself ignores case. Only the filter is run
// again, not the sort, because the order of two rows does not depend on the text.
bool TMarkedFirstNameSortProxyModel::setFilterText(const QString& text)
{
    if (text == m_Filter)
        return false;
    m_Filter = text;
    invalidateFilter();
    return true;
}

// Decides by the mark first and by name only between rows with equal marks: a marked "Wolf" comes
// before an unmarked "Bear". This puts marked rows on top only in ascending order; a descending
// sort would move them to the end.
bool TMarkedFirstNameSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftMarked = left.data(m_MarkRole).toBool();
    const bool rightMarked = right.data(m_MarkRole).toBool();
    if (leftMarked != rightMarked)
        return leftMarked;
    // Lower case on both sides keeps capitals from sorting ahead of small letters. The comparison
    // goes by character code and not by the rules of a language.
    return left.data(m_NameRole).toString().toLower() < right.data(m_NameRole).toString().toLower();
}

// Without a source model, or for a row that it does not have, the index is invalid and the row is
// hidden.
bool TMarkedFirstNameSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel() ? sourceModel()->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!index.isValid())
        return false;
    // An empty filter shows every valid row. Otherwise the text may stand anywhere in the name, so
    // "at" finds "Rat".
    return m_Filter.isEmpty() || index.data(m_NameRole).toString().contains(m_Filter, Qt::CaseInsensitive);
}

// Leaves the slot data and the bestiary models null. The getters that read slot data therefore
// test m_pPreyData and return a neutral value.
TPreyRenderInfo::TPreyRenderInfo(QObject* parent)
    : QObject(parent)
{
}

TPreyRenderInfo::TPreyRenderInfo(std::shared_ptr<prey::TPreyData> pPreyData,
                                 std::shared_ptr<::shared::IClockService> pClock, QObject* parent)
    : QObject(parent)
    , m_pPreyData(std::move(pPreyData))
    , m_pClock(std::move(pClock))
    , m_pBestiaryModel(std::make_unique<TPreyBestiarySelectionModel>())
    , m_pBestiaryProxy(
          std::make_unique<TMarkedFirstNameSortProxyModel>(BestiaryNameRole, BestiaryHuntingTaskSelectedRole))
{
    // The proxy does not order its rows until sort() has been called once. From then on it keeps
    // the order by itself for rows that are added or changed.
    m_pBestiaryProxy->setSourceModel(m_pBestiaryModel.get());
    m_pBestiaryProxy->sort(0, Qt::AscendingOrder);
    // Has to come before the connections and the first fill, which use the data without a test.
    // When it throws, the destructor does not run, but the members already built release the two
    // models.
    if (!m_pPreyData)
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    using prey::TPreyData;
    auto* pData = m_pPreyData.get();
    // Each connection is also put into m_Connections so that the destructor can end them together.
    // The data is shared and can live on after this view model.
    m_Connections.add(connect(pData, &TPreyData::stateChanged, this, &TPreyRenderInfo::stateChanged));
    m_Connections.add(connect(pData, &TPreyData::unlockOptionChanged, this, &TPreyRenderInfo::unlockOptionChanged));
    m_Connections.add(connect(pData, &TPreyData::timeLeftChanged, this, &TPreyRenderInfo::timeLeftChanged));
    m_Connections.add(connect(pData, &TPreyData::timeUntilFreeListRerollChanged, this,
                              &TPreyRenderInfo::timeUntilFreeListRerollChanged));
    m_Connections.add(
        connect(pData, &TPreyData::automaticExtendTypeChanged, this, &TPreyRenderInfo::automaticExtendTypeChanged));
    m_Connections.add(connect(pData, &TPreyData::bonusChanged, this, &TPreyRenderInfo::bonusChanged));
    m_Connections.add(connect(pData, &TPreyData::monsterInformationChanged, this, &TPreyRenderInfo::monsterChanged));
    // The two lists are not just forwarded: their handlers first rebuild the stored entries or
    // rows and then announce the change.
    m_Connections.add(connect(pData, &TPreyData::monsterListChanged, this, &TPreyRenderInfo::onMonsterListChanged));
    m_Connections.add(
        connect(pData, &TPreyData::monsterRaceListChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The hunting-task mark is stored in each bestiary row, so a change of those races needs the
    // same rebuild as a change of the race list.
    m_Connections.add(
        connect(pData, &TPreyData::huntingTaskRacesChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The signals report only later changes, so what the data already holds has to be read once
    // here.
    onMonsterRaceListChanged();
    onMonsterListChanged();
}

// Disconnects first, so that no signal from the data can reach a handler while the object is taken
// apart. The grid entries have no parent and would leak if they were not handed over for deletion
// here.
TPreyRenderInfo::~TPreyRenderInfo()
{
    m_Connections.disconnectAll();
    clearListRerollData();
}

uint TPreyRenderInfo::preyId() const
{
    return m_pPreyData ? m_pPreyData->getSlot() : 0;
}

bool TPreyRenderInfo::isLocked() const
{
    return m_pPreyData && m_pPreyData->getState() == EPreyState::Locked;
}

// A slot without a creature stays inactive while one is being picked. GridSelection is therefore
// both inactive and selecting, whereas GridSelectionChangeMonster is selecting but neither
// inactive nor active.
bool TPreyRenderInfo::isInactive() const
{
    if (!m_pPreyData)
        return false;
    const auto state = m_pPreyData->getState();
    return state == EPreyState::Inactive || state == EPreyState::GridSelection ||
           state == EPreyState::BestiarySelection;
}

bool TPreyRenderInfo::isActive() const
{
    return m_pPreyData && m_pPreyData->getState() == EPreyState::Active;
}

bool TPreyRenderInfo::isSelecting() const
{
    return isGridSelecting() || isBestiarySelecting();
}

// Covers both ways into the grid, the first choice and the change of a creature.
// isBestiarySelecting does the same for the bestiary list.
bool TPreyRenderInfo::isGridSelecting() const
{
    if (!m_pPreyData)
        return false;
    const auto state = m_pPreyData->getState();
    return state == EPreyState::GridSelection || state == EPreyState::GridSelectionChangeMonster;
}

bool TPreyRenderInfo::isBestiarySelecting() const
{
    if (!m_pPreyData)
        return false;
    const auto state = m_pPreyData->getState();
    return state == EPreyState::BestiarySelection || state == EPreyState::BestiarySelectionChangeMonster;
}

// Maps to an enum of its own, so the numbers seen by QML do not depend on those of the data. A
// value without a case counts as no unlock option.
TPreyRenderInfo::EQmlPreyUnlockOption TPreyRenderInfo::unlockOption() const
{
    if (!m_pPreyData)
        return UNLOCK_OPTION_NONE;
    switch (m_pPreyData->getUnlockOption()) {
    case prey::EPreyUnlockOption::PremiumOrStore:
        return UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::EPreyUnlockOption::Store:
        return UNLOCK_OPTION_STORE;
    default:
        return UNLOCK_OPTION_NONE;
    }
}

// Empty at zero or below, the text for less than a minute from 1 to 59 seconds, and hours and
// minutes from 60 seconds on.
QString TPreyRenderInfo::timeLeft() const
{
    const std::int64_t seconds = m_pPreyData ? m_pPreyData->getTimeLeft() : 0;
    if (seconds <= 0)
        return {};
    if (seconds < 60)
        return qtTrId("time_less_than_one_minute");
    return orvan::shared::formatSecondsAsHoursAndMinutes(seconds);
}

// The share of two hours that is left: 3600 seconds give 0.5 and 1800 give 0.25. Without data it
// is 0.
double TPreyRenderInfo::timeLeftProgress() const
{
    return m_pPreyData ? static_cast<double>(m_pPreyData->getTimeLeft()) / preyDurationSeconds : 0.0;
}

// The path is put together from the table's picture word, for example
// "/images/prey-bonus-improved-xp.png". The None type has a picture too; the path is empty only
// without data or for a type outside the table.
QString TPreyRenderInfo::bonusIcon() const
{
    const TBonusTexts* pTexts = m_pPreyData ? bonusTextsOf(m_pPreyData->getBonusType()) : nullptr;
    return pTexts ? QStringLiteral("/images/prey-bonus-%1.png").arg(QLatin1String(pTexts->imageWord)) : QString();
}

QString TPreyRenderInfo::bonusIconSmall() const
{
    const TBonusTexts* pTexts = m_pPreyData ? bonusTextsOf(m_pPreyData->getBonusType()) : nullptr;
    return pTexts ? QStringLiteral("/images/prey-bonus-%1-small.png").arg(QLatin1String(pTexts->imageWord)) : QString();
}

// Without a known bonus the number is replaced by question marks. Otherwise a value of 25 gives
// "+25%"; the last percent sign stays because no digit follows it.
QString TPreyRenderInfo::bonusValueText() const
{
    if (!m_pPreyData || m_pPreyData->getBonusType() == EPreyBonusType::None)
        return QStringLiteral("+??%");
    return QStringLiteral("+%1%").arg(m_pPreyData->getBonusValue());
}

uint TPreyRenderInfo::bonusGrade() const
{
    return m_pPreyData ? m_pPreyData->getBonusGrade() : 0;
}

// Draws as many filled stars as the grade and open ones up to the maximum. Grade 3 gives three
// filled and seven open, and a grade above 10 still gives ten stars.
QString TPreyRenderInfo::bonusGradeText() const
{
    QString text;
    for (uint i = 0; i < maximumGrade; ++i)
        text += i < bonusGrade() ? QChar(0x2605) : QChar(0x2606);
    return text;
}

// A missing slot or a type outside the table falls back to the text for no bonus, so the label is
// not left without an id.
QString TPreyRenderInfo::bonusTypeText() const
{
    const TBonusTexts* pTexts = m_pPreyData ? bonusTextsOf(m_pPreyData->getBonusType()) : nullptr;
    return qtTrId(pTexts ? pTexts->typeId : "prey_bonus_type_name_none");
}

// The text for no bonus has no place for a value, so it is returned without arg().
QString TPreyRenderInfo::preyDescription() const
{
    const TBonusTexts* pTexts = m_pPreyData ? bonusTextsOf(m_pPreyData->getBonusType()) : nullptr;
    // The test of pTexts must stay first: it is null whenever the data is null, which keeps the
    // second half from using a null pointer.
    if (!pTexts || m_pPreyData->getBonusType() == EPreyBonusType::None)
        return qtTrId("prey_bonus_description_name_none");
    return qtTrId(pTexts->descriptionId).arg(m_pPreyData->getBonusValue());
}

QString TPreyRenderInfo::monsterName() const
{
    return m_pPreyData ? m_pPreyData->getMonsterInformation().name : QString();
}

uint TPreyRenderInfo::monsterOutfitId() const
{
    return m_pPreyData ? static_cast<uint>(qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlTypeID(
                             m_pPreyData->getMonsterInformation().pAppearanceInstance))
                       : 0;
}

QColor TPreyRenderInfo::monsterHeadColor() const
{
    return m_pPreyData ? TOutfitQml::getQmlHeadColor(m_pPreyData->getMonsterInformation().pAppearanceInstance)
                       : QColor();
}

QColor TPreyRenderInfo::monsterTorsoColor() const
{
    return m_pPreyData ? TOutfitQml::getQmlTorsoColor(m_pPreyData->getMonsterInformation().pAppearanceInstance)
                       : QColor();
}

QColor TPreyRenderInfo::monsterLegsColor() const
{
    return m_pPreyData ? TOutfitQml::getQmlLegsColor(m_pPreyData->getMonsterInformation().pAppearanceInstance)
                       : QColor();
}

QColor TPreyRenderInfo::monsterDetailColor() const
{
    return m_pPreyData ? TOutfitQml::getQmlDetailColor(m_pPreyData->getMonsterInformation().pAppearanceInstance)
                       : QColor();
}

bool TPreyRenderInfo::monsterFirstAddOn() const
{
    return m_pPreyData && TOutfitQml::getQmlFirstAddOn(m_pPreyData->getMonsterInformation().pAppearanceInstance);
}

bool TPreyRenderInfo::monsterSecondAddOn() const
{
    return m_pPreyData && TOutfitQml::getQmlSecondAddOn(m_pPreyData->getMonsterInformation().pAppearanceInstance);
}

// The wait is worked out from the clock on each call, so two reads can differ although the data
// has not changed. Without data it is 0.
std::uint64_t TPreyRenderInfo::remainingFreeListRerollSeconds() const
{
    return m_pPreyData ? secondsUntil(m_pClock.get(), m_pPreyData->getFreeListRerollTime()) : 0;
}

// Follows from the remaining seconds alone, so a view model without data also reports a free
// reroll.
bool TPreyRenderInfo::hasFreeListReroll() const
{
    return remainingFreeListRerollSeconds() == 0;
}

QString TPreyRenderInfo::timeToFreeListReroll() const
{
    return formatFreeListRerollTime(static_cast<qint64>(remainingFreeListRerollSeconds()));
}

// The share of the interval still to wait, so it falls from 1 towards 0 as the free reroll comes
// closer.
double TPreyRenderInfo::timeToFreeListRerollProgress() const
{
    return static_cast<double>(remainingFreeListRerollSeconds()) / freeRerollIntervalSeconds;
}

TPreyRenderInfo::EQMLPreyAutomaticExtendType TPreyRenderInfo::automaticPreyExtendType() const
{
    if (!m_pPreyData)
        return NOT_EXTENDING;
    switch (m_pPreyData->getAutomaticExtendType()) {
    case prey::EPreyAutomaticExtendType::AutomaticBonusReroll:
        return BONUS_REROLL;
    case prey::EPreyAutomaticExtendType::LockPrey:
        return LOCK_PREY;
    default:
        return NOT_EXTENDING;
    }
}

// The default case has its own label, so a slot that is not extending reads as automatic extension
// disabled and not as one of the two kinds.
QString TPreyRenderInfo::automaticExtendTypeText() const
{
    switch (automaticPreyExtendType()) {
    case BONUS_REROLL:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_reroll"), qtTrId("enabled"));
    case LOCK_PREY:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_lock_prey"), qtTrId("enabled"));
    default:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_extend"), qtTrId("disabled"));
    }
}

// Hands out the proxy and not the model beneath it, so QML sees the rows sorted and filtered. The
// pointer stays the same for the life of the view model, which keeps ownership.
QObject* TPreyRenderInfo::bestiarySelectionModel() const
{
    return m_pBestiaryProxy.get();
}

// Only asks: nothing is sent to the game here. The listener to the request decides what follows,
// as with the list reroll and the free choice of a prey.
void TPreyRenderInfo::rerollPreyBonusClicked()
{
    if (m_pPreyData)
        emit requestBonusReroll(m_pPreyData->getSlot());
}

void TPreyRenderInfo::listRerollClicked()
{
    if (m_pPreyData)
        emit requestListReroll(m_pPreyData->getSlot());
}

void TPreyRenderInfo::choosePreyClicked()
{
    if (m_pPreyData)
        emit requestChoosePrey(m_pPreyData->getSlot());
}

void TPreyRenderInfo::confirmGridPreyCreatureClicked(int Index)
{
    if (!m_pPreyData)
        return;
    // The index comes from QML and may belong to a grid that has since been replaced by a shorter
    // one. Such a click is logged and dropped.
    if (Index < 0 || static_cast<std::size_t>(Index) >= m_pPreyData->getMonsterList().size()) {
        qCWarning(lcPreyUi) << "No grid creature at" << Index << "in prey slot" << m_pPreyData->getSlot();
        return;
    }
    emit publishGameAction(std::make_shared<input::TGameActionSelectPreyMonsterFromList>(m_pPreyData->getSlot(),
                                                                                         static_cast<quint8>(Index)));
}

// Takes the race id and not a row number, so sorting or filtering the visible list cannot change
// which creature is meant.
void TPreyRenderInfo::confirmBestiaryPreyCreatureClicked(int MonsterRaceID)
{
    if (!m_pPreyData)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionSelectPreyMonsterFromBestiary>(
        m_pPreyData->getSlot(), static_cast<quint16>(MonsterRaceID)));
}

// Opening the store needs no slot, so neither this nor the premium variant tests the data.
void TPreyRenderInfo::unlockPermanentlyClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(storeAtOffer(0)));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

// The reverse of automaticPreyExtendType. The displayed type does not change here; it follows when
// the data reports a new one through automaticExtendTypeChanged.
void TPreyRenderInfo::autoExtendPreydClicked(EQMLPreyAutomaticExtendType QMLAutoExtendType)
{
    if (!m_pPreyData)
        return;
    // The start value also covers NOT_EXTENDING and any number that QML passes outside the enum.
    prey::EPreyAutomaticExtendType type = prey::EPreyAutomaticExtendType::NotExtending;
    if (QMLAutoExtendType == BONUS_REROLL)
        type = prey::EPreyAutomaticExtendType::AutomaticBonusReroll;
    else if (QMLAutoExtendType == LOCK_PREY)
        type = prey::EPreyAutomaticExtendType::LockPrey;
    emit requestChangeAutoExtendType(m_pPreyData->getSlot(), type);
}

// Setting the same text again returns early and so spares the rebuild of all rows. The text is not
// used in the rebuild itself; the proxy applies it to the names.
void TPreyRenderInfo::setMonsterRacesFilter(QString NameFilter)
{
    if (NameFilter == m_RaceNameFilter)
        return;
    m_RaceNameFilter = NameFilter;
    onMonsterRaceListChanged();
    m_pBestiaryProxy->setFilterText(NameFilter);
}

// Must run before the list is refilled or the view model goes away, as nothing else deletes the
// entries. An empty list returns at once and emits nothing.
void TPreyRenderInfo::clearListRerollData()
{
    if (m_ListRerollData.isEmpty())
        return;
    // The old pointers are copied so that the list can be empty before the signal goes out: a
    // binding that reads it on the signal no longer gets the entries about to be deleted.
    const QList<QObject*> old = m_ListRerollData;
    m_ListRerollData.clear();
    emit listRerollDataChanged();
    // A binding may still read the old entries until the event loop turns.
    // They go together: one deferred deletion posts one event, not one each.
    auto* pOld = new QObject;
    // Deleting a QObject deletes its children, so making the entries children of one holder lets a
    // single deletion end them all.
    for (QObject* pEntry : old)
        pEntry->setParent(pOld);
    pOld->deleteLater();
}

// When there were old entries, listeners hear two changes, first the emptied list and then the new
// one.
void TPreyRenderInfo::onMonsterListChanged()
{
    clearListRerollData();
    // Entries are appended in the order of the data's list. This must stay so, because
    // confirmGridPreyCreatureClicked takes the position in the grid as the position in that list.
    for (const auto& monster : m_pPreyData->getMonsterList())
        m_ListRerollData.append(new TListRerollEntryInfo(monster));
    emit listRerollDataChanged();
}

// Builds the rows anew from the data: race id, display name and hunting-task mark. It serves both
// the race list and the hunting-task races, and also a new filter text.
void TPreyRenderInfo::onMonsterRaceListChanged()
{
    std::vector<TBestiarySelectionInfo> items;
    const auto& taskRaces = m_pPreyData->getHuntingTaskRaces();
    items.reserve(m_pPreyData->getRaceList().size());
    for (const auto race : m_pPreyData->getRaceList()) {
        // The name is looked up by race id and capitalised here, so the proxy sorts and filters
        // the same text that the row carries.
        items.push_back({race,
                         qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
                             staticdata::findMonsterByRaceID(race).name),
                         taskRaces.count(race) != 0});
    }
    m_pBestiaryModel->setItems(items);
    // Sorts and filters again after the new rows are in, as both names and marks may have changed.
    // The signal comes last, when the proxy is ready to be read.
    m_pBestiaryProxy->invalidate();
    emit bestiarySelectionDataChanged();
}

} // namespace orvan::gamewindow
