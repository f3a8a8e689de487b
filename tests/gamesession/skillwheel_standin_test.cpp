// The skill wheel over a live login against the stand-in: the own wheel
// arrives with its gems, an applied wheel reaches the server as the request
// it stands for, a character below level 51 is offered the preview without a
// request, and a preset entry that does not read survives the logout as it
// was.
#include "standinlivesession.h"

#include "creatures/creature.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/creaturegameactions.h"
#include "input/gameactionrouter.h"
#include "input/gameactiontype.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using test::TStandinLiveSession;

// "Aldo Vance"'s creature: a knight of level 9.
constexpr quint32 standinCharacterId = 0x10000001;

QList<int> publishedTypes(const QSignalSpy& spy)
{
    QList<int> types;
    for (const QList<QVariant>& arguments : spy)
        types << qvariant_cast<std::shared_ptr<input::IGameAction>>(arguments.at(0))->type();
    return types;
}

bool enterWorld(TStandinLiveSession& live)
{
    live.session().connectToGameserver();
    return live.tickUntil(
        [&] { return live.session().getPlayerCreature().lock() && live.requests(QStringLiteral("EnterWorld")) == 1; });
}

TEST(SkillWheelStandinTest, OwnWheelArrivesAppliedWheelIsSentAndALowLevelGetsThePreview)
{
    TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(enterWorld(live));
    const auto pStorage = live.session().getSkillWheelStorage();
    const auto pHandler = live.session().getSkillWheelProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);
    QSignalSpy published(live.session().getGameActionRouter()->getInternalRouter().get(),
                         &TInternalGameActionRouter::publishGameActionInternal);
    const auto publish = [&](std::shared_ptr<input::IGameAction> pAction) {
        live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };

    // Level 9: asking for the own wheel, directly or by inspecting oneself,
    // offers the preview (303) and sends nothing. The vocation decides
    // between the preview and "not available": it comes after the creature.
    ASSERT_TRUE(live.tickUntil([&] {
        const auto pData = live.session().getPlayerData();
        return pData && pData->getVocation() != 0 && pData->getLevel() == 9;
    }));
    publish(std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenOwnSkillWheel));
    publish(std::make_shared<input::TGameActionCreature>(input::EGameActionType::InspectPlayerByCreature,
                                                         standinCharacterId));
    const int preview = input::toNumber(input::EGameActionType::ShowSkillWheelPreview);
    EXPECT_EQ(publishedTypes(published).count(preview), 2);
    EXPECT_EQ(live.requests(QStringLiteral("RequestSkillWheel")), 0);

    // The own wheel, as the server holds it: edit mode, 40 + 2 points, four
    // gems in the inventory and gems 1 and 3 socketed in domains 0 and 2.
    QSignalSpy serverWheel(pStorage.get(), &skillwheel::TSkillWheelStorage::serverSkillWheelChanged);
    pHandler->requestSkillWheel(standinCharacterId);
    ASSERT_TRUE(live.tickUntil([&] { return serverWheel.count() == 1; }));
    ASSERT_TRUE(pStorage->getServerSkillWheel());
    const ::skillwheel::TSkillWheel wheel = *pStorage->getServerSkillWheel();
    EXPECT_EQ(wheel.vocation, 0);
    EXPECT_TRUE(pStorage->isLocalPlayer());
    EXPECT_EQ(pStorage->getOpenMode(), skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT);
    EXPECT_EQ(pStorage->getRegularSkillPoints(), 40);
    EXPECT_EQ(pStorage->getSpecialSkillPoints(), 2);
    for (int tile = 0; tile < ::skillwheel::tileCount; ++tile)
        EXPECT_EQ(wheel.grid.points[tile], tile == 14 ? 5 : tile == 21 ? 3 : 0) << tile;
    EXPECT_TRUE(::skillwheel::isValidGrid(wheel.grid));
    ASSERT_EQ(pStorage->getGemInventory().size(), 4u);
    ASSERT_TRUE(wheel.gems[0] && wheel.gems[2]);
    EXPECT_FALSE(wheel.gems[1] || wheel.gems[3]);
    EXPECT_EQ(wheel.gems[0]->id, 1);
    EXPECT_EQ(wheel.gems[2]->id, 3);
    EXPECT_EQ(::skillwheel::gems::gemQuality(*wheel.gems[2]), 2);
    EXPECT_TRUE(pStorage->findInventoryGem(2)->locked);
    EXPECT_TRUE(publishedTypes(published).contains(input::toNumber(input::EGameActionType::ShowSkillWheel)));

    // Applying a wheel with gems in domains 1 and 3 names those two only.
    ::skillwheel::TSkillWheel applied = ::skillwheel::emptySkillWheel(0);
    applied.grid.points[14] = 5;
    ::skillwheel::socketGem(applied.gems, *pStorage->findInventoryGem(2));
    ::skillwheel::socketGem(applied.gems, *pStorage->findInventoryGem(4));
    publish(std::make_shared<input::TGameActionSaveSkillWheel>(applied));
    ASSERT_TRUE(live.tickUntil([&] { return serverWheel.count() == 2; }));
    QJsonObject apply;
    for (const QJsonObject& event : live.events(QStringLiteral("wheel")))
        if (event.value(QLatin1String("request")) == QLatin1String("ApplySkillWheel"))
            apply = event;
    ASSERT_FALSE(apply.isEmpty());
    EXPECT_EQ(apply.value(QLatin1String("gems")).toArray(), QJsonDocument::fromJson("[null, 2, null, 4]").array());
    // The stand-in notes the points it stored.
    EXPECT_EQ(apply.value(QLatin1String("tiles")).toInt(), 5);
    EXPECT_EQ(apply.value(QLatin1String("socketed")).toArray(), QJsonDocument::fromJson("[2, 4]").array());
    // The echoed wheel carries what was applied.
    EXPECT_EQ(pStorage->getServerSkillWheel()->grid, applied.grid);
    EXPECT_EQ(::skillwheel::getSocketedGemId(pStorage->getServerSkillWheel()->gems, 1), 2);
    EXPECT_EQ(::skillwheel::getSocketedGemId(pStorage->getServerSkillWheel()->gems, 3), 4);
    EXPECT_FALSE(pStorage->getServerSkillWheel()->gems[0]);

    // In the transcript, decoded, in order.
    QStringList wheelRequests;
    for (const QString& name : live.requestNames())
        if (name == QLatin1String("RequestSkillWheel") || name == QLatin1String("ApplySkillWheel"))
            wheelRequests << name;
    EXPECT_EQ(wheelRequests, QStringList({QStringLiteral("RequestSkillWheel"), QStringLiteral("ApplySkillWheel")}));
}

QJsonObject generatedVariants()
{
    QFile listing(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"));
    EXPECT_TRUE(listing.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(listing.readAll())
        .object()
        .value(QLatin1String("userfiles"))
        .toObject()
        .value(QLatin1String("variants"))
        .toObject()
        .value(QLatin1String("wheelOfDestiny"))
        .toObject();
}

TEST(SkillWheelStandinTest, PresetEntriesThatDoNotReadSurviveTheLogoutUnchanged)
{
    const QJsonObject expected = generatedVariants().value(QLatin1String("invalid-wheel")).toObject();
    ASSERT_FALSE(expected.isEmpty());
    QFile generated(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + expected.value(QLatin1String("file")).toString());
    ASSERT_TRUE(generated.open(QIODevice::ReadOnly));
    const QByteArray given = generated.readAll();

    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    const QDir folder(live.userFolder() + QStringLiteral("/characterdata/") + QString::number(standinCharacterId));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    {
        QFile file(folder.filePath(QStringLiteral("wheelOfDestiny.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(given);
    }
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    std::shared_ptr<config::TCharacterConfigurationManager> pManager =
        live.session().getCharacterConfigurationManager();
    ASSERT_TRUE(pManager);
    QSignalSpy loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    ASSERT_TRUE(enterWorld(live));
    ASSERT_TRUE(live.tickUntil([&] { return loaded.count() == 1; }));
    const auto pStorage = live.session().getSkillWheelStorage();
    EXPECT_EQ(pStorage->getPresets().size(),
              static_cast<std::size_t>(expected.value(QLatin1String("loads")).toObject().size()));
    // A change makes the part dirty, so the logout writes it.
    pStorage->addPreset(QStringLiteral("Added"), ::skillwheel::emptySkillWheel(0));

    live.endSession();
    pManager.reset();
    QFile written(folder.filePath(QStringLiteral("wheelOfDestiny.json")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QJsonArray presets =
        QJsonDocument::fromJson(written.readAll()).object().value(QLatin1String("presets")).toArray();
    const QJsonArray kept = expected.value(QLatin1String("kept")).toArray();
    ASSERT_GE(presets.size(), kept.size());
    // The entries that did not read come last, each byte for byte as given.
    const QJsonArray givenPresets = QJsonDocument::fromJson(given).object().value(QLatin1String("presets")).toArray();
    for (int i = 0; i < kept.size(); ++i) {
        const QJsonValue entry = presets.at(presets.size() - kept.size() + i);
        EXPECT_EQ(entry, kept.at(i)) << i;
        EXPECT_EQ(QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact),
                  QJsonDocument(givenPresets.at(i).toObject()).toJson(QJsonDocument::Compact))
            << i;
    }
    EXPECT_EQ(presets.size(), expected.value(QLatin1String("loads")).toObject().size() + 1 + kept.size());
}

} // namespace
} // namespace orvan::game
