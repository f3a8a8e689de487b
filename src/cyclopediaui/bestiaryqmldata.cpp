/*
 * Turns the bestiary's records into objects that QML can read. A race object copies its record,
 * builds its loot groups in the constructor and its sensitivity rows on the first read, and
 * answers the other properties from the copy. The record's detail parts may be absent, so getters
 * test the part they need and fall back to the unknown text or a default. Child objects get their
 * maker as parent and are deleted with it. The free functions at the top serve the pages with
 * number text, image addresses, gold totals, and the ownership and release of such objects.
 */
#include "cyclopediaui/bestiaryqmldata.h"

#include "chat/chatcolors.h"
#include "game/damagetypenames.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "instances/appearanceinstance.h"
#include "instances/outfitappearanceinstance.h"
#include "qmlservices/imageproviders.h"

#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <cstdlib>

namespace orvan::gamewindow {

namespace {

QString unknownData()
{
    return qtTrId("monsters_unknown_data");
}

} // namespace

QString groupedNumber(qulonglong value)
{
    // The locale is fixed, so 1234567 reads 1,234,567 whatever the system's language is.
    return QLocale(QLocale::English).toString(value);
}

QString bonusEffectImageSource(std::uint8_t id)
{
    return orvan::shared::monsterBonusEffectIconImageUrl(id);
}

// The type id is taken from whatever instance is given, but colours and add-ons only from one that
// casts to a customizable outfit. For other instances the colours stay invalid QColors and the
// add-ons false; a null instance leaves the id at 0 as well.
TRaceOutfitLook raceOutfitLook(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    TRaceOutfitLook look;
    if (!pInstance)
        return look;
    look.outfitId = pInstance->typeId();
    if (const auto* pOutfit =
            dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get())) {
        const appearances::TOutfitConfiguration configuration = pOutfit->outfitConfiguration();
        look.head = chat::outfitColorFromIndex(configuration.m_Head);
        look.torso = chat::outfitColorFromIndex(configuration.m_Torso);
        look.legs = chat::outfitColorFromIndex(configuration.m_Legs);
        look.detail = chat::outfitColorFromIndex(configuration.m_Detail);
        look.firstAddOn = configuration.m_FirstAddon;
        look.secondAddOn = configuration.m_SecondAddon;
    }
    return look;
}

quint64 totalGoldBalanceOf(const std::shared_ptr<orvan::game::IGameSession>& pSession)
{
    const auto pPlayer = pSession ? pSession->getPlayerData() : nullptr;
    // Each amount is raised to at least 0 before the cast, because a negative number would turn
    // into a huge unsigned one. A bank of -5 with 300 in the inventory gives 300.
    return pPlayer ? quint64(std::max<qint64>(0, pPlayer->getBankGold())) +
                         quint64(std::max<qint64>(0, pPlayer->getInventoryGold()))
                   : 0;
}

// Without this mark the QML engine may treat a parentless object returned by an invokable method
// as its own, and its garbage collector would delete it while C++ still holds the pointer.
void setNativeOwnership(QObject* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
}

void releaseQmlObjects(QList<QObject*>& objects)
{
    // deleteLater leaves the objects alive until control returns to the event loop, so code now
    // running, such as a binding, can still finish with them. Children of the objects go with
    // them.
    for (QObject* pObject : objects)
        pObject->deleteLater();
    // The list must not keep the pointers, since they dangle once the event loop has run the
    // deletions.
    objects.clear();
}

// ---- classification ------------------------------------------------------

TQmlMonsterClassificationSummary::TQmlMonsterClassificationSummary(
    const cyclopedia::TMonsterClassificationSummary& summary, QObject* pParent)
    : QObject(pParent)
    , m_Summary(summary)
{
}

QString TQmlMonsterClassificationSummary::imageSource() const
{
    return orvan::shared::monsterClassificationIconImageUrl(m_Summary.name);
}

// ---- sensitivity ---------------------------------------------------------

TQmlMonsterSensitivity::TQmlMonsterSensitivity(qint32 damageType, qint16 value, bool known, QObject* pParent)
    : QObject(pParent)
    , m_DamageType(damageType)
    , m_Value(value)
    , m_Known(known)
{
}

QString TQmlMonsterSensitivity::elementName() const
{
    return game::damageTypeName(quint32(m_DamageType));
}

// Maps the value to three thirds of the bar: below 0 fills the first, 1 to 100 the second, above
// 100 the last. 50 gives about 0.5, 150 about 0.833. An unknown value leaves the bar empty.
double TQmlMonsterSensitivity::fillPercentage() const
{
    if (!m_Known)
        return 0.0;
    // Caps the bar at its ends, so 350 is drawn like 200 and the result stays within 0 and 1. The
    // text of readableSensitivity still shows the uncapped number.
    const int v = std::clamp<int>(m_Value, -200, 200);
    if (v == 100)
        return 0.66666;
    // Zero needs its own case: the last return would give 0.0 for it, the same as an unknown
    // value, instead of a full first third.
    if (v == 0)
        return 0.33333;
    if (v > 100)
        return std::abs(v - 100) / 100.0 * 0.33334 + 0.66666;
    if (v > 0)
        return v / 100.0 * 0.33333 + 0.33333;
    // Just negative values arrive here, and the bar grows with their size: -50 gives about 0.083,
    // -200 the whole first third.
    return std::abs(v) / 200.0 * 0.33333;
}

QString TQmlMonsterSensitivity::readableSensitivity() const
{
    if (!m_Known)
        return unknownData();
    // The bounds are exclusive at 100 and 0, so 101 is weak, 100 neutral, 99 strong, 0 immune and
    // -1 healing.
    const char* kind = m_Value > 100    ? "monsters_sensitivity_weak"
                       : m_Value == 100 ? "monsters_sensitivity_neutral"
                       : m_Value > 0    ? "monsters_sensitivity_strong"
                       : m_Value == 0   ? "monsters_sensitivity_immune"
                                        : "monsters_sensitivity_healing";
    // The three texts go into one arg call, which replaces the markers in a single pass; a percent
    // sign inside an inserted text is not taken for a marker.
    return qtTrId("monsters_sensitivity").arg(elementName().toLower(), QString::number(m_Value), qtTrId(kind));
}

// ---- loot ----------------------------------------------------------------

TQmlLoot::TQmlLoot(QObject* pParent)
    : QObject(pParent)
{
}

// A real entry is not empty even when its type id is 0; it then reads as secret or unknown, which
// sets it apart from a padding cell.
TQmlLoot::TQmlLoot(const cyclopedia::TMonsterLoot& loot, QObject* pParent)
    : QObject(pParent)
    , m_AppearanceTypeID(loot.objectType)
    , m_LiquidType(TInfo::getQmlLiquidType(loot.appearance))
    , m_HookDirection(TInfo::getQmlHookDirection(loot.appearance))
    , m_IsEmpty(false)
    , m_SpecialEventOnly(loot.specialEvent)
    , m_Name(loot.name)
    , m_DropCountKind(qint32(loot.dropKind))
{
}

QString TQmlLoot::dropCountString() const
{
    // The default also covers the 0 of a padding cell.
    switch (m_DropCountKind) {
    case 1:
        return qtTrId("monsters_dropcount_one");
    case 2:
        return qtTrId("monsters_dropcount_several");
    default:
        return unknownData();
    }
}

void TQmlLoot::setLootValueImages(QString under, QString over)
{
    m_ImageUnder = std::move(under);
    m_ImageOver = std::move(over);
}

TQmlLootOfRarity::TQmlLootOfRarity(qint32 rarity, const std::vector<cyclopedia::TMonsterLoot>& loot, QObject* pParent)
    : QObject(pParent)
    , m_Rarity(rarity)
{
    // Keeps the order of the source list. The cells are children of this group, so deleting the
    // group deletes them.
    for (const cyclopedia::TMonsterLoot& entry : loot)
        if (qint32(entry.rarity) == rarity)
            m_Items.append(new TQmlLoot(entry, this));
    // Fills up the last row: 17 matches grow to 30 cells, 15 stay 15. With no match nothing is
    // added, as 0 is already a multiple of the row length.
    while (m_Items.size() % columns != 0)
        m_Items.append(new TQmlLoot(this));
}

TQmlLootOfRarity::~TQmlLootOfRarity() = default;

QString TQmlLootOfRarity::rarityString() const
{
    // The rarity number is the index, so the order of these ids has to follow the numbering of the
    // record's rarity; the range check below keeps other numbers out of the array.
    static const char* const ids[] = {"monsters_object_rarity_common", "monsters_object_rarity_uncommon",
                                      "monsters_object_rarity_semirare", "monsters_object_rarity_rare",
                                      "monsters_object_rarity_veryrare"};
    return m_Rarity >= 0 && m_Rarity < 5 ? qtTrId(ids[m_Rarity]) : unknownData();
}

QString TQmlLootOfRarity::rarityTooltip() const
{
    static const char* const ids[] = {"monsters_object_rarity_common_tooltip",
                                      "monsters_object_rarity_uncommon_tooltip",
                                      "monsters_object_rarity_semirare_tooltip", "monsters_object_rarity_rare_tooltip",
                                      "monsters_object_rarity_veryrare_tooltip"};
    return m_Rarity >= 0 && m_Rarity < 5 ? qtTrId(ids[m_Rarity]) : unknownData();
}

// ---- race ----------------------------------------------------------------

TQmlMonsterRace::TQmlMonsterRace(const cyclopedia::TMonsterRace& race,
                                 std::vector<cyclopedia::TMonsterBonusEffect> assignableBonusEffects,
                                 bool graphicEffectsSupported, QObject* pParent)
    : TQmlRaceLookObject(race.appearance, pParent)
    , m_Race(race)
    , m_Assignable(std::move(assignableBonusEffects))
    , m_GraphicEffectsSupported(graphicEffectsSupported)
{
    // A group is made just for the rarities that occur, in rising order: entries of rarity 3, 0
    // and 0 give two groups, 0 and then 3. An entry with a rarity outside 0 to 4 lands in no
    // group. Without summary details the list stays empty.
    if (m_Race.summaryDetails) {
        for (qint32 rarity = 0; rarity <= 4; ++rarity) {
            const auto& loot = m_Race.summaryDetails->loot;
            if (std::any_of(loot.begin(), loot.end(),
                            [rarity](const auto& entry) { return qint32(entry.rarity) == rarity; }))
                m_LootGroups.append(new TQmlLootOfRarity(rarity, loot, this));
        }
    }
}

TQmlMonsterRace::~TQmlMonsterRace() = default;

QString TQmlMonsterRace::unlockState() const
{
    if (stage() == 0)
        return unknownData();
    // Stage 1 shows as 0 of 3 and stage 4 as 3 of 3. The empty last argument blanks a third
    // marker.
    return qtTrId("monsters_unlock_state").arg(stage() - 1).arg(3).arg(QString());
}

// Without summary details the level is 1, so the text below then names the trivial level and not
// the unknown one.
int TQmlMonsterRace::monsterDifficulty() const
{
    return m_Race.summaryDetails ? int(m_Race.summaryDetails->difficulty) : 1;
}

QString TQmlMonsterRace::monsterDifficultyString() const
{
    static const char* const ids[] = {"monsters_difficulty_harmless", "monsters_difficulty_trivial",
                                      "monsters_difficulty_easy",     "monsters_difficulty_medium",
                                      "monsters_difficulty_hard",     "monsters_difficulty_challenging"};
    const int difficulty = monsterDifficulty();
    if (difficulty < 0 || difficulty > 5)
        return qtTrId("dummy_unknown");
    return qtTrId("monsters_difficulty_tooltip").arg(qtTrId(ids[difficulty]));
}

int TQmlMonsterRace::monsterRarity() const
{
    return m_Race.summaryDetails ? int(m_Race.summaryDetails->rarity) : 0;
}

QString TQmlMonsterRace::monsterRarityString() const
{
    static const char* const ids[] = {"monsters_rarity_common", "monsters_rarity_uncommon", "monsters_rarity_rare",
                                      "monsters_rarity_veryrare"};
    const int rarity = monsterRarity();
    if (rarity < 0 || rarity > 3)
        return qtTrId("dummy_unknown");
    return qtTrId("monsters_rarity_tooltip").arg(qtTrId(ids[rarity]));
}

bool TQmlMonsterRace::isVeryRare() const
{
    return m_Race.summaryDetails && m_Race.summaryDetails->rarity == cyclopedia::EMonsterRarity::VeryRare;
}

bool TQmlMonsterRace::isMeleeAttacker() const
{
    return m_Race.combatDetails && m_Race.combatDetails->attackType == cyclopedia::EMonsterAttackType::Melee;
}

bool TQmlMonsterRace::isRangedAttacker() const
{
    return m_Race.combatDetails && m_Race.combatDetails->attackType == cyclopedia::EMonsterAttackType::Ranged;
}

// Independent of the attack type: a race can be a melee or ranged attacker and a spellcaster at
// once.
bool TQmlMonsterRace::isSpellcaster() const
{
    return m_Race.combatDetails && m_Race.combatDetails->spellcaster;
}

// Without combat details this is false, as are the three checks above, so false here does not
// prove that the race attacks.
bool TQmlMonsterRace::doesNotAttack() const
{
    return m_Race.combatDetails && m_Race.combatDetails->attackType == cyclopedia::EMonsterAttackType::None;
}

QString TQmlMonsterRace::hitpointsString() const
{
    return m_Race.combatDetails ? groupedNumber(m_Race.combatDetails->hitPoints) : unknownData();
}

QString TQmlMonsterRace::experienceString() const
{
    return m_Race.combatDetails ? groupedNumber(m_Race.combatDetails->experience) : unknownData();
}

QString TQmlMonsterRace::speedString() const
{
    return m_Race.combatDetails ? groupedNumber(m_Race.combatDetails->speed) : unknownData();
}

QString TQmlMonsterRace::armorString() const
{
    return m_Race.combatDetails ? groupedNumber(m_Race.combatDetails->armor) : unknownData();
}

QString TQmlMonsterRace::mitigationString() const
{
    if (!m_Race.combatDetails)
        return unknownData();
    const double mitigation = m_Race.combatDetails->mitigation;
    // A mitigation of exactly 0 shows as 0%, any other with two decimals: 1.5 gives 1.50%. The
    // trailing percent sign has no digit after it, so arg leaves it in place.
    return QStringLiteral("%1%").arg(mitigation, 0, 'f', mitigation == 0.0 ? 0 : 2);
}

QString TQmlMonsterRace::bonusPointsOnUnlockString() const
{
    return m_Race.combatDetails ? groupedNumber(m_Race.combatDetails->bonusPointsOnUnlock) : unknownData();
}

QList<QObject*> TQmlMonsterRace::monsterSensitivities() const
{
    // An empty list means that the rows are not built yet. That works because a build adds a row
    // for each entry of sensitivityOrder, known or not.
    if (!m_Sensitivities.isEmpty())
        return m_Sensitivities;
    auto* pSelf = const_cast<TQmlMonsterRace*>(this);
    for (qint32 damageType : sensitivityOrder) {
        bool known = false;
        qint16 value = 0;
        if (m_Race.sensitivitiesAndLocations) {
            for (const auto& sensitivity : m_Race.sensitivitiesAndLocations->sensitivities) {
                // The first record of an element wins. An element without a record keeps known at
                // false, so its value of 0 is not shown as immune.
                if (qint32(sensitivity.element) == damageType) {
                    known = true;
                    value = sensitivity.value;
                    break;
                }
            }
        }
        m_Sensitivities.append(new TQmlMonsterSensitivity(damageType, value, known, pSelf));
    }
    return m_Sensitivities;
}

QString TQmlMonsterRace::monsterLocations() const
{
    if (!m_Race.sensitivitiesAndLocations || m_Race.sensitivitiesAndLocations->locations.isEmpty())
        return unknownData();
    return m_Race.sensitivitiesAndLocations->locations.join(QStringLiteral(", "));
}

QString TQmlMonsterRace::bonusEffectName() const
{
    // hasAssignedCharm also proves that charmDetails exists, so it must be tested before the charm
    // is read.
    return hasAssignedCharm() ? m_Race.charmDetails->charm.name : QString();
}

QString TQmlMonsterRace::bonusEffectDescription() const
{
    return hasAssignedCharm() ? m_Race.charmDetails->charm.description : QString();
}

QString TQmlMonsterRace::bonusEffectIcon() const
{
    return hasAssignedCharm() ? bonusEffectImageSource(m_Race.charmDetails->charm.id) : QString();
}

// Returns at least one line: the unknown text without charm details, the assigned charm alone, the
// names of the assignable ones in their order, or a notice if there are none.
QStringList TQmlMonsterRace::availableBonusEffects() const
{
    if (!m_Race.charmDetails)
        return {unknownData()};
    if (m_Race.charmDetails->hasCharm)
        return {m_Race.charmDetails->charm.name};
    QStringList names;
    for (const auto& charm : m_Assignable)
        names << charm.name;
    if (names.isEmpty())
        names << qtTrId("monsters_no_unlocked_effects");
    return names;
}

// True exactly when availableBonusEffects lists real candidates, so its placeholder lines and an
// already assigned charm cannot be chosen.
bool TQmlMonsterRace::bonusEffectSelectionEnabled() const
{
    return m_Race.charmDetails && !m_Race.charmDetails->hasCharm && !m_Assignable.empty();
}

QString TQmlMonsterRace::unassignCostString() const
{
    return hasAssignedCharm() ? groupedNumber(m_Race.charmDetails->charm.clearCost) : unknownData();
}

void TQmlMonsterRace::setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford)
{
    if (canAfford == m_CanAffordUnassignment)
        return;
    // Stored before the signal, since bindings read the property again as soon as it is emitted.
    m_CanAffordUnassignment = canAfford;
    emit canAffordCurrentlySelectedEffectUnassignmentChanged();
}

bool TQmlMonsterRace::canAssignAnotherEffect() const
{
    // Goes by the record's own flag and not by the list of assignable charms that
    // bonusEffectSelectionEnabled looks at.
    return m_Race.charmDetails && !m_Race.charmDetails->hasCharm && m_Race.charmDetails->canAssign;
}

} // namespace orvan::gamewindow
