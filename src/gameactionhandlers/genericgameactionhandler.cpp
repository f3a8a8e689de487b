/*
 * Receives one action at a time in handleGameAction, which puts a logging border around dispatch;
 * dispatch picks a handler method by the action's number and checks its carrier class. The
 * handlers for world objects fill a protocol message, mostly through the context helper, and emit
 * it as a signal. Others change client options, save a file or ask for a dialog. Move up and smart
 * click lead to another action, which is published for a handler to pick up instead of being sent
 * from here. The context helper must be set for look, use, wrap, rotate and show-off socket
 * actions, while handlers that need the client options do nothing without them.
 */
#include "gameactionhandlers/genericgameactionhandler.h"

#include "config/clientoptions.h"
#include "game/characterconfigurationmanager.h"
#include "gameactionhandlers/gameactionhandlersupport.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/logging/slotborder.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <map>
#include <stdexcept>

namespace orvan::input {

namespace {

namespace pp = ::orvan::protobuf::protocol;

constexpr char handlerName[] = "TGenericGameActionHandler";
// Container index of a use that opens nothing. handleUseAction starts from it and replaces it for
// the two opening actions.
constexpr quint32 plainUseContainerIndex = 255;

// Fits any message type with mutable_position() and mutable_object(), so look, use, wrap, rotate
// and show-off socket share one way of naming an object. An action without a location or an object
// leaves the matching sub-message empty, and the caller still sends the message.
template <class TMessage>
void fillPositionAndObject(const protocol::TGameActionContextHelper& helper, const TLocationAndObject& action,
                           TMessage& message)
{
    // Both sub-messages are present even when the helper sets nothing in them.
    pp::ObjectPosition* pPosition = message.mutable_position();
    pp::ObjectIdentifier* pObject = message.mutable_object();
    if (const auto pLocation = action.getLocation())
        helper.fillObjectPosition(*pLocation, *pPosition);
    if (const auto pObjectContext = action.getObject())
        helper.fillObjectIdentifier(*pObjectContext, *pObject);
}

// The message fields are unsigned, so the coordinate's parts are expected to be zero or more: a
// negative part would wrap, -1 becoming 4294967295.
void setCoordinate(const worldmap::TWorldMapCoordinate& coordinate, pp::Coordinate& target)
{
    target.set_x(static_cast<quint32>(coordinate.getX()));
    target.set_y(static_cast<quint32>(coordinate.getY()));
    target.set_z(static_cast<quint32>(coordinate.getZ()));
}

// Translates the number a balance request carries into the protocol's resource. The numbers have
// gaps (2 is followed by 10), so a lookup tells a known number from an unknown one, which a plain
// cast would let through.
const std::map<qint32, pp::EResource>& resourceTypes()
{
    // Built on the first call and kept until the program ends, so the returned reference, and
    // iterators into the map, stay valid for the caller.
    static const std::map<qint32, pp::EResource> types = {
        {0, pp::RESOURCE_BANK_GOLD_BALANCE},
        {1, pp::RESOURCE_INVENTORY_GOLD_BALANCE},
        {2, pp::RESOURCE_GUILD_BANK_GOLD_BALANCE},
        {10, pp::RESOURCE_PREY_WILDCARDS},
        {20, pp::RESOURCE_INSTANT_REWARD_ACCESS},
        {21, pp::RESOURCE_DAILY_REWARD_JOKERS},
        {30, pp::RESOURCE_MONSTER_BONUSEFFECT_POINTS},
        {50, pp::RESOURCE_PREY_HUNTING_TASK_TOKENS},
        {60, pp::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT},
        {70, pp::RESOURCE_EXALTED_DUST},
        {71, pp::RESOURCE_EXALTED_SLIVERS},
        {72, pp::RESOURCE_EXALTED_CORES},
        {80, pp::RESOURCE_UNSPENT_SKILL_POINTS},
        {81, pp::RESOURCE_LESSER_UNIDENTIFIED_GEMS},
        {82, pp::RESOURCE_REGULAR_UNIDENTIFIED_GEMS},
        {83, pp::RESOURCE_GREATER_UNIDENTIFIED_GEMS},
    };
    return types;
}

} // namespace

IFreeContainerIdSource::~IFreeContainerIdSource() = default;

// The character configuration manager is not passed here. It arrives later through its setter, and
// until then resetting the hunting analysers does nothing.
TGenericGameActionHandler::TGenericGameActionHandler(
    std::shared_ptr<IFreeContainerIdSource> pContainerIdSource,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper)
    : m_pContainerIdSource(std::move(pContainerIdSource))
    , m_pContextHelper(std::move(pContextHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

// The null test has to come first, because the label for the log reads the action's number before
// dispatch does. The border protects just this entry: the handler methods are public slots too,
// and an exception from one that is called directly reaches its caller.
void TGenericGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcGameActionHandlers, input::THandledGameAction{handlerName, pGameAction->type()},
                                   [&] { dispatch(pGameAction); });
}

// The number selects the case first, then castGameAction checks the class. On a mismatch it logs
// and returns null, so the handler is skipped and the action dropped. A number without a case here
// is ignored without a log line. A new action therefore needs both its case and the right carrier
// class in the cast.
void TGenericGameActionHandler::dispatch(const std::shared_ptr<IGameAction>& pGameAction)
{
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    // These three share one carrier class and one message. handleUseAction asks the action for its
    // type again to choose the container index.
    case EGameActionType::Use:
    case EGameActionType::Open:
    case EGameActionType::OpenInNewWindow:
        if (auto pAction = castGameAction<TGameActionUse>(pGameAction, handlerName))
            handleUseAction(std::move(pAction));
        break;
    case EGameActionType::Look:
        if (auto pAction = castGameAction<TGameActionLook>(pGameAction, handlerName))
            handleLookAction(std::move(pAction));
        break;
    // Both directions end in the same toggle message, filled with position and object alone, so
    // the handler does not need to know which of the two was asked for.
    case EGameActionType::Wrap:
    case EGameActionType::Unwrap:
        if (auto pAction = castGameAction<TGameActionUse>(pGameAction, handlerName))
            handleWrapAndUnwrapAction(std::move(pAction));
        break;
    case EGameActionType::Rotate:
        if (auto pAction = castGameAction<TGameActionRotate>(pGameAction, handlerName))
            handleRotateAction(std::move(pAction));
        break;
    case EGameActionType::ConfigureShowOffSocket:
        if (auto pAction = castGameAction<TGameActionConfigureShowOffSocket>(pGameAction, handlerName))
            handleConfigureShowOffSocketAction(std::move(pAction));
        break;
    case EGameActionType::TeleportToCoordinate:
        if (auto pAction = castGameAction<TGameActionTeleportToCoordinate>(pGameAction, handlerName))
            handleTeleportToCoordinateAction(std::move(pAction));
        break;
    case EGameActionType::BrowseField:
        if (auto pAction = castGameAction<TGameActionBrowseField>(pGameAction, handlerName))
            handleBrowseFieldAction(std::move(pAction));
        break;
    case EGameActionType::MoveUp:
        if (auto pAction = castGameAction<TGameActionMoveUp>(pGameAction, handlerName))
            handleMoveUpAction(std::move(pAction));
        break;
    case EGameActionType::QuitGame:
        if (auto pAction = castGameAction<TGameActionQuitGame>(pGameAction, handlerName))
            handleQuitGameAction(std::move(pAction));
        break;
    // The toggles carry no data that is read here, so they are called without a cast and their
    // carrier class is not checked.
    case EGameActionType::ToggleCreatureHudsVisible:
        handleToggleCreatureHudsVisibleGameAction();
        break;
    case EGameActionType::ChangeCharacter:
        if (auto pAction = castGameAction<TGameActionChangeCharacter>(pGameAction, handlerName))
            handleChangeCharacterAction(std::move(pAction));
        break;
    case EGameActionType::ToggleFpsLagIndicator:
        handleToggleFpsLagIndecatorGameAction();
        break;
    case EGameActionType::ToggleFullscreen:
        handleToggleFullscreenAction();
        break;
    // A smart click is an envelope around the action that was chosen when the click was offered.
    // The inner action is published and not dispatched directly, because it may be one without a
    // case in this switch, such as an attack. An empty envelope does nothing.
    case EGameActionType::SmartClick:
        if (auto pAction = castGameAction<TGameActionSmartClick>(pGameAction, handlerName)) {
            if (auto pWrapped = pAction->getWrappedAction())
                emit publishGameAction(std::move(pWrapped));
        }
        break;
    case EGameActionType::RequestResourceBalance:
        if (auto pAction = castGameAction<TGameActionRequestResourceBalance>(pGameAction, handlerName))
            handleRequestResourceBalanceAction(std::move(pAction));
        break;
    case EGameActionType::ResetHuntingSession:
        handleResetHuntingSessionAction();
        break;
    case EGameActionType::SaveTextToFile:
        if (auto pAction = castGameAction<TGameActionSaveTextToFile>(pGameAction, handlerName))
            handleSaveTextToFile(std::move(pAction));
        break;
    case EGameActionType::SaveJsonDocumentToFile:
        if (auto pAction = castGameAction<TGameActionSaveJsonDocumentToFile>(pGameAction, handlerName))
            handleSaveJsonDocumentToFile(std::move(pAction));
        break;
    case EGameActionType::ToggleSound:
        handleToggleSoundGameAction();
        break;
    default:
        break;
    }
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<TGameActionLook> pGameActionLook)
{
    pp::GameclientMessageLook message;
    fillPositionAndObject(*m_pContextHelper, *pGameActionLook, message);
    emit sendLook(message);
}

// Sends one message for three kinds of action, told apart by the target container index. Plain use
// sends 255. Open sends the id of the container the object lies in, so an object in container 3
// opens into window 3, and one on the map into 0. OpenInNewWindow sends a free id.
void TGenericGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> pGameActionUse)
{
    pp::GameclientMessageUseObject message;
    // Must run before the container index is chosen, since Open reads the container id back from
    // the position filled in here.
    fillPositionAndObject(*m_pContextHelper, *pGameActionUse, message);
    quint32 containerIndex = plainUseContainerIndex;
    if (pGameActionUse->hasType(EGameActionType::Open)) {
        // The opened container replaces the window the object lies in.
        containerIndex = message.position().has_container() ? message.position().container().container_id() : 0;
    } else if (pGameActionUse->hasType(EGameActionType::OpenInNewWindow)) {
        // With containers 0, 1 and 3 open, the source's contract gives 2, so no open window is
        // replaced.
        containerIndex = m_pContainerIdSource ? m_pContainerIdSource->lowestFreeContainerId() : 0;
    }
    message.set_target_container_id(containerIndex);
    emit sendUseObject(message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(std::shared_ptr<TGameActionBrowseField> pBrowseFieldAction)
{
    const auto pLocation = pBrowseFieldAction->getLocation();
    // The context type stands in for a runtime type check: the static_cast below is valid only
    // because any other kind of location has been turned away here.
    if (!pLocation || !pLocation->hasContextType(EGameActionContextType::WorldMapCoordinate)) {
        // A logged context of -1 means that the action had no location at all.
        qCDebug(lcGameActionHandlers) << "browse field needs a map coordinate; got context"
                                      << (pLocation ? pLocation->contextType() : -1);
        return;
    }
    pp::GameclientMessageBrowseField message;
    setCoordinate(static_cast<const TLocationWorldMapCoordinateContext&>(*pLocation).coordinate(),
                  *message.mutable_coordinate());
    emit sendBrowseField(message);
}

// Turns the request into an ordinary move action and publishes it, so moving up takes the same
// path as other moves. An object in slot 5 of container 2 gets container 2 with the parent slot as
// its destination.
void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<TGameActionMoveUp> pMoveUpAction)
{
    const auto pLocation = pMoveUpAction->getLocation();
    // Only a container slot has a parent to move to, and the cast below relies on this test.
    if (!pLocation || !pLocation->hasContextType(EGameActionContextType::ContainerWithSlot)) {
        qCDebug(lcGameActionHandlers) << "move up needs a container slot; got context"
                                      << (pLocation ? pLocation->contextType() : -1);
        return;
    }
    const auto& slot = static_cast<const TLocationContainerWithSlotGameActionContext&>(*pLocation);
    // The source location and object are handed on unchanged. The count is fixed at 255 and does
    // not depend on how many items the stack holds.
    auto pMove = std::make_shared<TGameActionMoveObject>(pLocation, pMoveUpAction->getObject(), 255);
    // The destination keeps the id of the container the object lies in. The special slot number,
    // not another container id, expresses the step up to the parent.
    pMove->setDestinationLocation(std::make_shared<TLocationContainerWithSlotGameActionContext>(
        slot.containerId(), TLocationContainerWithSlotGameActionContext::parentContainerSlot));
    pMove->setStashConfirmationFlag(0);
    emit publishGameAction(std::move(pMove));
}

void TGenericGameActionHandler::handleWrapAndUnwrapAction(std::shared_ptr<TGameActionUse> pAction)
{
    pp::GameclientMessageToggleWrapState message;
    fillPositionAndObject(*m_pContextHelper, *pAction, message);
    emit sendToggleWrapState(message);
}

void TGenericGameActionHandler::handleConfigureShowOffSocketAction(
    std::shared_ptr<TGameActionConfigureShowOffSocket> pConfigureShowOffSocketAction)
{
    pp::GameclientMessageConfigureShowOffSocket message;
    fillPositionAndObject(*m_pContextHelper, *pConfigureShowOffSocketAction, message);
    emit sendConfigureShowOffSocket(message);
}

void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<TGameActionRotate> pRotateAction)
{
    pp::GameclientMessageTurnObject message;
    fillPositionAndObject(*m_pContextHelper, *pRotateAction, message);
    emit sendTurnObject(message);
}

void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<TGameActionQuitGame> /*pQuitGameAction*/)
{
    // Nothing is read from the action, so an empty message is the whole request.
    emit sendQuitGame(pp::GameclientMessageQuitGame());
}

void TGenericGameActionHandler::handleChangeCharacterAction(
    std::shared_ptr<TGameActionChangeCharacter> /*pChangeCharacterAction*/)
{
    // No message goes out here. The signal leaves it to the receiver to show the dialog and act on
    // the choice.
    emit showCharacterSelectionDialog();
}

// Reads the window options into a local value, flips the one flag and writes the whole set back,
// so the other window settings keep their values.
void TGenericGameActionHandler::handleToggleFullscreenAction()
{
    if (!m_pClientOptions)
        return;
    config::TClientWindowOptions options = m_pClientOptions->getClientWindowOptions();
    options.isBorderless = !options.isBorderless;
    m_pClientOptions->setClientWindowOptions(options);
}

void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<TGameActionRequestResourceBalance> pRequestResourceBalanceAction)
{
    const auto& types = resourceTypes();
    const auto found = types.find(pRequestResourceBalanceAction->getValue());
    // Thrown before a message is built, so nothing is sent for an unknown number: 10 asks for the
    // prey wildcards, while 3 ends here. When the action came through handleGameAction, the border
    // there logs the exception.
    if (found == types.end())
        throw std::logic_error("unhandled enum value");
    pp::GameclientMessageRequestResourceBalance message;
    message.set_resource(found->second);
    emit sendRequestResourceBalance(message);
}

// The action holds the coordinate itself and not a location context, so the test of the context
// type that browse field needs has no counterpart here.
void TGenericGameActionHandler::handleTeleportToCoordinateAction(
    std::shared_ptr<TGameActionTeleportToCoordinate> pTeleportToCoordinateGameAction)
{
    pp::GameclientMessageTeleport message;
    setCoordinate(pTeleportToCoordinateGameAction->getCoordinate(), *message.mutable_coordinate());
    emit sendTeleport(message);
}

void TGenericGameActionHandler::handleResetHuntingSessionAction()
{
    if (m_pCharacterConfigurationManager)
        m_pCharacterConfigurationManager->resetHuntingAnalysers();
}

// Steps through the combinations of the player and creature displays. A display takes part only if
// at least one of its parts (name, health and so on) is switched on. Flipping a display with no
// parts would use up a step without a visible change.
void TGenericGameActionHandler::handleToggleCreatureHudsVisibleGameAction()
{
    if (!m_pClientOptions)
        return;
    const auto anyOf = [this](std::initializer_list<config::EClientOption> options) {
        for (const config::EClientOption option : options) {
            if (m_pClientOptions->getBoolOption(option))
                return true;
        }
        return false;
    };
    const bool playerParts =
        anyOf({config::playerShowName, config::playerShowHealth, config::playerShowMana, config::playerShowMarks});
    const bool creatureParts = anyOf(
        {config::creatureShowName, config::creatureShowHealth, config::creatureShowMarks, config::creatueShowNpcIcon});
    const bool player = m_pClientOptions->getBoolOption(config::playerHudEnabled);
    const bool creature = m_pClientOptions->getBoolOption(config::creatureHudEnabled);
    bool nextPlayer = player;
    bool nextCreature = creature;
    // Both displays have something to show, so the four combinations form a cycle. Starting with
    // both on, the first call leaves the creatures, the second the player, the third neither, and
    // the fourth brings both back.
    if (playerParts && creatureParts) {
        // (on, on) -> (off, on) -> (on, off) -> (off, off) -> (on, on)
        if (player && creature) {
            nextPlayer = false;
        } else if (!player && creature) {
            nextPlayer = true;
            nextCreature = false;
        } else if (player && !creature) {
            nextPlayer = false;
        } else {
            nextPlayer = true;
            nextCreature = true;
        }
    } else if (playerParts) {
        // With one display taking part, the cycle shrinks to on and off. The other switch keeps
        // its value even if it is on, and if neither display has parts, nothing changes at all.
        nextPlayer = !player;
    } else if (creatureParts) {
        nextCreature = !creature;
    }
    // Each option is written only when its value changes, so a step that moves one display does
    // not set the other again.
    if (nextPlayer != player)
        m_pClientOptions->setBoolOption(config::playerHudEnabled, nextPlayer);
    if (nextCreature != creature)
        m_pClientOptions->setBoolOption(config::creatureHudEnabled, nextCreature);
}

namespace {

// Shared end of both save actions. An empty reason from saveWholeFile means success. The outcome
// is reported to the action in either case, so whoever asked for the save also learns that it
// worked, and on failure gets the same reason that the log shows.
template <typename TAction>
void saveAndReport(const TAction& action, const QByteArray& bytes, const char* pWhat)
{
    const QString reason = ::shared::saveWholeFile(action.getFileName(), bytes);
    if (!reason.isEmpty())
        qCWarning(lcGameActionHandlers).noquote()
            << "Saving" << pWhat << "to" << action.getFileName() << "failed:" << reason;
    action.reportOutcome(reason.isEmpty(), reason);
}

} // namespace

// The text is handed on as UTF-8 bytes without a byte order mark.
void TGenericGameActionHandler::handleSaveTextToFile(std::shared_ptr<TGameActionSaveTextToFile> pGameAction)
{
    saveAndReport(*pGameAction, pGameAction->getText().toUtf8(), "text");
}

// toJson already yields UTF-8, so no further conversion is needed. The indented form spreads the
// document over several lines for human readers.
void TGenericGameActionHandler::handleSaveJsonDocumentToFile(
    std::shared_ptr<TGameActionSaveJsonDocumentToFile> pGameAction)
{
    saveAndReport(*pGameAction, pGameAction->getDocument().toJson(QJsonDocument::Indented), "a JSON document");
}

// Mutes by setting the volume to 0 and keeps the former volume in a second option, so it is found
// again on the next toggle.
void TGenericGameActionHandler::handleToggleSoundGameAction()
{
    if (!m_pClientOptions)
        return;
    const qint32 remembered = m_pClientOptions->getIntOption(config::soundMasterVolumeOld);
    const qint32 volume = m_pClientOptions->getIntOption(config::soundMasterVolume);
    // At volume 70 this remembers 70 and sets 0; the next call finds 0 and restores 70. The
    // remembered value is written only for a volume other than 0, as otherwise a second toggle
    // would overwrite it with the mute itself. If 0 is what was remembered, the sound stays off.
    if (volume != 0) {
        m_pClientOptions->setIntOption(config::soundMasterVolumeOld, volume);
        m_pClientOptions->setIntOption(config::soundMasterVolume, 0);
    } else {
        m_pClientOptions->setIntOption(config::soundMasterVolume, remembered);
    }
}

void TGenericGameActionHandler::handleToggleFpsLagIndecatorGameAction()
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(config::showFpsLagIndicator,
                                        !m_pClientOptions->getBoolOption(config::showFpsLagIndicator));
}

} // namespace orvan::input
