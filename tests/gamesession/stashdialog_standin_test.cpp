// The stash dialog over a live session on the stand-in: the server's stash
// fills its list, the retrieve entry of a listed type reaches the stand-in
// and the list follows the answer; closing drops the counts.
#include "standinlivesession.h"

#include "container/containergameactionprovider.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorages.h"
#include "containerui/stashdialogcontroller.h"
#include "game/gamesession.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "trade/traderstorage.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

constexpr std::uint16_t goldCoin = 130;
constexpr std::uint16_t lightRune = 189;

std::uint32_t listedCount(const gamewindow::TStashDialogController& dialog, std::uint16_t typeId)
{
    for (const auto* pObject : dialog.stashContent()) {
        const auto* pSlot = qobject_cast<const container::TQMLItemSlotData*>(pObject);
        if (pSlot && pSlot->typeID() == typeId)
            return pSlot->count();
    }
    return 0;
}

TEST(StashDialogStandinTest, ListsTheStashAndRetrievesFromIt)
{
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("EnterWorld")) == 1; }));

    // An engine without the client's pages: the dialog's page is not made
    // here (logged), its list is.
    QQmlEngine engine;
    gamewindow::TStashDialogController dialog(nullptr, live.session().getAppearancesManager(),
                                              std::make_shared<TTraderStorage>(), nullptr, &engine, nullptr);
    dialog.setGameSession(live.sessionPointer());
    const auto publish = [&](TGameActionPtr pAction) {
        live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    QObject::connect(&dialog, &gamewindow::TStashDialogController::publishGameAction, publish);

    // A retrieval makes the stand-in send the whole stash.
    publish(std::make_shared<TGameActionStashRetrieve>(lightRune, 10, 0));
    ASSERT_TRUE(live.tickUntil([&] { return listedCount(dialog, lightRune) == 30u; }));
    EXPECT_EQ(listedCount(dialog, goldCoin), 1000u);

    // The stash entry's retrieve choice carries the retrieval; the amount
    // dialog would set its amount.
    const auto candidates = live.session().getContainerGameActionProvider()->getStashObjectGameActions(lightRune, 1);
    std::shared_ptr<TGameActionStashOpenRetrieveDialog> pOpen;
    for (const auto& pAction : candidates)
        if (auto p = std::dynamic_pointer_cast<TGameActionStashOpenRetrieveDialog>(pAction))
            pOpen = p;
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getCarriedAction()->getAmount(), 30u);
    pOpen->getCarriedAction()->setAmount(5);
    publish(pOpen->getCarriedAction());
    ASSERT_TRUE(live.tickUntil([&] { return listedCount(dialog, lightRune) == 25u; }));
    EXPECT_EQ(live.requests(QStringLiteral("StashAction")), 2);

    dialog.closeButtonClicked();
    EXPECT_TRUE(dialog.stashContent().isEmpty());
    EXPECT_TRUE(live.session().getStashStorage()->getObjectCounts().empty());
}

} // namespace
} // namespace orvan::game
