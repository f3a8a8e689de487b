// The cyclopedia map item's settings that live in the player's cyclopedia
// map configuration: the level separator in hundredths, the chosen tile
// type, and the defaults without a session; a provider setting written
// with its own value, which announces nothing; and every choice saved to the
// next login.
#include "config/cyclopediamapconfiguration.h"
#include "cyclopediaui/minimaprendererquickitem.h"
#include "game/characterconfigurationmanager.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvan::qmlcomponents::TMinimapRendererQuickItem;

TEST(MinimapRendererSettings, KeptInTheCharacterConfigurationOnceASessionIsSet)
{
    TMinimapRendererQuickItem item;
    // Without a session: the defaults, and writes change nothing.
    EXPECT_EQ(item.userSelectedTileType(), TMinimapRendererQuickItem::Satellite);
    item.setLevelSeparator(50);
    EXPECT_EQ(item.levelSeparator(), 0);

    auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    pSession->characterConfigurationManager = orvan::testsupport::makeCharacterConfigurationManager(folder.path());
    const auto pConfiguration = pSession->characterConfigurationManager->cyclopediaMapCharacterConfigurationStorage();
    pConfiguration->surfaceView = false;
    item.setGameSession(pSession);
    EXPECT_EQ(item.userSelectedTileType(), TMinimapRendererQuickItem::Minimap);

    QSignalSpy changed(pConfiguration.get(),
                       &orvan::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
    item.setLevelSeparator(50);
    EXPECT_FLOAT_EQ(pConfiguration->shadingValue, 0.5f);
    EXPECT_EQ(item.levelSeparator(), 50);
    EXPECT_EQ(changed.count(), 1);
    item.setLevelSeparator(50);
    EXPECT_EQ(changed.count(), 1);

    QSignalSpy itemChanged(&item, &TMinimapRendererQuickItem::propertyChanged);
    item.setShowZones(item.showZones());
    item.setShowExploreOverlay(item.showExploreOverlay());
    EXPECT_EQ(itemChanged.count(), 0);
    item.setShowZones(!item.showZones());
    EXPECT_EQ(itemChanged.count(), 1);
    item.setGameSession(nullptr);
}

// The marker choices, the marker filter, the tile type and the level
// separator each land in the character's cyclopedia map configuration by
// themselves, announced, reach the character's files, and a map item at the
// next login shows each of them.
TEST(MinimapRendererSettings, EachChoiceIsSavedByItselfAndReadBackAtTheNextLogin)
{
    constexpr quint32 characterId = 7;
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto session = [&] {
        auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        pSession->characterConfigurationManager = orvan::testsupport::makeCharacterConfigurationManager(folder.path());
        pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
        return pSession;
    };
    const auto pSession = session();
    const auto pConfiguration = pSession->characterConfigurationManager->cyclopediaMapCharacterConfigurationStorage();
    TMinimapRendererQuickItem item;
    item.setGameSession(pSession);
    QSignalSpy changed(pConfiguration.get(),
                       &orvan::config::ICharacterConfigurationBase::configurationChangedFromUserInput);

    item.setShowNPCMarkers(true);
    EXPECT_TRUE(pConfiguration->showNpcMarkers);
    item.setShowHouses(true);
    EXPECT_TRUE(pConfiguration->showHouseMarkers);
    EXPECT_FALSE(pConfiguration->showPassageMarkers) << "each flag by itself";
    EXPECT_TRUE(pConfiguration->showNpcMarkers);
    EXPECT_EQ(changed.count(), 2);
    QList<bool> filter;
    for (int symbol = 0; symbol < 20; ++symbol)
        filter.append(symbol == 2 || symbol == 19);
    item.setMinimapMarkersFilter(filter);
    EXPECT_EQ(pConfiguration->selectedMarkers, (std::unordered_set<qint32>{2, 19}));
    ASSERT_EQ(item.tileType(), TMinimapRendererQuickItem::Satellite);
    item.setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    EXPECT_FALSE(pConfiguration->surfaceView);
    item.setLevelSeparator(42);
    EXPECT_FLOAT_EQ(pConfiguration->shadingValue, 0.42f);
    EXPECT_GE(changed.count(), 5);

    pSession->characterConfigurationManager->saveConfiguration();
    TMinimapRendererQuickItem next;
    next.setGameSession(session());
    EXPECT_TRUE(next.showNPCMarkers());
    EXPECT_FALSE(next.showPassages());
    EXPECT_TRUE(next.showHouses());
    EXPECT_EQ(next.minimapMarkersFilter(), filter);
    EXPECT_EQ(next.userSelectedTileType(), TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(next.levelSeparator(), 42);
    next.setGameSession(nullptr);
    item.setGameSession(nullptr);
}

} // namespace
