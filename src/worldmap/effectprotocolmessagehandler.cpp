/*
 * Turns effect messages into entries of the effect storage and the sound storage. Each public slot
 * runs its private worker inside a logging wrapper, so a throw in the worker ends that message.
 * Adding checks the sound entries first, then builds field effects and missiles through the
 * factory with the ground elevation from the map, and hands the gathered sounds over in one batch.
 * Removing rebuilds the effect's subfield position from its field and elevation, since the message
 * names an effect only by type and place.
 */
#include "worldmap/effectprotocolmessagehandler.h"

#include "creatures/appearanceinstancefactory.h"
#include "effects/effectstorage.h"
#include "effects/soundstorage.h"
#include "instances/effectinstances.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "worldmap/worldmaplogging.h"
#include "worldmap/worldmapstorage.h"

#include <stdexcept>

namespace orvan::effects {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Map code works with signed 32-bit coordinates, so each message position passes through here
// before a storage or the factory sees it.
worldmap::TWorldMapCoordinate effectCoordinate(const pp::Coordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
                                         static_cast<qint32>(coordinate.z()));
}

} // namespace

// Only the sound storage may be null. The other four pointers are used without a check while
// messages are handled.
TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(
    std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<sound::TSoundStorage> pSoundStorage)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
    , m_pSoundStorage(std::move(pSoundStorage))
{
}

TEffectProtocolMessageHandler::~TEffectProtocolMessageHandler() = default;

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(pp::GameserverMessageGraphicalEffects message)
{
    ::shared::runLoggingExceptions(lcEffectProtocolMessageHandler, "GraphicalEffects", [&] { addEffects(message); });
}

void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    pp::GameserverMessageRemoveGraphicalEffect message)
{
    ::shared::runLoggingExceptions(lcEffectProtocolMessageHandler, "RemoveGraphicalEffect",
                                   [&] { removeEffect(message); });
}

// Works in two passes over the same entries: the first only validates, the second creates. A throw
// in the second pass leaves the effects added so far in the storage, but the sounds gathered until
// then are not delivered.
void TEffectProtocolMessageHandler::addEffects(const pp::GameserverMessageGraphicalEffects& message)
{
    // A sound kind that was not sent is never read as received: the whole
    // message is dropped before anything of it is shown.
    for (const pp::AppearanceInstance& instance : message.effects()) {
        if (instance.HasExtension(pp::sound_effect_appearance_instance)) {
            const auto& sound = instance.GetExtension(pp::sound_effect_appearance_instance);
            if (!sound.has_effect_kind() || !sound.has_source())
                throw std::runtime_error("unhandled enum value");
        }
    }
    // The clock is read once, so effects, delays and sounds of one message share the same start
    // time, however long the loop takes.
    const std::int64_t now = m_pClock->getMilliseconds();
    const appearances::TAnimationInfo animation{now};
    std::vector<sound::TPositionalSoundEffect> sounds;
    for (const pp::AppearanceInstance& instance : message.effects()) {
        // Type ids are 16 bits wide here and higher bits are cut off: 65537 becomes 1. Removal
        // masks the same way, so both sides agree on the id.
        const auto typeId = static_cast<std::uint16_t>(instance.type_id() & 0xFFFFU);
        if (instance.HasExtension(pp::graphical_effect_appearance_instance)) {
            const auto& effect = instance.GetExtension(pp::graphical_effect_appearance_instance);
            const worldmap::TWorldMapCoordinate field = effectCoordinate(effect.position());
            std::shared_ptr<appearances::TEffectInstance> pEffect =
                m_pFactory->createFieldEffect(typeId, field, m_pWorldMapStorage->getElevationAt(field), animation);
            // A delay of zero stores the effect itself. Otherwise the wrapper takes over the
            // effect together with the start time and the delay, and the storage receives only the
            // wrapper.
            if (effect.delay() != 0)
                pEffect =
                    std::make_shared<appearances::TDelayedEffectInstance>(std::move(pEffect), now, effect.delay());
            m_pEffectStorage->addEffect(pEffect);
        } else if (instance.HasExtension(pp::missile_effect_appearance_instance)) {
            // Reached only when the entry has no field effect, so an entry carrying both shows
            // just the field effect. Start and target each get the elevation of their own field.
            const auto& missile = instance.GetExtension(pp::missile_effect_appearance_instance);
            const worldmap::TWorldMapCoordinate from = effectCoordinate(missile.from_position());
            const worldmap::TWorldMapCoordinate to = effectCoordinate(missile.to_position());
            m_pEffectStorage->addEffect(
                m_pFactory->createMissileEffect(typeId, from, m_pWorldMapStorage->getElevationAt(from), to,
                                                m_pWorldMapStorage->getElevationAt(to), animation));
        }
        // Not part of the chain above: one entry can bring a visual effect and a sound, or a sound
        // alone.
        if (instance.HasExtension(pp::sound_effect_appearance_instance)) {
            const auto& sound = instance.GetExtension(pp::sound_effect_appearance_instance);
            if (!m_pSoundStorage) {
                qCDebug(lcEffectProtocolMessageHandler).nospace()
                    << "Positioned sound " << (sound.sound_effect_id() & 0xFFFFU) << " at "
                    << effectCoordinate(sound.position()) << " dropped: the session has no sound storage";
                // Skips only the sound. The visual part of this entry is already in the storage at
                // this point.
                continue;
            }
            sound::TPositionalSoundEffect record;
            record.position = effectCoordinate(sound.position());
            record.numericSoundEffectId = static_cast<std::uint16_t>(sound.sound_effect_id() & 0xFFFFU);
            // Both kinds are kept as plain integers. The first pass has made sure that they were
            // sent, so no protobuf default slips in here.
            record.delayKind = static_cast<int>(sound.effect_kind());
            record.sourceKind = static_cast<int>(sound.source());
            sounds.push_back(record);
        }
    }
    // One call for the whole message, with the start time the visual effects also got. A message
    // without sounds does not touch the sound storage.
    if (m_pSoundStorage && !sounds.empty())
        m_pSoundStorage->addEffectSounds(sounds, now);
}

// Matches by type id and subfield position, so both must be derived from the message before the
// storage can be asked.
void TEffectProtocolMessageHandler::removeEffect(const pp::GameserverMessageRemoveGraphicalEffect& message)
{
    const pp::AppearanceInstance& instance = message.effect();
    const auto typeId = static_cast<std::uint16_t>(instance.type_id() & 0xFFFFU);
    const worldmap::TWorldMapCoordinate field =
        effectCoordinate(instance.GetExtension(pp::graphical_effect_appearance_instance).position());
    // The elevation is read from the map at removal and shifts x and y by the same amount, while z
    // stays. With 32 subfields per field, x 100 and elevation 8 give 3200 - 8 = 3192.
    const std::int32_t elevation = m_pWorldMapStorage->getElevationAt(field);
    m_pEffectStorage->removeEffect(typeId, worldmap::TWorldMapSubfieldCoordinate(
                                               worldmap::subfieldsPerField * field.getX() - elevation,
                                               worldmap::subfieldsPerField * field.getY() - elevation, field.getZ()));
}

} // namespace orvan::effects
