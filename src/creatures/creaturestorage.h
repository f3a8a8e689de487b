// The creatures the client knows in one game session, by the server's id,
// and the four ids that single some out: the own character, the creature
// under the mouse, and the follow and attack targets, whose marks it paints.
// The server decides what is forgotten: nothing is evicted here, and the
// signals go out only when the protocol handler asks for them.
#pragma once

#include "coordinates/worldmapcuboid.h"

#include <QColor>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

namespace orvan::creatures {

class TCreature;

enum ECreatureUpdateAppearanceType : std::int32_t {
    CREATURE_UPDATE_APPEARANCE_OUTFIT = 0,
    CREATURE_UPDATE_APPEARANCE_MOUNT = 1,
};

class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    using TCreatures = std::map<std::uint32_t, std::shared_ptr<TCreature>>;

    // Target mark colours.
    static const QColor hoverColor;
    static const QColor attackColor;
    static const QColor attackHoverColor;
    static const QColor followColor;
    static const QColor followHoverColor;

    explicit TCreatureStorage(QObject* pParent = nullptr);
    ~TCreatureStorage() override;

    virtual std::shared_ptr<TCreature> creature(std::uint32_t id) const;
    // A new creature with its placeholder and movement tween, added.
    virtual std::shared_ptr<TCreature> createCreature(std::uint32_t id);
    // Replaces a creature of the same id; the new object takes over the own
    // character and target marks, not the hover mark.
    virtual void addCreature(const std::shared_ptr<TCreature>& pCreature);
    virtual void setPlayerId(std::uint32_t id);
    virtual std::uint32_t playerId() const;
    virtual std::shared_ptr<TCreature> player() const;
    // Living creatures other than the player on the map inside the volume,
    // and the members of the player's party wherever they are.
    virtual TCreatures creaturesInView(const worldmap::TWorldMapCuboid& volume) const;
    // The same in ascending identifier into a vector the caller keeps, so
    // that a frame reuses it.
    void collectCreaturesInView(const worldmap::TWorldMapCuboid& volume,
                                std::vector<std::shared_ptr<TCreature>>& creatures) const;
    virtual void setHoverCreature(std::uint32_t id);
    virtual std::uint32_t hoverCreatureId() const;
    // Following and attacking exclude each other; 0 clears.
    virtual void setFollowTarget(std::uint32_t id);
    virtual std::uint32_t followTargetId() const;
    virtual void setAttackTarget(std::uint32_t id);
    virtual std::uint32_t attackTargetId() const;
    // The creature the battle lists show as temporarily selected; 0 for none.
    void setTemporarilySelectedCreature(std::uint32_t id) { m_TemporarilySelectedID = id; }
    std::uint32_t temporarilySelectedCreatureId() const { return m_TemporarilySelectedID; }
    // The object lives on while others hold it.
    virtual std::size_t removeCreature(std::uint32_t id);
    virtual void setCreatureOnMap(std::uint32_t id);
    virtual void setCreatureOffMap(std::uint32_t id);
    virtual void setAllCreaturesOffMap();
    virtual void notifyPlayerAdded(const std::shared_ptr<TCreature>& pCreature);
    virtual void notifyCreatureUpdated(const std::shared_ptr<TCreature>& pCreature);
    virtual void notifyCreatureAppearanceUpdated(const std::shared_ptr<TCreature>& pCreature,
                                                 ECreatureUpdateAppearanceType type);

signals:
    void playerAdded(std::weak_ptr<orvan::creatures::TCreature> pCreature);
    void creatureUpdated(std::weak_ptr<orvan::creatures::TCreature> pCreature);
    void creatureAppearanceUpdated(std::weak_ptr<orvan::creatures::TCreature> pCreature,
                                   orvan::creatures::ECreatureUpdateAppearanceType type);

private:
    bool isInView(std::uint32_t id, const TCreature& creature, const worldmap::TWorldMapCuboid& volume) const;

    TCreatures m_Creatures;
    std::uint32_t m_PlayerID = 0;
    std::uint32_t m_HoverID = 0;
    std::uint32_t m_FollowTargetID = 0;
    std::uint32_t m_AttackTargetID = 0;
    std::uint32_t m_TemporarilySelectedID = 0;
};

} // namespace orvan::creatures

Q_DECLARE_METATYPE(std::weak_ptr<orvan::creatures::TCreature>)
Q_DECLARE_METATYPE(orvan::creatures::ECreatureUpdateAppearanceType)
