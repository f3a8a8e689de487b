// The cyclopedia map item's settings that live in the player's cyclopedia
// map configuration: the level separator in hundredths, the chosen tile
// type, and the defaults without a session; and a provider setting written
// with its own value, which announces nothing.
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

} // namespace
