// Three prey slots (one active, one choosing from nine creatures, one locked)
// read through the handler into the storage and the slot view models that
// show them, against parsing the same bytes alone (goal: BM_PreyDataThreeSlots
// at most 20 times BM_ParsePreyDataThreeSlots per item, and at most 10
// allocations per iteration). And one idle second of the prey views on a fake
// clock: nothing should signal or allocate.
#include "common/allocationcounter.h"

#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"
#include "shared/clock/clockservice.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace pp = orvan::protobuf::protocol;
using namespace orvan;

// Serialised slot messages from threeSlots feed three measurements. The first only parses them;
// the second parses them and passes them to the message handler of a TPreyViews, which ties one
// clock, two storages, the handler and the view models together. The third fills the same set of
// objects once, connects a counter to the signals of storages, slot data and views, and then only
// moves the clock. Set-up has to come before the counters are read, because the allocation figures
// are differences from a starting value.
class TBenchClock : public ::shared::IClockService
{
public:
    // Time stands still between calls to advanceSeconds, so repeated reads within an iteration
    // agree.
    qint64 getNanoseconds() const override { return m_Nanoseconds; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(getMilliseconds()); }
    // Changes the number and nothing else: no signal goes out, so an object notices the step only
    // when it reads the clock again.
    void advanceSeconds(qint64 seconds) { m_Nanoseconds += seconds * 1'000'000'000; }

private:
    // Seconds times nanoseconds per second, 1.8e18, which fits the signed 64-bit limit of about
    // 9.2e18. The LL suffix makes the multiplication 64-bit; as plain int it would overflow.
    qint64 m_Nanoseconds = 1'800'000'000LL * 1'000'000'000;
};

void setOutfit(pp::NameAndOutfit& monster, const char* name, std::uint32_t look)
{
    // The message keeps its own copy of the name, and mutable_outfit creates the nested outfit on
    // first use.
    monster.set_name(name);
    monster.mutable_outfit()->set_outfit_id(look);
}

// The three slots as the server sends them, serialised.
std::vector<std::string> threeSlots()
{
    std::vector<pp::GameserverMessagePreyData> messages(3);
    messages[0].set_slot_id(0);
    messages[0].set_state(pp::PREY_STATE_ACTIVE);
    // add_monsters appends an entry that the message owns and returns a pointer to it, so it can
    // be filled in place.
    setOutfit(*messages[0].add_monsters(), "loop rat", 1102);
    messages[0].set_bonus_type(pp::PREY_BONUS_DAMAGE_BOOST);
    messages[0].set_bonus_value(20);
    messages[0].set_bonus_grade(5);
    messages[0].set_time_left(7200);
    messages[1].set_slot_id(1);
    messages[1].set_state(pp::PREY_STATE_GRID_SELECTION);
    for (int n = 0; n < 9; ++n)
        setOutfit(*messages[1].add_monsters(), "grid creature", 128);
    messages[2].set_slot_id(2);
    messages[2].set_state(pp::PREY_STATE_LOCKED);
    messages[2].set_unlock_option(pp::PREY_ONLOCK_OPTION_STORE);
    std::vector<std::string> bytes;
    // These two fields are common to all three slots and must be set before the message is
    // serialised, hence the non-const reference.
    for (auto& message : messages) {
        message.set_time_until_free_list_reroll(1200);
        message.set_automatic_extend_type(pp::PREY_NOT_EXTENDING);
        bytes.push_back(message.SerializeAsString());
    }
    return bytes;
}

struct TPreyViews
{
    TPreyViews()
    {
        // The lists are read once, before any message has arrived. Each view model is bound to a
        // data object the storage already holds, and later messages reach it through that object.
        for (const auto& pData : pPrey->getPreyDataList())
            infos.push_back(std::make_unique<gamewindow::TPreyRenderInfo>(pData, pClock));
        for (const auto& pTask : pTasks->getPreyHuntingTaskDataList())
            tasks.push_back(std::make_unique<gamewindow::TSinglePreyHuntingTaskController>(pTask, pClock));
    }

    // Member order matters: the storages take the clock, and the handler takes both storages and
    // the factory. The view models come last, so they are destroyed before everything they were
    // built on.
    std::shared_ptr<TBenchClock> pClock = std::make_shared<TBenchClock>();
    std::shared_ptr<prey::TPreyStorage> pPrey = std::make_shared<prey::TPreyStorage>(pClock);
    std::shared_ptr<prey::TPreyHuntingTaskStorage> pTasks = std::make_shared<prey::TPreyHuntingTaskStorage>(pClock);
    // The manager behind the factory starts empty, and no appearance types are added to it here.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>());
    prey::TPreyProtocolMessageHandler handler{pPrey, pTasks, pFactory};
    std::vector<std::unique_ptr<gamewindow::TPreyRenderInfo>> infos;
    std::vector<std::unique_ptr<gamewindow::TSinglePreyHuntingTaskController>> tasks;
};

void BM_ParsePreyDataThreeSlots(benchmark::State& state)
{
    const auto bytes = threeSlots();
    // One message object serves every parse. Protobuf clears it and reuses its memory, so the
    // baseline is not charged for a new object per slot.
    pp::GameserverMessagePreyData message;
    for (auto _ : state) {
        for (const auto& slot : bytes)
            benchmark::DoNotOptimize(message.ParseFromArray(slot.data(), static_cast<int>(slot.size())));
    }
    // An item is one slot message, which makes the time per item comparable with
    // BM_PreyDataThreeSlots.
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_ParsePreyDataThreeSlots);

void BM_PreyDataThreeSlots(benchmark::State& state)
{
    const auto bytes = threeSlots();
    TPreyViews views;
    pp::GameserverMessagePreyData message;
    // Read after the views exist, so their construction is left out. One-off allocations in the
    // first iteration do count, but are spread: 50 of them over 1,000 iterations add 0.05.
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        for (const auto& slot : bytes) {
            message.ParseFromArray(slot.data(), static_cast<int>(slot.size()));
            // The bytes never change, so from the second iteration on each slot is handed the data
            // it was given the time before.
            views.handler.handlePreyDataMessage(message);
        }
    }
    state.counters["allocations/iteration"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_PreyDataThreeSlots);

// Counts the emissions of a signal without arguments.
template <typename TObject>
void countEmissions(TObject* pObject, void (TObject::*signal)(), long& count)
{
    // There is no context object, so the connection lasts as long as pObject. The lambda writes
    // through the reference, which lets many signals share one counter.
    QObject::connect(pObject, signal, [&count] { ++count; });
}

// The views over the three slots; one second passes without a message.
void BM_PreyIdleSecond(benchmark::State& state)
{
    TPreyViews views;
    for (const auto& slot : threeSlots()) {
        pp::GameserverMessagePreyData message;
        message.ParseFromString(slot);
        views.handler.handlePreyDataMessage(message);
    }
    // The slots are filled before anything is connected, so the signals of the initial fill are
    // not in this number.
    long emissions = 0;
    using prey::TPreyData;
    using prey::TPreyStorage;
    // A braced list in a range-for needs one common element type, so only signals of the same
    // class and signature can stand together.
    for (auto signal : {&TPreyStorage::listRerollPriceChanged, &TPreyStorage::bonusRerollPriceChanged,
                        &TPreyStorage::bonusRerollPossibleChanged, &TPreyStorage::choosePreyPriceChanged,
                        &TPreyStorage::choosePreyPossibleChanged, &TPreyStorage::preyWildcardAmountChanged})
        countEmissions(views.pPrey.get(), signal, emissions);
    countEmissions(views.pTasks.get(), &prey::TPreyHuntingTaskStorage::pricesChanged, emissions);
    countEmissions(views.pTasks.get(), &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, emissions);
    for (const auto& pData : views.pPrey->getPreyDataList())
        for (auto signal :
             {&TPreyData::stateChanged, &TPreyData::unlockOptionChanged, &TPreyData::timeLeftChanged,
              &TPreyData::timeUntilFreeListRerollChanged, &TPreyData::automaticExtendTypeChanged,
              &TPreyData::bonusChanged, &TPreyData::monsterInformationChanged, &TPreyData::monsterListChanged,
              &TPreyData::monsterRaceListChanged, &TPreyData::huntingTaskRacesChanged})
            countEmissions(pData.get(), signal, emissions);
    for (const auto& pTask : views.pTasks->getPreyHuntingTaskDataList())
        countEmissions(pTask.get(), &prey::TPreyHuntingTaskData::preyHuntingTaskChanged, emissions);
    using gamewindow::TPreyRenderInfo;
    // Views are counted as well as the data beneath them: a change signalled by both adds two, so
    // the figure is emissions, not changes.
    for (const auto& pInfo : views.infos)
        for (auto signal :
             {&TPreyRenderInfo::stateChanged, &TPreyRenderInfo::unlockOptionChanged, &TPreyRenderInfo::timeLeftChanged,
              &TPreyRenderInfo::timeUntilFreeListRerollChanged, &TPreyRenderInfo::automaticExtendTypeChanged,
              &TPreyRenderInfo::bonusChanged, &TPreyRenderInfo::monsterChanged, &TPreyRenderInfo::listRerollDataChanged,
              &TPreyRenderInfo::bestiarySelectionDataChanged})
            countEmissions(pInfo.get(), signal, emissions);
    using gamewindow::TSinglePreyHuntingTaskController;
    for (const auto& pTask : views.tasks)
        for (auto signal :
             {&TSinglePreyHuntingTaskController::slotStateChanged, &TSinglePreyHuntingTaskController::slotChanged,
              &TSinglePreyHuntingTaskController::freeListRerollChangedChanged})
            countEmissions(pTask.get(), signal, emissions);
    // Delivers events left over from set-up, whose allocations would otherwise fall into the first
    // iteration.
    QCoreApplication::processEvents();
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        // One iteration stands for one second of fake time, however little real time it takes.
        views.pClock->advanceSeconds(1);
        QCoreApplication::processEvents();
    }
    // Converted before dividing, as integer division would turn 3 emissions in 1,000 iterations
    // into 0.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocations/second"] = static_cast<double>(bench::allocationCount() - before) / iterations;
    state.counters["emissions/second"] = static_cast<double>(emissions) / iterations;
}
BENCHMARK(BM_PreyIdleSecond);

} // namespace
