/*
 * Lists strip images and paints them as files of flat test colours, together with a JSON record of
 * what was painted. A TStripImage goes to paintStripImage with a first colour index; each cell's
 * index passes through stripCellColour, and the result lands both in the pixels and in the record.
 * No state is kept between calls, so the caller must advance the index by the strip's cell count,
 * or the next image repeats colours. A folder, write or read-back check that fails ends in an
 * empty object, so callers have one result to test.
 */
#include "stripimages.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace orvan::client::tools {

// Each row gives path, cell width, cell height and cell count; a fifth value sets hollow, which
// otherwise stays false. The file's width is cell width times count, so the 512 spell icons of 32
// x 32 become an image 16384 x 32 pixels. A row takes as many colour indices as it has cells, so
// where indices are counted through the list, a changed count shifts the colours of the rows after
// it.
std::vector<TStripImage> stripImages()
{
    // Square strips are as high as their cells; the cell counts cover every
    // value the icons' callers produce.
    return {
        {"images/creatures/hud/flags/speech.png", 12, 12, 8},
        {"images/creatures/hud/flags/summon.png", 12, 12, 8},
        {"images/creatures/hud/flags/playerkiller.png", 12, 12, 8},
        {"images/creatures/hud/flags/party.png", 12, 12, 12},
        {"images/creatures/hud/flags/guild.png", 12, 12, 8},
        {"images/creatures/hud/flags/quests.png", 12, 12, 25},
        {"images/creatures/hud/flags/modifications.png", 12, 12, 8},
        {"images/creatures/player-state-flags.png", 9, 9, 100},
        {"images/creatures/player-state-playerkiller-flags.png", 9, 9, 8},
        {"images/creatures/player-state-guildwar-flag.png", 9, 9, 4},
        {"images/minimap/markers.png", 11, 11, 32},
        {"images/creatures/vip-icons.png", 12, 12, 16},
        {"images/spells/spellgroup-icons-20x20.png", 20, 20, 16},
        {"images/premium/premium-icons-20x20.png", 20, 20, 16},
        {"images/premium/premium-icons-32x32.png", 32, 32, 16},
        {"images/imbuing/imbuement-icons.png", 32, 32, 256},
        {"images/tutorial/tutorial-mouse-hint-icons.png", 32, 32, 8},
        {"images/blessings/blessings-icons.png", 32, 32, 16},
        {"images/social/friend-badge-icons.png", 32, 32, 64},
        {"images/spells/spell-icons-20x20.png", 20, 20, 512},
        {"images/spells/spell-icons-32x32.png", 32, 32, 512},
        {"images/passiveabilities/passiveability-icons-32x32.png", 32, 32, 16},
        {"images/spells/action-bar-cooldown.png", 32, 32, 64},
        // The store button's glint runs over its icon and label.
        {"animations/button-store-animation.png", 106, 25, 10, true},
        {"animations/animation-purchasecomplete-idle.png", 108, 108, 30},
        {"animations/animation-purchasecomplete-pressed.png", 108, 108, 30},
        {"animations/animation-dragonheader.png", 192, 64, 20},
        {"images/dailyreward/icon-restingareabonuseslevels.png", 20, 20, 8},
        {"images/monster-bonus-effects.png", 16, 16, 256},
        {"images/monster-classifications.png", 16, 16, 22},
        {"images/store-icons-inline.png", 16, 16, 32},
        {"images/automap-indicator-maplayers.png", 14, 14, 16},
        {"images/icons-skills.png", 16, 16, 32},
        {"images/containerslot-glowingborders.png", 34, 34, 8},
        {"images/containerslot-coloredges.png", 34, 34, 8},
        {"images/icons-charactertrade-highlights.png", 16, 16, 16},
        {"images/tiers-strip.png", 9, 9, 10},
        {"images/tiers-strip-big.png", 18, 18, 10},
        {"images/skillwheel/icons-skillwheel-mediumperks.png", 32, 32, 64},
        {"images/skillwheel/icons-skillwheel-smallperks.png", 16, 16, 64},
        {"images/skillwheel/icons-skillwheel-largeperks.png", 64, 64, 64},
        {"images/skillwheel/icons-gematelier-gemvariants.png", 32, 32, 48},
        {"images/skillwheel/icons-skillwheel-sockets.png", 32, 32, 16},
        {"images/skillwheel/icons-gematelier-domainaffinity.png", 16, 16, 8},
        {"images/skillwheel/icons-skillwheel-basicmods.png", 32, 32, 64},
        {"images/skillwheel/icons-skillwheel-suprememods.png", 32, 32, 64},
        // The resource sprites of the maps (the minimap markers above are one of them).
        {"images/icon-map-npc.png", 16, 16, 1},
        {"images/icon-map-passage-idle.png", 16, 16, 1},
        {"images/icon-map-passage-selected.png", 16, 16, 1},
        {"images/icon-map-pointofinterest.png", 16, 16, 1},
        {"images/icon-raid.png", 16, 16, 1},
        {"images/icon-map-player.png", 16, 16, 1},
        {"images/icon-map-house-status.png", 16, 16, 4},
        // The cyclopedia map's filter button and caption icons.
        {"images/icon-map-house.png", 16, 16, 1},
        {"images/icon-imminentraid.png", 12, 12, 1},
        {"images/icon-map-improvedrespawn.png", 12, 12, 1},
    };
}

// Index 0 gives 0xFF9E3779; index 1 gives 0xFF3C6EF2, because the product 0x13C6EF2 is cut to its
// low 24 bits. The multiplication is unsigned, so its overflow is well defined and leaves those
// low bits correct.
unsigned int stripCellColour(int index)
{
    // Distinct for every index below 2^24 (an odd factor), opaque; the red
    // of a missing cell is stepped over.
    unsigned int rgb = (static_cast<unsigned int>(index + 1) * 0x9E3779u) & 0xFFFFFFu;
    if (rgb == 0xFF0000u)
        rgb = 0xFE0000u;
    // The top byte is the alpha value; without it the pixels would be fully transparent in an
    // ARGB32 image.
    return 0xFF000000u | rgb;
}

int hollowBorder(const TStripImage& strip)
{
    // A twelfth of the shorter side, rounded down but at least 2 pixels: a 106 x 25 cell gets 25 /
    // 12 = 2, a 192 x 64 cell would get 5.
    return std::max(2, std::min(strip.cellWidth, strip.cellHeight) / 12);
}

// The index belongs to the strip's first cell, and cell n uses firstColourIndex + n. An empty
// result after the save step does not remove the file, which may remain on disk.
QJsonObject paintStripImage(const TStripImage& strip, int firstColourIndex, const QString& outputFolder)
{
    const QString path = QDir(outputFolder).filePath(QString::fromLatin1(strip.path));
    // Saving an image does not create missing folders, so the parent folder is made first; mkpath
    // also succeeds when it already exists.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return {};
    QImage image(strip.cellWidth * strip.cells, strip.cellHeight, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, and the loop below skips the inside of hollow
    // cells, so the fill is what makes that inside transparent.
    image.fill(Qt::transparent);
    const int border = hollowBorder(strip);
    QJsonArray colours;
    for (int cell = 0; cell < strip.cells; ++cell) {
        const unsigned int colour = stripCellColour(firstColourIndex + cell);
        // For a hollow 106 x 25 cell with border 2, x from 2 to 103 and y from 2 to 22 stay
        // unpainted. The border is measured within each cell, so neighbouring frames do not merge
        // into one.
        for (int y = 0; y < strip.cellHeight; ++y)
            for (int x = 0; x < strip.cellWidth; ++x)
                if (!strip.hollow || x < border || y < border || x >= strip.cellWidth - border ||
                    y >= strip.cellHeight - border)
                    image.setPixel(cell * strip.cellWidth + x, y, colour);
        // Six lower-case hex digits without the alpha byte, padded with zeros: index 0 is recorded
        // as "#9e3779".
        colours.append(QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
    }
    // A ".jpg" picture is written as JPEG at full quality; JPEG keeps a flat
    // cell flat but may shift its colour a step, so the manifest gives the
    // colour the file reads back as.
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    // The format is passed explicitly; quality -1 selects Qt's default for PNG. The suffix test
    // above is case-sensitive, so a path ending in ".JPG" would be written as PNG data.
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 100 : -1))
        return {};
    if (jpeg) {
        const QImage written(path);
        // A file that cannot be read back gives a null image of size 0 x 0, which also fails this
        // comparison and keeps the pixel reads below within bounds.
        if (written.size() != image.size())
            return {};
        for (int cell = 0; cell < strip.cells; ++cell) {
            // The middle pixel stands for the whole cell, and the loops then require every other
            // pixel to equal it. A single recorded colour would be wrong for a cell that
            // compression left uneven, so such a cell fails the whole image.
            const QRgb colour = written.pixel(cell * strip.cellWidth + strip.cellWidth / 2, strip.cellHeight / 2);
            for (int y = 0; y < strip.cellHeight; ++y)
                for (int x = 0; x < strip.cellWidth; ++x)
                    if (written.pixel(cell * strip.cellWidth + x, y) != colour)
                        return {};
            // Replaces the computed colour at the same position, so the array keeps one entry per
            // cell in order from the left.
            colours[cell] = QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        }
    }
    // "path" is the resource name and "file" the place written to; the cell sizes and count let a
    // reader find cell n at x = n * cellWidth.
    return QJsonObject{{QStringLiteral("path"), QStringLiteral(":/") + QString::fromLatin1(strip.path)},
                       {QStringLiteral("file"), path},
                       {QStringLiteral("cellWidth"), strip.cellWidth},
                       {QStringLiteral("cellHeight"), strip.cellHeight},
                       {QStringLiteral("cells"), strip.cells},
                       {QStringLiteral("hollow"), strip.hollow},
                       {QStringLiteral("colours"), colours}};
}

} // namespace orvan::client::tools
