// The icon strips of the client's graphics resource file match what the
// painter's manifest says of them: their size, and every cell one flat
// colour of its own (an overlay's only along its border), never the red of
// a missing cell.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

TEST(GraphicsResources, StripsMatchThePaintersManifest)
{
    QFile file(QStringLiteral(ORVAN_GRAPHICS_MANIFEST_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_graphics_resources";
    const QJsonArray strips = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("strips")).toArray();
    // The 46 strips of the image providers, the 7 other resource sprites and the 3 icons of the
    // cyclopedia map's filter and captions (the latency icons are painted bars, not strips).
    ASSERT_EQ(strips.size(), 56);

    const QString resourceFile = QCoreApplication::applicationDirPath() + QStringLiteral("/graphics_resources.rcc");
    const bool registered = QResource::registerResource(resourceFile);
    ASSERT_TRUE(registered) << resourceFile.toStdString();
    std::set<QRgb> seen;
    for (const auto& value : strips) {
        const QJsonObject strip = value.toObject();
        const QString path = strip.value(QLatin1String("path")).toString();
        SCOPED_TRACE(path.toStdString());
        const int cellWidth = strip.value(QLatin1String("cellWidth")).toInt();
        const int cellHeight = strip.value(QLatin1String("cellHeight")).toInt();
        const QJsonArray colours = strip.value(QLatin1String("colours")).toArray();
        ASSERT_EQ(colours.size(), strip.value(QLatin1String("cells")).toInt());
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(cellWidth * colours.size(), cellHeight));
        const bool hollow = strip.value(QLatin1String("hollow")).toBool();
        if (path.endsWith(QLatin1String("/button-store-animation.png")))
            EXPECT_TRUE(hollow) << "the glint runs over the store button's label";
        for (int cell = 0; cell < colours.size(); ++cell) {
            const QRgb colour = 0xff000000u | colours[cell].toString().mid(1).toUInt(nullptr, 16);
            EXPECT_NE(colour, 0xffff0000u) << "the red of a missing cell";
            EXPECT_TRUE(seen.insert(colour).second) << "cell " << cell << " repeats a colour";
            const int left = cell * cellWidth;
            for (const QPoint& point : {QPoint(left, 0), QPoint(left + cellWidth - 1, cellHeight - 1)})
                ASSERT_EQ(image.pixel(point), colour) << "cell " << cell;
            // An overlay (hollow) is transparent inside its border.
            const QPoint centre(left + cellWidth / 2, cellHeight / 2);
            if (hollow)
                EXPECT_EQ(qAlpha(image.pixel(centre)), 0) << "cell " << cell;
            else
                ASSERT_EQ(image.pixel(centre), colour) << "cell " << cell;
        }
    }
    QResource::unregisterResource(resourceFile);
}

// The single pictures: each of the size the manifest gives, flat in its
// colour over every pixel (a hollow one over its border), no colour shared
// with another picture or strip cell; the groups name the pictures their
// views load.
TEST(GraphicsResources, PicturesAreFlatUniqueAndWhereTheirViewsLookForThem)
{
    QFile file(QStringLiteral(ORVAN_GRAPHICS_MANIFEST_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_graphics_resources";
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    std::set<QRgb> seen;
    for (const auto& strip : manifest.value(QLatin1String("strips")).toArray())
        for (const auto& colour : strip.toObject().value(QLatin1String("colours")).toArray())
            seen.insert(0xff000000u | colour.toString().mid(1).toUInt(nullptr, 16));

    const QString resourceFile = QCoreApplication::applicationDirPath() + QStringLiteral("/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(resourceFile)) << resourceFile.toStdString();
    std::map<QString, std::set<QString>> groups;
    std::map<QString, QSize> sizes;
    for (const auto& value : manifest.value(QLatin1String("pictures")).toArray()) {
        const QJsonObject picture = value.toObject();
        const QString path = picture.value(QLatin1String("path")).toString();
        SCOPED_TRACE(path.toStdString());
        groups[picture.value(QLatin1String("group")).toString()].insert(path);
        const QSize size(picture.value(QLatin1String("cellWidth")).toInt(),
                         picture.value(QLatin1String("cellHeight")).toInt());
        sizes[path] = size;
        const QJsonArray colours = picture.value(QLatin1String("colours")).toArray();
        ASSERT_EQ(colours.size(), 1);
        const QRgb colour = 0xff000000u | colours[0].toString().mid(1).toUInt(nullptr, 16);
        EXPECT_NE(colour, 0xffff0000u) << "the red of a missing cell";
        EXPECT_TRUE(seen.insert(colour).second) << "the colour repeats";
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), size);
        // A hollow picture (an overlay) keeps a border in its colour and is
        // transparent inside.
        const bool hollow = picture.value(QLatin1String("hollow")).toBool();
        if (path.endsWith(QLatin1String("/backdrop_skillwheel_front.png")))
            EXPECT_TRUE(hollow) << "the wheel's front lies over its slices";
        const int border = std::max(2, std::min(size.width(), size.height()) / 12);
        int others = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside =
                    x >= border && y >= border && x < size.width() - border && y < size.height() - border;
                others += hollow && inside ? qAlpha(image.pixel(x, y)) != 0 : image.pixel(x, y) != colour;
            }
        EXPECT_EQ(others, 0);
    }
    QResource::unregisterResource(resourceFile);

    EXPECT_EQ((std::set<QString>{QStringLiteral("skills"),           QStringLiteral("player-state"),
                                 QStringLiteral("minimap-marker"),   QStringLiteral("action-bar"),
                                 QStringLiteral("tutorial-popup"),   QStringLiteral("minimap-panel"),
                                 QStringLiteral("inventory"),        QStringLiteral("premium"),
                                 QStringLiteral("containers"),       QStringLiteral("monster-resist"),
                                 QStringLiteral("bosstiary"),        QStringLiteral("prey"),
                                 QStringLiteral("imbuing"),          QStringLiteral("skill-wheel"),
                                 QStringLiteral("gem-atelier"),      QStringLiteral("badges"),
                                 QStringLiteral("exaltation-forge"), QStringLiteral("commerce"),
                                 QStringLiteral("trades"),           QStringLiteral("store"),
                                 QStringLiteral("social"),           QStringLiteral("sidebar-widgets"),
                                 QStringLiteral("login-notices"),    QStringLiteral("news"),
                                 QStringLiteral("reward-wall"),      QStringLiteral("account-creation")}),
              [&groups] {
                  std::set<QString> names;
                  for (const auto& group : groups)
                      names.insert(group.first);
                  return names;
              }());
    // The tutorial hint table's pictures (hint 2 shares hint 1's), the action
    // bar's slot frame at its button size, the skills widget's header icon.
    for (const char* hint :
         {"hint_01_alternativecontrols.png", "hint_03_vocationknight.png", "hint_04_vocationpaladin.png",
          "hint_05_vocationsorcerer.png", "hint_06_vocationdruid.png", "hint_07_arrivalmainknight.jpg",
          "hint_08_arrivalmainpaladin.jpg", "hint_09_arrivalmainsorcerer.jpg", "hint_10_arrivalmaindruid.jpg"})
        EXPECT_EQ(
            groups[QStringLiteral("tutorial-popup")].count(QStringLiteral(":/images/tutorial/") + QLatin1String(hint)),
            1u)
            << hint;
    EXPECT_EQ(sizes[QStringLiteral(":/images/slot-actionbar.png")], QSize(34, 34));
    // The store pictures' loading and error icons, large and at 13 pixels.
    EXPECT_EQ(sizes[QStringLiteral(":/images/dynamic/dynamic-image-loading.png")], QSize(32, 32));
    EXPECT_EQ(sizes[QStringLiteral(":/images/dynamic/dynamic-image-error_13x13.png")], QSize(13, 13));
    EXPECT_EQ(sizes[QStringLiteral(":/images/skin/classic/icon-skills-widget.png")], QSize(12, 12));
    EXPECT_EQ(sizes[QStringLiteral(":/images/minimap/background-for-highlighting-markers.png")], QSize(21, 21));
    // The account creation's banners, open and done, as wide as a third of its form.
    EXPECT_EQ(groups[QStringLiteral("account-creation")].size(), 6u);
    EXPECT_EQ(sizes[QStringLiteral(":/images/account-creation/banner-ready-done.png")], QSize(156, 28));
    // The minimap panel's nine rose cells, two crosshairs, time strip and glass.
    EXPECT_EQ(groups[QStringLiteral("minimap-panel")].size(), 13u);
    EXPECT_EQ(groups[QStringLiteral("minimap-panel")].count(QStringLiteral(":/images/automap-rose-idle.png")), 1u);
    // Every equipment slot's background and each blessing button colour.
    EXPECT_EQ(sizes[QStringLiteral(":/images/inventory-head.png")], QSize(32, 32));
    for (const char* colour : {"grey", "gold", "green"})
        EXPECT_EQ(groups[QStringLiteral("inventory")].count(
                      QStringLiteral(":/images/blessings/button-blessings-%1-idle.png").arg(QLatin1String(colour))),
                  1u)
            << colour;
}
