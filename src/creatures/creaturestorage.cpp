/*
 * Keeps the creatures in a map ordered by id and repaints target marks whenever the hover, follow
 * or attack id is set. Those ids are plain numbers that can outlive the objects they name, so they
 * are looked up through creature(), which gives null for an unknown id. At most one of the follow
 * and attack ids is nonzero, because each setter zeroes the other. Changing the stored data emits
 * no signal; that is left to the notify methods.
 */
#include "creatures/creaturestorage.h"

#include "creatures/creature.h"

namespace orvan::creatures {

const QColor TCreatureStorage::hoverColor = QColor(Qt::white);
const QColor TCreatureStorage::attackColor = QColor(Qt::red);
// Halfway between the target colour and the white of hovering: red 255, 0, 0 has its zeros raised
// to 128. The follow pair does the same with green.
const QColor TCreatureStorage::attackHoverColor = QColor(255, 128, 128);
const QColor TCreatureStorage::followColor = QColor(Qt::green);
const QColor TCreatureStorage::followHoverColor = QColor(128, 255, 128);

TCreatureStorage::TCreatureStorage(QObject* pParent)
    : QObject(pParent)
{
    // The signals may cross threads through queued connections.
    static const int creatureTypeId = qRegisterMetaType<std::weak_ptr<TCreature>>();
    // Being static, the registrations run once per process, however many storages are created.
    static const int appearanceTypeId = qRegisterMetaType<ECreatureUpdateAppearanceType>();
    Q_UNUSED(creatureTypeId)
    Q_UNUSED(appearanceTypeId)
}

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::creature(std::uint32_t id) const
{
    const auto found = m_Creatures.find(id);
    return found != m_Creatures.end() ? found->second : nullptr;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(std::uint32_t id)
{
    // create() gives the creature its placeholder and a fresh movement tween.
    auto pCreature = TCreature::create(id);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature>& pCreature)
{
    Q_ASSERT(pCreature);
    const std::uint32_t id = pCreature->id();
    // The creature is stored before any marking, since the target setters find it by id in this
    // map. An object replaced here lives on only while others hold it.
    m_Creatures[id] = pCreature;
    if (id == m_PlayerID)
        pCreature->markAsOwnCharacter();
    // Calling the setter with the id it already holds is intended: it paints the mark on the new
    // object. Id 0 stands for no target, so no creature may use it.
    if (id == m_FollowTargetID)
        setFollowTarget(id);
    else if (id == m_AttackTargetID)
        setAttackTarget(id);
}

void TCreatureStorage::setPlayerId(std::uint32_t id)
{
    // Does not mark a creature that is already stored, so the id has to be set before the player's
    // creature is added.
    m_PlayerID = id;
}

std::uint32_t TCreatureStorage::playerId() const
{
    return m_PlayerID;
}

std::shared_ptr<TCreature> TCreatureStorage::player() const
{
    return creature(m_PlayerID);
}

TCreatureStorage::TCreatures TCreatureStorage::creaturesInView(const worldmap::TWorldMapCuboid& volume) const
{
    // The result shares ownership, so its creatures stay valid even if they are removed from the
    // storage meanwhile.
    TCreatures result;
    for (const auto& [id, pCreature] : m_Creatures)
        if (isInView(id, *pCreature, volume))
            result.emplace(id, pCreature);
    return result;
}

void TCreatureStorage::collectCreaturesInView(const worldmap::TWorldMapCuboid& volume,
                                              std::vector<std::shared_ptr<TCreature>>& creatures) const
{
    // Until this next call the caller's vector keeps the creatures of the previous one alive.
    creatures.clear();
    for (const auto& [id, pCreature] : m_Creatures)
        if (isInView(id, *pCreature, volume))
            creatures.push_back(pCreature);
}

bool TCreatureStorage::isInView(std::uint32_t id, const TCreature& creature,
                                const worldmap::TWorldMapCuboid& volume) const
{
    // Comes before the party test, so dead party members and the player are left out as well.
    if (creature.healthPercent() == 0 || id == m_PlayerID)
        return false;
    // Party members skip both the volume and the on-map test.
    return creature.isInOwnParty() || (volume.containsIncludingShearing(creature.position()) && creature.isOnMap());
}

void TCreatureStorage::setHoverCreature(std::uint32_t id)
{
    // The old creature gets its plain target colour back before the new one is painted. If 7 is
    // the attack target and the mouse moves from 7 to 9, 7 turns from light red to red and 9 turns
    // white. With the same id twice, the later painting wins.
    if (const auto pOld = creature(m_HoverID)) {
        pOld->clearTargetMark();
        if (m_HoverID == m_AttackTargetID)
            pOld->setTargetMark(attackColor);
        else if (m_HoverID == m_FollowTargetID)
            pOld->setTargetMark(followColor);
    }
    const auto pNew = creature(id);
    if (!pNew) {
        m_HoverID = 0;
        return;
    }
    m_HoverID = id;
    if (id == m_AttackTargetID)
        pNew->setTargetMark(attackHoverColor);
    else if (id == m_FollowTargetID)
        pNew->setTargetMark(followHoverColor);
    else
        pNew->setTargetMark(hoverColor);
}

std::uint32_t TCreatureStorage::hoverCreatureId() const
{
    return m_HoverID;
}

void TCreatureStorage::setFollowTarget(std::uint32_t id)
{
    if (const auto pOld = creature(m_FollowTargetID)) {
        // A cleared target under the mouse stays highlighted.
        if (id == 0 && m_FollowTargetID == m_HoverID)
            pOld->setTargetMark(hoverColor);
        else
            pOld->clearTargetMark();
    }
    // All clearing happens before the new mark is painted, because the attacked creature may be
    // the one to follow now. With 7 attacked, setFollowTarget(7) clears its mark, zeroes the
    // attack id and then paints 7 green.
    if (const auto pAttacked = creature(m_AttackTargetID))
        pAttacked->clearTargetMark();
    m_AttackTargetID = 0;
    const auto pNew = creature(id);
    // An id without a stored creature is not remembered, so adding that creature later does not
    // make it the target.
    if (!pNew) {
        m_FollowTargetID = 0;
        return;
    }
    m_FollowTargetID = id;
    pNew->setTargetMark(id == m_HoverID ? followHoverColor : followColor);
}

std::uint32_t TCreatureStorage::followTargetId() const
{
    return m_FollowTargetID;
}

void TCreatureStorage::setAttackTarget(std::uint32_t id)
{
    if (const auto pOld = creature(m_AttackTargetID)) {
        if (id == 0 && m_AttackTargetID == m_HoverID)
            pOld->setTargetMark(hoverColor);
        else
            pOld->clearTargetMark();
    }
    // Mirrors setFollowTarget: the followed creature loses its mark first, as it may be the new
    // attack target.
    if (const auto pFollowed = creature(m_FollowTargetID))
        pFollowed->clearTargetMark();
    m_FollowTargetID = 0;
    const auto pNew = creature(id);
    if (!pNew) {
        m_AttackTargetID = 0;
        return;
    }
    m_AttackTargetID = id;
    pNew->setTargetMark(id == m_HoverID ? attackHoverColor : attackColor);
}

std::uint32_t TCreatureStorage::attackTargetId() const
{
    return m_AttackTargetID;
}

std::size_t TCreatureStorage::removeCreature(std::uint32_t id)
{
    // The player, hover and target ids stay as they are. If a creature with a target's id is added
    // again, addCreature gives it the mark back. The result is 1, or 0 for an unknown id.
    return m_Creatures.erase(id);
}

void TCreatureStorage::setCreatureOnMap(std::uint32_t id)
{
    if (const auto pCreature = creature(id))
        pCreature->setOnMap();
}

void TCreatureStorage::setCreatureOffMap(std::uint32_t id)
{
    if (const auto pCreature = creature(id))
        pCreature->setOffMap();
}

void TCreatureStorage::setAllCreaturesOffMap()
{
    // The creatures stay stored and keep their ids; only their map state changes.
    for (const auto& entry : m_Creatures)
        entry.second->setOffMap();
}

void TCreatureStorage::notifyPlayerAdded(const std::shared_ptr<TCreature>& pCreature)
{
    // The signal carries a weak pointer, so a queued receiver has to lock it and may find the
    // creature gone.
    emit playerAdded(pCreature);
}

void TCreatureStorage::notifyCreatureUpdated(const std::shared_ptr<TCreature>& pCreature)
{
    emit creatureUpdated(pCreature);
}

void TCreatureStorage::notifyCreatureAppearanceUpdated(const std::shared_ptr<TCreature>& pCreature,
                                                       ECreatureUpdateAppearanceType type)
{
    emit creatureAppearanceUpdated(pCreature, type);
}

} // namespace orvan::creatures
