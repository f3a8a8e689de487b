/*
 * Moves skill wheel data between protocol messages, the storage and the game actions. Incoming
 * wheel messages are translated into a wheel and a gem inventory, stored, and then announced with
 * a game action that shows the wheel. Outgoing requests are built as protocol messages and leave
 * through signals, so nothing here touches a connection directly. The game-action handler sits in
 * front of the protocol handler: it sends requests for other creatures straight on, but checks the
 * player's own state before asking for the own wheel. Message handling and game actions run inside
 * runLoggingExceptions, since the translation helpers report bad values by throwing.
 */
#include "skillwheel/skillwheelhandlers.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "input/creaturegameactions.h"
#include "input/gameaction.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheel/skillwheelstorage.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcSkillWheelProtocol, "orvan.skillwheel.protocol")

namespace orvan::skillwheel {
namespace {

namespace pp = orvan::protobuf::protocol;
namespace sw = ::skillwheel;

constexpr int tileCount = sw::tileCount;

// Marked noreturn so that the functions below may end with this call instead of a return value.
[[noreturn]] void unhandledEnumValue()
{
    throw std::runtime_error("unhandled enum value");
}

// Translates the protocol's enum into the storage's constants of the same names. An absent field
// throws just as an unknown value does, so a message never falls back to a default mode.
int openModeOf(const pp::GameserverMessageSkillWheel& message)
{
    if (!message.has_open_mode())
        unhandledEnumValue();
    switch (message.open_mode()) {
    case pp::SKILL_WHEEL_OPEN_MODE_READ_ONLY:
        return SKILL_WHEEL_OPEN_MODE_READ_ONLY;
    case pp::SKILL_WHEEL_OPEN_MODE_EDIT:
        return SKILL_WHEEL_OPEN_MODE_EDIT;
    case pp::SKILL_WHEEL_OPEN_MODE_ADD_POINTS:
        return SKILL_WHEEL_OPEN_MODE_ADD_POINTS;
    }
    unhandledEnumValue();
}

// The numbers are also socket indexes: isValidSkillWheel demands that the gem in socket n has
// domain n, and applySkillWheel sends the sockets in this order. Changing the mapping here means
// changing those too.
int domainOf(const pp::Gem& gem)
{
    if (!gem.has_domain_affinity())
        unhandledEnumValue();
    switch (gem.domain_affinity()) {
    case pp::GEM_DOMAIN_AFFINITY_TOPLEFT:
        return 0;
    case pp::GEM_DOMAIN_AFFINITY_TOPRIGHT:
        return 1;
    case pp::GEM_DOMAIN_AFFINITY_BOTTOMLEFT:
        return 2;
    case pp::GEM_DOMAIN_AFFINITY_BOTTOMRIGHT:
        return 3;
    }
    unhandledEnumValue();
}

// A gem whose mods lie outside their tables is not stored: the wheel's
// evaluation and texts index those tables by the mods (a basic mod above 48
// raises there), and a preset code with such mods loads without the gem too.
// A second or supreme mod of 255 is the codes' "none": the gem is kept
// without that mod.
std::optional<TInventoryGem> inventoryGemOf(const pp::Gem& gem)
{
    TInventoryGem result;
    // Keeps the low 8 bits, so gem number 300 becomes 44. Socketed ids are narrowed in the same
    // way before they are compared with this one.
    result.id = static_cast<std::uint8_t>(gem.gem_id());
    result.locked = gem.is_locked();
    result.domain = domainOf(gem);
    // The basic mod is required and has no "none" value, so 255 here rejects the gem, while 255 as
    // second or supreme mod only leaves that mod out.
    const std::uint32_t basic = gem.first_modifier();
    const bool badSecond = gem.has_second_modifier() && gem.second_modifier() > 48 && gem.second_modifier() != 255;
    const bool badSupreme = gem.has_third_modifier() && gem.third_modifier() > 75 && gem.third_modifier() != 255;
    if (basic > 48 || badSecond || badSupreme) {
        qCWarning(lcSkillWheelProtocol) << "A gem with mods" << basic << gem.second_modifier() << gem.third_modifier()
                                        << "outside their tables is not stored; id" << gem.gem_id();
        return std::nullopt;
    }
    result.basicMod = static_cast<int>(basic);
    // Mod number 0 is a real mod and is stored. Only an absent field or 255 leaves the optional
    // empty, which gemQuality then reads as a missing mod.
    if (gem.has_second_modifier() && gem.second_modifier() != 255)
        result.secondBasicMod = static_cast<int>(gem.second_modifier());
    if (gem.has_third_modifier() && gem.third_modifier() != 255)
        result.supremeMod = static_cast<int>(gem.third_modifier());
    return result;
}

} // namespace

// The storage is used without a null check and must be given. The creature storage may be null and
// the lookup may be empty; the name search then moves on to its next source.
TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler(
    std::shared_ptr<TSkillWheelStorage> pStorage, std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    TCurrentCharacterLookup currentCharacter, QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_CurrentCharacter(std::move(currentCharacter))
{
}

TSkillWheelProtocolMessageHandler::~TSkillWheelProtocolMessageHandler() = default;

void TSkillWheelProtocolMessageHandler::requestSkillWheel(std::uint32_t creatureId)
{
    pp::GameclientMessageRequestSkillWheel request;
    request.set_creature_id(creatureId);
    emit sendRequestSkillWheel(request);
}

void TSkillWheelProtocolMessageHandler::applySkillWheel(const sw::TSkillWheel& wheel)
{
    // Points are sent by position: entry n belongs to tile n, and tiles with 0 points are sent
    // too, so the list has tileCount entries, the same layout applySkillWheelMessage expects.
    pp::GameclientMessageApplySkillWheel request;
    for (int tile = 0; tile < tileCount; ++tile)
        request.add_points(static_cast<std::uint32_t>(wheel.grid.points[tile]));
    // Sockets carry only the gem's id. An empty socket leaves its field unset, which keeps it
    // apart from a gem whose id is 0.
    if (wheel.gems[0])
        request.set_first_domain_gem(wheel.gems[0]->id);
    if (wheel.gems[1])
        request.set_second_domain_gem(wheel.gems[1]->id);
    if (wheel.gems[2])
        request.set_third_domain_gem(wheel.gems[2]->id);
    if (wheel.gems[3])
        request.set_fourth_domain_gem(wheel.gems[3]->id);
    emit sendApplySkillWheel(request);
}

void TSkillWheelProtocolMessageHandler::requestSkillWheelViaCyclopedia(std::uint32_t creatureId)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo request;
    request.set_character_id(creatureId);
    request.set_info_type(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);
    emit sendRequestSkillWheelViaCyclopedia(request);
}

// Shared by the four gem actions. Only the values that are passed get set in the message, and the
// test is on presence, so gem id 0 and quality 0 are still sent.
void TSkillWheelProtocolMessageHandler::sendGemAction(int action, std::optional<std::uint8_t> gemId,
                                                      std::optional<int> quality)
{
    pp::GameclientMessageGemAtelier request;
    request.set_action(static_cast<pp::EGemAtelierPlayerAction>(action));
    if (gemId)
        request.set_gem_id(*gemId);
    if (quality)
        request.set_quality(static_cast<pp::EGemQuality>(*quality));
    emit sendGemAtelierAction(request);
}

void TSkillWheelProtocolMessageHandler::destroyGem(std::uint8_t gemId)
{
    sendGemAction(pp::GEM_ATELIER_PLAYER_ACTION_DESTROY, gemId, std::nullopt);
}

void TSkillWheelProtocolMessageHandler::revealGem(int quality)
{
    // The quality is cast directly to the protocol's enum in sendGemAction, so the range is
    // checked here first. The exception goes to the caller, as this method has no logging wrapper
    // of its own.
    if (quality < 0 || quality > 2)
        unhandledEnumValue();
    sendGemAction(pp::GEM_ATELIER_PLAYER_ACTION_REVEAL, std::nullopt, quality);
}

void TSkillWheelProtocolMessageHandler::switchGemAffinity(std::uint8_t gemId)
{
    sendGemAction(pp::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY, gemId, std::nullopt);
}

void TSkillWheelProtocolMessageHandler::toggleGemLock(std::uint8_t gemId)
{
    sendGemAction(pp::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK, gemId, std::nullopt);
}

void TSkillWheelProtocolMessageHandler::handleSkillWheelMessage(const pp::GameserverMessageSkillWheel& message)
{
    ::shared::runLoggingExceptions(lcSkillWheelProtocol, "a SkillWheel message",
                                   [&] { applySkillWheelMessage(message); });
}

void TSkillWheelProtocolMessageHandler::applySkillWheelMessage(const pp::GameserverMessageSkillWheel& message)
{
    // The loop below reads exactly tileCount entries, so another count must be turned away first.
    // The user is told through a game action, and the storage keeps what it had.
    if (message.tile_points_size() != tileCount) {
        qCWarning(lcSkillWheelProtocol) << "A SkillWheel message with" << message.tile_points_size()
                                        << "tile values shows no wheel";
        emit publishGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::SkillWheelNotAvailable));
        return;
    }
    // Everything is read and checked before the storage changes, so that a
    // message that fails leaves the previous wheel in place.
    if (!message.has_vocation())
        unhandledEnumValue();
    sw::TSkillWheel wheel = sw::emptySkillWheel(sw::TransformCreatureToSkillWheelVocation(message.vocation()));
    for (int tile = 0; tile < tileCount; ++tile)
        wheel.grid.points[tile] = static_cast<std::int32_t>(message.tile_points(tile));

    std::vector<std::uint16_t> items;
    for (std::uint32_t item : message.bonus_point_object_type_ids())
        items.push_back(static_cast<std::uint16_t>(item));

    // The name comes from the first source that has one: the creature storage, then the current
    // character lookup, then this translated placeholder. In the last case the wheel counts as not
    // the local player's.
    QString name = qtTrId(QT_TRID_NOOP("skill_wheel_dialog_name_dummy"));
    bool localPlayer = false;
    const auto pCreature = m_pCreatureStorage ? m_pCreatureStorage->creature(message.character_id()) : nullptr;
    if (pCreature) {
        name = pCreature->displayName();
        localPlayer = pCreature->isOwnCharacter();
    } else if (m_CurrentCharacter) {
        // An empty name counts as no answer, so the placeholder stays and the own-character flag
        // isn't taken over either.
        if (const auto current = m_CurrentCharacter(); current && !current->first.isEmpty()) {
            name = current->first;
            localPlayer = current->second;
        }
    }

    std::vector<TInventoryGem> inventory;
    for (const pp::Gem& gem : message.gems())
        if (auto stored = inventoryGemOf(gem))
            inventory.push_back(*stored);
    // Runs after the inventory is filled, because the message names socketed gems only by id and
    // their mods come from the inventory. An id without a stored gem is skipped, so a gem rejected
    // for its mods is missing from its socket as well. With equal ids the first gem is used.
    for (std::uint32_t socketed : message.socketed_gem_ids()) {
        const auto id = static_cast<std::uint8_t>(socketed);
        for (const TInventoryGem& gem : inventory)
            if (gem.id == id) {
                sw::socketGem(wheel.gems, gem);
                break;
            }
    }
    // Read before the first storage call because it can throw.
    const int openMode = openModeOf(message);

    // Wheel and inventory are both stored before the game action goes out, so whoever reacts to it
    // by reading the storage finds the new values.
    m_pStorage->setServerSkillWheel(openMode, name, localPlayer, static_cast<int>(message.regular_skill_points()),
                                    static_cast<int>(message.special_skill_points()), items, wheel);
    m_pStorage->setGemInventory(std::move(inventory));
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowSkillWheel));
}

void TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcSkillWheelProtocol, "a ResourceBalance message", [&] {
        switch (message.resource()) {
        // The skill points are read from the signed field, the gem counts below from the unsigned
        // one. The indexes 0, 1 and 2 of the gem counts follow the same scale as gemQuality.
        case pp::RESOURCE_UNSPENT_SKILL_POINTS:
            m_pStorage->setUnspentSkillPoints(message.signed_balance());
            break;
        case pp::RESOURCE_LESSER_UNIDENTIFIED_GEMS:
            m_pStorage->setUnrevealedGemCount(0, static_cast<std::int32_t>(message.balance()));
            break;
        case pp::RESOURCE_REGULAR_UNIDENTIFIED_GEMS:
            m_pStorage->setUnrevealedGemCount(1, static_cast<std::int32_t>(message.balance()));
            break;
        case pp::RESOURCE_GREATER_UNIDENTIFIED_GEMS:
            m_pStorage->setUnrevealedGemCount(2, static_cast<std::int32_t>(message.balance()));
            break;
        default:
            break; // other areas keep the other balances
        }
    });
}

void TSkillWheelProtocolMessageHandler::handleGemAtelierGemRevealedMessage(
    const pp::GameserverMessageGemAtelierGemRevealed& message)
{
    ::shared::runLoggingExceptions(lcSkillWheelProtocol, "a GemAtelierGemRevealed message", [&] {
        // The storage isn't changed here; the action only carries the id, narrowed to 8 bits so
        // that it equals the id of a stored gem.
        emit publishGameAction(std::make_shared<input::gameactions::TSelectAtelierGemGameAction>(
            static_cast<std::uint8_t>(message.gem_id())));
    });
}

TSkillWheelGameActionHandler::TSkillWheelGameActionHandler(
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolHandler, std::shared_ptr<game::TPlayerData> pPlayerData,
    std::weak_ptr<creatures::TCreature> pPlayer, QObject* parent)
    : QObject(parent)
    , m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pPlayerData(std::move(pPlayerData))
{
    // Uses the slot to set the own creature id, so construction and a later change of creature
    // follow the same rule.
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
}

TSkillWheelGameActionHandler::~TSkillWheelGameActionHandler() = default;

void TSkillWheelGameActionHandler::setPremiumStatusProvider(std::shared_ptr<game::IPremiumStatusProvider> pProvider)
{
    m_pPremiumStatusProvider = std::move(pProvider);
}

void TSkillWheelGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pAction)
{
    if (!pAction)
        return;
    ::shared::runLoggingExceptions(lcSkillWheelProtocol, QStringLiteral("game action %1").arg(pAction->type()), [&] {
        // The number picks the handler and the cast then checks the class. If an action has the
        // right number but another class, the cast gives null and the handler returns without
        // doing anything.
        switch (pAction->type()) {
        case input::toNumber(input::EGameActionType::InspectPlayerByCreature):
            handleCreatureGameAction(std::dynamic_pointer_cast<input::TGameActionCreature>(pAction));
            break;
        case input::toNumber(input::EGameActionType::OpenOwnSkillWheel):
            handleRequestOnwSkillWheelGameAction();
            break;
        case input::toNumber(input::EGameActionType::SaveSkillWheel):
            handleSaveSkillWheelGameAction(std::dynamic_pointer_cast<input::TGameActionSaveSkillWheel>(pAction));
            break;
        default:
            break;
        }
    });
}

void TSkillWheelGameActionHandler::handleCreatureGameAction(std::shared_ptr<input::TGameActionCreature> pAction)
{
    if (!pAction)
        return;
    // The own creature takes the route with the level check, any other is requested directly.
    // While no own creature is known the stored id is 0, so an action for creature 0 lands on the
    // own route and ends there.
    if (pAction->getCreatureId() == m_OwnCreatureId)
        handleRequestOnwSkillWheelGameAction();
    else
        m_pProtocolHandler->requestSkillWheel(pAction->getCreatureId());
}

void TSkillWheelGameActionHandler::handleSaveSkillWheelGameAction(
    std::shared_ptr<input::TGameActionSaveSkillWheel> pAction)
{
    if (pAction)
        m_pProtocolHandler->applySkillWheel(pAction->wheel());
}

void TSkillWheelGameActionHandler::handleRequestOnwSkillWheelGameAction()
{
    // Without an own creature or player data nothing is sent and nothing is published.
    if (m_OwnCreatureId == 0 || !m_pPlayerData)
        return;
    const bool allowed =
        m_pPlayerData->getLevel() > 50 &&
        (m_pPlayerData->isPromoted() || (m_pPremiumStatusProvider && !m_pPremiumStatusProvider->isPremium()));
    if (allowed) {
        m_pProtocolHandler->requestSkillWheel(m_OwnCreatureId);
        return;
    }
    // When the request isn't allowed, a character with a vocation gets the preview, and one with
    // vocation 0 is told that no wheel is available.
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        m_pPlayerData->getVocation() != 0 ? input::EGameActionType::ShowSkillWheelPreview
                                          : input::EGameActionType::SkillWheelNotAvailable));
}

// Keeps just the id, not the creature, so this handler doesn't prolong its life. An expired
// pointer sets the id to 0, which stops requests for the own wheel until a creature is set again.
void TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pCreature)
{
    const auto pLocked = pCreature.lock();
    m_OwnCreatureId = pLocked ? pLocked->id() : 0;
}

} // namespace orvan::skillwheel
