/*
 * Turns the JSON hints document into two outfits and a time-ordered list of hint objects, and
 * tracks which of these are still pending. The TSessiondumpHints constructor validates the
 * document and sends each array element through createHintFromJsonObject, which picks a factory by
 * the "type" string and stamps the replay time on the result. Simple hints build their game action
 * on construction and hand it out in process(). The processed flag of each hint is the shared
 * state: process() and markProcessedBefore() set it, and nextPendingHint() reads it to find the
 * next hint in time order.
 */
#include "tutorial/sessiondumphints.h"

#include "animation/animationinfo.h"
#include "animation/outfitconfiguration.h"
#include "chat/chatchannelidentifier.h"
#include "coordinates/creaturelookdirection.h"
#include "creatures/appearanceinstancefactory.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "instances/outfitappearanceinstance.h"
#include "shared/json/jsonvalidator.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "tutorial/sessiondumphintcondition.h"

#include <QJsonArray>

#include <algorithm>
#include <stdexcept>

namespace orvan::tutorial {

namespace {

const char* const invalidDocument = "Invalid sessiondump hints json document";
const char* const invalidTimestamp = "Invalid timeststamp in sessiondump hints json document";
const char* const invalidHint = "Invalid sessiondump hint json object";
constexpr qint32 serverLogChannelId = 131070;

// Cuts the value to its low 8 bits before normalizing it, so out-of-range input wraps instead of
// failing: 300 goes in as 44 and -1 as 255.
quint8 hintsPaletteIndex(qint64 value)
{
    return static_cast<quint8>(shared::normalizedPaletteIndex(static_cast<int>(static_cast<quint8>(value))));
}

TSessiondumpHintsOutfit readHintsOutfit(const QJsonObject& object)
{
    static const char* const keys[] = {"id", "head", "torso", "legs", "detail", "addons"};
    // All six members must be present as integers before any is read, because toInt() would
    // silently turn a missing or mistyped one into 0.
    for (const char* key : keys) {
        if (!::shared::TJsonValueValidator(object.value(QLatin1String(key)), true).isInt().isValid())
            throw std::invalid_argument(invalidDocument);
    }
    const auto number = [&object](const char* key) {
        return static_cast<qint64>(object.value(QLatin1String(key)).toInt());
    };
    TSessiondumpHintsOutfit outfit;
    // Only the low 16 bits are kept, so an id of 65537 would become 1.
    outfit.m_Id = static_cast<quint16>(number("id"));
    outfit.m_Head = hintsPaletteIndex(number("head"));
    outfit.m_Torso = hintsPaletteIndex(number("torso"));
    outfit.m_Legs = hintsPaletteIndex(number("legs"));
    outfit.m_Detail = hintsPaletteIndex(number("detail"));
    // A bit mask: 1 selects the first addon, 2 the second, 3 both and 0 none. Higher bits are
    // ignored.
    const qint64 addons = number("addons");
    outfit.m_FirstAddon = (addons & 1) != 0;
    outfit.m_SecondAddon = (addons & 2) != 0;
    return outfit;
}

} // namespace

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

// A missing or non-string type throws, whereas an unknown string matches no branch and leaves the
// pointer empty. That difference lets a document with newer hint kinds still load.
std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintBase::createHintFromJsonObject(const QJsonObject& object,
                                                                                     ::shared::TMilliseconds timestamp)
{
    const QJsonValue typeValue = object.value(QStringLiteral("type"));
    if (!typeValue.isString())
        throw std::invalid_argument(invalidHint);
    const QString type = typeValue.toString();
    std::shared_ptr<TSessiondumpHintBase> pHint;
    if (type == QLatin1String("SKIP_TO"))
        pHint = TSessiondumpHintSkipTo::createSkipToHintFromJsonObject(object);
    else if (type == QLatin1String("SWITCH_CHANNEL"))
        pHint = TSessiondumpHintSwitchChannel::createSwitchChannelHintFromJsonObject(object);
    else if (type == QLatin1String("CONDITION"))
        pHint = TSessiondumpHintCondition::createConditionHintFromJsonObject(object);
    else if (type == QLatin1String("TUTORIAL_PROGRESS"))
        pHint = TSessiondumpHintTutorialProgress::createTutorialProgressHintFromJsonObject(object);
    // Empty both for an unknown type and for a condition type that its factory does not know, so
    // the check must stay in front of setTimestamp.
    if (pHint)
        pHint->setTimestamp(timestamp);
    return pHint;
}

// Does not look at the flag itself: a second call would return the same action again. Publishing
// once relies on callers taking hints from nextPendingHint(), which passes over processed ones.
TGameActionList TSessiondumpHintPublishGameAction::process()
{
    markProcessed();
    return {m_pGameAction};
}

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(::shared::TMilliseconds target)
    : TSessiondumpHintPublishGameAction(SkipTo, std::make_shared<input::TGameActionSessiondumpSkipTo>(target))
{
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintSkipTo::createSkipToHintFromJsonObject(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("skiptotimestamp"));
    if (!::shared::TJsonValueValidator(value, true).isInt().isValid())
        throw std::invalid_argument(invalidHint);
    return std::make_shared<TSessiondumpHintSkipTo>(static_cast<::shared::TMilliseconds>(value.toInt()));
}

namespace {

// Only the server log has an id of its own here; every other number, including negative ones,
// selects the local chat and is not reported as an error.
input::TChatChannelIdentifierPtr channelForHint(qint32 channelId)
{
    if (channelId == serverLogChannelId)
        return std::make_shared<chat::TServerLogChannelIdentifier>();
    return std::make_shared<chat::TLocalChatChannelIdentifier>();
}

} // namespace

TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(qint32 channelId)
    : TSessiondumpHintPublishGameAction(
          SwitchChannel, std::make_shared<input::TGameActionChatChannel>(input::EGameActionType::OpenChatChannel,
                                                                         channelForHint(channelId)))
{
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintSwitchChannel::createSwitchChannelHintFromJsonObject(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("channelid"));
    if (!::shared::TJsonValueValidator(value, true).isInt().isValid())
        throw std::invalid_argument(invalidHint);
    return std::make_shared<TSessiondumpHintSwitchChannel>(value.toInt());
}

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QString& milestone)
    : TSessiondumpHintPublishGameAction(TutorialProgress,
                                        std::make_shared<input::TGameActionTutorialProgress>(milestone))
{
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintTutorialProgress::createTutorialProgressHintFromJsonObject(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("tutorialprogress"));
    // toString() would give an empty string for a number or a missing member, so the type is
    // checked first. An empty string in the document is accepted as a milestone.
    if (!value.isString())
        throw std::invalid_argument(invalidHint);
    return std::make_shared<TSessiondumpHintTutorialProgress>(value.toString());
}

// Any throw leaves no object behind, so callers never see a partly loaded document. A document
// whose root is not an object yields an empty root and fails the outfit check.
TSessiondumpHints::TSessiondumpHints(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    ::shared::TJsonObjectValidator rootValidator(root);
    auto outfitValidator = rootValidator.member(QStringLiteral("outfit"));
    outfitValidator.isType(QJsonValue::Object);
    const bool outfitsValid =
        outfitValidator.isValid() &&
        root.value(QStringLiteral("outfit")).toObject().value(QStringLiteral("male")).isObject() &&
        root.value(QStringLiteral("outfit")).toObject().value(QStringLiteral("female")).isObject();
    const bool actionsValid = rootValidator.member(QStringLiteral("actions")).isType(QJsonValue::Object).isValid();
    if (!outfitsValid || !actionsValid)
        throw std::invalid_argument(invalidDocument);

    const QJsonObject outfits = root.value(QStringLiteral("outfit")).toObject();
    m_MaleOutfit = readHintsOutfit(outfits.value(QStringLiteral("male")).toObject());
    m_FemaleOutfit = readHintsOutfit(outfits.value(QStringLiteral("female")).toObject());

    const QJsonObject actions = root.value(QStringLiteral("actions")).toObject();
    // QJsonObject returns its keys in text order, in which "1000" comes before "200". The numeric
    // order of the hints comes from addHint, not from this loop.
    for (const QString& name : actions.keys()) {
        bool ok = false;
        // The member name is the replay time in milliseconds. Names such as "-5", "1.5" or an
        // empty one fail to parse, as does a number above 4294967295.
        const uint timestamp = name.toUInt(&ok, 10);
        if (!ok)
            throw std::invalid_argument(invalidTimestamp);
        const QJsonValue member = actions.value(name);
        if (!member.isArray())
            throw std::invalid_argument(invalidDocument);
        for (const QJsonValue& element : member.toArray()) {
            if (!element.isObject())
                throw std::invalid_argument(invalidDocument);
            // An empty pointer means an unknown kind; it is skipped and the remaining elements are
            // still read.
            if (auto pHint = TSessiondumpHintBase::createHintFromJsonObject(
                    element.toObject(), static_cast<::shared::TMilliseconds>(timestamp)))
                addHint(std::move(pHint));
        }
    }
}

TSessiondumpHints::~TSessiondumpHints() = default;

// Asks the factory for an outfit on each call and keeps no reference to it. Without a factory the
// result is empty.
std::shared_ptr<appearances::TOutfitAppearanceInstance>
TSessiondumpHints::outfitInstance(bool male,
                                  const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory) const
{
    if (!pFactory)
        return {};
    const TSessiondumpHintsOutfit& outfit = male ? m_MaleOutfit : m_FemaleOutfit;
    appearances::TOutfitConfiguration configuration;
    configuration.m_Head = outfit.m_Head;
    configuration.m_Torso = outfit.m_Torso;
    configuration.m_Legs = outfit.m_Legs;
    configuration.m_Detail = outfit.m_Detail;
    configuration.m_FirstAddon = outfit.m_FirstAddon;
    configuration.m_SecondAddon = outfit.m_SecondAddon;
    return pFactory->createOutfit(outfit.m_Id, creatures::SOUTH, configuration, appearances::TAnimationInfo{});
}

// Null is dropped here because the sort, nextPendingHint and markProcessedBefore dereference each
// entry unchecked.
void TSessiondumpHints::addHint(std::shared_ptr<TSessiondumpHintBase> pHint)
{
    if (!pHint)
        return;
    m_Hints.push_back(std::move(pHint));
    // Sorts by the timestamp at the time of adding, so set it beforehand; a later setTimestamp
    // does not move the hint. With hints at 100 and 200, another one at 100 lands between them.
    std::stable_sort(m_Hints.begin(), m_Hints.end(),
                     [](const auto& a, const auto& b) { return a->timestamp() < b->timestamp(); });
}

// Returns the earliest unprocessed hint whether or not its time has come, so the caller has to
// compare timestamps. The result is empty once all hints are processed or if there were none.
std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::nextPendingHint() const
{
    for (const auto& pHint : m_Hints) {
        if (!pHint->isProcessed())
            return pHint;
    }
    return {};
}

// Only sets flags and does not call process(), so the actions of passed hints are not published.
// Nothing is reset for a backward jump.
void TSessiondumpHints::markProcessedBefore(::shared::TMilliseconds time)
{
    for (const auto& pHint : m_Hints) {
        if (pHint->isProcessed())
            continue;
        // The break relies on the ascending order kept by addHint. The bound is exclusive: for
        // hints at 100, 200 and 300 and a time of 200, only the first is marked, and the one at
        // the jump target stays pending.
        if (pHint->timestamp() >= time)
            break;
        pHint->markProcessed();
    }
}

} // namespace orvan::tutorial
