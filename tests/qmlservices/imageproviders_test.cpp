// The image providers: every id registered over the client's painted strips
// (cells against the painter's manifest), the strip cutting rules on
// hand-made strips (cell numbers past the strip and past 32 bits), a file's
// strip let go when idle and read again, the one-pixel-border enlargement,
// and the URL helpers as one table.
#include "common/warningcapture.h"
#include "qmlservices/imageproviders.h"
#include "support/graphicsresources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace orvan::shared {
namespace {

// Every column its own colour.
QImage columnStrip(int width, int height)
{
    // qRgb sets full alpha, so a cell converted to a premultiplied format keeps exactly these
    // values and the tests can compare pixels directly.
    QImage strip(width, height, QImage::Format_ARGB32);
    // Red takes the low eight bits of the column and green the rest, because the wide strips go
    // past column 255: column 954 becomes red 186, green 3 (3 * 256 + 186). A cell cut even one
    // column off therefore shows a different pixel.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            strip.setPixel(x, y, qRgb(x % 256, x / 256, 7));
    return strip;
}

// Tells whether a provider gave its answer for something it could not find: an image of the given
// size, filled with opaque red. Size and format are compared first, so a red image of the wrong
// size or pixel format is refused without looking at its pixels.
bool isRed(const QImage& image, const QSize& size)
{
    // The format must be exactly the premultiplied one; an equally red image in plain ARGB32 does
    // not count.
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 0, 0))
                return false;
    return true;
}

// Some sources are written ":images/x.png" and others ":/images/x.png". The lookups in the
// manifest go through here so that both spellings find the same key: the first becomes the second,
// and a path that has the slash, or no leading colon, comes back unchanged.
QString normalisedPath(QString path)
{
    if (path.startsWith(QLatin1Char(':')) && !path.startsWith(QStringLiteral(":/")))
        path.insert(1, QLatin1Char('/'));
    return path;
}

class ImageProvidersTest : public orvan::testsupport::TWithGraphicsResources<>
{
protected:
    // Reads the painter's manifest and keys its strip entries by resource path. If a path occurred
    // twice, the later entry would win.
    static std::map<QString, QJsonObject> manifestByPath()
    {
        QFile file(QStringLiteral(ORVAN_GRAPHICS_MANIFEST_FILE));
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. With an unreadable file the map comes back empty and the tests stop at their
        // own lookup.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::map<QString, QJsonObject> strips;
        // toArray() returns the array by value, so the loop keeps it alive although the document
        // it came from is a temporary that is gone by then.
        for (const QJsonValue& value :
             QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("strips")].toArray())
            strips[value.toObject()[QStringLiteral("path")].toString()] = value.toObject();
        return strips;
    }
};

TEST_F(ImageProvidersTest, EveryIdIsRegisteredOverItsPaintedStrip)
{
    QQmlEngine engine;
    registerImageProviders(engine);
    const auto strips = manifestByPath();
    const auto& registrations = imageProviderRegistrations();
    // The count is pinned here, so adding or removing a provider means changing this number and
    // the table of the next test as well.
    ASSERT_EQ(registrations.size(), 47U);
    for (const TImageProviderRegistration& registration : registrations) {
        SCOPED_TRACE(registration.m_Id);
        // The engine hands out the base type of image providers, which has no requestImage(). The
        // cast gives null both for an id that is not registered and for a provider of another
        // kind, and the assertion below catches either.
        auto* pProvider =
            dynamic_cast<QQuickImageProvider*>(engine.imageProvider(QString::fromLatin1(registration.m_Id)));
        ASSERT_NE(pProvider, nullptr);
        // An empty path marks the provider that works without a strip of its own, so there is no
        // manifest entry to compare it with.
        if (registration.m_Path[0] == '\0')
            continue;
        const auto found = strips.find(normalisedPath(QString::fromLatin1(registration.m_Path)));
        ASSERT_NE(found, strips.end());
        const QJsonObject& strip = found->second;
        // The expected cell size comes from the manifest, not from the provider, so a wrong width
        // in the registration cannot confirm itself.
        const QSize cell(strip[QStringLiteral("cellWidth")].toInt(), strip[QStringLiteral("cellHeight")].toInt());
        const int cells = strip[QStringLiteral("cells")].toInt();
        const QJsonArray colours = strip[QStringLiteral("colours")].toArray();
        // An overlay's colour lies along its border only.
        const QPoint probe =
            strip[QStringLiteral("hollow")].toBool() ? QPoint(0, 0) : QPoint(cell.width() / 2, cell.height() / 2);
        QSize size;
        // The first and the last cell are enough to expose a wrong cell width: an error of one
        // column per cell has added up by the last one. The requested size of 5 x 5 must have no
        // effect, as cells are answered at the size they were painted.
        for (const int n : {0, cells - 1}) {
            const QImage image = pProvider->requestImage(QString::number(n), &size, QSize(5, 5));
            EXPECT_EQ(size, cell);
            EXPECT_EQ(image.size(), cell);
            EXPECT_EQ(QColor(image.pixel(probe)), QColor(colours[n].toString())) << n;
        }
        // Cells count from zero, so the number equal to the cell count is the first one past the
        // end. It still answers at cell size, in red.
        EXPECT_TRUE(isRed(pProvider->requestImage(QString::number(cells), &size, QSize()), cell));
    }
    EXPECT_EQ(numberOfSpellIcons20x20, 512);
    // A second registration over the same engine keeps the first providers.
    auto* pFirst = engine.imageProvider(QStringLiteral("upgrade-tiers"));
    registerImageProviders(engine);
    // The pointers are compared because a replacement would be a new object, without the state the
    // first provider has gathered.
    EXPECT_EQ(engine.imageProvider(QStringLiteral("upgrade-tiers")), pFirst);
}

// Each provider id answers with the cells of its own source, cut at its own
// width: a square cell is as wide as the strip is high.
TEST_F(ImageProvidersTest, EachIdAnswersWithTheStripOfItsOwnSourceAndWidth)
{
    // The expected mapping is written out a second time here, independent of the registrations, so
    // that two ids with swapped sources are noticed. The test above could not see that, as it
    // takes the path from the registration itself.
    struct TRow
    {
        const char* id;
        const char* source; // empty: the one-pixel-border provider
        int width;          // 0: square
    };
    // Rows are found by id, so their order does not matter. Sources keep the spelling with or
    // without the slash after the colon, and the width of -1 in the border row is never read
    // because the loop leaves that row early.
    const TRow rows[] = {
        {"creaturestateflags-speech", ":/images/creatures/hud/flags/speech.png", 0},
        {"creaturestateflags-summon", ":/images/creatures/hud/flags/summon.png", 0},
        {"creaturestateflags-playerkiller", ":/images/creatures/hud/flags/playerkiller.png", 0},
        {"creaturestateflags-party", ":/images/creatures/hud/flags/party.png", 0},
        {"creaturestateflags-guild", ":/images/creatures/hud/flags/guild.png", 0},
        {"creaturestateflags-otherplayericons", ":/images/creatures/hud/flags/quests.png", 0},
        {"creaturestateflags-othercreatureicons", ":/images/creatures/hud/flags/modifications.png", 0},
        {"playerstate-flags", ":/images/creatures/player-state-flags.png", 0},
        {"playerstate-playerkiller-flags", ":/images/creatures/player-state-playerkiller-flags.png", 0},
        {"playerstate-guildwar-flag", ":/images/creatures/player-state-guildwar-flag.png", 0},
        {"minimap-markers", ":/images/minimap/markers.png", 0},
        {"vip-icons", ":/images/creatures/vip-icons.png", 0},
        {"spellgroup-icons-20x20", ":/images/spells/spellgroup-icons-20x20.png", 0},
        {"premium-icons-20x20", ":/images/premium/premium-icons-20x20.png", 0},
        {"premium-icons-32x32", ":/images/premium/premium-icons-32x32.png", 0},
        {"imbuement-icons", ":/images/imbuing/imbuement-icons.png", 0},
        {"tutorial-mouse-hint-icons", ":/images/tutorial/tutorial-mouse-hint-icons.png", 0},
        {"blessings-icons", ":/images/blessings/blessings-icons.png", 0},
        {"friendbadge-icons", ":images/social/friend-badge-icons.png", 0},
        {"spell-icons-20x20", ":/images/spells/spell-icons-20x20.png", 0},
        {"spell-icons-32x32", ":/images/spells/spell-icons-32x32.png", 0},
        {"passiveability-icons-32x32", ":/images/passiveabilities/passiveability-icons-32x32.png", 0},
        {"action-bar-cooldown", ":/images/spells/action-bar-cooldown.png", 0},
        {"store-button-animation", ":/animations/button-store-animation.png", 106},
        {"purchasecomplete-idle-animation", ":/animations/animation-purchasecomplete-idle.png", 108},
        {"purchasecomplete-pressed-animation", ":/animations/animation-purchasecomplete-pressed.png", 108},
        {"dragonheader-animation", ":/animations/animation-dragonheader.png", 192},
        {"resting-area-bonuses-levels", ":images/dailyreward/icon-restingareabonuseslevels.png", 0},
        {"monster-bonus-effects", ":images/monster-bonus-effects.png", 0},
        {"monster-classifications", ":images/monster-classifications.png", 0},
        {"store-description-icons", ":images/store-icons-inline.png", 0},
        {"map-layers", ":images/automap-indicator-maplayers.png", 14},
        {"skills-icons", ":images/icons-skills.png", 0},
        {"containerslot-glowingborders", ":images/containerslot-glowingborders.png", 0},
        {"containerslot-coloredges", ":images/containerslot-coloredges.png", 0},
        {"charactertrade-categories", ":images/icons-charactertrade-highlights.png", 0},
        {"upgrade-tiers", ":/images/tiers-strip.png", 9},
        {"upgrade-tiers-big", ":/images/tiers-strip-big.png", 18},
        {"optimized1pixelborderimage", "", -1},
        {"icons-skillwheel-mediumperks", ":/images/skillwheel/icons-skillwheel-mediumperks.png", 0},
        {"icons-skillwheel-smallperks", ":/images/skillwheel/icons-skillwheel-smallperks.png", 0},
        {"icons-skillwheel-largeperks", ":/images/skillwheel/icons-skillwheel-largeperks.png", 0},
        {"icons-skillwheel-gemvariants", ":/images/skillwheel/icons-gematelier-gemvariants.png", 0},
        {"icons-skillwheel-sockets", ":/images/skillwheel/icons-skillwheel-sockets.png", 0},
        {"icons-skillwheel-gem-domainaffinity", ":/images/skillwheel/icons-gematelier-domainaffinity.png", 0},
        {"icons-skillwheel-gem-basicmods", ":/images/skillwheel/icons-skillwheel-basicmods.png", 0},
        {"icons-skillwheel-gem-suprememods", ":/images/skillwheel/icons-skillwheel-suprememods.png", 0},
    };
    QQmlEngine engine;
    registerImageProviders(engine);
    const auto strips = manifestByPath();
    // Together with the lookup of each row's id, equal counts show that no registration is left
    // without a row here, as long as the ids differ.
    ASSERT_EQ(imageProviderRegistrations().size(), std::size(rows));
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.id);
        auto* pProvider = dynamic_cast<QQuickImageProvider*>(engine.imageProvider(QString::fromLatin1(row.id)));
        ASSERT_NE(pProvider, nullptr);
        if (row.source[0] == '\0') {
            // A provider of type Image is asked through requestImage(), and not for a pixmap or a
            // texture.
            EXPECT_EQ(pProvider->imageType(), QQmlImageProviderBase::Image);
            continue;
        }
        const auto found = strips.find(normalisedPath(QString::fromLatin1(row.source)));
        ASSERT_NE(found, strips.end());
        const QJsonObject& strip = found->second;
        const int height = strip[QStringLiteral("cellHeight")].toInt();
        // A width of 0 falls back to the strip's height: 32 high means cells of 32 x 32, while a
        // row with width 106 keeps 106 whatever the height is.
        const QSize cell(row.width == 0 ? height : row.width, height);
        // Row and manifest must agree on the width before the cells are looked at; otherwise a
        // wrong colour below would not tell which of the two is off.
        EXPECT_EQ(strip[QStringLiteral("cellWidth")].toInt(), cell.width());
        const QJsonArray colours = strip[QStringLiteral("colours")].toArray();
        const QPoint probe =
            strip[QStringLiteral("hollow")].toBool() ? QPoint(0, 0) : QPoint(cell.width() / 2, cell.height() / 2);
        // For a strip with a single cell this is 0, and the loop simply asks for the same cell
        // twice.
        const int last = strip[QStringLiteral("cells")].toInt() - 1;
        for (const int n : {0, last}) {
            QSize size;
            const QImage image = pProvider->requestImage(QString::number(n), &size, QSize());
            // The size handed out through the pointer is what QML lays the image out by, so it is
            // checked apart from the pixels.
            EXPECT_EQ(size, cell) << n;
            EXPECT_EQ(QColor(image.pixel(probe)), QColor(colours[n].toString())) << n;
        }
    }
}

TEST_F(ImageProvidersTest, StripCellsAndRedCells)
{
    // No width is given, so cells are as wide as the strip is high: 96 / 32 makes three cells,
    // numbered 0 to 2.
    TImagestripImageProvider square(columnStrip(96, 32));
    QSize size;
    // Cell 2 covers columns 2 * 32 = 64 to 95. Checking its two opposite corners pins both the
    // start and the extent of the cut.
    const QImage third = square.requestImage(QStringLiteral("2"), &size, QSize());
    EXPECT_EQ(size, QSize(32, 32));
    EXPECT_EQ(third.pixel(0, 0), qRgb(64, 0, 7));
    EXPECT_EQ(third.pixel(31, 31), qRgb(95, 0, 7));
    // Past the strip, signed, not a number, and a cell number whose byte
    // offset leaves 32 bits.
    for (const char* pId : {"3", "-1", "a", "", "4294967295", "134217728"}) {
        // 4294967295 would turn into -1 if narrowed to a signed 32-bit number. 134217728 * 32
        // columns is exactly 2^32, which wraps to 0 in 32 bits and would wrongly answer the first
        // cell.
        EXPECT_TRUE(isRed(square.requestImage(QString::fromLatin1(pId), &size, QSize()), QSize(32, 32))) << pId;
        EXPECT_EQ(size, QSize(32, 32));
    }

    // With a fixed width of 106 the strip has 1060 / 106 = 10 cells, and the last one covers
    // columns 954 to 1059. The cell is not square, so a mix-up of width and height would show.
    TImagestripImageProvider fixed(columnStrip(1060, 90), 106);
    const QImage tenth = fixed.requestImage(QStringLiteral("9"), &size, QSize());
    EXPECT_EQ(size, QSize(106, 90));
    EXPECT_EQ(tenth.pixel(0, 0), qRgb(954 % 256, 954 / 256, 7));
    EXPECT_EQ(tenth.pixel(105, 89), qRgb(1059 % 256, 1059 / 256, 7));

    // A strip that failed to load answers empty images.
    TImagestripImageProvider missing{QImage()};
    // The answer here is a null image and not a red one, so a strip that is absent can be told
    // from a wrong cell number. The braces in the declaration above matter: with parentheses it
    // would declare a function.
    EXPECT_TRUE(missing.requestImage(QStringLiteral("0"), &size, QSize()).isNull());
}

TEST_F(ImageProvidersTest, StripFromAFileIsSizedAtOnceAndCutOnRequest)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("strip.png"));
    // PNG stores the pixels without loss, so the colours read back can be compared exactly.
    ASSERT_TRUE(columnStrip(1060, 90).save(path));

    // Two providers over the same file differ only in cell width: 106 gives 10 cells, and 0 gives
    // square cells of 90, of which 11 fit whole into 1060 columns. The last 70 columns belong to
    // no whole cell.
    TImagestripImageProvider fixed(path, 106);
    TImagestripImageProvider square(path, 0);
    // The sizes are asked before any cell is requested, so the provider has to know them from its
    // construction.
    EXPECT_EQ(fixed.stripSize(), QSize(1060, 90));
    EXPECT_EQ(fixed.cellSize(), QSize(106, 90));
    EXPECT_EQ(square.cellSize(), QSize(90, 90));
    // The cells are cut from the file, read at the first request.
    QSize size;
    const QImage tenth = fixed.requestImage(QStringLiteral("9"), &size, QSize());
    EXPECT_EQ(size, QSize(106, 90));
    EXPECT_EQ(tenth.pixel(0, 0), qRgb(954 % 256, 954 / 256, 7));
    EXPECT_EQ(tenth.pixel(105, 89), qRgb(1059 % 256, 1059 / 256, 7));
    // Cell 10 is past the end at width 106, yet exists at width 90, where it starts at column 900
    // (red 132, green 3). The range check must therefore follow the provider's own cell width.
    EXPECT_TRUE(isRed(fixed.requestImage(QStringLiteral("10"), &size, QSize()), QSize(106, 90)));
    EXPECT_EQ(square.requestImage(QStringLiteral("10"), &size, QSize()).pixel(0, 0), qRgb(900 % 256, 900 / 256, 7));

    // A file that is not there answers as an empty strip does.
    TImagestripImageProvider missing(folder.filePath(QStringLiteral("missing.png")), 0);
    // A default QSize is the invalid size -1 x -1, not 0 x 0.
    EXPECT_EQ(missing.stripSize(), QSize());
    EXPECT_TRUE(missing.requestImage(QStringLiteral("0"), &size, QSize()).isNull());
}

// A request counts from the first check that sees it; the strip goes at
// the first check a whole idle period after that, however the requests
// fell between the checks.
TEST_F(ImageProvidersTest, StripFromAFileGoesAfterAPeriodWithoutRequests)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("strip.png"));
    ASSERT_TRUE(columnStrip(1060, 90).save(path));
    TImagestripImageProvider fixed(path, 106);
    QSize size;
    // This check is itself a request: calling it makes the provider read the strip if it holds
    // none, and counts as use at the next release check. Where it stands between the checks below
    // is therefore part of the test.
    const auto tenthIsRight = [&] {
        const QImage tenth = fixed.requestImage(QStringLiteral("9"), &size, QSize());
        return tenth.pixel(0, 0) == qRgb(954 % 256, 954 / 256, 7) &&
               tenth.pixel(105, 89) == qRgb(1059 % 256, 1059 / 256, 7);
    };
    // The times below are plain numbers passed in by the test, so no real time has to go by.
    constexpr qint64 period = TImagestripImageProvider::idleReleaseMilliseconds;
    EXPECT_FALSE(fixed.holdsStrip());
    // The return value tells whether this very call let a strip go, so it is false when there was
    // none to release.
    EXPECT_FALSE(fixed.releaseIdleStrip(500)) << "nothing read yet";
    EXPECT_TRUE(tenthIsRight());
    EXPECT_TRUE(fixed.holdsStrip());
    // Seen at 1000: kept until a whole period after that, gone then.
    EXPECT_FALSE(fixed.releaseIdleStrip(1000));
    // One millisecond short of a whole period since the check at 1000 still keeps the strip; the
    // next check but one, at exactly the period, releases it.
    EXPECT_FALSE(fixed.releaseIdleStrip(1000 + period - 1));
    EXPECT_TRUE(fixed.holdsStrip());
    EXPECT_TRUE(fixed.releaseIdleStrip(1000 + period));
    EXPECT_FALSE(fixed.holdsStrip());
    EXPECT_FALSE(fixed.releaseIdleStrip(1000 + 2 * period));
    // A later request reads the file again; one just before a check keeps
    // it a period from that check.
    EXPECT_TRUE(tenthIsRight());
    // This check notes the request above at 20000 and the one at 21000 finds nothing new. The
    // request that follows is first seen at 24999, so the idle time starts over from there instead
    // of running on from 20000.
    EXPECT_FALSE(fixed.releaseIdleStrip(20000));
    EXPECT_FALSE(fixed.releaseIdleStrip(21000));
    EXPECT_TRUE(tenthIsRight());
    EXPECT_FALSE(fixed.releaseIdleStrip(24999));
    EXPECT_FALSE(fixed.releaseIdleStrip(24999 + period - 1));
    EXPECT_TRUE(fixed.releaseIdleStrip(24999 + period));

    // A strip given as an image has no file to read again: it stays.
    TImagestripImageProvider given(columnStrip(96, 32));
    // However far apart the checks are, ten periods here, the provider must refuse: letting this
    // strip go would lose its pixels for good.
    EXPECT_FALSE(given.releaseIdleStrip(0));
    EXPECT_FALSE(given.releaseIdleStrip(10 * period));
    EXPECT_TRUE(given.holdsStrip());
    EXPECT_EQ(given.requestImage(QStringLiteral("2"), &size, QSize()).pixel(0, 0), qRgb(64, 0, 7));
}

// Cells asked for off the GUI thread, by images that load asynchronously
// (Qt Quick's image reader) and by plain threads, while the GUI thread's
// timer lets the strip go again and again: every cell arrives whole, and
// the warning of a strip that reads at another size than at start is
// logged from those threads without a word from Qt about timers or objects
// of another thread.
TEST_F(ImageProvidersTest, CellsAskedForOffTheGuiThreadWhileTheReleaseTimerRuns)
{
    // Creating Image items needs a scene graph, and the software one works without a graphics
    // device. The backend is set only if another test has not done so.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("strip.png"));
    ASSERT_TRUE(columnStrip(1060, 90).save(path));
    QQmlEngine engine;
    // The engine takes ownership of the provider when it is added, so this pointer is valid for as
    // long as the engine lives and must not be deleted here.
    auto* pStrip = new TImagestripImageProvider(path, 106);
    // The provider has taken its size, 1060 x 90, from the file by now. The file is replaced below
    // by a strip one cell wider whose first 1060 columns have the same colours, so cells 0 to 9
    // still compare equal while the size does not.
    engine.addImageProvider(QStringLiteral("teststrip"), pStrip);
    // Wider from now on: every read of the strip is warned about.
    ASSERT_TRUE(columnStrip(1166, 90).save(path));

    orvan::testsupport::TWarningCapture capture;
    // The clock and the release count are touched by the timer's handler and the waiting code,
    // both on this thread, and so need no lock. What the worker threads share is atomic.
    qint64 now = 0;
    int releases = 0;
    QTimer release;
    // An interval of 0 fires each time the event loop has handled its pending events, which makes
    // releases collide with requests as often as possible.
    release.setInterval(0);
    // The first check of a tick sees the requests since the last, the
    // second lets the strip go unless one came in between.
    QObject::connect(&release, &QTimer::timeout, [&] {
        for (int check = 0; check < 2; ++check) {
            // The clock jumps a whole period per check, so a strip without a request since the
            // previous check is due at once.
            now += TImagestripImageProvider::idleReleaseMilliseconds;
            if (pStrip->releaseIdleStrip(now))
                ++releases;
        }
    });
    release.start();

    std::atomic<bool> stop{false};
    // The workers only count wrong cells; the assertion on the count follows on the test's own
    // thread after they are joined.
    std::atomic<int> wrongCells{0};
    std::atomic<int> requests{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            QSize size;
            // A worker goes on until it is told to stop, but makes at least 50 requests even if
            // that comes early.
            for (int i = 0; !stop.load() || i < 50; ++i) {
                // The offset t has the three threads ask for different cells at about the same
                // time.
                const int cell = (t + i) % 10;
                const QImage image = pStrip->requestImage(QString::number(cell), &size, QSize());
                // The size is tested first, so the pixels of a null or smaller image are never
                // read. Cell 3, for example, must run from column 318 (red 62, green 1) to column
                // 423 (red 167, green 1).
                if (image.size() != QSize(106, 90) ||
                    image.pixel(0, 0) != qRgb(cell * 106 % 256, cell * 106 / 256, 7) ||
                    image.pixel(105, 89) != qRgb((cell * 106 + 105) % 256, (cell * 106 + 105) / 256, 7))
                    ++wrongCells;
                ++requests;
            }
        });
    }

    std::vector<std::unique_ptr<QObject>> images;
    for (int round = 0; round < 4; ++round) {
        // The items of the last round go before new ones are made. With cache: false in the QML
        // text, the new round has to ask the provider again for the same ten cells.
        images.clear();
        for (int cell = 0; cell < 10; ++cell) {
            QQmlComponent component(&engine);
            component.setData(QStringLiteral("import QtQuick 2.15\nImage { asynchronous: true; cache: false; "
                                             "source: \"image://teststrip/%1\" }")
                                  .arg(cell)
                                  .toUtf8(),
                              QUrl());
            images.emplace_back(component.create());
            ASSERT_NE(images.back(), nullptr) << component.errorString().toStdString();
        }
        // 1: Ready; an image still loading is 2, one that failed 3.
        EXPECT_TRUE(QTest::qWaitFor([&images] {
            return std::all_of(images.cbegin(), images.cend(),
                               [](const auto& pImage) { return pImage->property("status").toInt() == 1; });
        }));
        // The size stays that of a cell as computed at construction, even though the file now
        // reads wider.
        for (const auto& pImage : images)
            EXPECT_EQ(pImage->property("sourceSize").toSize(), QSize(106, 90));
    }
    // Enough of both must have happened for the test to mean anything: without releases the strip
    // would have been read once and the threads would never have met a reload.
    EXPECT_TRUE(QTest::qWaitFor([&] { return releases >= 3 && requests.load() >= 150; }));
    // The threads use this function's locals by reference, so they are stopped and joined before
    // anything they use is checked or destroyed.
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    release.stop();

    EXPECT_EQ(wrongCells.load(), 0);
    const QStringList warnings = capture.warnings();
    EXPECT_FALSE(warnings.filter(QStringLiteral("reads as QSize(1166, 90) instead of QSize(1060, 90)")).isEmpty());
    // The lookahead keeps the messages that do not start with "The strip ", so whatever Qt itself
    // has logged in the meantime remains and fails the test.
    const QStringList others = QStringList(warnings).filter(QRegularExpression(QStringLiteral("^(?!The strip )")));
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
}

// As the client asks: QML images of the engine request the cells, the
// engine's timer checks the strips. The cells stay in QML's own cache, so
// an image of a cell shown before asks nothing and the strip stays gone.
TEST_F(ImageProvidersTest, RegisteredStripsGoOnTheEnginesTimer)
{
    // Images initialise the scene graph: the suite's windows draw in
    // software, and asking for it twice is warned about.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQmlEngine engine;
    qint64 now = 1000;
    // The clock is handed in as a function that reads the local variable, so the test moves time
    // by assigning to it.
    registerImageProviders(engine, [&now] { return now; });
    // The repeated call must neither add a second timer nor put another clock in place of the
    // first: the steps below depend on the time set through the variable.
    registerImageProviders(engine);
    const auto timers = engine.findChildren<QTimer*>(imagestripReleaseTimerName, Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.front()->isActive());
    EXPECT_EQ(timers.front()->interval(), 1000);
    // Faster ticks shorten the waiting and nothing else, since the idle time is measured on the
    // clock above and not by counting ticks.
    timers.front()->setInterval(1);
    QSignalSpy ticks(timers.front(), &QTimer::timeout);
    // Waits for two more ticks, so that a check has surely run after the latest change of request
    // or clock. It gives false if the ticks do not come in time.
    const auto twoChecks = [&] {
        const int seen = ticks.count();
        return QTest::qWaitFor([&] { return ticks.count() >= seen + 2; });
    };
    auto* pIcons = dynamic_cast<TImagestripImageProvider*>(engine.imageProvider(QStringLiteral("spell-icons-32x32")));
    ASSERT_NE(pIcons, nullptr);
    std::vector<std::unique_ptr<QObject>> images;
    // Shows one cell in a new Image and waits until its status is 1, Ready. The items stay in the
    // vector until the test ends, which keeps their pictures in use and thus in QML's cache.
    const auto show = [&](int cell) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nImage { source: \"image://spell-icons-32x32/%1\" }")
                              .arg(cell)
                              .toUtf8(),
                          QUrl());
        images.emplace_back(component.create());
        QObject* pImage = images.back().get();
        return pImage != nullptr && QTest::qWaitFor([pImage] { return pImage->property("status").toInt() == 1; });
    };
    ASSERT_TRUE(show(134));
    // The request must be seen while the clock still stands at 1000. If the clock moved first, the
    // idle period would start at the later time and the strip would outlive the wait below.
    ASSERT_TRUE(twoChecks());
    EXPECT_TRUE(pIcons->holdsStrip());
    // One millisecond short of the period: further checks, however many, must not release the
    // strip.
    now = 1000 + TImagestripImageProvider::idleReleaseMilliseconds - 1;
    ASSERT_TRUE(twoChecks());
    EXPECT_TRUE(pIcons->holdsStrip());
    now = 1000 + TImagestripImageProvider::idleReleaseMilliseconds;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pIcons->holdsStrip(); }));

    // The same cell again, as the game screen's action bar shows it.
    ASSERT_TRUE(show(134));
    ASSERT_TRUE(twoChecks());
    // Had the cached cell been requested from the provider again, the strip would have been read
    // and would be held now.
    EXPECT_FALSE(pIcons->holdsStrip());
    // A cell not shown before reads the strip, which goes a period later.
    ASSERT_TRUE(show(160));
    // The clock has not moved since the request, so no check could have released the strip yet.
    EXPECT_TRUE(pIcons->holdsStrip());
    ASSERT_TRUE(twoChecks());
    now += TImagestripImageProvider::idleReleaseMilliseconds;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pIcons->holdsStrip(); }));
}

TEST_F(ImageProvidersTest, OnePixelBorderEnlargement)
{
    // Red encodes the column and green the row in steps of 20, at most 180, so the 100 source
    // pixels all differ and a result pixel names the place it was taken from.
    QImage source(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            source.setPixel(x, y, qRgb(x * 20, y * 20, 100));
    // Neither side is a whole number of tiles: the interior is 23 wide (8 + 8 + 7) and 12 high (8
    // + 4), so cutting the last tile is covered in both directions.
    const QImage result = TOptimized1PixelBorderImageProvider::enlarge(source, QSize(25, 14));
    ASSERT_EQ(result.size(), QSize(25, 14));
    EXPECT_EQ(result.format(), source.format());
    // Corners are the source's corners.
    EXPECT_EQ(result.pixel(0, 0), source.pixel(0, 0));
    EXPECT_EQ(result.pixel(24, 0), source.pixel(9, 0));
    EXPECT_EQ(result.pixel(0, 13), source.pixel(0, 9));
    EXPECT_EQ(result.pixel(24, 13), source.pixel(9, 9));
    // The top row between the corners: source x 1..8 three times, the third
    // cut to 7 pixels.
    for (int x = 1; x < 24; ++x)
        EXPECT_EQ(result.pixel(x, 0), source.pixel(1 + (x - 1) % 8, 0)) << x;
    // The interior tiles the source's interior from its top-left.
    for (int y = 1; y < 13; ++y)
        for (int x = 1; x < 24; ++x)
            EXPECT_EQ(result.pixel(x, y), source.pixel(1 + (x - 1) % 8, 1 + (y - 1) % 8)) << x << "," << y;
    // The right border repeats the source's last column without its corners: row 12 takes source
    // row 1 + 11 % 8 = 4.
    for (int y = 1; y < 13; ++y)
        EXPECT_EQ(result.pixel(24, y), source.pixel(9, 1 + (y - 1) % 8));

    // A size below 3 on either side gives 3 x 3 as a whole, so the 50 of 2 x 50 is dropped too.
    // Three is the least that holds two borders and one interior pixel. Zero or negative sides
    // give the source's own size.
    struct TCase
    {
        QSize m_Requested;
        QSize m_Expected;
    };
    for (const TCase& c :
         {TCase{QSize(2, 50), QSize(3, 3)}, TCase{QSize(1, 1), QSize(3, 3)}, TCase{QSize(0, 0), QSize(10, 10)},
          TCase{QSize(-1, -1), QSize(10, 10)}, TCase{QSize(10, 10), QSize(10, 10)},
          // One side not requested is no size requested.
          TCase{QSize(0, 20), QSize(10, 10)}, TCase{QSize(20, 0), QSize(10, 10)}})
        EXPECT_EQ(TOptimized1PixelBorderImageProvider::enlarge(source, c.m_Requested).size(), c.m_Expected)
            << c.m_Requested.width() << "x" << c.m_Requested.height();
    EXPECT_EQ(TOptimized1PixelBorderImageProvider::enlarge(source, QSize()), source);
    // A source without an inner ring is returned as loaded.
    const QImage narrow = source.copy(0, 0, 2, 10);
    // Two columns are both border, which leaves nothing between them to tile.
    EXPECT_EQ(TOptimized1PixelBorderImageProvider::enlarge(narrow, QSize(20, 20)), narrow);

    // Through the provider: a missing resource is red at the target size.
    TOptimized1PixelBorderImageProvider provider;
    QSize size;
    // Without a requested size the red answer is 3 x 3, the smallest enlargement; with one it
    // takes that size, as 7 x 5 below.
    EXPECT_TRUE(isRed(provider.requestImage(QStringLiteral("/images/no-such-image.png"), &size, QSize()), QSize(3, 3)));
    EXPECT_EQ(size, QSize(3, 3));
    EXPECT_TRUE(
        isRed(provider.requestImage(QStringLiteral("/images/no-such-image.png"), &size, QSize(7, 5)), QSize(7, 5)));
    // The id is a resource path without its leading colon, as the comparison with the directly
    // loaded image shows.
    const QImage slot =
        provider.requestImage(QStringLiteral("/images/containerslot-glowingborders.png"), &size, QSize(40, 40));
    EXPECT_EQ(size, QSize(40, 40));
    EXPECT_EQ(slot.pixel(0, 0), QImage(QStringLiteral(":/images/containerslot-glowingborders.png")).pixel(0, 0));
}

TEST(ImageUrls, Helpers)
{
    // Builds the expected URL from provider id and cell. The cell is text, so that values such as
    // "-1" and "4294967295" can be written exactly as they must appear.
    const auto url = [](const char* pId, const char* pCell) {
        return QStringLiteral("image://%1/%2").arg(QString::fromLatin1(pId), QString::fromLatin1(pCell));
    };
    struct TCase
    {
        QString m_Actual;
        QString m_Expected;
    };
    // Several helpers count from 1 and treat 0 as no picture, giving an empty string, while cell
    // numbers start at 0: 12 becomes cell 11. Others subtract without that test, so 0 becomes -1,
    // or 4294967295 where the number is unsigned. Of 0x105 only the low byte counts, giving 5.
    // Classification names are matched by case: "Dragon" is cell 6, "dragon" falls to cell 0.
    const TCase cases[] = {
        {creatureSummonFlagImageUrl(0), QString()},
        {creatureSummonFlagImageUrl(1), url("creaturestateflags-summon", "0")},
        {creaturePartyFlagImageUrl(12), url("creaturestateflags-party", "11")},
        {creatureGuildFlagImageUrl(0), QString()},
        {creatureGuildFlagImageUrl(3), url("creaturestateflags-guild", "2")},
        {imagestripImageUrl(QStringLiteral("creaturestateflags-playerkiller"), 0), QString()},
        {imagestripImageUrl(QStringLiteral("creaturestateflags-playerkiller"), 255),
         url("creaturestateflags-playerkiller", "254")},
        {playerStateFlagImageUrl(99), url("playerstate-flags", "99")},
        {playerStateFlagImageUrl(100), url("playerstate-flags", "28")},
        {spellIconImageUrl(65535), url("spell-icons-32x32", "65535")},
        {spellGroupIconImageUrl(0), QString()},
        {spellGroupIconImageUrl(2), url("spellgroup-icons-20x20", "1")},
        {passiveAbilityIconImageUrl(4), url("passiveability-icons-32x32", "4")},
        {skillWheelGemVariantIconImageUrl(2, 1, 3), url("icons-skillwheel-gemvariants", "41")},
        {skillWheelGemBasicModIconImageUrl(-1), url("icons-skillwheel-gem-basicmods", "-1")},
        {skillWheelGemSupremeModIconImageUrl(7), url("icons-skillwheel-gem-suprememods", "7")},
        {imbuementIconImageUrl(300), url("imbuement-icons", "300")},
        {friendBadgeIconImageUrl(1), url("friendbadge-icons", "0")},
        {friendBadgeIconImageUrl(0), url("friendbadge-icons", "4294967295")},
        {monsterBonusEffectIconImageUrl(0x105), url("monster-bonus-effects", "5")},
        {monsterClassificationIconImageUrl(QStringLiteral("Dragon")), url("monster-classifications", "6")},
        {monsterClassificationIconImageUrl(QStringLiteral("dragon")), url("monster-classifications", "0")},
        {monsterClassificationIconImageUrl(QStringLiteral("Extra Dimensional")), url("monster-classifications", "21")},
        {skillIconImageUrl(3), url("skills-icons", "3")},
        {containerSlotGlowingBorderImageUrl(0), url("containerslot-glowingborders", "-1")},
        {containerSlotColorEdgeImageUrl(2), url("containerslot-coloredges", "1")},
        {characterTradeCategoryIconImageUrl(5), url("charactertrade-categories", "5")},
        {inventorySlotImageUrl(5), QStringLiteral("/images/inventory-right-hand.png")},
        {inventorySlotImageUrl(11), QStringLiteral("/images/inventory-store-inbox.png")},
        {inventorySlotImageUrl(12), QString()},
        {bosstiaryCategoryIconPath(1), QStringLiteral("/images/icon-bosstiary-archfoe.png")},
        {bosstiaryCategoryIconPath(3), QString()},
    };
    // The index goes into the message because the rows have no names, and an empty actual value
    // alone would not tell which one failed.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].m_Actual, cases[i].m_Expected) << "case " << i;
}

} // namespace
} // namespace orvan::shared
