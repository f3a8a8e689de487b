/*
 * Turns two kinds of game action into changes of the effect storage: a tutorial marker becomes a
 * pair of field effects, and the removal of all markers clears the tutorial effects. For a marker,
 * markerField first reduces the location to a map coordinate, the factory builds the effects from
 * it, and the storage takes them. Other actions, and markers on something that is no map field,
 * change nothing.
 */
#include "gameactionhandlers/effectgameactionhandler.h"

#include "creatures/appearanceinstancefactory.h"
#include "effects/effectstorage.h"
#include "gameactionhandlers/gameactionslogging.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"

#include <exception>

namespace orvan::effects {

namespace {

// The field a marker's location names, when it is a map field.
std::optional<worldmap::TWorldMapCoordinate> markerField(const input::TGameActionContextPtr& pLocation)
{
    // An empty location needs no test of its own: dynamic_cast on a null pointer gives null, so
    // both attempts fail and the result is nullopt.
    if (const auto* pField = dynamic_cast<const input::TLocationWorldMapCoordinateContext*>(pLocation.get()))
        return pField->coordinate();
    if (const auto* pField =
            dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get()))
        return pField->coordinate();
    return std::nullopt;
}

} // namespace

TEffectGameActionHandler::TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                                                   std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pFactory(std::move(pFactory))
{
}

TEffectGameActionHandler::~TEffectGameActionHandler() = default;

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pEffectStorage)
        return;
    try {
        switch (static_cast<input::EGameActionType>(pGameAction->type())) {
        case input::EGameActionType::AddGUITutorialMarker: {
            // The cast is unchecked and rests on type() alone, so an action reporting this type
            // must be of this class.
            const auto& marker = static_cast<const input::TGameActionAddGUITutorialMarker&>(*pGameAction);
            const auto field = markerField(marker.getLocation());
            if (!field || !m_pFactory)
                return;
            // Both effects are made before either is stored, so if the second creation throws, no
            // half marker is left in the storage.
            const auto pFirst = m_pFactory->createTutorialFieldEffect(1, *field);
            const auto pSecond = m_pFactory->createTutorialFieldEffect(0, *field);
            m_pEffectStorage->addTutorialEffect(pFirst);
            m_pEffectStorage->addTutorialEffect(pSecond);
            break;
        }
        case input::EGameActionType::RemoveAllTutorialMarkers:
            m_pEffectStorage->removeAllTutorialEffects();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        // Qt does not support exceptions that leave a slot, so the failure ends here and the
        // marker is dropped.
        qCWarning(lcGameActionHandlers) << "A tutorial marker could not be shown:" << e.what();
    }
}

} // namespace orvan::effects
