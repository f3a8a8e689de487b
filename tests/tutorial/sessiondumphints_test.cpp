/*
 * Checks how a JSON document of timed tutorial hints is parsed, ordered, turned into game actions
 * and matched against what the player did. Small builders in the unnamed namespace wrap a snippet
 * of actions into a whole document, parse it and hand back the hints, a single condition or the
 * error text, so that most tests state just the JSON that matters. Conditions are followed from
 * the markers they ask for to the action they expect. The last test drives them through the
 * processor, where a condition has to be processed once before a matching action can fulfil it.
 */
#include "chat/chatchannelidentifier.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/mapgameactions.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "tutorial/sessiondumphintcondition.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"

#include <gtest/gtest.h>

#include <utility>

#include <QFile>
#include <QJsonDocument>
#include <QString>

#include <stdexcept>

namespace orvan::tutorial::test {

namespace {

using Hints = std::vector<std::shared_ptr<TSessiondumpHintBase>>;

// Throws when the file can't be opened instead of returning empty bytes. Empty bytes parse to a
// null QJsonDocument just as broken JSON does, so a missing file could pass for the refusal that a
// test expects.
QByteArray generatedHints(const QString& name)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sessiondumps/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing generated hints " + name.toStdString());
    return file.readAll();
}

// Both arguments are pasted in as they are, without escaping, so each must be a complete JSON
// value. The male outfit is fixed and valid, which leaves the female outfit and the actions as the
// parts a test can break. Without a second argument the female outfit is valid too.
QByteArray documentWith(const char* actions, const char* femaleOutfit = nullptr)
{
    const QByteArray female =
        femaleOutfit ? QByteArray(femaleOutfit)
                     : QByteArray(R"({"id": 136, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0})");
    return QByteArray(R"({"outfit": {"male": {"id": 128, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},)"
                      R"( "female": )") +
           female + R"(}, "actions": )" + actions + "}";
}

// QJsonDocument::fromJson reports no exception for malformed text, it returns a null document.
// Refusing that is therefore up to the TSessiondumpHints constructor, and the refusal test relies
// on it.
TSessiondumpHints parsed(const QByteArray& json)
{
    return TSessiondumpHints(QJsonDocument::fromJson(json));
}

// Turns the outcome of parsing into a string a table can compare. Only std::invalid_argument is
// caught, so an exception of an unrelated type escapes and fails the test instead of being taken
// for a refusal.
std::string errorOf(const QByteArray& json)
{
    try {
        parsed(json);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    // Differs from the three expected messages, so a document that parses by mistake shows up as a
    // mismatch next to its JSON.
    return "accepted";
}

// The parsed document is a temporary that is gone after the first statement. The condition lives
// on because the returned pointer shares its ownership.
std::shared_ptr<TSessiondumpHintCondition> onlyCondition(const QByteArray& actions)
{
    const auto hints = parsed(documentWith(actions.constData())).hints();
    // The size is tested first, so hints[0] is not read from an empty list. The type test is what
    // makes the unchecked static cast below valid.
    if (hints.size() != 1 || hints[0]->type() != TSessiondumpHintBase::Condition)
        throw std::runtime_error("expected one condition");
    return std::static_pointer_cast<TSessiondumpHintCondition>(hints[0]);
}

// Gives null both for an index past the end and for an action of another class, so one ASSERT_TRUE
// on the result covers presence and type. Callers that dereference it at once rely on the action
// being there.
template <class T>
std::shared_ptr<T> actionAt(const TGameActionList& actions, std::size_t index)
{
    return index < actions.size() ? std::dynamic_pointer_cast<T>(actions[index]) : nullptr;
}

worldmap::TWorldMapCoordinate field(qint32 x, qint32 y, qint32 z)
{
    return worldmap::TWorldMapCoordinate(::shared::TCoordinate(x, y, z));
}

} // namespace

TEST(SessiondumpHints, ReadsTheGeneratedDocumentOfEveryKind)
{
    const TSessiondumpHints hints = parsed(generatedHints(QStringLiteral("tutorial-hints.json")));
    const Hints all = hints.hints();
    // Unknown kinds and condition types are skipped; the rest is sorted by
    // time although "029000" sorts before "1000" as a member name.
    std::vector<::shared::TMilliseconds> times;
    for (const auto& pHint : all)
        times.push_back(pHint->timestamp());
    // is_sorted accepts equal neighbours, which the two hints at 20000 need.
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_EQ(all.size(), 15U) << "fourteen members, two hints at 20000, two skipped at 80000";
    EXPECT_EQ(all.front()->type(), TSessiondumpHintBase::SwitchChannel);
    EXPECT_EQ(all.back()->type(), TSessiondumpHintBase::SkipTo);

    const auto& male = hints.maleOutfit();
    EXPECT_EQ(male.m_Id, 128);
    EXPECT_EQ(male.m_Head, 78);
    EXPECT_TRUE(male.m_FirstAddon && male.m_SecondAddon);
    const auto& female = hints.femaleOutfit();
    EXPECT_EQ(female.m_Head, 0) << "140 lies past the palette";
    EXPECT_EQ(female.m_Legs, 133);
    // The wrap to one byte comes before the palette check: 300 - 256 = 44 is inside the palette
    // and is kept. Checked the other way round, 300 would be past the palette and end as 0, as the
    // head's 140 does.
    EXPECT_EQ(female.m_Detail, 44) << "300 is taken modulo 256";
    EXPECT_FALSE(female.m_FirstAddon);
    EXPECT_TRUE(female.m_SecondAddon);

    // Bit 0 the first add-on, bit 1 the second, the other bits ignored.
    const struct
    {
        // The female outfit as JSON. It also labels the failure message, so a failing row can be
        // told from the others.
        const char* outfit;
        bool first;
        bool second;
    } addons[] = {
        {R"({"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 1})", true, false},
        {R"({"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 2})", false, true},
        {R"({"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 4})", false, false},
        {R"({"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 7})", true, true},
    };
    // As bits, 4 is 100 and sets neither add-on, while 7 is 111 and sets both, the third bit
    // making no difference.
    for (const auto& c : addons) {
        // An empty actions object is a valid document, so the outfit alone decides the result.
        // Plain auto takes a copy, which outlives the temporary hints object it is read from.
        const auto outfit = parsed(documentWith("{}", c.outfit)).femaleOutfit();
        EXPECT_EQ(outfit.m_FirstAddon, c.first) << c.outfit;
        EXPECT_EQ(outfit.m_SecondAddon, c.second) << c.outfit;
    }

    // The outfit id is kept as 16 bits: wider than one byte, cut above.
    const std::pair<const char*, quint16> ids[] = {
        {R"({"id": 4660, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})", 0x1234},
        {R"({"id": 65535, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})", 0xFFFF},
        {R"({"id": 65541, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})", 5},
    };
    // 4660 is 0x1234, and cut to one byte it would be 0x34, or 52. 65535 is the largest id that
    // fits. 65541 is 65536 + 5, so its low 16 bits leave 5.
    for (const auto& [outfit, id] : ids)
        EXPECT_EQ(parsed(documentWith("{}", outfit)).femaleOutfit().m_Id, id) << outfit;
}

// Each kind of damage has its own message: the document error for a wrong overall shape or outfit,
// the timestamp error for a member name that is no usable time, and the hint error for a bad field
// inside a hint object.
TEST(SessiondumpHints, RefusesBrokenDocumentsWithTheirError)
{
    // The messages are compared character for character, spelling included, so rewording one in
    // the parser means changing it here as well.
    const std::string document = "Invalid sessiondump hints json document";
    const std::string hint = "Invalid sessiondump hint json object";
    const std::string timestamp = "Invalid timeststamp in sessiondump hints json document";
    // The line is drawn at the hint object. A member that holds an object instead of an array, or
    // an array element that is the number 5, is still a document error; an object without "type"
    // is already a hint error. The bad timestamps come with empty arrays, which shows that the
    // member name is checked even when there is no hint under it. 4294967296 is 2^32, one more
    // than 32 unsigned bits hold, and "1e3" is refused although it would be a number as a JSON
    // value.
    const struct
    {
        // Numbers have to be whole and of the right JSON type: 1.5, 2.5 and the string "7" are
        // refused, not rounded or converted. An AUTOWALK coordinate must name a map field, so x
        // 65535, which leads to a slot, is refused, and so is a stack position. A text hint object
        // has to carry "text".
        QByteArray json;
        std::string error;
    } cases[] = {
        {generatedHints(QStringLiteral("tutorial-hints-not-json.json")), document},
        {generatedHints(QStringLiteral("tutorial-hints-no-outfit.json")), document},
        {generatedHints(QStringLiteral("tutorial-hints-actions-array.json")), document},
        {generatedHints(QStringLiteral("tutorial-hints-bad-condition.json")), hint},
        {"[]", document},
        {documentWith("{}", R"({"id": 1, "head": 1.5, "torso": 0, "legs": 0, "detail": 0, "addons": 0})"), document},
        {documentWith("{}", R"({"id": 1, "torso": 0, "legs": 0, "detail": 0, "addons": 0})"), document},
        {documentWith(R"({"10": {}})"), document},
        {documentWith(R"({"10": [5]})"), document},
        {documentWith(R"({"-1": []})"), timestamp},
        {documentWith(R"({"1e3": []})"), timestamp},
        {documentWith(R"({"4294967296": []})"), timestamp},
        {documentWith(R"({"10": [{"kind": "SKIP_TO"}]})"), hint},
        {documentWith(R"({"10": [{"type": "SKIP_TO", "skiptotimestamp": 2.5}]})"), hint},
        {documentWith(R"({"10": [{"type": "SWITCH_CHANNEL", "channelid": "7"}]})"), hint},
        {documentWith(R"({"10": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": 3}]})"), hint},
        {documentWith(R"({"10": [{"type": "CONDITION", "conditiontype": "AUTOWALK",
                        "conditiondata": {"coordinate": {"x": 1, "y": 2, "z": 7, "stackposition": 1}}}]})"),
         hint},
        {documentWith(R"({"10": [{"type": "CONDITION", "conditiontype": "AUTOWALK",
                        "conditiondata": {"coordinate": {"x": 65535, "y": 2, "z": 0}}}]})"),
         hint},
        {documentWith(R"({"10": [{"type": "CONDITION", "conditiontype": "USE",
                        "conditiondata": {"usetypeid": 1, "coordinate": {"x": 1, "y": 2}}}]})"),
         hint},
        {documentWith(R"({"10": [{"type": "CONDITION", "conditiontype": "TALK",
                        "conditiondata": {"text": "hi", "texthint": {"border": true}}}]})"),
         hint},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.json), c.error) << c.json.constData();
}

// QJsonObject walks its members in the order of their names, here "05", "10", "5", "9", whatever
// order the text has. Sorting by time must then be stable: "05" and "5" both mean 5 and keep that
// reading order, which gives 5, 5, 9, 10.
TEST(SessiondumpHints, SortsByTimeAndKeepsTheReadingOrderOfEqualTimes)
{
    // Kinds are matched with their case, so "skip_to" is as unknown as "DANCE". Both are dropped
    // without an error, and member "5" is left with a single hint.
    const TSessiondumpHints hints = parsed(documentWith(R"({
        "10": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "ten"}],
        "9": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "nine"}],
        "5": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "five"}, {"type": "skip_to", "skiptotimestamp": 1},
              {"type": "DANCE"}],
        "05": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "zero-five"}]})"));
    QStringList milestones;
    for (const auto& pHint : hints.hints()) {
        auto actions = pHint->process();
        // Dereferenced without a check, which holds because the unknown kinds were dropped and
        // each remaining hint publishes a milestone first.
        milestones << actionAt<input::TGameActionTutorialProgress>(actions, 0)->getValue();
        // One call of process() finishes a hint of this kind. A condition needs a second call
        // after it has been fulfilled.
        EXPECT_TRUE(pHint->isProcessed());
    }
    EXPECT_EQ(milestones, QStringList({"zero-five", "five", "nine", "ten"}));
}

TEST(SessiondumpHints, PublishingHintsMakeTheirActionOnce)
{
    // All four share the time 1, so they keep the order of the array and all[i] can be checked by
    // position.
    const TSessiondumpHints hints = parsed(documentWith(R"({"1": [
        {"type": "SWITCH_CHANNEL", "channelid": 131070}, {"type": "SWITCH_CHANNEL", "channelid": 7},
        {"type": "SWITCH_CHANNEL", "channelid": 0}, {"type": "SKIP_TO", "skiptotimestamp": -1}]})"));
    const Hints all = hints.hints();
    ASSERT_EQ(all.size(), 4U);
    // Both identifiers are held as pointers to the base class, because the conditional expression
    // further down needs one common type for its two operands.
    const std::shared_ptr<chat::TChatChannelIdentifierBase> serverLog =
        std::make_shared<chat::TServerLogChannelIdentifier>();
    const std::shared_ptr<chat::TChatChannelIdentifierBase> local =
        std::make_shared<chat::TLocalChatChannelIdentifier>();
    // Indexed like the hints: 131070 selects the server log, while 7 and 0 both end in the local
    // chat.
    const bool expectServerLog[] = {true, false, false};
    for (int i = 0; i < 3; ++i) {
        const auto pSwitch = actionAt<input::TGameActionChatChannel>(all[i]->process(), 0);
        ASSERT_TRUE(pSwitch);
        EXPECT_TRUE(pSwitch->hasType(input::EGameActionType::OpenChatChannel));
        // Compares by value through isEqual, since the action holds an identifier object of its
        // own and comparing addresses would fail.
        EXPECT_TRUE(pSwitch->getChannel()->isEqual(expectServerLog[i] ? *serverLog : *local)) << i;
    }
    const auto pSkip = actionAt<input::TGameActionSessiondumpSkipTo>(all[3]->process(), 0);
    ASSERT_TRUE(pSkip);
    // A skip target may be negative and comes through unchanged, unlike the member name "-1",
    // which is refused as a timestamp.
    EXPECT_EQ(pSkip->getSkipTarget(), -1);
}

// The bound is exclusive: markProcessedBefore(5) finishes the hint at 1 and leaves the one at 5
// pending. Calling it with an earlier time changes nothing, because processed hints are not set
// back.
TEST(SessiondumpHints, MarkProcessedBeforeStopsAtTheFirstLaterPendingHint)
{
    TSessiondumpHints hints = parsed(documentWith(R"({
        "1": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "a"}],
        "5": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "b"}],
        "9": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "c"}]})"));
    hints.markProcessedBefore(5);
    EXPECT_EQ(hints.nextPendingHint()->timestamp(), 5);
    hints.markProcessedBefore(0);
    EXPECT_EQ(hints.nextPendingHint()->timestamp(), 5) << "a jump backwards revives nothing";
    hints.markProcessedBefore(100);
    // With a bound of 100 the hints at 5 and 9 are finished too. nextPendingHint() then gives
    // null, so its result has to be tested before use once the end can be reached.
    EXPECT_FALSE(hints.nextPendingHint());
}

// Marker ids are handed out while the document is read, before the hints are sorted. "10" comes
// before "9" as a name, so the later hint holds the smaller id.
TEST(SessiondumpHintCondition, MarkerIdsFollowTheReadingOrder)
{
    const TSessiondumpHints hints = parsed(documentWith(R"({
        "9": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "nine"}}],
        "10": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "ten"}}]})"));
    const Hints all = hints.hints();
    ASSERT_EQ(all.size(), 2U);
    // Takes the marker from the first action of a condition. Neither the cast nor the lookup is
    // checked, so this works for conditions alone, and only while their marker comes first.
    const auto markerOf = [](const std::shared_ptr<TSessiondumpHintBase>& pHint) {
        return actionAt<input::TGameActionAddGUITutorialMarker>(
                   std::static_pointer_cast<TSessiondumpHintCondition>(pHint)->hintGameActions(), 0)
            ->getMarkerId();
    };
    EXPECT_EQ(all[0]->timestamp(), 9);
    // Just the difference is compared, so the test does not depend on where the numbering starts.
    EXPECT_EQ(markerOf(all[1]) + 1, markerOf(all[0])) << "member 10 is read before member 9";
}

// Follows one MOVE condition through both of its results: the actions that show the hint, which
// keep the slot as written, and the action it expects, which accepts the container and not that
// slot.
TEST(SessiondumpHintCondition, MoveIntoAContainerExpectsTheWholeContainer)
{
    const auto pCondition = onlyCondition(R"({"1": [{"type": "CONDITION", "conditiontype": "MOVE", "conditiondata": {
        "objecttypeid": 189, "amount": 300, "source": {"x": 1000, "y": 1000, "z": 7},
        "destination": {"x": 65535, "y": 66, "z": 3},
        "texthint": {"text": "drag"}, "destinationtexthint": {"text": "drop", "textanchor": "top", "border": false}}}]})");
    const auto actions = pCondition->hintGameActions();
    ASSERT_EQ(actions.size(), 5U);
    const auto pSourceMarker = actionAt<input::TGameActionAddGUITutorialMarker>(actions, 0);
    const auto pDestinationMarker = actionAt<input::TGameActionAddGUITutorialMarker>(actions, 1);
    ASSERT_TRUE(pSourceMarker && pDestinationMarker);
    // Unchecked cast: it relies on the destination with x 65535 and y 66 having been read as a
    // container slot. The container is 66 - 64 = 2 and the slot is z, here 3.
    const auto& markedSlot =
        static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*pDestinationMarker->getLocation());
    EXPECT_EQ(markedSlot.containerId(), 2);
    EXPECT_EQ(markedSlot.slot(), 3) << "the marker keeps the slot as written";
    const auto pTrail = actionAt<input::TGameActionAddMouseTrailHintAtTutorialMarker>(actions, 2);
    ASSERT_TRUE(pTrail);
    // The trail refers to the two markers by id, from source to destination, so both markers have
    // to come before it in the list.
    EXPECT_EQ(pTrail->getFirstValue(), pSourceMarker->getMarkerId());
    EXPECT_EQ(pTrail->getSecondValue(), pDestinationMarker->getMarkerId());
    EXPECT_EQ(pTrail->getThirdValue(), 1);
    const auto pDrop = actionAt<input::TGameActionAddHintAtTutorialMarker>(actions, 4);
    ASSERT_TRUE(pDrop);
    EXPECT_EQ(pDrop->getMarkerId(), pDestinationMarker->getMarkerId());
    // The anchor and the border are taken from the hint's own object: "top" is passed on and
    // border false becomes flag 0. Left out, they are "topLeft" and 1, as the text hint test
    // shows.
    EXPECT_EQ(pDrop->getThirdText(), QStringLiteral("top"));
    EXPECT_EQ(pDrop->getFlag(), 0);

    const auto expected = std::static_pointer_cast<input::TGameActionMoveObject>(pCondition->expectedGameAction());
    // The amount is kept in one byte: 300 - 256 = 44.
    EXPECT_EQ(expected->getAmount(), 44);
    // Builds the move a player would perform, varying just the destination slot and the amount.
    // The source carries stack position 2, although the JSON names none, and still matches.
    const auto move = [](qint32 slot, quint8 amount) {
        auto pMove = std::make_shared<input::TGameActionMoveObject>(
            std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(field(1000, 1000, 7), 2),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(189), amount);
        pMove->setDestinationLocation(std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, slot));
        return pMove;
    };
    // Slot 255 stands for the container as a whole. The expected action holds it in place of the
    // written 3, so a drop reported for slot 3 does not match, and neither does an amount of 45.
    EXPECT_TRUE(TSessiondumpHintCondition::isMatchingGameAction(expected, move(255, 44)));
    EXPECT_FALSE(TSessiondumpHintCondition::isMatchingGameAction(expected, move(3, 44)));
    EXPECT_FALSE(TSessiondumpHintCondition::isMatchingGameAction(expected, move(255, 45)));
}

TEST(SessiondumpHintCondition, TextHintsAreTranslatedOrShownEscaped)
{
    const auto pCondition = onlyCondition(R"({"1": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {
        "text": "hi", "texthint": {"text": "<b>not an id</b>"}}}]})");
    // Index 0 is the marker the text is attached to, so the bubble comes second.
    const auto pText = actionAt<input::TGameActionAddHintAtTutorialMarker>(pCondition->hintGameActions(), 1);
    ASSERT_TRUE(pText);
    // A text that is no known id leaves the first text empty and is shown through the second.
    // There the angle brackets are turned into entities, so the tags appear as typed instead of
    // being applied as formatting.
    EXPECT_EQ(pText->getFirstText(), QString());
    EXPECT_EQ(pText->getSecondText(), QStringLiteral("&lt;b&gt;not an id&lt;/b&gt;"));
    EXPECT_EQ(pText->getThirdText(), QStringLiteral("topLeft"));
    EXPECT_EQ(pText->getFlag(), 1);

    const auto pIgnored = onlyCondition(R"({"1": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {
        "text": "hi", "texthint": "just a string"}}]})");
    // Only the marker remains. This is milder than for an object without "text", which makes the
    // whole document invalid.
    EXPECT_EQ(pIgnored->hintGameActions().size(), 1U) << "a text hint that is no object is ignored";
}

// x 65535 leaves the map: y below 64 names an inventory slot, from 64 on a
// container (y - 64) with the slot in z.
TEST(SessiondumpHintCondition, LocationsOutsideTheMapNameSlotsAndContainers)
{
    // Calls the static reader directly with one coordinate, so no surrounding condition or
    // document can influence the result.
    const auto location = [](int y, int z) {
        return TSessiondumpHintCondition::createGameActionContextFromJsonObject(
            QJsonObject{{"x", 65535}, {"y", y}, {"z", z}});
    };
    // The dynamic cast is part of the check: 63 is the last y that gives an inventory slot, and a
    // container context would turn into null here.
    const auto pSlot = std::dynamic_pointer_cast<input::TLocationInventoryGameActionContext>(location(63, 0));
    ASSERT_TRUE(pSlot);
    EXPECT_EQ(pSlot->inventorySlot(), 63);
    // 64 is the first container value, 64 - 64 = 0, and 66 gives container 2. The slot is z in
    // both cases.
    for (const auto& [y, container] : {std::pair<int, int>{64, 0}, {66, 2}}) {
        const auto pContainer =
            std::dynamic_pointer_cast<input::TLocationContainerWithSlotGameActionContext>(location(y, 3));
        ASSERT_TRUE(pContainer) << y;
        EXPECT_EQ(pContainer->containerId(), container);
        EXPECT_EQ(pContainer->slot(), 3);
    }
}

// Matching is decided by rules for each action type and not by plain equality. That is why
// removing all markers does not match even an identical action, and why a talk matches although
// its second and third arguments differ.
TEST(SessiondumpHintCondition, MatchesThePerformedActionAsTheTableSays)
{
    using input::EGameActionType;
    // The same field twice, without and with a stack position, so the row that mixes them fails
    // for the missing position alone.
    const auto mapField = std::make_shared<input::TLocationWorldMapCoordinateContext>(field(1002, 1002, 7));
    const auto stackField =
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(field(1002, 1002, 7), 1);
    const auto typeOf = [](quint16 id) { return std::make_shared<input::TObjectApperanceTypeGameActionContext>(id); };
    // A null target leaves both the target location and the target object unset, and targetType is
    // then ignored. This gives the rows in which one side has a target and the other has none;
    // they fail in both directions.
    const auto useWith = [&](input::TGameActionContextPtr pTarget, quint16 targetType) {
        auto pAction = std::make_shared<input::TGameActionUseWith>(mapField, typeOf(189));
        if (pTarget) {
            pAction->setTargetLocation(std::move(pTarget));
            pAction->setTargetObject(typeOf(targetType));
        }
        return pAction;
    };
    const struct
    {
        const char* name;
        // What the condition waits for is passed first and what the player did second. A null in
        // second place, for nothing performed, has to give false and not crash.
        std::shared_ptr<input::IGameAction> expected;
        std::shared_ptr<input::IGameAction> performed;
        bool match;
    } cases[] = {
        {"walk to the field", input::createPlayerMovementIntentToCoordinate(field(1, 2, 7), true),
         input::createPlayerMovementIntentToCoordinate(field(1, 2, 7), true), true},
        {"walk picked on the minimap", input::createPlayerMovementIntentToCoordinate(field(1, 2, 7), true),
         input::createPlayerMovementIntentToCoordinate(field(1, 2, 7), false), false},
        {"attack from the battle list or the map",
         std::make_shared<input::TGameActionCreature>(EGameActionType::Attack, 7U),
         std::make_shared<input::TGameActionCreature>(EGameActionType::Attack, 7U), true},
        {"attack another creature", std::make_shared<input::TGameActionCreature>(EGameActionType::Attack, 7U),
         std::make_shared<input::TGameActionCreature>(EGameActionType::Attack, 8U), false},
        {"follow is no attack", std::make_shared<input::TGameActionCreature>(EGameActionType::Attack, 7U),
         std::make_shared<input::TGameActionCreature>(EGameActionType::Follow, 7U), false},
        {"greet", std::make_shared<input::TGameActionStartTalkingToNPC>(7U),
         std::make_shared<input::TGameActionStartTalkingToNPC>(7U), true},
        {"talk", std::make_shared<input::TGameActionSendChatMessageToNpc>("hi", "", 0),
         std::make_shared<input::TGameActionSendChatMessageToNpc>("hi", "me", 3), true},
        {"talk in other case", std::make_shared<input::TGameActionSendChatMessageToNpc>("hi", "", 0),
         std::make_shared<input::TGameActionSendChatMessageToNpc>("Hi", "", 0), false},
        {"talk with a space", std::make_shared<input::TGameActionSendChatMessageToNpc>("hi", "", 0),
         std::make_shared<input::TGameActionSendChatMessageToNpc>("hi ", "", 0), false},
        {"use on the field", std::make_shared<input::TGameActionUse>(stackField, typeOf(162)),
         std::make_shared<input::TGameActionUse>(stackField, typeOf(162)), true},
        {"use without the stack position", std::make_shared<input::TGameActionUse>(stackField, typeOf(162)),
         std::make_shared<input::TGameActionUse>(mapField, typeOf(162)), false},
        {"open is no use", std::make_shared<input::TGameActionUse>(stackField, typeOf(162)),
         std::make_shared<input::TGameActionOpenInNewWindow>(stackField, typeOf(162)), false},
        {"use with on the target", useWith(stackField, 140), useWith(stackField, 140), true},
        {"use with on another target type", useWith(stackField, 140), useWith(stackField, 141), false},
        {"use with without a target", useWith(stackField, 140), useWith(nullptr, 0), false},
        {"use with a target where none is expected", useWith(nullptr, 0), useWith(stackField, 140), false},
        {"use another object type", std::make_shared<input::TGameActionUse>(stackField, typeOf(162)),
         std::make_shared<input::TGameActionUse>(stackField, typeOf(163)), false},
        {"action button", std::make_shared<input::TGameActionActionButtonTriggered>(1, 4U),
         std::make_shared<input::TGameActionActionButtonTriggered>(1, 4U), true},
        {"other action button", std::make_shared<input::TGameActionActionButtonTriggered>(1, 4U),
         std::make_shared<input::TGameActionActionButtonTriggered>(2, 4U), false},
        {"another button of the bar", std::make_shared<input::TGameActionActionButtonTriggered>(1, 4U),
         std::make_shared<input::TGameActionActionButtonTriggered>(1, 5U), false},
        {"a type no condition expects", std::make_shared<input::TGameActionRemoveAllTutorialMarkers>(),
         std::make_shared<input::TGameActionRemoveAllTutorialMarkers>(), false},
        {"nothing performed", std::make_shared<input::TGameActionStartTalkingToNPC>(7U), nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSessiondumpHintCondition::isMatchingGameAction(c.expected, c.performed), c.match) << c.name;
}

// Walks a condition through its states: pending until process() shows it, then waiting for its
// action, fulfilled once that action arrives, and processed after a second process() has removed
// the markers.
TEST(SessiondumpHintsProcessor, OffersActionsOnlyToTheCurrentWaitingCondition)
{
    // The creature id 2147483649 is 2^31 + 1 and does not fit a signed 32-bit integer, so the id
    // has to be read as unsigned for the greeting to match.
    auto pHints = std::make_shared<TSessiondumpHints>(QJsonDocument::fromJson(documentWith(R"({
        "10": [{"type": "CONDITION", "conditiontype": "GREET", "conditiondata": {"creatureid": 2147483649}}],
        "20": [{"type": "CONDITION", "conditiontype": "ATTACK", "conditiondata": {"creatureid": 5}}],
        "30": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "done"}]})")));
    // The processor shares the hints with the test, so changes of state made through it are
    // visible in the pointers taken from the list. It selects the first hint on construction.
    TSessiondumpHintsProcessor processor(pHints);
    const auto all = pHints->hints();
    const auto pGreet = std::static_pointer_cast<TSessiondumpHintCondition>(all[0]);
    const auto pAttack = std::static_pointer_cast<TSessiondumpHintCondition>(all[1]);
    ASSERT_EQ(processor.currentHint(), pGreet);
    const auto attack = std::make_shared<input::TGameActionCreature>(input::EGameActionType::Attack, 5U);
    const auto greet = std::make_shared<input::TGameActionStartTalkingToNPC>(2147483649U);

    // The action itself would match, but process() has not run yet, so the condition is not
    // waiting and ignores it.
    processor.handleGameAction(greet);
    EXPECT_EQ(pGreet->state(), TSessiondumpHintCondition::Pending) << "not yet shown";
    const auto markers = pGreet->process();
    EXPECT_EQ(markers.size(), 3U) << "map marker, battle-list marker, its empty bubble";
    // The greeting is now waiting and current. An attack on the right creature is not offered to
    // the later condition and does not count in advance.
    processor.handleGameAction(attack);
    EXPECT_EQ(pAttack->state(), TSessiondumpHintCondition::Pending) << "a later condition is not current";
    processor.handleGameAction(greet);
    EXPECT_EQ(pGreet->state(), TSessiondumpHintCondition::Fulfilled);
    // On a fulfilled condition the second process() returns the cleanup instead of the markers,
    // and only this call marks the hint as processed.
    const auto removal = pGreet->process();
    ASSERT_EQ(removal.size(), 1U);
    EXPECT_TRUE(removal[0]->hasType(input::EGameActionType::RemoveAllTutorialMarkers));
    EXPECT_TRUE(pGreet->isProcessed());
    // The test called process() on the hint itself, so the processor has to be told to move on to
    // the next pending hint.
    processor.selectCurrentHint();
    EXPECT_EQ(processor.currentHint(), pAttack);

    // A jump forwards past the waiting attack drops it.
    pAttack->process();
    // The time 25 lies between the attack at 20 and the milestone at 30. The processor finishes
    // the attack although it was never fulfilled and selects the next hint by itself, without
    // selectCurrentHint().
    processor.handleGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(25));
    EXPECT_TRUE(pAttack->isProcessed());
    EXPECT_EQ(processor.currentHint(), all[2]);
    processor.handleGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(0));
    EXPECT_EQ(processor.currentHint(), all[2]) << "a jump backwards revives nothing";
}

} // namespace orvan::tutorial::test
