// The action bars' per-frame step: nine bars (450 buttons) of the three
// places with mixed assignments (spells, some cooling down, passive
// abilities, texts, action names, empty buttons) over a session's cooldown
// storage, one idle frame of the three managers after a first frame took
// the cooldowns in.
//  - "signals_per_frame" and "allocs_per_frame" on the idle frame: both 0;
//  - BM_BareCooldownQueries: the same cooldown queries in a plain loop; the
//    managers' step is to take at most 2 times as long, and under 100 µs.
#include "common/allocationcounter.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/playerdata.h"
#include "hotkeysui/actionbarcontroller.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace orvan;

// Every frame and every bare query runs at this one time, so the clock never moves during a run
// and no cooldown gets nearer to its end. The spell cooldowns are started with a value 30'000
// later, 1'030'000, which no frame reaches. Moving the time between frames would turn the idle
// frame into one where remaining times change.
constexpr qint64 actionBarsFrameTime = 1'000'000;

// Stands in for a live session: it overrides only the player data and the cooldown storage and
// leaves the rest to the null session. The members are public so that the bars can start cooldowns
// directly on the storage.
class TActionBarsBenchSession : public testsupport::TNullGameSession
{
public:
    // The storage is given the raw spell pointer, so the caller must keep the spell table alive as
    // long as this session is in use.
    explicit TActionBarsBenchSession(const game::TSpellInfoStorage* pSpells)
        : m_pClock(std::make_shared<testsupport::TSettableClockService>())
        , m_pPlayer(std::make_shared<game::TPlayerData>())
        , m_pCooldowns(std::make_shared<game::TCooldownStorage>(pSpells, m_pClock))
    {
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return m_pPlayer; }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return m_pCooldowns; }

    // The clock has to be declared before the cooldowns: members are initialised in declaration
    // order, and the storage is constructed from m_pClock. With the two swapped it would receive
    // an empty pointer.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<game::TPlayerData> m_pPlayer;
    std::shared_ptr<game::TCooldownStorage> m_pCooldowns;
};

// Nine shown bars with mixed buttons; managers without a QML engine.
struct TActionBarsBenchBars
{
    // The order here matters: the mappings and show options are stored and the cooldowns started
    // before the managers exist, then each manager restores its bars, one frame runs, and only
    // then are the signal counters connected. Whatever is emitted while setting up is therefore
    // not counted.
    TActionBarsBenchBars()
    {
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pSession = std::make_shared<TActionBarsBenchSession>(&m_Spells);
        // Holds pointers into the spell definition table, limited to spells that have a formula
        // and take no parameter, so that the formula alone is a complete chat text. The list must
        // not be empty, because its size is the divisor when buttons pick their spell.
        std::vector<const game::TSpellInfo*> spells;
        for (const auto& entry : game::spellDefinitions())
            if (entry.second.parameterHints.isEmpty() && !entry.second.formulaRaw.isEmpty())
                spells.push_back(&entry.second);

        // This is a local copy; the mappings reach the client options only through
        // setHotkeyOptions below.
        config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        config::THotkeyActionBarMappings mappings;
        for (quint8 bar = 1; bar <= 9; ++bar)
            for (quint32 button = 1; button <= 50; ++button) {
                config::THotkeyActionSetting setting;
                // As bar * 50 is a multiple of 5, the case depends on the button alone and every
                // bar gets the same pattern. Buttons 1 and 5 are spells, 2 a passive ability, 3 a
                // text, 4 empty, 9 an action. That makes 20 spells, 10 passive abilities, 10
                // texts, 5 actions and 5 empty buttons per bar.
                switch ((bar * 50 + button) % 5) {
                case 0:
                case 1: {
                    // The bar does count here: button 1 takes index 51 on bar 1 and 101 on bar 2,
                    // each wrapped to the list's size.
                    const game::TSpellInfo& spell = *spells[(bar * 50 + button) % spells.size()];
                    setting.chatText = spell.formulaRaw;
                    setting.sendAutomatically = true;
                    break;
                }
                case 2:
                    setting.passiveAbility = 1;
                    break;
                case 3:
                    setting.chatText = QStringLiteral("hello %1").arg(button);
                    break;
                default:
                    // The buttons that get here are 4, 9, 14 and so on to 49. The odd ones get an
                    // action; the even ones keep an empty setting.
                    if (button % 2)
                        setting.action = QStringLiteral("ToggleActionBar1");
                    break;
                }
                // Empty settings are left out of the mappings altogether, so button 4 has no entry
                // instead of a blank one.
                if (!setting.isEmpty())
                    mappings[bar][button] = setting;
            }
        options.setActionBarMappings(options.currentHotkeySetName, mappings);
        m_pOptions->setHotkeyOptions(options);
        // Switches on every option from the first enumerator to the last, both included. It relies
        // on their numeric order: an option inserted between the two would be switched on as well.
        for (int option = config::actionBarShowBottom1; option <= config::actionBarsShowRight; ++option)
            m_pOptions->setBoolOption(static_cast<config::EClientOption>(option), true);

        // Only every third spell (index 0, 3, 6 and so on) starts a cooldown, so the spell buttons
        // are a mix of cooling and ready ones.
        for (std::size_t index = 0; index < spells.size(); index += 3)
            m_pSession->m_pCooldowns->startSpellCooldown(spells[index]->enumId, actionBarsFrameTime + 30'000);
        // Ability 1 is the one that all the passive buttons are assigned to, so this single
        // cooldown concerns each of them.
        m_pSession->m_pCooldowns->setPassiveAbilityCooldown(1, 20'000, 60'000, true);

        for (quint32 position = 0; position < 3; ++position) {
            // Both items are owned through their parents and go away with m_Root, so nothing
            // deletes them here.
            auto* pContainer = new QQuickItem(&m_Root);
            auto* pBarContainer = new QQuickItem(pContainer);
            pBarContainer->setObjectName(QStringLiteral("actionBarContainer"));
            m_Managers[position] = std::make_unique<gamewindow::TActionBarManager>(
                pContainer, nullptr, &m_Root, m_pOptions, nullptr, nullptr, &m_Spells, &m_Passives, position);
            m_Managers[position]->setGameSession(m_pSession);
            m_Managers[position]->restoreLastAktionBarConfiguration();
        }
        // The first frame takes the cooldowns in.
        frame(actionBarsFrameTime);
        // Collected once, so that the benchmarks can reach the buttons without walking the bars.
        // Buttons are numbered from 1, as in the mappings. The pointers don't own anything and
        // hold only while the managers keep their bars.
        for (const auto& pManager : m_Managers)
            for (const auto& pBar : pManager->actionBars())
                for (quint32 button = 1; button <= 50; ++button) {
                    gamewindow::TActionButtonController* pButton = pBar->button(button);
                    m_Buttons.push_back(pButton);
                    // The braced list needs one common type, so only signals with the same
                    // signature can be added to it; one with other parameters needs a connect of
                    // its own. The lambda captures this, which ties the connections to the
                    // object's address.
                    for (auto signal : {&gamewindow::TActionButtonController::changed,
                                        &gamewindow::TActionButtonController::appearanceChanged,
                                        &gamewindow::TActionButtonController::cooldownRemainingPercentChanged,
                                        &gamewindow::TActionButtonController::cooldownTextChanged})
                        QObject::connect(pButton, signal, [this] { ++m_Signals; });
                }
    }

    void frame(qint64 timestamp)
    {
        for (const auto& pManager : m_Managers)
            pManager->updateWithTimestamp(timestamp);
    }

    // The managers are given raw pointers to the two storages and the root item. These are
    // declared first and so are destroyed after the managers.
    game::TSpellInfoStorage m_Spells;
    game::TPassiveAbilityInfoStorage m_Passives;
    QQuickItem m_Root;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<TActionBarsBenchSession> m_pSession;
    std::array<std::unique_ptr<gamewindow::TActionBarManager>, 3> m_Managers;
    std::vector<gamewindow::TActionButtonController*> m_Buttons;
    // Runs on from the end of the constructor and is never reset, so a reader takes a difference
    // between two values.
    std::size_t m_Signals = 0;
};

void BM_ActionBarsIdleFrame(benchmark::State& state)
{
    TActionBarsBenchBars bars;
    std::size_t frames = 0;
    std::size_t allocations = 0;
    const std::size_t signalsBefore = bars.m_Signals;
    for (auto _ : state) {
        // Read right around the frame, so that allocations made by the benchmark loop itself stay
        // out of the count.
        const std::size_t before = bench::allocationCount();
        bars.frame(actionBarsFrameTime);
        allocations += bench::allocationCount() - before;
        ++frames;
    }
    state.counters["buttons"] = static_cast<double>(bars.m_Buttons.size());
    // An average over all iterations: one allocation in 1,000 frames shows as 0.001, so even a
    // rare one keeps the counter from being 0. The check on frames avoids a division by zero when
    // the loop body never ran.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["signals_per_frame"] =
        frames ? static_cast<double>(bars.m_Signals - signalsBefore) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_ActionBarsIdleFrame)->Unit(benchmark::kMicrosecond);

// The cooldown queries the frame makes, without the bars around them.
void BM_BareCooldownQueries(benchmark::State& state)
{
    // The same fixture as for the idle frame, so both benchmarks see the same buttons and the same
    // running cooldowns and their times can be compared.
    TActionBarsBenchBars bars;
    const game::TCooldownStorage& cooldowns = *bars.m_pSession->m_pCooldowns;
    for (auto _ : state) {
        qint64 sum = 0;
        for (const gamewindow::TActionButtonController* pButton : bars.m_Buttons) {
            switch (pButton->type()) {
            case gamewindow::TActionButtonController::SPELL:
                // The sum has no meaning of its own. Adding up a field of each result, and passing
                // the sum to DoNotOptimize, keeps the compiler from dropping the queries.
                sum += cooldowns.spellActionCooldown(pButton->spell(), actionBarsFrameTime).end;
                break;
            case gamewindow::TActionButtonController::PASSIVEABILITY:
                sum += cooldowns.passiveAbilityCooldown(pButton->passiveAbility()).total;
                break;
            default:
                break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareCooldownQueries)->Unit(benchmark::kMicrosecond);

} // namespace
