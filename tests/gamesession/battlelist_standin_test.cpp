// The battle list over a live login against the stand-in: its entries name
// the creatures around the spawn, the next-target action attacks the first
// of them in the primary list's order that is no NPC, and a layout with a
// list in a left sidebar is written at the logout and read again at the
// next login.
#include "standinlivesession.h"

#include "config/sidebaroptions.h"
#include "game/battlelistrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "gamesession/gameserversession.h"
#include "input/creaturegameactions.h"
#include "input/gameactionrouter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>
#include <set>

namespace orvan::game {
namespace {

using config::EWidgetType;
using test::TStandinLiveSession;

// "Aldo Vance"'s creature, and the stand-in's summon "Familiar".
constexpr quint32 battleListCharacterId = 0x10000001;
constexpr quint32 battleListFamiliarId = 0x40000100;

std::set<QString> battleListNames(IGameSession& session)
{
    std::set<QString> names;
    if (const auto pProvider = session.getBattleListRenderProvider()) {
        for (const auto& entry : pProvider->createDrawCommands())
            names.insert(entry.m_Name);
    }
    return names;
}

// The creature id of an Attack request: the four bytes after its type.
quint32 battleListAttacked(const QJsonObject& request)
{
    const QByteArray bytes = QByteArray::fromHex(request.value(QLatin1String("message")).toString().toLatin1());
    if (bytes.size() < 5)
        return 0;
    quint32 id = 0;
    for (int i = 4; i >= 1; --i)
        id = (id << 8) | static_cast<quint8>(bytes.at(i));
    return id;
}

config::TSidebarWidgetsManagerOptions battleListLeftLayout()
{
    config::TSidebarWidgetsManagerOptions layout;
    layout.sidebars = {{{EWidgetType::BattleList, 254}}, {{EWidgetType::BattleList, 1}}};
    layout.leftSidebarCount = 1;
    return layout;
}

TEST(BattleListStandinTest, ListsTheCreaturesAroundAttacksTheNextAndKeepsTheLayoutOverARelogin)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    auto pManager = live.session().getCharacterConfigurationManager();
    ASSERT_TRUE(pManager);
    QSignalSpy loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return loaded.count() == 1; }));

    // The stand-in's creatures around the spawn.
    const std::set<QString> around = {QStringLiteral("Ysolde"),        QStringLiteral("Hireling Tam"),
                                      QStringLiteral("Party Lumen"),   QStringLiteral("Skull Marked"),
                                      QStringLiteral("Fiendish Boar"), QStringLiteral("Shade"),
                                      QStringLiteral("Rider Quen"),    QStringLiteral("Familiar")};
    ASSERT_TRUE(live.frameUntil([&] {
        const auto names = battleListNames(live.session());
        return std::includes(names.begin(), names.end(), around.begin(), around.end());
    })) << battleListNames(live.session()).size();
    EXPECT_EQ(battleListNames(live.session()).count(QStringLiteral("Aldo Vance")), 0u) << "never the player himself";

    // The primary list sorted by name: the first creature that is no NPC.
    const auto pSidebars = pManager->sidebarOptions();
    config::TBattleListWidgetOptions primary;
    primary.isPrimary = true;
    primary.setSortOrder(config::EBattleListSortOrder::ByNameAscending);
    pSidebars->setBattleListWidgetOptions(254, primary);
    config::TBattleListWidgetOptions secondary;
    secondary.name = QStringLiteral("left");
    pSidebars->setBattleListWidgetOptions(1, secondary);
    live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionAttackNextTarget>());
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("Attack")) == 1; }));
    std::vector<QJsonObject> attacks;
    for (const QJsonObject& request : live.events(QStringLiteral("request"))) {
        if (request.value(QLatin1String("name")).toString() == QLatin1String("Attack"))
            attacks.push_back(request);
    }
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(battleListAttacked(attacks.front()), battleListFamiliarId);

    // A list in a left sidebar; the logout writes it into the character's file.
    pSidebars->setSidebarWidgetsManagerOptions(battleListLeftLayout());
    live.endSession();
    pManager.reset();
    const QDir folder(live.userFolder() + QStringLiteral("/characterdata/") + QString::number(battleListCharacterId));
    QFile file(folder.filePath(QStringLiteral("sidebars.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(written.value(QLatin1String("sidebarWidgetsMangerOptions"))
                  .toObject()
                  .value(QLatin1String("leftSidebarCount"))
                  .toInt(),
              1);

    // The next login reads it back.
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    pManager = live.session().getCharacterConfigurationManager();
    QSignalSpy reloaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return reloaded.count() == 1; }));
    EXPECT_EQ(pManager->sidebarOptions()->getSidebarWidgetsManagerOptions(), battleListLeftLayout());
    EXPECT_EQ(pManager->sidebarOptions()->getBattleListsOptions().at(1).name, QStringLiteral("left"));
    EXPECT_EQ(live.requests(QStringLiteral("EnterWorld")), 2);
    live.endSession();
}

} // namespace
} // namespace orvan::game
