/*
 * Turns server messages about login, death, inspection, outfits and spells into client types and
 * passes them on as signals, or straight to the speed calculator and the spell storage. The
 * handlers run their bodies inside runLoggingExceptions, and the conversions throw on values they
 * do not know, so a bad message ends at that border before the signal that needed the value. The
 * one state shared between messages here is m_EnterWorldAllowed: a death clears it, and
 * emitSendEnterWorldMessage sets it again. Requests to the server also leave as signals.
 */
#include "game/gameprotocolmessagehandler.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/gamelogging.h"
#include "input/gameactioncontexthelper.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "spells/spellinfostorage.h"

#include <stdexcept>

namespace orvan::game {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Takes the place of the player id in the inspection dialog request when the message carries none.
constexpr std::uint32_t unknownPlayerID = 0xFFFFFFFFu;
// A fair fight factor below this makes a death unfair: 99 does, 100 does not.
constexpr std::uint32_t fullFairFight = 100;

// The number is checked before the cast, since a cast alone would also accept numbers without an
// enumerator: 99 passes, 5 throws. The value is carried over unchanged, so the client enum has to
// keep the numbers listed here.
ESessionEndInformation toSessionEndInformation(int value)
{
    switch (value) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 99:
    case 100:
        return static_cast<ESessionEndInformation>(value);
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// Accepts just the three kinds listed and throws on others, which makes the caller drop the whole
// message. The protocol's number is kept, so both enums must agree on it.
ESpellModificationType toSpellModificationType(int value)
{
    switch (value) {
    case pp::SPELL_MODIFICATION_MANA:
    case pp::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS:
    case pp::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS:
        return static_cast<ESpellModificationType>(value);
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// Keeps the order and any duplicates of the message; the bytes are read as UTF-8.
QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QStringList list;
    list.reserve(texts.size());
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

} // namespace

// The calculator, factory, clock and spell storage must all be non-null: the methods below
// dereference them without a further test, and Q_ASSERT does nothing in builds that define
// QT_NO_DEBUG.
TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    TSpellInfoStorage* pSpellInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
    Q_ASSERT(m_pSpeedCalculator && m_pFactory && m_pClock && m_pSpellInfoStorage);
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

// Shared by the login and the session dump start, which carry the same four values. The beat is
// narrowed to 16 bits, so values up to 65535 pass unchanged.
void TGameProtocolMessageHandler::applyMovementTiming(std::uint32_t beat, double a, double b, double c)
{
    m_pSpeedCalculator->setParameters(a, b, c);
    m_pSpeedCalculator->setBeat(static_cast<std::uint16_t>(beat));
}

void TGameProtocolMessageHandler::handleLoginSuccessMessage(pp::GameserverMessageLoginSuccess message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "LoginSuccess", [&] {
        // Set before the signals go out, so a directly connected slot already finds the new
        // timing. It stays in force even if the world type is refused further down.
        applyMovementTiming(message.beat_duration(), message.speed_formula_a(), message.speed_formula_b(),
                            message.speed_formula_c());
        emit settingHintsFromServer(message.can_change_pvp_frame_setting());
        // Throws std::invalid_argument outside 0 to 4: the hint stays emitted,
        // the login success does not follow.
        const auto worldType = protocol::toClientWorldType(message.pvp_type());
        emit worldTypeReceived(static_cast<EWorldType>(worldType));
        emit loginSuccess();
    });
}

// An unknown reason throws while the signal's argument is being built, so nothing is emitted.
void TGameProtocolMessageHandler::handleSessionEndInformationMessage(pp::GameserverMessageSessionEndInformation message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "SessionEndInformation",
                                   [&] { emit sessionEndInformation(toSessionEndInformation(message.reason())); });
}

// Takes over the movement timing alone; unlike a login success it emits no signal.
void TGameProtocolMessageHandler::handleSessionDumpStartMessage(pp::GameserverMessageSessionDumpStart message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "SessionDumpStart", [&] {
        applyMovementTiming(message.beat_duration(), message.speed_formula_a(), message.speed_formula_b(),
                            message.speed_formula_c());
    });
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(pp::GameserverMessagePendingStateEntered)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "PendingStateEntered", [&] {
        // After a death the client waits for the death
        // dialog's accept.
        if (m_EnterWorldAllowed)
            emitSendEnterWorldMessage();
    });
}

// Sends the request and allows it again for later pending states. After a death this call is what
// ends the wait, because handlePendingStateEnteredMessage sends nothing while the flag is false.
void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    m_EnterWorldAllowed = true;
    emit sendEnterWorldMessage(pp::GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::handleDeadMessage(pp::GameserverMessageDead message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "Dead", [&] {
        // Cleared before any signal, so a pending state that arrives while the death dialog is
        // open is not answered at once.
        m_EnterWorldAllowed = false;
        EDeathType deathType = EDeathType::Regular;
        TFairFightFactor factor = 0;
        // The order sets the priority: blessing, then no-penalty zone, then fair fight factor. A
        // factor of 60 gives Unfair with 60, but a blessing death with the same factor gives
        // AdventurersBlessing with 0. The factor is passed on only for an unfair death.
        if (message.death_type() == pp::PVP_WITH_BLESSING) {
            deathType = EDeathType::AdventurersBlessing;
        } else if (message.death_type() == pp::NO_PENALTY_ZONE) {
            // The presence test matters because an absent field reads as its default value, which
            // could pass for a real factor.
            deathType = EDeathType::NoPenalty;
        } else if (message.has_fair_fight_factor() && message.fair_fight_factor() < fullFairFight) {
            deathType = EDeathType::Unfair;
            factor = static_cast<TFairFightFactor>(message.fair_fight_factor());
        }
        emit deadMessage();
        emit requestOpenDeathDialog(deathType, factor, message.applicable_for_subsequent_blessing());
    });
}

// Supplies this handler's factory and the current time to the free function, which does the
// conversion without needing a handler.
TInspectObjectData
TGameProtocolMessageHandler::toInspectObjectData(const pp::InspectObjectInformation& information) const
{
    return inspectObjectDataFromMessage(information, *m_pFactory, m_pClock->getMilliseconds());
}

// Builds the data for one inspected thing from its message. The appearance comes from the object
// or, failing that, from the outfit; with neither, the appearance pointer is not set.
TInspectObjectData inspectObjectDataFromMessage(const pp::InspectObjectInformation& information,
                                                appearances::TAppearanceInstanceFactory& factory, qint64 nowMs)
{
    TInspectObjectData data;
    data.m_Details.reserve(static_cast<std::size_t>(information.details_size()));
    for (const pp::KeyValuePair& pair : information.details())
        data.m_Details.emplace_back(QString::fromStdString(pair.key()), QString::fromStdString(pair.value()));

    // A type id of 0 counts as no object, so a message with such an object and an outfit shows the
    // outfit. If both are usable, the object wins.
    if (information.has_object() && information.object().type_id() != 0) {
        const appearances::TAnimationInfo start{nowMs};
        auto pObject =
            factory.createObjectFromMessage(information.object(), worldmap::TWorldMapCoordinate(0, 0, 0), start);
        // The cast gives null for an object that is not cumulative, and the count text then stays
        // empty, as it does for a single piece. A count of 25 gives "25".
        if (const auto* pCumulative =
                dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
            pCumulative && pCumulative->count() > 1) {
            data.m_CountText = QString::number(pCumulative->count());
        }
        data.m_pAppearanceInstance = std::move(pObject);
    } else if (information.has_outfit()) {
        data.m_pAppearanceInstance = factory.createOutfitFromMessage(information.outfit(), creatures::SOUTH);
    }

    // Without a position in the message the field keeps its initial value.
    if (information.has_inventory_position())
        data.m_InventoryPosition =
            static_cast<std::int32_t>(protocol::toClientInventorySlot(information.inventory_position()));
    data.m_NumberList.assign(information.imbuement_icon_ids().begin(), information.imbuement_icon_ids().end());
    data.m_Name = QString::fromStdString(information.name());
    return data;
}

void TGameProtocolMessageHandler::handleInspectionListMessage(pp::GameserverMessageInspectionList message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "InspectionList", [&] {
        // The list is converted completely before any signal, so one entry that throws discards
        // the whole message.
        std::vector<TInspectObjectData> list;
        list.reserve(static_cast<std::size_t>(message.objects_size()));
        for (const pp::InspectObjectInformation& information : message.objects())
            list.push_back(toInspectObjectData(information));
        // An empty list stops here, so neither signal is emitted without data.
        if (list.empty())
            return;
        const auto window = static_cast<EInspectionListWindow>(message.client_window());
        // Object inspections go out for whichever window the message names. Other inspection types
        // are treated as a player's equipment and must still pass the window test below.
        if (message.inspection_type() == pp::INSPECT_OBJECT) {
            emit inspectObjectDataReceived(std::move(list), window);
            return;
        }
        // A player's equipment opens only from the inspection window.
        if (window != EInspectionListWindow::InspectionWindow)
            return;
        emit requestOpenInspectPlayerDialog(
            std::move(list), message.has_inspected_player_id() ? message.inspected_player_id() : unknownPlayerID);
    });
}

// Copies prices and owner names for two families, golden and token outfits, each in a base,
// one-addon and full stage. Golden stages have one cost, token stages a silver and a gold amount.
// The dialog is requested only after everything is filled in.
void TGameProtocolMessageHandler::handleOutfitMemorialMessage(pp::GameserverMessageOutfitMemorial message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "OutfitMemorial", [&] {
        TOutfitMemorialData data;
        data.m_BaseGoldenOutfitCost = message.base_golden_outfit_cost();
        data.m_OneAddonGoldenOutfitCost = message.one_addon_golden_outfit_cost();
        data.m_FullGoldenOutfitCost = message.full_golden_outfit_cost();
        data.m_BaseGoldenOutfitOwners = toStringList(message.base_golden_outfit_owners());
        data.m_OneAddonGoldenOutfitOwners = toStringList(message.one_addon_golden_outfit_owners());
        data.m_FullGoldenOutfitOwners = toStringList(message.full_golden_outfit_owners());
        data.m_BaseTokenOutfitSilverTokens = message.base_token_outfit_silver_tokens();
        data.m_BaseTokenOutfitGoldTokens = message.base_token_outfit_gold_tokens();
        data.m_OneAddonTokenOutfitSilverTokens = message.one_addon_token_outfit_silver_tokens();
        data.m_OneAddonTokenOutfitGoldTokens = message.one_addon_token_outfit_gold_tokens();
        data.m_FullTokenOutfitSilverTokens = message.full_token_outfit_silver_tokens();
        data.m_FullTokenOutfitGoldTokens = message.full_token_outfit_gold_tokens();
        data.m_BaseTokenOutfitOwners = toStringList(message.base_token_outfit_owners());
        data.m_OneAddonTokenOutfitOwners = toStringList(message.one_addon_token_outfit_owners());
        data.m_FullTokenOutfitOwners = toStringList(message.full_token_outfit_owners());
        emit requestOpenOutfitMemorialDialog(data);
    });
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(pp::GameserverMessageSpellDataModification message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "SpellDataModification", [&] {
        // Built whole before it is handed on: a bad kind passes nothing on.
        TSpellModifications modifications;
        // Entries are grouped by spell, in message order: two entries for spell 5, one for mana
        // and one for cooldown, become one key with two modifications. A message without entries
        // hands on an empty map.
        for (const pp::SpellDataModification& entry : message.modifications()) {
            // The id is cut to 16 bits before it becomes an ESpell; ids up to 65535 stay as they
            // are.
            const auto spell = static_cast<ESpell>(static_cast<std::uint16_t>(entry.spell_id()));
            modifications[spell].push_back(
                TSpellModification{toSpellModificationType(entry.modification()), entry.amount()});
        }
        m_pSpellInfoStorage->setSpellModifications(std::move(modifications));
    });
}

void TGameProtocolMessageHandler::sendInspectObjectForContext(const input::IGameActionContext& context)
{
    // Called from the dialog's slots: a context the protocol cannot express
    // sends nothing and is logged, never thrown at the caller.
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "InspectObject request", [&] {
        pp::GameclientMessageInspectObject request;
        request.set_location(pp::LOCATION_IDENTIFIER_POSITION);
        // Filled in before the emit, so a context that cannot be turned into a position throws
        // here and no half-filled request is sent.
        protocol::TGameActionContextHelper().fillObjectPosition(context, *request.mutable_position());
        emit sendInspectObject(request);
    });
}

} // namespace orvan::game
