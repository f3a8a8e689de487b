// Selecting and ordering offered actions by a list of kinds, with kind 1 as
// a separator that appears only between offered entries.
#include "input/gameactionlists.h"

#include "input/objectgameactions.h"

#include <gtest/gtest.h>

namespace orvan::input {
namespace {

std::vector<qint32> typesOf(const std::vector<TGameActionPtr>& actions)
{
    std::vector<qint32> types;
    for (const auto& pAction : actions)
        types.push_back(pAction->type());
    return types;
}

std::vector<TGameActionPtr> offered(std::initializer_list<qint32> types)
{
    std::vector<TGameActionPtr> actions;
    for (const qint32 type : types)
        actions.push_back(std::make_shared<gameactions::TGameActionSimple>(type));
    return actions;
}

TEST(GameActionLists, FindAndSelectTakeTheFirstOfEachKind)
{
    auto actions = offered({9, 3, 9, 39});
    actions.insert(actions.begin(), nullptr);
    EXPECT_EQ(findGameActionOfType(actions, 9), actions[1]);
    EXPECT_FALSE(findGameActionOfType(actions, 78));
    const auto selection = createGameActions(actions, {39, 78, 9, 3});
    EXPECT_EQ(typesOf(selection), (std::vector<qint32>{39, 9, 3}));
    EXPECT_EQ(selection[1], actions[1]);
}

TEST(GameActionLists, SeparatorsStandOnlyBetweenOfferedEntries)
{
    const auto actions = offered({9, 3, 39, 78});
    const std::pair<std::vector<qint32>, std::vector<qint32>> cases[] = {
        {{1, 9, 1, 3}, {9, 1, 3}},      // none first
        {{9, 1, 1, 3}, {9, 1, 3}},      // none twice in a row
        {{9, 3, 1}, {9, 3}},            // none last
        {{9, 1, 144, 1, 3}, {9, 1, 3}}, // a kind not offered leaves one
        {{9, 1, 144, 1}, {9}},          // trailing ones all go
        {{1, 1}, {}},                   // nothing offered at all
        {{9, 1, 3, 1, 39, 78}, {9, 1, 3, 1, 39, 78}},
    };
    for (const auto& [kinds, expected] : cases)
        EXPECT_EQ(typesOf(createContextMenuGameActions(actions, kinds)), expected);
}

} // namespace
} // namespace orvan::input
