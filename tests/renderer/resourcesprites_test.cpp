// The resource sprites over the client's painted graphics resources: cell
// sizes, centring (truncating towards zero), an id that is not loaded, the
// QML context look-up and the ready sprite draw command.
#include "renderer/resourcespritedrawcommand.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteidentifier.h"
#include "support/graphicsresources.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvan::sprites {
namespace {

// Exercises a table that maps sprite ids to strip images: what a new manager holds, how loading
// another path replaces one entry, how a cell is placed around a point, and how a QML context
// hands the manager out. The last test covers the draw command, which centres its cell in the same
// way but needs no manager. The fixture's base supplies the pictures, so the managers are built
// inside the test bodies, once the fixture exists.
class ResourceSpritesTest : public orvan::testsupport::TWithGraphicsResources<>
{
protected:
};

TEST_F(ResourceSpritesTest, CellSizesCentringAndLookUps)
{
    TResourceSpritesManager manager;
    struct TCase
    {
        EResourceSprite m_Id;
        QSize m_Cell;
        int m_StripWidth;
    };
    // A strip holds its cells side by side: 352 pixels are 32 marker cells of 11, and 64 pixels
    // are 4 house status cells of 16. The NPC and player pictures are a single cell.
    for (const TCase& c :
         {TCase{RESOURCE_SPRITE_MINIMAP_MARKERS, QSize(11, 11), 11 * 32},
          TCase{RESOURCE_SPRITE_MAP_NPC, QSize(16, 16), 16}, TCase{RESOURCE_SPRITE_MAP_PLAYER, QSize(16, 16), 16},
          TCase{RESOURCE_SPRITE_MAP_HOUSE_STATUS, QSize(16, 16), 64}}) {
        const TResourceSprite& sprite = manager.getResourceSprite(c.m_Id);
        EXPECT_EQ(sprite.m_CellSize, c.m_Cell) << c.m_Id;
        EXPECT_EQ(sprite.m_Image.width(), c.m_StripWidth) << c.m_Id;
    }
    // Loading under a key that is already filled replaces its entry, and the centring below works
    // with the new 12 x 12 cell.
    manager.loadResourceSprite(QStringLiteral(":/images/creatures/hud/flags/speech.png"), RESOURCE_SPRITE_RAID);
    // Half the cell is taken off before the fraction is dropped: 100.7 - 6 = 94.7 gives 94, and
    // 50.2 - 6 = 44.2 gives 44.
    EXPECT_EQ(manager.centeredRect(RESOURCE_SPRITE_RAID, QPointF(100.7, 50.2)), QRect(94, 44, 12, 12));
    // Here -0.5 - 6 = -6.5 becomes -6; rounding down would give -7.
    EXPECT_EQ(manager.centeredRect(RESOURCE_SPRITE_RAID, QPointF(-0.5, 0)).left(), -6);
    // A missing file: a null image and empty rectangles.
    manager.loadResourceSprite(QStringLiteral(":/images/none.png"), RESOURCE_SPRITE_MAP_POINT_OF_INTEREST);
    // A failed load leaves a size of 0 x 0, unlike the -1 x -1 of a record that was never loaded.
    EXPECT_EQ(manager.getResourceSprite(RESOURCE_SPRITE_MAP_POINT_OF_INTEREST).m_CellSize, QSize(0, 0));
    EXPECT_TRUE(manager.centeredRect(RESOURCE_SPRITE_MAP_POINT_OF_INTEREST, QPointF(5, 5)).isEmpty());
    // This must come before the look-up below, which adds a record for id 1.
    EXPECT_THROW(manager.centeredRect(static_cast<EResourceSprite>(1), QPointF()), std::out_of_range);
    // Asking creates an empty record.
    EXPECT_EQ(manager.getResourceSprite(static_cast<EResourceSprite>(1)).m_CellSize, QSize(-1, -1));

    // Declared after the manager, so the engine and its context go first and never hold a pointer
    // to a destroyed manager.
    QQmlEngine engine;
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(engine.rootContext()), nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("ResourceSpritesManager"), &manager);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(engine.rootContext()), &manager);
    // Setting the same name again replaces the property. The engine is a QObject too, but of
    // another class, so the look-up gives null.
    engine.rootContext()->setContextProperty(QStringLiteral("ResourceSpritesManager"), &engine);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(engine.rootContext()), nullptr);
}

// Every key holds the picture of its own row, loaded.
TEST_F(ResourceSpritesTest, EveryKeyHoldsItsOwnPicture)
{
    TResourceSpritesManager manager;
    const std::pair<EResourceSprite, const char*> rows[] = {
        {RESOURCE_SPRITE_MINIMAP_MARKERS, ":/images/minimap/markers.png"},
        {RESOURCE_SPRITE_MAP_NPC, ":/images/icon-map-npc.png"},
        {RESOURCE_SPRITE_MAP_PASSAGE_IDLE, ":/images/icon-map-passage-idle.png"},
        {RESOURCE_SPRITE_MAP_PASSAGE_SELECTED, ":/images/icon-map-passage-selected.png"},
        {RESOURCE_SPRITE_MAP_POINT_OF_INTEREST, ":/images/icon-map-pointofinterest.png"},
        {RESOURCE_SPRITE_RAID, ":/images/icon-raid.png"},
        {RESOURCE_SPRITE_MAP_PLAYER, ":/images/icon-map-player.png"},
        {RESOURCE_SPRITE_MAP_HOUSE_STATUS, ":images/icon-map-house-status.png"},
    };
    // Ids 2 to 9 are eight keys, one for each row above. Moving either end of the range stops the
    // build until the table is looked at again.
    static_assert(RESOURCE_SPRITE_MINIMAP_MARKERS == 2 && RESOURCE_SPRITE_MAP_HOUSE_STATUS == 9);
    for (const auto& [id, path] : rows) {
        const TResourceSprite& sprite = manager.getResourceSprite(id);
        // The path is compared as text, so another spelling that reaches the same picture would
        // fail.
        EXPECT_EQ(sprite.m_Path, QString::fromLatin1(path)) << id;
        EXPECT_FALSE(sprite.m_Image.isNull()) << id;
    }
}

TEST_F(ResourceSpritesTest, DrawCommandOfACellCentredOnAPoint)
{
    const QString path = QStringLiteral(":/images/icon-map-house-status.png");
    const auto pFirst = renderer::makeImageResourceSpriteDrawCommand(path, QRect(16, 0, 16, 16), QPointF(40.9, 20));
    const auto pSecond = renderer::makeImageResourceSpriteDrawCommand(path, QRect(16, 0, 16, 16), QPointF(40.9, 20));
    // The cell is 16 wide, so 40.9 - 8 = 32.9 becomes 32, and 20 - 8 = 12. The cell's offset in
    // the strip plays no part.
    EXPECT_EQ(pFirst->getTargetRect(), QRect(32, 12, 16, 16));
    // Equal arguments still make two separate commands, each with its own id.
    EXPECT_NE(pFirst->getID(), pSecond->getID());
    const auto* pIdentifier = dynamic_cast<const TImageResourceSpriteIdentifier*>(&pFirst->getSpriteIdentifier());
    ASSERT_NE(pIdentifier, nullptr);
    EXPECT_EQ(pIdentifier->m_ResourceName, path);
    EXPECT_EQ(pIdentifier->m_SourceRect, QRect(16, 0, 16, 16));
    EXPECT_EQ(pFirst->getHighlightKind(), renderer::TSpriteScenegraphDrawCommand::HighlightNone);
}

} // namespace
} // namespace orvan::sprites
