// Quest tracking, the exiva whitelist and an outfit change against the
// stand-in: each request reaches its transcript and the answers reach the
// storages; the tracked missions are stored with the character and read
// back at the next login.
#include "standinlivesession.h"

#include "exivaoptions/exivaoptionsgameactions.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "input/dialoggameactions.h"
#include "input/gameactionrouter.h"
#include "questlog/questloggameactions.h"
#include "questlog/questlogstorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using test::TStandinLiveSession;

void publish(TStandinLiveSession& live, std::shared_ptr<input::IGameAction> pAction)
{
    live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
}

QJsonObject lastPreyEvent(const TStandinLiveSession& live, const QString& request)
{
    QJsonObject found;
    for (const QJsonObject& event : live.events(QStringLiteral("prey")))
        if (event.value(QLatin1String("request")).toString() == request)
            found = event;
    return found;
}

QList<quint16> trackedIds(const questlog::TQuestLogStorage& storage)
{
    QList<quint16> ids;
    for (const questlog::TTrackedQuestflag& flag : storage.getTrackedQuestflags())
        ids.append(flag.questflagId);
    return ids;
}

TEST(QuestLogExivaStandinTest, TrackingExivaAndOutfitReachTheServerAndTrackingSurvivesALogin)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(live.connectUntilCharacterLoaded());
    const auto pQuests = live.session().getQuestLogStorage();
    ASSERT_TRUE(pQuests);

    // Tracking a mission: the whole set goes out, the full list comes back,
    // and five seconds later a single update of it.
    publish(live, std::make_shared<input::TGameActionChangeTrackedQuestflags>(
                      QList<quint16>{11}, input::TGameActionChangeTrackedQuestflags::Track));
    ASSERT_TRUE(live.tickUntil([&] { return trackedIds(*pQuests) == QList<quint16>{11}; }));
    // The stand-in notes a request in its log after it answers it.
    ASSERT_TRUE(live.tickUntil([&] { return !lastPreyEvent(live, QStringLiteral("TrackQuestflags")).isEmpty(); }));
    EXPECT_EQ(lastPreyEvent(live, QStringLiteral("TrackQuestflags")).value(QLatin1String("flags")).toArray(),
              QJsonArray{11});
    EXPECT_EQ(pQuests->getTrackedQuestflags()[0].questLineName, QStringLiteral("beta"));
    EXPECT_TRUE(pQuests->canTrackAdditionalQuestflags());
    ASSERT_TRUE(live.tickUntil([&] { return pQuests->getTrackedQuestflags()[0].updateTimeMs != 0; }));
    EXPECT_EQ(pQuests->getTrackedQuestflags()[0].questLineName, QStringLiteral("beta"));

    // An exiva whitelist change: the differences go out and come back.
    const auto pExiva = live.session().getExivaOptionsStorage();
    ASSERT_TRUE(pExiva);
    exivaoptions::TExivaOptionFlags flags;
    flags.allowCharacterWhitelist = true;
    publish(live, std::make_shared<input::TGameActionUpdateExivaOptions>(
                      flags, exivaoptions::TExivaWhitelist{QStringLiteral("Bryn")}, exivaoptions::TExivaWhitelist{}));
    ASSERT_TRUE(live.tickUntil([&] { return pExiva->getCharacterWhitelist().count(QStringLiteral("Bryn")) == 1; }));
    ASSERT_TRUE(live.tickUntil([&] { return !lastPreyEvent(live, QStringLiteral("UpdateExivaOptions")).isEmpty(); }));
    const QJsonObject exivaEvent = lastPreyEvent(live, QStringLiteral("UpdateExivaOptions"));
    EXPECT_EQ(exivaEvent.value(QLatin1String("lists")).toArray().at(0).toArray(), QJsonArray{"Bryn"});
    EXPECT_TRUE(pExiva->isCharacterWhitelistAllowed());

    // The own outfit dialog's data, then a new outfit worn.
    const auto pOutfits = live.session().getOutfitDialogStorage();
    publish(live, std::make_shared<input::TGameActionRequestOutfitsFromServer>(0, 0, 0));
    ASSERT_TRUE(live.tickUntil([&] { return pOutfits->outfitDialogData() != nullptr; }));
    EXPECT_FALSE(pOutfits->outfitDialogData()->m_Outfits.empty());
    input::TOutfitColors colours;
    colours.head = 5;
    publish(live,
            std::make_shared<input::TGameActionSetPlayerOutfit>(128, colours, 1, 0, input::TOutfitColors{}, 0, 0, 0));
    ASSERT_TRUE(live.tickUntil([&] { return !lastPreyEvent(live, QStringLiteral("SetOutfit")).isEmpty(); }));
    EXPECT_EQ(lastPreyEvent(live, QStringLiteral("SetOutfit")).value(QLatin1String("outfit")).toArray().at(0).toInt(),
              128);

    // The next login reads the tracked mission back from "questtracking".
    live.endSession();
    ASSERT_TRUE(live.start());
    ASSERT_TRUE(live.connectUntilCharacterLoaded());
    EXPECT_EQ(trackedIds(*live.session().getQuestLogStorage()), QList<quint16>{11});
}

} // namespace
} // namespace orvan::game
