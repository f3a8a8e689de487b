// The map window with the pointer over a field of 8 objects and another
// player: the per-frame hover step of updateFrame (candidates, mouse
// mapping, cursor, highlight) and a click to its published action, each
// against the world-map provider's candidates at that point alone.
//  - "allocs_per_frame": heap allocations per hover step.
//  Goals: hover step at most twice the candidates and under 50 µs; a click
//  at most twice the candidates.
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gameactionhandlers/partygameactionprovider.h"
#include "gameactionhandlers/worldmapgameactionprovider.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/genericchatgameactionprovider.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "instances/objectappearanceinstances.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "support/nullgamesession.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include "common/allocationcounter.h"
#include "common/generatedappearances.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;
using worldmap::TWorldMapCoordinate;

// The scene's single coordinate: the picker reports it, the storage answers for it and the other
// player stands on it. Keep these uses on this constant, or a pick and a lookup by coordinate
// would disagree.
const TWorldMapCoordinate fieldCoordinate(1000, 1000, 7);
// Must differ from 0x10000001, the id of the own character, because make() creates both creatures
// in one storage.
constexpr std::uint32_t playerId = 0x10000002;

// Answers with prepared results whatever the position, so the timings hold no search through the
// map. The overrides read members that make() fills, and the base gets three null arguments
// because these overrides need nothing from it.
class TFieldPicker : public worldmap::TWorldMapPicker
{
public:
    TFieldPicker()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }
    worldmap::TWorldMapPickResult pick(std::int32_t, std::int32_t) const override { return m_Result; }
    worldmap::TWorldMapFieldPick pickField(std::int32_t, std::int32_t) const override
    {
        // Reports a hit without looking at m_pField, so make() has to set the field before
        // anything picks.
        return {true, fieldCoordinate, m_pField};
    }
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> creatureAt(std::int32_t,
                                                                                    std::int32_t) const override
    {
        return m_pCreature;
    }

    worldmap::TWorldMapPickResult m_Result;
    std::shared_ptr<worldmap::TWorldMapField> m_pField;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pCreature;
};

class TFieldStorage : public worldmap::TWorldMapStorage
{
public:
    TFieldStorage()
        : TWorldMapStorage(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
                           std::make_shared<::shared::TClockService>())
    {
    }
    worldmap::TWorldMapFieldPointer getField(const TWorldMapCoordinate& coordinate) const override
    {
        // A neighbour such as (1001, 1000, 7) gives a null pointer, so to the code under test the
        // map consists of one field.
        return coordinate == fieldCoordinate ? m_pField : nullptr;
    }
    worldmap::TWorldMapFieldPointer m_pField;
};

// Replaces just the getters the map window bench supplies and inherits the rest from the null
// session. The getters hand out shared ownership of the same objects on each call.
class TBenchSession : public testsupport::TNullGameSession
{
public:
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return m_pCamera; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        return m_pRenderProvider;
    }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return m_pStorage; }
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override { return m_pPicker; }
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override
    {
        return m_pProvider;
    }

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider =
        std::make_shared<worldmap::TWorldMapRenderProvider>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                            nullptr);
    // Storage and picker are held by their bench types, not by their base classes, so that make()
    // can write the prepared field and pick result straight into them.
    std::shared_ptr<TFieldStorage> m_pStorage = std::make_shared<TFieldStorage>();
    std::shared_ptr<TFieldPicker> m_pPicker = std::make_shared<TFieldPicker>();
    // Null until make() builds it, since it needs the picker and the object provider first. It has
    // to be set before the session goes to the controller.
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pProvider;
};

// Ground, 8 objects of a town field and another player, as the picker
// reports them; the map window over it with the pointer in its middle.
struct TScene
{
    // Declared first and so destroyed last: the appearance instances are built from type
    // references that this manager hands out.
    std::shared_ptr<appearances::TAppearancesManager> m_pManager;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TBenchSession> m_pSession = std::make_shared<TBenchSession>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    // Stands before m_pController because the controller receives it as a raw pointer. Members are
    // destroyed in reverse order, so the controller goes first and the panel after it.
    std::unique_ptr<QQuickItem> m_pPanel = std::make_unique<QQuickItem>();
    std::unique_ptr<gamewindow::TMapWindowController> m_pController;
    std::shared_ptr<gamewindow::TMouseCursorController> m_pCursor;

    // Builds the scene from the inside out: appearances, creatures, field, pick result, action
    // provider and last the controller. If the appearances can't be loaded it marks the benchmark
    // as skipped and returns false with the later members still null, so the caller must return
    // without touching them.
    bool make(benchmark::State& state)
    {
        QString error;
        m_pManager = bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
        if (!m_pManager) {
            state.SkipWithError(error.toUtf8().constData());
            return false;
        }
        // The storage is told which creature is the own character, so that the second one counts
        // as somebody else when actions are collected for it.
        auto pOwn = m_pCreatures->createCreature(0x10000001);
        pOwn->markAsOwnCharacter();
        m_pCreatures->setPlayerId(pOwn->id());
        auto pOther = m_pCreatures->createCreature(playerId);
        pOther->setName(QStringLiteral("Another Player"));
        pOther->setPosition(fieldCoordinate.getX(), fieldCoordinate.getY(), fieldCoordinate.getZ());

        // The return type is spelled out because a lambda would otherwise deduce a value and copy
        // the appearance type on each call.
        const auto type = [&](std::uint16_t id) -> const appearances::TAppearanceType& {
            return m_pManager->getAppearanceType(appearances::EAppearanceKind::Object, id);
        };
        const appearances::TAnimationInfo animation;
        worldmap::TAppearanceInstances stack;
        // Six plain objects here, one cumulative and one liquid below make the eight. The order
        // matters, as the pick result refers to them by index: stack[0] is 183, stack[1] is 152
        // and stack[3] is 170.
        for (const std::uint16_t id : {183, 152, 151, 170, 171, 162})
            stack.push_back(std::make_shared<appearances::TObjectAppearanceInstance>(type(id), animation));
        stack.push_back(std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(type(130), 37, animation));
        stack.push_back(std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
            type(140), appearances::ELiquidType::WATER, animation));
        auto pField = std::make_shared<worldmap::TWorldMapField>(fieldCoordinate);
        pField->setAppearanceInstances(stack);

        TFieldPicker& picker = *m_pSession->m_pPicker;
        picker.m_pField = pField;
        picker.m_pCreature = pOther->placeholderInstance();
        worldmap::TWorldMapPickResult& result = picker.m_Result;
        result.found = true;
        result.pickedField = fieldCoordinate;
        result.walkField = fieldCoordinate;
        // The number in each pair is the object's index plus one, with 0 for the creature:
        // stack[1] goes with 2 and stack[3] with 4. Keep the two in step when the stack changes.
        result.topLookObject = {1, stack[0]};
        result.topUseObject = {2, stack[1]};
        result.topMoveableObject = {1, stack[0]};
        result.topMultiUseObject = {0, pOther->placeholderInstance()};
        result.topCorpseContainer = {4, stack[3]};
        result.topCreature = {0, pOther->placeholderInstance()};
        // The storage gets the same field object as the picker, so both routes to the field lead
        // to identical contents.
        m_pSession->m_pStorage->m_pField = pField;

        const auto pObjects = std::make_shared<input::TGenericObjectGameActionProvider>(
            m_pCreatures, std::make_shared<input::TGenericChatGameActionProvider>(nullptr, nullptr),
            std::make_shared<creatures::TPartyGameActionProvider>(m_pCreatures, std::make_shared<game::TPlayerData>()),
            std::make_shared<creatures::TInspectPlayerGameActionProvider>(m_pCreatures, m_pOptions), nullptr);
        // Uses the session's own picker, so the baseline benchmark and the controller collect
        // their candidates from the same pick result.
        m_pSession->m_pProvider =
            std::make_shared<worldmap::TWorldMapGameActionProvider>(m_pSession->m_pPicker, pObjects);

        m_pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pPanel->setSize(QSizeF(480, 352));
        // Owned by the panel through the parent passed here, so it needs no delete of its own.
        auto* pMapWindow = new QQuickItem(m_pPanel.get());
        pMapWindow->setObjectName(QStringLiteral("mapWindow"));
        pMapWindow->setSize(QSizeF(480, 352));
        m_pCursor = std::make_shared<gamewindow::TMouseCursorController>(nullptr, m_pOptions);
        // The cursor controller is reached through a static instance, which is shared by the whole
        // process and therefore outlasts a scene unless it is cleared.
        gamewindow::TMouseCursorController::setInstance(m_pCursor);
        m_pController =
            std::make_unique<gamewindow::TMapWindowController>(nullptr, m_pPanel.get(), m_pOptions, m_pMapper);
        m_pController->setGameSession(m_pSession);
        // Replaces the real pointer. (240, 176) is half of 480 x 352, the middle of the window.
        m_pController->setCursorPositionProvider([] { return QPoint(240, 176); });
        // No window system sends an enter event here, so the call stands in for it before the
        // first frame.
        m_pController->onMapWindowEntered();
        return true;
    }
    // Runs before the members are destroyed, so the static instance is cleared while the
    // controller and cursor still exist. Without it the next benchmark would start with this
    // scene's cursor. It is also correct after a failed make(), where no instance was set.
    ~TScene() { gamewindow::TMouseCursorController::setInstance(nullptr); }
};

// The yardstick for the two benchmarks below: one call of the provider, with no controller, mapper
// or cursor involved.
void BM_CandidatesAtThePoint(benchmark::State& state)
{
    TScene scene;
    if (!scene.make(state))
        return;
    // The position has no influence on the pick, because TFieldPicker ignores its arguments.
    const worldmap::TWorldMapGameActionRequest request{QPoint(32000, 32000)};
    for (auto _ : state) {
        auto actions = scene.m_pSession->m_pProvider->getGameActions(request);
        benchmark::DoNotOptimize(actions.data());
    }
}
BENCHMARK(BM_CandidatesAtThePoint)->Unit(benchmark::kMicrosecond);

void BM_HoverStepOfTheFrame(benchmark::State& state)
{
    TScene scene;
    if (!scene.make(state))
        return;
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        // Read directly around the call, so that allocations made while building the scene or by
        // the benchmark loop stay out of the count. No warm-up frame comes first, so the first
        // frame's allocations are spread over the run.
        const std::size_t before = bench::allocationCount();
        scene.m_pController->updateFrame();
        allocations += bench::allocationCount() - before;
        ++frames;
    }
    // An average: 12 allocations in 4 frames give 3.0. The check avoids a division by zero when
    // the loop never ran.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_HoverStepOfTheFrame)->Unit(benchmark::kMicrosecond);

void BM_ClickToItsAction(benchmark::State& state)
{
    TScene scene;
    if (!scene.make(state))
        return;
    std::size_t published = 0;
    // Without a context object the lambda runs directly inside the emitting call, so its small
    // cost is part of the click's time.
    QObject::connect(scene.m_pController.get(), &gamewindow::TMapWindowController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction>) { ++published; });
    for (auto _ : state) {
        // The slot is called by name, so its name and four int parameters must match at run time;
        // a mismatch fails without a compile error and leaves "published" at 0. The direct
        // connection makes the whole click finish inside the timed iteration.
        QMetaObject::invokeMethod(scene.m_pController.get(), "onMapWindowClicked", Qt::DirectConnection,
                                  Q_ARG(int, 240), Q_ARG(int, 176), Q_ARG(int, Qt::LeftButton),
                                  Q_ARG(int, Qt::NoModifier));
    }
    // A total over the run and not a rate: compare it with the iteration count to see that clicks
    // led to an action.
    state.counters["published"] = static_cast<double>(published);
}
BENCHMARK(BM_ClickToItsAction)->Unit(benchmark::kMicrosecond);

} // namespace
