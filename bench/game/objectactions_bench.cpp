// A right click on a busy map field: the actions of its 8 objects and of the
// other player standing on it, through the generic object provider with the
// party, inspection and player-name providers. Goal: at most 20 µs per field,
// and at most twice the cost of std::make_shared of as many actions of the
// same classes (the provider's own work besides allocating the answer).
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gameactionhandlers/partygameactionprovider.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/genericchatgameactionprovider.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "instances/objectappearanceinstances.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace orvan;
using namespace orvan::input;
using appearances::EAppearanceKind;
using appearances::TAnimationInfo;
using worldmap::TWorldMapCoordinate;

// makeField and factories both build their contexts on this field, so provider and yardstick work
// with equal coordinates.
const TWorldMapCoordinate fieldCoordinate(1000, 1000, 7);
// The id of the creature made in makeField, of the one asked about in fieldActions and of the one
// in the yardstick's creature actions; all three have to agree.
constexpr std::uint32_t playerId = 0x10000002;

// The object and the place at one index belong together. fieldActions reads both without a bounds
// check, so m_Places must never be shorter than m_Objects.
struct TField
{
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures;
    std::shared_ptr<TGenericObjectGameActionProvider> m_pProvider;
    std::vector<std::shared_ptr<appearances::TAppearanceInstance>> m_Objects;
    std::vector<TGameActionContextPtr> m_Places;
};

// Ground aside, what a field in a town holds: a sword, a backpack, a coin
// stack, a monster's corpse, a signpost, a lever, a vial and a usable
// decoration, and another player.
TField makeField(const appearances::TAppearancesManager& manager)
{
    TField field;
    field.m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    // The own character is marked as such and its id given to the storage before a provider is
    // asked anything, so the second creature counts as somebody else's character.
    auto pOwn = field.m_pCreatures->createCreature(0x10000001);
    pOwn->setType(creatures::CREATURE_TYPE_PLAYER);
    pOwn->markAsOwnCharacter();
    field.m_pCreatures->setPlayerId(pOwn->id());
    auto pOther = field.m_pCreatures->createCreature(playerId);
    pOther->setType(creatures::CREATURE_TYPE_PLAYER);
    pOther->setName(QStringLiteral("Another Player"));

    const auto pOptions = std::make_shared<config::TClientOptions>();
    const auto pNames = std::make_shared<TGenericChatGameActionProvider>(nullptr, nullptr);
    const auto pParty = std::make_shared<creatures::TPartyGameActionProvider>(field.m_pCreatures,
                                                                              std::make_shared<game::TPlayerData>());
    const auto pInspect = std::make_shared<creatures::TInspectPlayerGameActionProvider>(field.m_pCreatures, pOptions);
    field.m_pProvider =
        std::make_shared<TGenericObjectGameActionProvider>(field.m_pCreatures, pNames, pParty, pInspect, nullptr);

    // The return type is spelled out because a lambda would otherwise deduce a value and copy the
    // appearance type on each call.
    const auto type = [&](std::uint16_t id) -> const appearances::TAppearanceType& {
        return manager.getAppearanceType(EAppearanceKind::Object, id);
    };
    const TAnimationInfo animation;
    // Six plain objects, then the coin stack and the vial, whose classes also take a count (37)
    // and a liquid: eight in all.
    for (const std::uint16_t id : {183, 152, 151, 170, 171, 162})
        field.m_Objects.push_back(std::make_shared<appearances::TObjectAppearanceInstance>(type(id), animation));
    field.m_Objects.push_back(
        std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(type(130), 37, animation));
    field.m_Objects.push_back(std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
        type(140), appearances::ELiquidType::WATER, animation));
    // The loop includes the end, so eight objects give nine places. The stack position is the
    // index plus one: the object at index 0 lies at position 1, and 0 stays free for the ground.
    for (std::size_t stack = 0; stack <= field.m_Objects.size(); ++stack)
        field.m_Places.push_back(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
            fieldCoordinate, static_cast<quint8>(stack + 1)));
    return field;
}

std::size_t fieldActions(const TField& field, std::vector<TGameActionPtr>& actions)
{
    // Clearing drops the last round's actions but keeps the capacity. The timed loop therefore
    // pays for releasing actions as well as for making them, and the vector stops growing once it
    // has held a full answer. The yardstick loop clears its vector in the same way, which keeps
    // the two comparable.
    actions.clear();
    for (std::size_t index = 0; index < field.m_Objects.size(); ++index)
        field.m_pProvider->getObjectGameActions(actions, field.m_Objects[index], field.m_Places[index], false, false);
    field.m_pProvider->getCreatureGameActions(actions, playerId);
    return actions.size();
}

// One std::make_shared of each action's own class, with contexts made once.
using TFactory = std::function<TGameActionPtr()>;

// The keys are the numbers that type() returns, and the yardstick looks its factories up by them.
// An action type newly offered by the provider needs an entry here, or the yardstick stops with an
// error.
std::map<qint32, TFactory> factories()
{
    // The factories capture these contexts by value, which copies only a shared_ptr. Running a
    // factory makes no new context, so any context the provider allocates counts as the provider's
    // own work.
    const TGameActionContextPtr place =
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(fieldCoordinate, 1);
    const TGameActionContextPtr object = std::make_shared<TObjectApperanceTypeGameActionContext>(183);
    // Made once for the smart click entry (194), whose factory then allocates the wrapping action
    // without a new look.
    const TGameActionPtr look = std::make_shared<TGameActionLook>(place, object);
    // The inner lambda captures the type by value because the outer parameter is gone by the time
    // the factory runs.
    const auto creature = [](EGameActionType type) {
        return [type] { return TGameActionPtr(std::make_shared<TGameActionCreature>(type, playerId)); };
    };
    const auto withName = [](EGameActionType type) {
        return
            [type] { return TGameActionPtr(std::make_shared<TGameActionCreatureWithName>(type, playerId, QString())); };
    };
    const QString name = QStringLiteral("Another Player");
    // Keys must be unique: of two equal keys std::map keeps the first and silently drops the
    // other.
    return {
        {9, [=] { return std::make_shared<TGameActionLook>(place, object); }},
        {11, [=] { return std::make_shared<TGameActionInspectObject>(place); }},
        {3, [=] { return std::make_shared<TGameActionUse>(place, object); }},
        {4, [=] { return std::make_shared<TGameActionUseWith>(place, object); }},
        {26, [=] { return std::make_shared<TGameActionOpen>(place, object); }},
        {27, [=] { return std::make_shared<TGameActionOpenInNewWindow>(place, object); }},
        {246, [] { return std::make_shared<gameactions::TGameActionSimple>(246); }},
        {144, [=] { return std::make_shared<TGameActionPlayerTradeItem>(place, object, 0); }},
        {39, [=] { return std::make_shared<TGameActionMoveObject>(place, object, 1); }},
        {78, [=] { return std::make_shared<TGameActionTargetSelected>(place, object); }},
        {191, [] { return std::make_shared<TGameActionShowLenshelp>(1002, fieldCoordinate); }},
        {12, [=] { return std::make_shared<TGameActionQuickLoot>(place, object); }},
        {194, [=] { return std::make_shared<TGameActionSmartClick>(look); }},
        {242, [] { return std::make_shared<TGameActionOpenCyclopedia>(0, 183 << 16); }},
        {33, creature(EGameActionType::Attack)},
        {35, creature(EGameActionType::Follow)},
        {38, creature(EGameActionType::CopyCreatureName)},
        {10, creature(EGameActionType::LookAtCreature)},
        {37, creature(EGameActionType::HighlightCreature)},
        {110, withName(EGameActionType::InviteToParty)},
        {13, withName(EGameActionType::InviteToInspectPlayer)},
        {14, withName(EGameActionType::AskToInspectPlayer)},
        {44, [=] { return std::make_shared<TGameActionOpenMessageToChatChannel>(name); }},
        {149, [=] { return std::make_shared<TGameActionReportCharacter>(EGameActionType::ReportName, name); }},
        {150, [=] { return std::make_shared<TGameActionReportCharacter>(EGameActionType::ReportBot, name); }},
        {123, [=] { return std::make_shared<TGameActionAddNewVip>(name); }},
    };
}

bool loadField(benchmark::State& state, std::shared_ptr<appearances::TAppearancesManager>& pManager)
{
    QString error;
    pManager = bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    // The temporary byte array lives to the end of the statement, long enough for the library to
    // copy the text. On false the caller must return at once, as pManager is null.
    if (!pManager)
        state.SkipWithError(error.toUtf8().constData());
    return pManager != nullptr;
}

void BM_FieldObjectAndCreatureActions(benchmark::State& state)
{
    std::shared_ptr<appearances::TAppearancesManager> pManager;
    if (!loadField(state, pManager))
        return;
    // Built outside the loop, so only collecting the actions is timed. pManager is declared
    // earlier and therefore outlives the field made from its types.
    const TField field = makeField(*pManager);
    std::vector<TGameActionPtr> actions;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fieldActions(field, actions));
        benchmark::ClobberMemory();
    }
    // The size of the last answer. The yardstick reports its own under the same name, and the two
    // times compare fairly only when both counters agree.
    state.counters["actions"] = static_cast<double>(actions.size());
}
BENCHMARK(BM_FieldObjectAndCreatureActions)->Unit(benchmark::kMicrosecond);

// The yardstick: as many actions of the same classes, each made with
// std::make_shared into a vector of the same reserve.
void BM_MakeSharedOfTheSameActions(benchmark::State& state)
{
    std::shared_ptr<appearances::TAppearancesManager> pManager;
    if (!loadField(state, pManager))
        return;
    const TField field = makeField(*pManager);
    std::vector<TGameActionPtr> actions;
    // One untimed run of the provider decides which actions the yardstick makes, so it follows the
    // provider when the answer changes.
    fieldActions(field, actions);
    const auto made = factories();
    // The pointers stay valid because the map is const and outlives the plan. An action type that
    // occurs twice gets two entries for the same factory. With the lookups done here, the timed
    // loop only follows a pointer and calls the function.
    std::vector<const TFactory*> plan;
    for (const auto& pAction : actions) {
        const auto found = made.find(pAction->type());
        // Leaving an unknown action out would make the yardstick too cheap and the provider look
        // slower against it, so the run fails instead.
        if (found == made.end()) {
            state.SkipWithError(("no yardstick for action " + std::to_string(pAction->type())).c_str());
            return;
        }
        plan.push_back(&found->second);
    }
    std::vector<TGameActionPtr> copies;
    for (auto _ : state) {
        copies.clear();
        for (const TFactory* pFactory : plan)
            copies.push_back((*pFactory)());
        // Letting the address of the elements escape makes the clobber after it cover them, so the
        // compiler has to write the pointers out.
        benchmark::DoNotOptimize(copies.data());
        benchmark::ClobberMemory();
    }
    state.counters["actions"] = static_cast<double>(plan.size());
}
// Same unit as the provider's benchmark, for direct comparison: 8 µs here would allow the provider
// 16 µs, which is also under its fixed limit of 20.
BENCHMARK(BM_MakeSharedOfTheSameActions)->Unit(benchmark::kMicrosecond);

} // namespace
