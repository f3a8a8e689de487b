/*
 * Turns a tutorial condition given as JSON into a hint that waits for one particular player
 * action. A factory method for each condition type builds the expected action and queues the
 * markers, texts and mouse trails that point the player to it. The first process() hands out these
 * actions and starts the wait, onGameAction() compares what the player does with the expected
 * action, and the next process() after a match removes the markers and marks the hint as
 * processed. Missing or wrongly typed required data throws std::invalid_argument, so the caller
 * never gets a half-built condition.
 */
#include "tutorial/sessiondumphintcondition.h"

#include "coordinates/worldmapcoordinate.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "shared/json/jsonvalidator.h"

#include <QJsonValue>

#include <stdexcept>

namespace orvan::tutorial {

namespace {

using input::EGameActionType;

// One text for all malformed JSON; it doesn't tell which key was at fault.
const char* const invalidConditionHint = "Invalid sessiondump hint json object";
// An x of 65535 is no map column. It marks a location in the inventory or in a container, and y
// and z then take on other meanings.
constexpr qint32 outsideMapX = 65535;
// With x at 65535, a y below 64 is an inventory slot, and from 64 on it is a container number plus
// 64.
constexpr qint32 firstContainerY = 64;
// The trail kinds handed to the mouse trail action: 1 for MOVE conditions, 2 for USE_WITH
// conditions.
constexpr qint32 dragAndDropTrail = 1;
constexpr qint32 multiUseTrail = 2;

void requireConditionKey(const QJsonObject& data, const char* key, QJsonValue::Type type)
{
    // A missing key gives a value of type Undefined, which differs from the type asked for, so
    // absent and wrongly typed keys are refused alike.
    if (data.value(QLatin1String(key)).type() != type)
        throw std::invalid_argument(invalidConditionHint);
}

// Has to run before integralValue(): toInt() returns 0 for a missing, non-numeric or fractional
// value, which would pass for a real 0.
void requireIntegralKey(const QJsonObject& data, const char* key)
{
    if (!::shared::TJsonValueValidator(data.value(QLatin1String(key)), true).isInt().isValid())
        throw std::invalid_argument(invalidConditionHint);
}

qint32 integralValue(const QJsonObject& data, const char* key)
{
    return data.value(QLatin1String(key)).toInt();
}

// Creature ids use the whole unsigned 32-bit range, which the validator's
// signed check would refuse.
quint32 creatureIdValue(const QJsonObject& data)
{
    const QJsonValue value = data.value(QStringLiteral("creatureid"));
    const double number = value.toDouble();
    if (!value.isDouble() || number < 0 || number > 4294967295.0 ||
        number != static_cast<double>(static_cast<qint64>(number)))
        throw std::invalid_argument(invalidConditionHint);
    return static_cast<quint32>(static_cast<qint64>(number));
}

input::TGameActionContextPtr appearanceTypeContext(qint32 typeId)
{
    return std::make_shared<input::TObjectApperanceTypeGameActionContext>(static_cast<quint16>(typeId));
}

input::TGameActionContextPtr requiredLocation(const QJsonObject& data, const char* key)
{
    // Without this check a value of another type would be read as an empty object. The x, y and z
    // inside it are checked by the call below.
    requireConditionKey(data, key, QJsonValue::Object);
    return TSessiondumpHintCondition::createGameActionContextFromJsonObject(data.value(QLatin1String(key)).toObject());
}

// Returns the concrete marker type because callers need getMarkerId() to attach texts and trails
// to the marker. Without pObject the marker is given a location only.
std::shared_ptr<input::TGameActionAddGUITutorialMarker> makeMarker(input::TGameActionContextPtr pLocation,
                                                                   input::TGameActionContextPtr pObject = {})
{
    return std::make_shared<input::TGameActionAddGUITutorialMarker>(std::move(pLocation), std::move(pObject));
}

bool sameContext(const input::TGameActionContextPtr& pExpected, const input::TGameActionContextPtr& pPerformed,
                 bool exact)
{
    // A missing context never matches, not even another missing one.
    if (!pExpected || !pPerformed)
        return false;
    // Both tests are asked of the expected context with the performed one as argument, so keep the
    // two in this order when calling. The exact flag picks equals() over the separate matches()
    // test.
    return exact ? pExpected->equals(*pPerformed) : pExpected->matches(*pPerformed);
}

bool sameObjectType(const input::TGameActionContextPtr& pExpected, const input::TGameActionContextPtr& pPerformed)
{
    // Both sides must be appearance type contexts before they are compared, so an object described
    // in another way, such as a creature, can't fulfil the condition.
    if (!pExpected || !pPerformed || !pExpected->hasContextType(input::EGameActionContextType::AppearanceType) ||
        !pPerformed->hasContextType(input::EGameActionContextType::AppearanceType))
        return false;
    return pExpected->equals(*pPerformed);
}

} // namespace

// Takes only the expected action. The hint actions follow through addHintGameAction() and must all
// be added before the first process(), which hands the list out once.
TSessiondumpHintCondition::TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction)
    : TSessiondumpHintBase(Condition)
    , m_pExpectedGameAction(std::move(pExpectedGameAction))
{
}

TGameActionList TSessiondumpHintCondition::process()
{
    switch (m_State) {
    case Pending:
        // Leaving Pending here makes the hints go out a single time. It also starts the wait, as
        // onGameAction() ignores everything before this point.
        m_State = Waiting;
        return m_HintGameActions;
    case Fulfilled:
        // The hint counts as processed only now, together with the removal of the markers, and not
        // at the moment the player acts.
        markProcessed();
        return {std::make_shared<input::TGameActionRemoveAllTutorialMarkers>()};
    // While waiting there is nothing to do, so repeated calls return an empty list.
    default:
        return {};
    }
}

void TSessiondumpHintCondition::onGameAction(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    // An action done before the hints were handed out doesn't count, and once the condition is
    // fulfilled further actions change nothing.
    if (m_State == Waiting && isMatchingGameAction(m_pExpectedGameAction, pGameAction))
        m_State = Fulfilled;
}

void TSessiondumpHintCondition::addHintGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The order of the calls is the order in which process() returns the actions, so a marker has
    // to be added before the texts and trails that refer to its id.
    m_HintGameActions.push_back(std::move(pGameAction));
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintCondition::createConditionHintFromJsonObject(const QJsonObject& object)
{
    const QJsonValue dataValue = object.value(QStringLiteral("conditiondata"));
    const QJsonValue typeValue = object.value(QStringLiteral("conditiontype"));
    // Missing keys end up here too, since an undefined value is neither an object nor a string.
    if (!dataValue.isObject() || !typeValue.isString())
        throw std::invalid_argument(invalidConditionHint);
    const QJsonObject data = dataValue.toObject();
    const QString type = typeValue.toString();
    // The type names are compared case-sensitively, so "autowalk" would be taken as an unknown
    // type.
    if (type == QLatin1String("AUTOWALK"))
        return createAutowalkHintFromJsonObject(data);
    if (type == QLatin1String("MOVE"))
        return createMoveHintFromJsonObject(data);
    // ATTACK and GREET need the same data and the same markers, so they share a builder and the
    // action number selects the expected action. USE and OPEN_IN_NEW_WINDOW share one in the same
    // way.
    if (type == QLatin1String("ATTACK"))
        return createAttackOrGreetHintFromJsonObject(data, input::toNumber(EGameActionType::Attack));
    if (type == QLatin1String("GREET"))
        return createAttackOrGreetHintFromJsonObject(data, input::toNumber(EGameActionType::StartTalkingToNPC));
    if (type == QLatin1String("USE"))
        return createUseHintFromJsonObject(data, input::toNumber(EGameActionType::Use));
    if (type == QLatin1String("OPEN_IN_NEW_WINDOW"))
        return createUseHintFromJsonObject(data, input::toNumber(EGameActionType::OpenInNewWindow));
    if (type == QLatin1String("TALK"))
        return createTalkHintFromJsonObject(data);
    if (type == QLatin1String("USE_WITH"))
        return createUseWithHintFromJsonObject(data);
    if (type == QLatin1String("ACTION_BUTTON_TRIGGERED"))
        return createActionButtonTriggeredHintFromJsonObject(data);
    // An unknown type gives a null pointer instead of an exception, so callers have to tell it
    // apart from malformed data and check the result.
    return {};
}

input::TGameActionContextPtr
TSessiondumpHintCondition::createGameActionContextFromJsonObject(const QJsonObject& location)
{
    // All three coordinates are required for every kind of location, even for an inventory slot,
    // where z isn't used afterwards.
    requireIntegralKey(location, "x");
    requireIntegralKey(location, "y");
    requireIntegralKey(location, "z");
    const qint32 x = integralValue(location, "x");
    const qint32 y = integralValue(location, "y");
    const qint32 z = integralValue(location, "z");
    if (x == outsideMapX) {
        // For example, x 65535 with y 3 is inventory slot 3. With y 66 and z 4 it is slot 4 of
        // container 2, because 66 - 64 = 2 and z holds the slot.
        if (y < firstContainerY)
            return std::make_shared<input::TLocationInventoryGameActionContext>(y);
        return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
            static_cast<quint8>(y - firstContainerY), z);
    }
    const worldmap::TWorldMapCoordinate coordinate(::shared::TCoordinate(x, y, z));
    const QJsonValue stackPosition = location.value(QStringLiteral("stackposition"));
    // The stack position is optional. When it is missing or not an integer it is ignored without
    // an error, and the location is the map field alone.
    if (::shared::TJsonValueValidator(stackPosition, true).isInt().isValid())
        return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            coordinate, static_cast<quint8>(stackPosition.toInt()));
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(coordinate);
}

std::shared_ptr<input::IGameAction> TSessiondumpHintCondition::createTextHintFromJsonObject(const QJsonObject& textHint,
                                                                                            TTutorialMarkerID markerId)
{
    requireConditionKey(textHint, "text", QJsonValue::String);
    const QString id = textHint.value(QStringLiteral("text")).toString();
    // The JSON carries a translation id, not the text itself. qtTrId() returns the id when no
    // translation is loaded for it.
    QString text = qtTrId(id.toUtf8().constData());
    // A downloaded text that names no translation comes back unchanged; the
    // bubble shows rich text, so such a text is shown as plain text.
    if (text == id)
        text = id.toHtmlEscaped();
    // Defaults to a border when the key is missing or isn't a boolean.
    const bool border = textHint.value(QStringLiteral("border")).toBool(true);
    const QJsonValue anchorValue = textHint.value(QStringLiteral("textanchor"));
    // A missing anchor, or one that isn't a string, falls back to the top left instead of failing,
    // as the anchor only affects the display.
    const QString anchor = anchorValue.isString() ? anchorValue.toString() : QStringLiteral("topLeft");
    return std::make_shared<input::TGameActionAddHintAtTutorialMarker>(markerId, QString(), text, anchor,
                                                                       static_cast<quint8>(border ? 1 : 0));
}

void TSessiondumpHintCondition::addTextHintsFromJsonObject(TSessiondumpHintCondition& condition,
                                                           const QJsonObject& data, TTutorialMarkerID firstMarkerId,
                                                           TTutorialMarkerID secondMarkerId)
{
    const QJsonValue first = data.value(QStringLiteral("texthint"));
    // A marker id of 0 stands for "no such marker" and drops the text. A missing text hint is fine
    // as well, but one that is an object without a "text" string throws.
    if (firstMarkerId != 0 && first.isObject())
        condition.addHintGameAction(createTextHintFromJsonObject(first.toObject(), firstMarkerId));
    const QJsonValue second = data.value(QStringLiteral("destinationtexthint"));
    if (secondMarkerId != 0 && second.isObject())
        condition.addHintGameAction(createTextHintFromJsonObject(second.toObject(), secondMarkerId));
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintCondition::createAutowalkHintFromJsonObject(const QJsonObject& data)
{
    auto pLocation = requiredLocation(data, "coordinate");
    // A location may also be an inventory or container slot, which nobody can walk to. The check
    // must stay before the static cast below, which has no runtime check of its own.
    if (!pLocation->hasContextType(input::EGameActionContextType::WorldMapCoordinate))
        throw std::invalid_argument(invalidConditionHint);
    const auto coordinate =
        std::static_pointer_cast<input::TLocationWorldMapCoordinateContext>(pLocation)->coordinate();
    auto pCondition =
        std::make_shared<TSessiondumpHintCondition>(input::createPlayerMovementIntentToCoordinate(coordinate, true));
    auto pMarker = makeMarker(pLocation);
    pCondition->addHintGameAction(pMarker);
    // There is a single marker, so the second id is 0 and a "destinationtexthint" in the data has
    // no effect.
    addTextHintsFromJsonObject(*pCondition, data, pMarker->getMarkerId(), 0);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createMoveHintFromJsonObject(const QJsonObject& data)
{
    requireIntegralKey(data, "objecttypeid");
    requireIntegralKey(data, "amount");
    auto pDestination = requiredLocation(data, "destination");
    // Two destinations are kept apart: the marker points to the slot named in the data, while the
    // expected action may use a wider location.
    auto pExpectedDestination = pDestination;
    if (pDestination->hasContextType(input::EGameActionContextType::ContainerWithSlot)) {
        // A drop on a container window lands on the container as a whole.
        QJsonObject wholeContainer = data.value(QStringLiteral("destination")).toObject();
        // Works on a copy of the JSON object and replaces only its slot. A destination of x 65535,
        // y 65, z 3 puts the marker on slot 3 of container 1, but the expected move goes to
        // container 1 as a whole.
        wholeContainer.insert(QStringLiteral("z"),
                              input::TLocationContainerWithSlotGameActionContext::wholeContainerSlot);
        pExpectedDestination = createGameActionContextFromJsonObject(wholeContainer);
    }
    auto pSource = requiredLocation(data, "source");
    // Type and amount both become part of the expected move, so moving 5 of an item doesn't fulfil
    // a condition that asks for 10.
    auto pMove = std::make_shared<input::TGameActionMoveObject>(
        pSource, appearanceTypeContext(integralValue(data, "objecttypeid")),
        static_cast<quint8>(integralValue(data, "amount")));
    pMove->setDestinationLocation(pExpectedDestination);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pMove);
    auto pSourceMarker = makeMarker(pSource);
    auto pDestinationMarker = makeMarker(pDestination);
    pCondition->addHintGameAction(pSourceMarker);
    pCondition->addHintGameAction(pDestinationMarker);
    // The trail names its two ends by marker id, so it follows both markers in the list.
    pCondition->addHintGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        pSourceMarker->getMarkerId(), pDestinationMarker->getMarkerId(), dragAndDropTrail));
    addTextHintsFromJsonObject(*pCondition, data, pSourceMarker->getMarkerId(), pDestinationMarker->getMarkerId());
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(const QJsonObject& data, qint32 actionType)
{
    // Read first, so a bad creature id throws before anything is built.
    const quint32 creatureId = creatureIdValue(data);
    std::shared_ptr<input::IGameAction> pExpected;
    // The action classes differ, but only the creature id counts when the performed action is
    // compared.
    if (actionType == input::toNumber(EGameActionType::Attack))
        pExpected = std::make_shared<input::TGameActionCreature>(actionType, creatureId);
    else if (actionType == input::toNumber(EGameActionType::StartTalkingToNPC))
        pExpected = std::make_shared<input::TGameActionStartTalkingToNPC>(creatureId);
    else
        throw std::invalid_argument(
            "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    // The creature is marked in two places, on the world map and in the battle list. Both markers
    // use the same creature id.
    auto pMapMarker = makeMarker(std::make_shared<input::TLocationWorldMapGameActionContext>(),
                                 std::make_shared<input::TObjectCreatureGameActionContext>(creatureId));
    auto pListMarker = makeMarker(std::make_shared<input::TLocationBattleListGameActionContext>(),
                                  std::make_shared<input::TObjectCreatureGameActionContext>(creatureId));
    pCondition->addHintGameAction(pMapMarker);
    pCondition->addHintGameAction(pListMarker);
    // Attached to the battle list marker whether or not the data has text hints. The texts from
    // the data come after it, so a "destinationtexthint" lands at the same marker.
    pCondition->addHintGameAction(std::make_shared<input::TGameActionAddHintAtTutorialMarker>(
        pListMarker->getMarkerId(), QString(), QString(), QStringLiteral("topLeft"), quint8(1)));
    addTextHintsFromJsonObject(*pCondition, data, pMapMarker->getMarkerId(), pListMarker->getMarkerId());
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createUseHintFromJsonObject(const QJsonObject& data,
                                                                                             qint32 actionType)
{
    requireIntegralKey(data, "usetypeid");
    auto pLocation = requiredLocation(data, "coordinate");
    auto pObject = appearanceTypeContext(integralValue(data, "usetypeid"));
    std::shared_ptr<input::IGameAction> pExpected;
    // isMatchingGameAction() casts both kinds to TGameActionUse, so the class for a new window has
    // to stay derived from it. The action type keeps the two apart.
    if (actionType == input::toNumber(EGameActionType::Use))
        pExpected = std::make_shared<input::TGameActionUse>(pLocation, pObject);
    else if (actionType == input::toNumber(EGameActionType::OpenInNewWindow))
        pExpected = std::make_shared<input::TGameActionOpenInNewWindow>(pLocation, pObject);
    else
        throw std::invalid_argument("TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    // The marker uses the same location context as the expected action, so the player is shown the
    // very place where the use counts.
    auto pMarker = makeMarker(pLocation);
    pCondition->addHintGameAction(pMarker);
    addTextHintsFromJsonObject(*pCondition, data, pMarker->getMarkerId(), 0);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createTalkHintFromJsonObject(const QJsonObject& data)
{
    requireConditionKey(data, "text", QJsonValue::String);
    const QString text = data.value(QStringLiteral("text")).toString();
    // The text serves twice: as the message the player must send and as the chat keyword that gets
    // the marker.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<input::TGameActionSendChatMessageToNpc>(text, QString(), 0));
    auto pMarker = makeMarker(std::make_shared<input::TLocationNPCChatKeywordGameActionContext>(text));
    pCondition->addHintGameAction(pMarker);
    addTextHintsFromJsonObject(*pCondition, data, pMarker->getMarkerId(), 0);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintCondition::createUseWithHintFromJsonObject(const QJsonObject& data)
{
    requireIntegralKey(data, "objecttypeid");
    requireIntegralKey(data, "targettypeid");
    auto pLocation = requiredLocation(data, "coordinate");
    auto pTarget = requiredLocation(data, "multiusetarget");
    auto pUseWith = std::make_shared<input::TGameActionUseWith>(
        pLocation, appearanceTypeContext(integralValue(data, "objecttypeid")));
    // The target is set after construction. Without it, hasTarget() would differ between the
    // expected and the performed action, and the condition could never be met.
    pUseWith->setTargetLocation(pTarget);
    pUseWith->setTargetObject(appearanceTypeContext(integralValue(data, "targettypeid")));
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pUseWith);
    auto pObjectMarker = makeMarker(pLocation);
    auto pTargetMarker = makeMarker(pTarget);
    pCondition->addHintGameAction(pObjectMarker);
    pCondition->addHintGameAction(pTargetMarker);
    // Only the object's marker gets a text. The id of 0 makes a "destinationtexthint" have no
    // effect here, although the target has a marker too.
    addTextHintsFromJsonObject(*pCondition, data, pObjectMarker->getMarkerId(), 0);
    // The trail leads from the object to the target, in the order in which the player clicks them.
    pCondition->addHintGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        pObjectMarker->getMarkerId(), pTargetMarker->getMarkerId(), multiUseTrail));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintCondition::createActionButtonTriggeredHintFromJsonObject(const QJsonObject& data)
{
    requireConditionKey(data, "actionbarid", QJsonValue::Double);
    requireConditionKey(data, "actionbuttonid", QJsonValue::Double);
    const auto barId = static_cast<quint8>(data.value(QStringLiteral("actionbarid")).toInt());
    const qint32 buttonId = data.value(QStringLiteral("actionbuttonid")).toInt();
    // Bar and button go into both the expected action and the marker below, so the highlighted
    // button is the one that fulfils the condition.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<input::TGameActionActionButtonTriggered>(barId, static_cast<quint32>(buttonId)));
    auto pMarker = makeMarker(std::make_shared<input::TLocationActionButtonGameActionContext>(barId, buttonId));
    pCondition->addHintGameAction(pMarker);
    addTextHintsFromJsonObject(*pCondition, data, pMarker->getMarkerId(), 0);
    return pCondition;
}

// Decides whether a performed action fulfils the expected one. How strictly the parts are compared
// depends on the action type, so a change in one case doesn't carry over to the others.
bool TSessiondumpHintCondition::isMatchingGameAction(const std::shared_ptr<input::IGameAction>& pExpected,
                                                     const std::shared_ptr<input::IGameAction>& pPerformed)
{
    // Once the types are known to be equal, the switch on the expected type holds for both sides.
    if (!pExpected || !pPerformed || pExpected->type() != pPerformed->type())
        return false;
    switch (static_cast<EGameActionType>(pExpected->type())) {
    case EGameActionType::PlayerMovementIntent: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(pPerformed);
        // Compares the intents themselves, not the pointers: the expected intent was built from
        // the JSON and is never the same object as the player's.
        return pE && pP && pE->getIntent() && pP->getIntent() && *pE->getIntent() == *pP->getIntent();
    }
    case EGameActionType::MoveObject: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionMoveObject>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionMoveObject>(pPerformed);
        // Source and destination are compared with matches(), not for equality. Here the
        // whole-container destination set by createMoveHintFromJsonObject() comes into play.
        if (!pE || !pP || !sameContext(pE->getSourceLocation(), pP->getSourceLocation(), false) ||
            !sameContext(pE->getDestinationLocation(), pP->getDestinationLocation(), false))
            return false;
        const auto pObject = pP->getObject();
        // The performed object's kind must be known before the static cast below. The expected
        // object needs no such test, since the move factory always makes an appearance type
        // context.
        if (!pObject || !pObject->hasContextType(input::EGameActionContextType::AppearanceType) || !pE->getObject())
            return false;
        // Only the type id of the object and the amount are compared, and both must be equal.
        return static_cast<const input::TObjectApperanceTypeGameActionContext&>(*pObject).appearanceTypeID() ==
                   static_cast<const input::TObjectApperanceTypeGameActionContext&>(*pE->getObject())
                       .appearanceTypeID() &&
               pE->getAmount() == pP->getAmount();
    }
    case EGameActionType::Attack: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionCreature>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionCreature>(pPerformed);
        return pE && pP && pE->getCreatureId() == pP->getCreatureId();
    }
    case EGameActionType::StartTalkingToNPC: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionStartTalkingToNPC>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionStartTalkingToNPC>(pPerformed);
        return pE && pP && pE->getCreatureId() == pP->getCreatureId();
    }
    case EGameActionType::Use:
    case EGameActionType::OpenInNewWindow: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionUse>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionUse>(pPerformed);
        // Location and object must both be equal, which is the strictest test among the cases that
        // compare locations.
        return pE && pP && sameContext(pE->getLocation(), pP->getLocation(), true) &&
               sameContext(pE->getObject(), pP->getObject(), true);
    }
    case EGameActionType::SendChatMessageToNpc: {
        // Cast to the general chat message class, because only the text matters here. The
        // comparison is exact, including upper and lower case.
        const auto pE = std::dynamic_pointer_cast<input::TGameActionSendChatMessage>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionSendChatMessage>(pPerformed);
        return pE && pP && pE->getText() == pP->getText();
    }
    case EGameActionType::UseWith: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionUseWith>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionUseWith>(pPerformed);
        // An object used without a target can't fulfil a condition that names one, and the reverse
        // holds too.
        if (!pE || !pP || pE->hasTarget() != pP->hasTarget())
            return false;
        // Both locations are compared with matches(), while the used object and the target object
        // must be equal.
        return sameContext(pE->getLocation(), pP->getLocation(), false) &&
               sameContext(pE->getTargetLocation(), pP->getTargetLocation(), false) &&
               sameObjectType(pE->getObject(), pP->getObject()) &&
               sameContext(pE->getTargetObject(), pP->getTargetObject(), true);
    }
    case EGameActionType::ActionButtonTriggered: {
        const auto pE = std::dynamic_pointer_cast<input::TGameActionActionButtonTriggered>(pExpected);
        const auto pP = std::dynamic_pointer_cast<input::TGameActionActionButtonTriggered>(pPerformed);
        return pE && pP && pE->getActionBar() == pP->getActionBar() && pE->getButton() == pP->getButton();
    }
    // Action types without a case never fulfil a condition, so a new condition type needs a case
    // here as well as a branch in createConditionHintFromJsonObject(). Otherwise its hint would
    // wait forever.
    default:
        return false;
    }
}

} // namespace orvan::tutorial
