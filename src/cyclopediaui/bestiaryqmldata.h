// What the bestiary page shows of the monster races: read-only snapshots of
// the race storage's records, built when a page is rebuilt and replaced whole
// by the next rebuild. Numbers are rendered here in English digit grouping;
// what the server has not revealed reads as unknown.
#pragma once

#include "cyclopedia/monsterrace.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvan::game {
// Named here just as the target of a shared_ptr parameter, so the full type is not needed.
class IGameSession;
}

namespace orvan::gamewindow {

// The outfit colours and add-ons of a race's picture; all zero for a race
// drawn as an object or without a picture.
struct TRaceOutfitLook
{
    // Stays 0 when no appearance instance was given.
    uint outfitId = 0;
    // Default-built QColors are invalid, not black, until an outfit's colours are set.
    QColor head, torso, legs, detail;
    bool firstAddOn = false;
    bool secondAddOn = false;
};
TRaceOutfitLook raceOutfitLook(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

// A snapshot that shows a race's picture: its look, read once.
class TQmlRaceLookObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // These getters read the stored look and do not go back to the appearance instance.
    uint creatureOutfitId() const { return m_Look.outfitId; }
    QColor creatureHeadColor() const { return m_Look.head; }
    QColor creatureTorsoColor() const { return m_Look.torso; }
    QColor creatureLegsColor() const { return m_Look.legs; }
    QColor creatureDetailColor() const { return m_Look.detail; }
    bool creatureFirstAddOn() const { return m_Look.firstAddOn; }
    bool creatureSecondAddOn() const { return m_Look.secondAddOn; }

protected:
    // Protected, so it serves as a base only. The instance is read during construction and the
    // pointer is not kept; later changes to the instance do not show here.
    TQmlRaceLookObject(const std::shared_ptr<appearances::TAppearanceInstance>& pAppearance, QObject* pParent)
        : QObject(pParent)
        , m_Look(raceOutfitLook(pAppearance))
    {
    }

private:
    // Filled once by the constructor and not written afterwards, which is what allows the class to
    // declare its properties CONSTANT.
    TRaceOutfitLook m_Look;
};

// One entry of the classification overview, with the number of its races and how many of them are
// known. The image address is built from the name.
class TQmlMonsterClassificationSummary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint totalMonsters READ totalMonsters CONSTANT)
    Q_PROPERTY(uint knownMonsters READ knownMonsters CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)

public:
    explicit TQmlMonsterClassificationSummary(const cyclopedia::TMonsterClassificationSummary& summary,
                                              QObject* pParent = nullptr);
    QString name() const { return m_Summary.name; }
    uint totalMonsters() const { return m_Summary.totalRaces; }
    uint knownMonsters() const { return m_Summary.knownRaces; }
    QString imageSource() const;

private:
    // Held by value, so the entry does not depend on how long the storage keeps its record.
    cyclopedia::TMonsterClassificationSummary m_Summary;
};

// One row of a race's sensitivity list, for one damage type. A row also exists for a type about
// which nothing is revealed; it then has an empty bar and the unknown text.
class TQmlMonsterSensitivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString elementName READ elementName CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage CONSTANT)
    Q_PROPERTY(QString readableSensitivity READ readableSensitivity CONSTANT)

public:
    // While known is false the value is not used for the bar or the text; the race passes 0 then.
    TQmlMonsterSensitivity(qint32 damageType, qint16 value, bool known, QObject* pParent = nullptr);
    // This getter and the next two are for C++ callers; they are not declared as properties, so
    // QML bindings see just the three derived ones above.
    qint32 damageType() const { return m_DamageType; }
    qint16 value() const { return m_Value; }
    bool known() const { return m_Known; }
    QString elementName() const;
    // The bar's length, 0 to 1: a third each for healing, strong and weak.
    double fillPercentage() const;
    QString readableSensitivity() const;

private:
    qint32 m_DamageType;
    // Read as a percentage: 100 is neutral, more is weak, less is strong, 0 is immune and below 0
    // heals.
    qint16 m_Value;
    // Separates a value that is not revealed from a revealed 0, which means immune.
    bool m_Known;
};

// One cell of the loot grid, either a real entry or padding. The constructor chosen decides which,
// and isEmpty tells them apart.
class TQmlLoot : public QObject
{
    Q_OBJECT
    using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    Q_PROPERTY(uint appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(
        orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool isSecretOrUnknown READ isSecretOrUnknown CONSTANT)
    Q_PROPERTY(bool isSpecialEventOnly READ isSpecialEventOnly CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem CONSTANT)

public:
    // An empty cell that pads a row.
    explicit TQmlLoot(QObject* pParent = nullptr);
    // Copies what the cell shows. The entry's appearance is asked for the liquid type and hook
    // direction here and is not kept.
    explicit TQmlLoot(const cyclopedia::TMonsterLoot& loot, QObject* pParent = nullptr);

    uint appearanceTypeID() const { return m_AppearanceTypeID; }
    TInfo::ELiquidType liquidType() const { return m_LiquidType; }
    TInfo::EHookDirection hookDirection() const { return m_HookDirection; }
    bool isEmpty() const { return m_IsEmpty; }
    // Also true for a padding cell, whose type id is 0 as well, so isEmpty has to be checked to
    // tell the two cases apart.
    bool isSecretOrUnknown() const { return m_AppearanceTypeID == 0; }
    bool isSpecialEventOnly() const { return m_SpecialEventOnly; }
    QString name() const { return m_Name; }
    QString dropCountString() const;
    // This and the next getter return empty strings until setLootValueImages has been called.
    // Their properties are CONSTANT and have no change signal, so a binding that has already read
    // them would not notice a later call.
    QString lootvalueImageSourceUnderItem() const { return m_ImageUnder; }
    QString lootvalueImageSourceOverItem() const { return m_ImageOver; }
    // Set once while the page builds the object, before QML sees it.
    void setLootValueImages(QString under, QString over);

private:
    std::uint16_t m_AppearanceTypeID = 0;
    TInfo::ELiquidType m_LiquidType = TInfo::ELiquidType(0);
    TInfo::EHookDirection m_HookDirection = TInfo::EHookDirection(0);
    // Starts as true so that the padding constructor has nothing to set; the constructor that
    // takes an entry turns it off.
    bool m_IsEmpty = true;
    bool m_SpecialEventOnly = false;
    QString m_Name;
    // Taken from the entry's dropKind. 1 and 2 have texts of their own, other values read as
    // unknown.
    qint32 m_DropCountKind = 0;
    QString m_ImageUnder;
    QString m_ImageOver;
};

// The loot of one rarity as a grid. The race makes such groups just for rarities that occur in its
// loot list.
class TQmlLootOfRarity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rarityString READ rarityString CONSTANT)
    Q_PROPERTY(QString rarityTooltip READ rarityTooltip CONSTANT)
    Q_PROPERTY(QList<QObject*> lootItems READ lootItems CONSTANT)
    Q_PROPERTY(int lootRows READ lootRows CONSTANT)
    Q_PROPERTY(int lootColumns READ lootColumns CONSTANT)

public:
    // The padding in the constructor and the row count both rest on this number, so the QML grid
    // should take its width from lootColumns and not from a number of its own.
    static constexpr int columns = 15;

    // The loot of that rarity from the whole list, padded with empty cells to
    // whole rows.
    TQmlLootOfRarity(qint32 rarity, const std::vector<cyclopedia::TMonsterLoot>& loot, QObject* pParent = nullptr);
    ~TQmlLootOfRarity() override;
    qint32 rarity() const { return m_Rarity; }
    QString rarityString() const;
    QString rarityTooltip() const;
    // The returned list holds pointers to cells that belong to this group; they become invalid
    // when the group is deleted.
    QList<QObject*> lootItems() const { return m_Items; }
    // The division leaves no remainder because the constructor pads to whole rows: 30 cells are 2
    // rows. Without that padding a last partial row would be lost.
    int lootRows() const { return int(m_Items.size()) / columns; }
    int lootColumns() const { return columns; }

private:
    qint32 m_Rarity;
    // The cells are children of this object, real entries first and padding after them.
    QList<QObject*> m_Items;
};

// Everything the page shows of one race, answered from a copy of its record. Loot, combat values,
// sensitivities and charm each sit in an optional part of that record, so a getter can meet a race
// where its part is absent. Apart from the flag for affording an unassignment, the properties are
// CONSTANT, so new data needs a new object.
class TQmlMonsterRace : public TQmlRaceLookObject
{
    Q_OBJECT
    Q_PROPERTY(uint raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(bool graphicEffectsSupported READ graphicEffectsSupported CONSTANT)
    Q_PROPERTY(QString unlockState READ unlockState CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
    Q_PROPERTY(bool hasDetails1 READ hasDetails1 CONSTANT)
    Q_PROPERTY(bool isFullyUnlocked READ isFullyUnlocked CONSTANT)
    Q_PROPERTY(uint totalKills READ totalKills CONSTANT)
    Q_PROPERTY(uint details1Kills READ details1Kills CONSTANT)
    Q_PROPERTY(uint details2Kills READ details2Kills CONSTANT)
    Q_PROPERTY(uint details3Kills READ details3Kills CONSTANT)
    Q_PROPERTY(int monsterDifficulty READ monsterDifficulty CONSTANT)
    Q_PROPERTY(QString monsterDifficultyString READ monsterDifficultyString CONSTANT)
    Q_PROPERTY(int monsterRarity READ monsterRarity CONSTANT)
    Q_PROPERTY(QString monsterRarityString READ monsterRarityString CONSTANT)
    Q_PROPERTY(bool isVeryRare READ isVeryRare CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterLoot READ monsterLoot CONSTANT)
    Q_PROPERTY(bool isMeleeAttacker READ isMeleeAttacker CONSTANT)
    Q_PROPERTY(bool isRangedAttacker READ isRangedAttacker CONSTANT)
    Q_PROPERTY(bool isSpellcaster READ isSpellcaster CONSTANT)
    Q_PROPERTY(bool doesNotAttack READ doesNotAttack CONSTANT)
    Q_PROPERTY(QString hitpointsString READ hitpointsString CONSTANT)
    Q_PROPERTY(QString experienceString READ experienceString CONSTANT)
    Q_PROPERTY(QString speedString READ speedString CONSTANT)
    Q_PROPERTY(QString armorString READ armorString CONSTANT)
    Q_PROPERTY(QString mitigationString READ mitigationString CONSTANT)
    Q_PROPERTY(QString bonusPointsOnUnlockString READ bonusPointsOnUnlockString CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterSensitivities READ monsterSensitivities CONSTANT)
    Q_PROPERTY(QString monsterLocations READ monsterLocations CONSTANT)
    Q_PROPERTY(QString bonusEffectName READ bonusEffectName CONSTANT)
    Q_PROPERTY(QString bonusEffectDescription READ bonusEffectDescription CONSTANT)
    Q_PROPERTY(QString bonusEffectIcon READ bonusEffectIcon CONSTANT)
    Q_PROPERTY(QStringList availableBonusEffects READ availableBonusEffects CONSTANT)
    Q_PROPERTY(bool bonusEffectSelectionEnabled READ bonusEffectSelectionEnabled CONSTANT)
    Q_PROPERTY(bool bonusEffectAssigned READ bonusEffectAssigned CONSTANT)
    Q_PROPERTY(QString unassignCostString READ unassignCostString CONSTANT)
    Q_PROPERTY(bool canAffordCurrentlySelectedEffectUnassignment READ canAffordCurrentlySelectedEffectUnassignment
                   NOTIFY canAffordCurrentlySelectedEffectUnassignmentChanged)
    Q_PROPERTY(bool canAssignAnotherEffect READ canAssignAnotherEffect CONSTANT)

public:
    // The sensitivities' rows, in the order the page lists them.
    static constexpr qint32 sensitivityOrder[] = {0, 2, 1, 6, 3, 5, 4, 7};

    // The base class reads the look from the race argument, as the copy in m_Race does not exist
    // yet when the base is built. The charms are taken by value and moved into place.
    TQmlMonsterRace(const cyclopedia::TMonsterRace& race,
                    std::vector<cyclopedia::TMonsterBonusEffect> assignableBonusEffects = {},
                    bool graphicEffectsSupported = true, QObject* pParent = nullptr);
    ~TQmlMonsterRace() override;

    // This and the next getter return references into the object; copy what has to outlive it.
    const cyclopedia::TMonsterRace& race() const { return m_Race; }
    const std::vector<cyclopedia::TMonsterBonusEffect>& assignableBonusEffects() const { return m_Assignable; }
    // The guard for reading the charm: true means that charmDetails is present and its charm is
    // filled in by the record.
    bool hasAssignedCharm() const { return m_Race.charmDetails && m_Race.charmDetails->hasCharm; }

    uint raceID() const { return m_Race.raceId; }
    QString name() const { return m_Race.displayName; }
    // If false, the look holds its defaults and there is no picture to draw.
    bool hasAppearanceInstance() const { return m_Race.appearance != nullptr; }
    bool graphicEffectsSupported() const { return m_GraphicEffectsSupported; }
    QString unlockState() const;
    // The stage runs from 0 to 4. At 0 the race is unknown; at 1 it is known without details, so
    // this and hasDetails1 are both false; from 2 on hasDetails1 holds, and 4 is fully unlocked.
    bool isUnknown() const { return stage() == 0; }
    bool hasDetails1() const { return stage() > 1; }
    bool isFullyUnlocked() const { return stage() == 4; }
    uint totalKills() const { return m_Race.totalKills; }
    uint details1Kills() const { return m_Race.killsForGrade1; }
    uint details2Kills() const { return m_Race.killsForGrade2; }
    uint details3Kills() const { return m_Race.killsForGrade3; }
    int monsterDifficulty() const;
    QString monsterDifficultyString() const;
    int monsterRarity() const;
    QString monsterRarityString() const;
    bool isVeryRare() const;
    // Returns groups, not single items: each element is a TQmlLootOfRarity with its own cells.
    // Empty without summary details.
    QList<QObject*> monsterLoot() const { return m_LootGroups; }
    bool isMeleeAttacker() const;
    bool isRangedAttacker() const;
    bool isSpellcaster() const;
    bool doesNotAttack() const;
    // The combat values are texts and not numbers, so that an unrevealed one can read as unknown
    // instead of 0.
    QString hitpointsString() const;
    QString experienceString() const;
    QString speedString() const;
    QString armorString() const;
    QString mitigationString() const;
    QString bonusPointsOnUnlockString() const;
    // Made on the first read: a page of races never shows them.
    QList<QObject*> monsterSensitivities() const;
    QString monsterLocations() const;
    QString bonusEffectName() const;
    QString bonusEffectDescription() const;
    QString bonusEffectIcon() const;
    QStringList availableBonusEffects() const;
    bool bonusEffectSelectionEnabled() const;
    bool bonusEffectAssigned() const { return hasAssignedCharm(); }
    QString unassignCostString() const;
    bool canAffordCurrentlySelectedEffectUnassignment() const { return m_CanAffordUnassignment; }
    void setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford);
    bool canAssignAnotherEffect() const;

signals:
    // Sent by the setter on a real change, not on each call.
    void canAffordCurrentlySelectedEffectUnassignmentChanged();

private:
    // The comparisons above rely on the enum's numbers rising with the progress.
    int stage() const { return int(m_Race.unlockState); }

    cyclopedia::TMonsterRace m_Race;
    // While no charm is assigned, a position in this list matches the same position in
    // availableBonusEffects, so a chosen line can be traced back to its charm. Sorting just one of
    // the two would break that.
    std::vector<cyclopedia::TMonsterBonusEffect> m_Assignable;
    QList<QObject*> m_LootGroups;
    // Mutable because the const getter fills it on its first call. It is not cleared afterwards,
    // so repeated reads give QML the same objects.
    mutable QList<QObject*> m_Sensitivities;
    bool m_GraphicEffectsSupported;
    // False until the page sets it, so a new race object first counts as not affordable.
    bool m_CanAffordUnassignment = false;
};

// English digit grouping, as every number of the pages is shown.
QString groupedNumber(qulonglong value);
// "image://monster-bonus-effects/<id>".
QString bonusEffectImageSource(std::uint8_t id);

// The player's bank and inventory gold; 0 without a session.
quint64 totalGoldBalanceOf(const std::shared_ptr<orvan::game::IGameSession>& pSession);

// Marks an object that the page shows as owned natively, whatever QML
// reads it through; returns it.
template <typename T>
T* ownedNatively(T* pObject)
{
    // The function is declared further down. As the argument depends on T, the name is looked up
    // when the template is used, through the namespaces of T and its base classes, which have to
    // include this one.
    setNativeOwnership(pObject);
    return pObject;
}
// Takes a plain QObject; the template above wraps it so that a caller keeps the concrete type in
// one expression.
void setNativeOwnership(QObject* pObject);

// Deletes the objects of a replaced list once no binding reads them.
void releaseQmlObjects(QList<QObject*>& objects);

} // namespace orvan::gamewindow
