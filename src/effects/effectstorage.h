// Everything short-lived shown on top of the map: graphical effects and
// missiles, the tutorial's markers and floating numbers. The storage ages
// them once per frame, drops the finished ones and holds all of them under
// one common limit that bounds each frame's work.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TEffectInstance;
class TTutorialFieldEffectInstance;
} // namespace orvan::appearances

namespace orvan::input {
class IGameAction;
}

namespace orvan::effects {

class TNumericalEffect;

using TEffectPointer = std::shared_ptr<appearances::TEffectInstance>;
using TNumericalEffectPointer = std::shared_ptr<TNumericalEffect>;
using TNumericalEffects = std::deque<TNumericalEffectPointer>;

class TEffectStorage : public QObject
{
    Q_OBJECT

public:
    explicit TEffectStorage(std::uint32_t maximumNumberOfEffects);
    ~TEffectStorage() override;

    virtual std::size_t effectCount() const;
    // Dropped without notice when the limit is reached.
    virtual void addEffect(const TEffectPointer& pEffect);
    // Every effect of the type at exactly that sub-field position and floor.
    virtual void removeEffect(std::uint16_t appearanceTypeId, const worldmap::TWorldMapSubfieldCoordinate& position);
    // The index must be below effectCount.
    virtual TEffectPointer effectAt(std::size_t index) const;
    // In list order; the cuboid is tested including shearing.
    virtual std::vector<TEffectPointer> effectsInCuboid(const worldmap::TWorldMapCuboid& cuboid) const;
    virtual std::vector<TEffectPointer> allEffects() const;
    virtual void addTutorialEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>& pEffect);
    // Also while their animations still run.
    virtual void removeAllTutorialEffects();
    // Merges into a stored number or stores it (when under the limit).
    virtual void addNumericalEffect(const TNumericalEffectPointer& pEffect);
    virtual std::size_t numericalEffectCount() const;
    // The field's numbers, newest first; an empty range when it has none.
    virtual TNumericalEffects::const_iterator
    numericalEffectsBegin(const worldmap::TWorldMapCoordinate& coordinate) const;
    virtual TNumericalEffects::const_iterator
    numericalEffectsEnd(const worldmap::TWorldMapCoordinate& coordinate) const;
    // In key order, floors between the two inclusive.
    virtual std::vector<worldmap::TWorldMapCoordinate> numericalEffectCoordinates(qint32 firstFloor,
                                                                                  qint32 lastFloor) const;
    virtual bool hasNumericalEffectsAt(const worldmap::TWorldMapCoordinate& coordinate) const;
    virtual std::size_t totalEffectCount() const;
    // Once per frame with the predicted display time (milliseconds).
    virtual void update(std::int64_t time);
    virtual void removeFinishedEffects();
    virtual void removeEffectsOutside(const worldmap::TWorldMapCuboid& cuboid);
    virtual std::uint32_t maximumNumberOfEffects() const;
    virtual void updateEffects(std::int64_t time);
    virtual void updateNumericalEffects(std::int64_t time);
    virtual void removeFinishedGraphicalEffects();
    virtual void removeFinishedNumericalEffects();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::vector<TEffectPointer> m_Effects;
    std::vector<std::shared_ptr<appearances::TTutorialFieldEffectInstance>> m_TutorialEffects;
    std::uint32_t m_MaximumNumberOfEffects;
    std::map<worldmap::TWorldMapCoordinate, TNumericalEffects> m_NumericalEffects;
    std::int32_t m_NumericalEffectCount = 0;
};

} // namespace orvan::effects
