// The small objects the imbuing dialog's page binds to: one per slot button,
// one per material of the imbuement on show, the imbuement on show, and the
// imbuement already in the selected slot. They format numbers for display
// and talk to nobody.
#pragma once

#include "imbuing/imbuingrecords.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::imbuing {

// The one type here whose properties can be written and announce changes, so a button can stay
// bound to the same object while its state moves on. A new object starts as slot 0, inactive,
// unavailable and without an image; setting one of those same values on it emits nothing.
class TQmlImbuementSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotId READ slotId WRITE setSlotId NOTIFY changed)
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi WRITE setIsActiveInUi NOTIFY changed)
    Q_PROPERTY(
        bool isAvailableForImbuement READ isAvailableForImbuement WRITE setIsAvailableForImbuement NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY changed)

public:
    uint slotId() const { return m_SlotId; }
    void setSlotId(uint slotId);
    bool isActiveInUi() const { return m_bActiveInUi; }
    void setIsActiveInUi(bool active);
    bool isAvailableForImbuement() const { return m_bAvailable; }
    void setIsAvailableForImbuement(bool available);
    QString imageSource() const { return m_ImageSource; }
    void setImageSource(const QString& source);

signals:
    // Shared by the four properties: a change to one makes bindings to the other three read again
    // as well.
    void changed();

private:
    uint m_SlotId = 0;
    bool m_bActiveInUi = false;
    bool m_bAvailable = false;
    QString m_ImageSource;
};

// One required material with the amount needed and the amount owned. Its values are set by the
// constructor and the properties are CONSTANT, so new counts need a new object; the page would not
// notice a change to this one.
class TQmlAstralSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(
        orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection CONSTANT)
    Q_PROPERTY(QString resourceString READ resourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)

public:
    // The instance may be null. The object then reports id 0, count 1, no liquid and no hook
    // direction, while name and counts still work.
    TQmlAstralSource(QString name, std::uint32_t requiredCount, std::uint32_t availableCount,
                     std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance);
    ~TQmlAstralSource() override;

    QString name() const { return m_Name; }
    uint objectID() const;
    uint objectCount() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    QString resourceString() const;
    // Having exactly the required amount is enough: 25 of 25 is true, 24 of 25 is false. A
    // required count of 0 is met even with nothing owned.
    bool hasEnoughToImbue() const { return m_AvailableCount >= m_RequiredCount; }

private:
    QString m_Name;
    std::uint32_t m_RequiredCount = 0;
    std::uint32_t m_AvailableCount = 0;
    // Shared ownership keeps the instance alive for as long as the getters may read from it; they
    // ask it anew on each call.
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pInstance;
};

// Wraps one imbuement record together with its material objects. Nothing in it changes after
// construction, so a different imbuement, or new material counts, call for a new object.
class TQmlImbuementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(double successRate READ successRate CONSTANT)
    Q_PROPERTY(QString successRateString READ successRateString CONSTANT)
    Q_PROPERTY(int goldCost READ goldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ goldCostString CONSTANT)
    Q_PROPERTY(int protectionGoldCost READ protectionGoldCost CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ protectionGoldCostString CONSTANT)
    Q_PROPERTY(int goldPlusProtectionGoldCost READ goldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ goldPlusProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QList<QObject*> astralSources READ astralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ enoughAstralSourcesForImbuement CONSTANT)
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)

public:
    // Owns the material objects.
    TQmlImbuementData(TImbuementInfo imbuement, QList<QObject*> astralSources, bool enough, bool placeholder);
    // Deletes the materials too, so pointers taken from astralSources() must not be used after
    // this.
    ~TQmlImbuementData() override;

    QString name() const { return m_Imbuement.name; }
    QString description() const { return m_Imbuement.description; }
    bool premiumOnly() const { return m_Imbuement.premiumOnly; }
    // A fraction, not a percentage: 0.5 here goes with "50%" in successRateString().
    double successRate() const { return m_Imbuement.successRate; }
    QString successRateString() const;
    // Meant for reckoning in the page, and capped at the largest int; goldCostString() shows the
    // sum without that cap. The other two pairs of gold getters work the same way.
    int goldCost() const;
    QString goldCostString() const;
    int protectionGoldCost() const;
    QString protectionGoldCostString() const;
    int goldPlusProtectionGoldCost() const;
    QString goldPlusProtectionGoldCostString() const;
    // Copying the list does not copy the materials: the caller gets the same pointers, which
    // remain owned by this object.
    QList<QObject*> astralSources() const { return m_AstralSources; }
    // Passed in by the builder and not worked out from the materials here, so the builder must
    // keep it in line with their hasEnoughToImbue().
    bool enoughAstralSourcesForImbuement() const { return m_bEnough; }
    // Only reports the flag. The other getters still return whatever the record holds, so the page
    // has to look at this one first.
    bool isDummyWhenNoImbuementAvailable() const { return m_bPlaceholder; }

private:
    TImbuementInfo m_Imbuement;
    // Plain pointers typed as QObject* so that QML can read the list; ownership shows only in the
    // destructor.
    QList<QObject*> m_AstralSources;
    bool m_bEnough = false;
    bool m_bPlaceholder = false;
};

// The constructor sets the price alone; the time left starts as an empty text and 0.0. The setters
// send no signal and the properties are CONSTANT, so both must be called before the page gets the
// object.
class TQmlExistingImbuement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ remainingDuration CONSTANT)
    Q_PROPERTY(double remainingDurationPercentage READ remainingDurationPercentage CONSTANT)
    Q_PROPERTY(int clearingGoldCost READ clearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ clearingGoldCostString CONSTANT)

public:
    explicit TQmlExistingImbuement(std::uint32_t clearingGoldCost);
    ~TQmlExistingImbuement() override;

    QString remainingDuration() const { return m_RemainingDuration; }
    void setRemainingDuration(const QString& text) { m_RemainingDuration = text; }
    double remainingDurationPercentage() const { return m_RemainingDurationPercentage; }
    // Expects a fraction such as remainingFraction returns: a quarter of the time left is 0.25,
    // not 25. The value is stored without a check or a clamp.
    void setRemainingDurationPercentage(double fraction) { m_RemainingDurationPercentage = fraction; }
    int clearingGoldCost() const;
    QString clearingGoldCostString() const;

private:
    QString m_RemainingDuration;
    double m_RemainingDurationPercentage = 0.0;
    // Unsigned with 32 bits, so it can exceed an int; clearingGoldCost() caps it for that reason.
    std::uint32_t m_ClearingGoldCost = 0;
};

// The fraction of a duration that is left; 0 for a duration of 0.
double remainingFraction(std::uint64_t remainingSeconds, std::uint64_t durationSeconds);

} // namespace orvan::imbuing
