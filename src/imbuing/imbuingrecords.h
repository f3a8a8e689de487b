// The plain records of imbuing: what the imbuing dialog shows of one item and
// what the tracker shows of the equipped items.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::imbuing {

// One kind of material: required by an imbuement, or owned by the player
// (then without name).
struct TAstralSourceInfo
{
    std::uint16_t objectTypeId = 0;
    std::uint32_t count = 0;
    QString name;

    bool operator==(const TAstralSourceInfo& other) const
    {
        return objectTypeId == other.objectTypeId && count == other.count && name == other.name;
    }
};

// One imbuement; id 0 means none.
struct TImbuementInfo
{
    TImbuementInfo() = default;
    explicit TImbuementInfo(std::uint32_t givenId)
        : id(givenId)
    {
    }

    std::uint32_t id = 0;
    QString name;
    QString description;
    QString category;
    std::uint32_t iconId = 0;
    std::uint64_t durationSeconds = 0;
    std::vector<TAstralSourceInfo> astralSources;
    std::uint32_t goldCost = 0;
    std::uint32_t protectionGoldCost = 0;
    // A fraction, 0.0 to 1.0.
    double successRate = 0.0;
    bool premiumOnly = false;
};

// One imbuement slot of the item in the dialog.
struct TImbuementSlotInfo
{
    TImbuementInfo imbuement;
    std::uint64_t remainingSeconds = 0;
    std::uint32_t clearingGoldCost = 0;
    bool isEmpty = true;
};

// One imbuement slot of a tracked object.
struct TImbuementDurationInformation
{
    bool isActive = false;
    QString name;
    std::uint32_t iconId = 0;
    std::int64_t remainingTimeMs = 0;
    bool isTimeRunning = false;
};

// One tracked object of the player's equipment.
struct TImbuedObjectInformation
{
    // Client inventory position 1..13.
    int inventoryPosition = 0;
    std::shared_ptr<appearances::TObjectAppearanceInstance> object;
    std::vector<TImbuementDurationInformation> imbuements;
};

} // namespace orvan::imbuing
