// A character's settings over a live login against the stand-in: a
// hand-written "sidebars.json" in the character's folder is read when the
// character's creature arrives, its stored tactics go to the server, and
// the end of the session writes every part of the character's settings.
#include "standinlivesession.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "gamesession/gameserversession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace orvan::game {
namespace {

using config::EPanelType;
using config::EWidgetType;
using test::TStandinLiveSession;

// "Aldo Vance"'s creature.
constexpr quint32 standinCharacterId = 0x10000001;

constexpr char preparedSidebars[] = R"({
    "sidebarPanelsMangerOptions": { "panelsOrder": ["buttons", "hitpointManabar"] },
    "sidebarPanelsOptions": { "combatMode": 3, "chaseModeEnabled": false },
    "sidebarWidgetsMangerOptions": {
        "openWidgetsOrderPerSidebar": [ [ { "type": "skills" } ], [ { "type": "vip" } ] ],
        "leftSidebarCount": 1
    },
    "preyWidgetOptions": { "contentHeight": 120, "contentMaximized": false }
})";

TEST(CharacterSettingsStandinTest, PreparedSidebarsLoadWithTheCreatureAndTheEndWritesEveryPart)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    const QDir folder(live.userFolder() + QStringLiteral("/characterdata/") + QString::number(standinCharacterId));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    {
        QFile file(folder.filePath(QStringLiteral("sidebars.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(preparedSidebars);
    }
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    std::shared_ptr<config::TCharacterConfigurationManager> pManager =
        live.session().getCharacterConfigurationManager();
    ASSERT_TRUE(pManager);
    QSignalSpy loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return loaded.count() == 1; }));

    // The sidebars the file describes.
    const auto pSidebars = pManager->sidebarOptions();
    EXPECT_EQ(pSidebars->getSidebarPanelsManagerOptions(),
              config::TPanelsOrder({EPanelType::Buttons, EPanelType::HitpointsMana}));
    const config::TSidebarWidgetsManagerOptions layout = pSidebars->getSidebarWidgetsManagerOptions();
    ASSERT_EQ(layout.sidebars.size(), 2);
    EXPECT_EQ(layout.sidebars[0].front().widgetType, EWidgetType::Skills);
    EXPECT_EQ(layout.sidebars[1].front().widgetType, EWidgetType::Vip);
    EXPECT_EQ(layout.leftSidebarCount, 1);
    EXPECT_EQ(pSidebars->getPreyWidgetOptions().contentHeight, 120);

    // The stored tactics reach the server.
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("SetTactics")) == 1; }));

    // One changed setting, then the end of the session writes all parts.
    config::TWidgetOptions prey = pSidebars->getPreyWidgetOptions();
    prey.contentHeight = 70;
    pSidebars->setPreyWidgetOptions(prey);
    live.endSession();
    const std::weak_ptr<config::TCharacterConfigurationManager> pWeak = pManager;
    pManager.reset();
    ASSERT_TRUE(pWeak.expired()) << "nothing keeps the settings beyond the session";
    EXPECT_EQ(folder.entryList({QStringLiteral("*.json")}, QDir::Files).size(), 15);
    QFile written(folder.filePath(QStringLiteral("sidebars.json")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(written.readAll()).object();
    EXPECT_EQ(object.value(QLatin1String("preyWidgetOptions")).toObject().value(QLatin1String("contentHeight")).toInt(),
              70);
    EXPECT_EQ(object.value(QLatin1String("sidebarPanelsMangerOptions")).toObject().value(QLatin1String("panelsOrder")),
              QJsonDocument::fromJson(R"(["buttons", "hitpointManabar"])").array());
}

} // namespace
} // namespace orvan::game
