// One field of the map volume the client knows: the server's stack of
// appearance instances (grounds, borders, walls, creatures, items) in its
// order, with the facts drawing, picking, path finding and the minimap read:
// a draw order, the elevation, sight and movement facts, and the top object
// for each kind of player action. Derived facts are recomputed on every
// change of the stack, so readers never scan for them.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QObject>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
}

namespace orvan::creatures {
class TCreature;
}

namespace orvan::worldmap {

// A position in a field's stack, 0 at the bottom.
using TStackPosition = std::uint8_t;
// What getStackPosition answers for an instance not on the field.
constexpr TStackPosition noStackPosition = 255;

using TAppearanceInstancePointer = std::shared_ptr<appearances::TAppearanceInstance>;
using TAppearanceInstances = std::vector<TAppearanceInstancePointer>;
// A stack position and the instance there; (0, null) when there is none.
using TStackPositionAndInstance = std::pair<TStackPosition, TAppearanceInstancePointer>;

class TWorldMapField : public QObject
{
    Q_OBJECT

public:
    static constexpr TStackPosition stackLimit = 10;
    static constexpr std::uint8_t maximumElevation = 24;

    explicit TWorldMapField(const TWorldMapCoordinate& coordinate);
    // Creatures still standing here leave the map with the field.
    ~TWorldMapField() override;

    virtual bool isEmpty() const;
    virtual TWorldMapCoordinate getCoordinate() const;
    virtual const TAppearanceInstances& getAppearanceInstances() const;
    virtual const TAppearanceInstances& getAppearanceInstancesInDrawOrder() const;
    // Of every creature placeholder, in stack order; gone creatures are left out.
    virtual std::vector<std::shared_ptr<creatures::TCreature>> getCreatures() const;
    // The same appended to a vector the caller keeps.
    void appendCreatures(std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const;
    // The stack becomes the given instances in order, at most the first 10.
    virtual void setAppearanceInstances(const TAppearanceInstances& instances);
    // Returns the instance pushed off the top of the stack, or null.
    virtual TAppearanceInstancePointer insertAppearanceInstanceAt(const TAppearanceInstancePointer& pInstance,
                                                                  TStackPosition position);
    // Inserts by stack class; returns the instance refused (the given one) or
    // pushed off, or null.
    virtual TAppearanceInstancePointer insertAppearanceInstance(const TAppearanceInstancePointer& pInstance);
    // Null when the position is not occupied.
    virtual TAppearanceInstancePointer removeAppearanceInstanceAt(TStackPosition position);
    virtual TAppearanceInstancePointer getAppearanceInstanceAt(TStackPosition position) const;
    virtual TStackPositionAndInstance getTopMoveableObject() const;
    virtual TStackPositionAndInstance getTopUseObject() const;
    virtual TStackPositionAndInstance getTopCorpseContainer() const;
    virtual TStackPositionAndInstance getTopLookObject() const;
    virtual TStackPositionAndInstance getTopMultiUseObject() const;
    // The creature placeholder drawn last, or null.
    virtual TAppearanceInstancePointer getTopCreature() const;
    // By pointer identity; noStackPosition when not here.
    virtual TStackPosition getStackPosition(const TAppearanceInstancePointer& pInstance) const;
    // Removes and returns the instance at the position only when it is a
    // creature placeholder.
    virtual TAppearanceInstancePointer takeCreatureAt(TStackPosition position);
    // Returns the removed instance.
    virtual TAppearanceInstancePointer replaceAppearanceInstanceAt(const TAppearanceInstancePointer& pInstance,
                                                                   TStackPosition position);
    virtual bool hasGroundOrBottomObject() const;
    virtual bool hasGround() const;
    virtual bool hasBottomObject() const;
    virtual bool hasSightBlockingObject() const;
    virtual bool hasDontHideObject() const;
    virtual bool hasTranslucentObject() const;
    virtual bool hasAvoidObjectOrCreature() const;
    virtual bool isBlockingMovement() const;
    virtual bool hasUnpassableObject() const;
    virtual bool coversFloorBelow() const;
    virtual bool isSightBlocking() const;
    virtual std::uint8_t getElevation() const;
    // The first ground's waypoints; 255 without ground.
    virtual std::uint16_t getGroundSpeed() const;
    // 0 walkable, 1 blocked, 2 blocked and not even worth a try (no ground,
    // another player, an object that refuses the walk animation).
    virtual std::uint8_t getWalkState() const;
    // Advances every instance's animation to the frame time (milliseconds).
    virtual void updateAppearanceInstances(std::int64_t time);
    // Of the last instance with one; invalid when none has.
    virtual QColor getMinimapColor() const;
    virtual void updateDrawOrder();
    virtual void updateElevation();
    virtual void updateCachedFlags();

signals:
    void appearanceInstancesChanged(const orvan::worldmap::TWorldMapField* pWorldMapField);

private:
    void updateDerivedMembers();

    TAppearanceInstances m_AppearanceInstances;
    TAppearanceInstances m_AppearanceInstancesInDrawOrder;
    TWorldMapCoordinate m_Coordinate;
    std::uint8_t m_Elevation = 0;
    std::uint8_t m_StackLimit = stackLimit;
    bool m_CoversFloorBelow = false;
    bool m_IsSightBlocking = false;
};

} // namespace orvan::worldmap

Q_DECLARE_METATYPE(const orvan::worldmap::TWorldMapField*)
