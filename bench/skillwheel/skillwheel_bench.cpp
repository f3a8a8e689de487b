// The validity test is run on every edit and on every preset read, so its
// cost against the plainest possible form of the same rule is what matters:
// a fixed 36 x 36 adjacency array and loops until nothing changes.
#include "skillwheel/gridconfiguration.h"
#include "skillwheel/skillwheel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using skillwheel::tileCount;
using skillwheel::TSkillWheel;

constexpr int wheelCount = 1000;

// Half the wheels valid, built by random edits that keep them valid; the
// other half broken in one of three ways: a point on a tile no full chain
// reaches, a tile above its maximum, a gem in the wrong socket.
std::vector<TSkillWheel> generateWheels()
{
    std::mt19937 random(85);
    const auto& configuration = skillwheel::gridConfiguration();
    std::vector<TSkillWheel> wheels;
    wheels.reserve(wheelCount);
    for (int i = 0; i < wheelCount; ++i) {
        TSkillWheel wheel = skillwheel::emptySkillWheel(1 + i % 4);
        const int edits = std::uniform_int_distribution<int>(0, 400)(random);
        for (int edit = 0; edit < edits; ++edit) {
            const int tile = std::uniform_int_distribution<int>(0, tileCount - 1)(random);
            skillwheel::addPoints(wheel, tile, std::uniform_int_distribution<int>(-5, 50)(random));
        }
        if (i % 2 == 1) {
            const int tile = std::uniform_int_distribution<int>(0, tileCount - 1)(random);
            switch (i % 6) {
            case 1: {
                // The outermost tile without points gets one.
                for (auto it = configuration.getTilesFromCentre().rbegin();
                     it != configuration.getTilesFromCentre().rend(); ++it)
                    if (wheel.grid.points[*it] == 0) {
                        wheel.grid.points[*it] = 1;
                        break;
                    }
                break;
            }
            case 3:
                wheel.grid.points[tile] = configuration.getMaxPoints(tile) + 1;
                break;
            default: {
                skillwheel::gems::TInventoryGem gem;
                gem.domain = 2;
                wheel.gems[1] = gem;
                break;
            }
            }
        }
        wheels.push_back(wheel);
    }
    return wheels;
}

const std::vector<TSkillWheel>& wheels()
{
    static const std::vector<TSkillWheel> generated = generateWheels();
    return generated;
}

// The rule written out directly: tiles within their maxima; full tiles that
// reach a full centre tile through full tiles form the chain; every tile with
// points is a centre tile, on the chain, or next to it; gems sit in their own
// domain and carry a second mod wherever they carry a supreme one.
class TGridSearchReference
{
public:
    TGridSearchReference()
    {
        const auto& adjacency = skillwheel::tileAdjacency();
        for (int tile = 0; tile < tileCount; ++tile) {
            for (int neighbour : adjacency[tile])
                m_Adjacent[tile][neighbour] = true;
            m_Maximum[tile] = skillwheel::gridConfiguration().getMaxPoints(tile);
        }
        for (int target : skillwheel::gridConfiguration().getTargetTiles())
            m_Target[target] = true;
    }

    bool isValid(const TSkillWheel& wheel) const
    {
        const auto& points = wheel.grid.points;
        std::array<bool, tileCount> full{};
        std::array<bool, tileCount> chain{};
        for (int tile = 0; tile < tileCount; ++tile) {
            if (points[tile] > m_Maximum[tile])
                return false;
            full[tile] = points[tile] == m_Maximum[tile];
            chain[tile] = full[tile] && m_Target[tile];
        }
        bool grown = true;
        while (grown) {
            grown = false;
            for (int tile = 0; tile < tileCount; ++tile) {
                if (chain[tile] || !full[tile])
                    continue;
                for (int other = 0; other < tileCount; ++other)
                    if (m_Adjacent[tile][other] && chain[other]) {
                        chain[tile] = true;
                        grown = true;
                        break;
                    }
            }
        }
        for (int tile = 0; tile < tileCount; ++tile) {
            if (points[tile] < 1 || m_Target[tile] || chain[tile])
                continue;
            bool reached = false;
            for (int other = 0; other < tileCount && !reached; ++other)
                reached = m_Adjacent[tile][other] && chain[other];
            if (!reached)
                return false;
        }
        for (int domain = 0; domain < skillwheel::domainCount; ++domain) {
            const auto& gem = wheel.gems[domain];
            if (gem && (gem->domain != domain || (gem->supremeMod && !gem->secondBasicMod)))
                return false;
        }
        return true;
    }

private:
    std::array<std::array<bool, tileCount>, tileCount> m_Adjacent{};
    std::array<int, tileCount> m_Maximum{};
    std::array<bool, tileCount> m_Target{};
};

// Both forms must agree on every wheel, or the comparison means nothing.
bool referenceAgrees(benchmark::State& state, const TGridSearchReference& reference)
{
    int valid = 0;
    for (const TSkillWheel& wheel : wheels()) {
        const bool expected = skillwheel::isValidSkillWheel(wheel);
        valid += expected ? 1 : 0;
        if (reference.isValid(wheel) != expected) {
            state.SkipWithError("the reference and the wheel disagree on a generated wheel");
            return false;
        }
    }
    state.counters["valid"] = valid;
    return true;
}

// Times one form of the rule over all the wheels, once both forms agree.
template <typename TIsValid>
void runValidity(benchmark::State& state, TIsValid isValid)
{
    const TGridSearchReference reference;
    if (!referenceAgrees(state, reference))
        return;
    for (auto _ : state) {
        int valid = 0;
        for (const TSkillWheel& wheel : wheels())
            valid += isValid(reference, wheel) ? 1 : 0;
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * wheelCount);
}

void BM_SkillWheelValidity(benchmark::State& state)
{
    runValidity(state, [](const TGridSearchReference&, const TSkillWheel& wheel) {
        return skillwheel::isValidSkillWheel(wheel);
    });
}
BENCHMARK(BM_SkillWheelValidity)->Unit(benchmark::kMicrosecond);

void BM_GridSearchReference(benchmark::State& state)
{
    runValidity(state, [](const TGridSearchReference& reference, const TSkillWheel& wheel) {
        return reference.isValid(wheel);
    });
}
BENCHMARK(BM_GridSearchReference)->Unit(benchmark::kMicrosecond);

// Each valid wheel cut to half its points, from a fresh copy every time.
void BM_LimitTotalPoints(benchmark::State& state)
{
    std::vector<TSkillWheel> valid;
    for (const TSkillWheel& wheel : wheels())
        if (skillwheel::isValidSkillWheel(wheel) && skillwheel::getTotalPoints(wheel) > 1)
            valid.push_back(wheel);
    for (auto _ : state) {
        int changed = 0;
        for (const TSkillWheel& wheel : valid) {
            TSkillWheel copy = wheel;
            changed += skillwheel::limitTotalPoints(copy, skillwheel::getTotalPoints(copy) / 2) ? 1 : 0;
        }
        benchmark::DoNotOptimize(changed);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valid.size()));
    state.counters["wheels"] = static_cast<double>(valid.size());
}
BENCHMARK(BM_LimitTotalPoints)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
