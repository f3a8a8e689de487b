// The generated pre-made minimap tiles compiled into the client: the folder
// ":/minimap/default" holds both pictures of every tile the manifest lists,
// byte for byte, and each reads back as a 256 x 256 8-bit indexed image
// whose pixels hold the manifest's probe values.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array and a recorded failure, but the caller goes
// on. Two unreadable files would compare equal, so it is this failure that marks the test as
// failed.
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

TEST(MinimapDefaultResources, EveryListedTileIsEmbeddedAndReadsAsIndexedPictures)
{
    const QJsonObject manifest =
        QJsonDocument::fromJson(readWhole(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"))).object();
    const QJsonObject described = manifest.value(QLatin1String("minimap_default")).toObject();
    const QString resource = described.value(QLatin1String("resource")).toString();
    // A manifest that does not parse yields empty objects and strings, so this comparison stops
    // the test before it can run on nothing.
    ASSERT_EQ(resource, QStringLiteral(":/minimap/default"));
    const QString folder =
        QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + described.value(QLatin1String("folder")).toString();
    const QJsonArray tiles = described.value(QLatin1String("tiles")).toArray();
    ASSERT_FALSE(tiles.isEmpty());
    QStringList expected;
    for (const auto& value : tiles) {
        const QJsonObject tile = value.toObject();
        const QJsonArray origin = tile.value(QLatin1String("origin")).toArray();
        QImage colour;
        QImage cost;
        for (const char* key : {"colour", "waypoint_cost"}) {
            const QString name = tile.value(QLatin1String(key)).toString();
            SCOPED_TRACE(name.toStdString());
            expected << name;
            const QString path = resource + QLatin1Char('/') + name;
            EXPECT_EQ(readWhole(path), readWhole(folder + QLatin1Char('/') + name));
            QImage image(path);
            // The format comes first: the colour table and pixelIndex below have a meaning only
            // for an indexed image.
            ASSERT_EQ(image.format(), QImage::Format_Indexed8);
            ASSERT_EQ(image.size(), QSize(256, 256));
            ASSERT_EQ(image.colorCount(), 256);
            (QLatin1String(key) == QLatin1String("colour") ? colour : cost) = image;
        }
        // Colour-cube entries in the colour picture, the waypoint legend in the other.
        EXPECT_EQ(colour.color(215), qRgb(255, 255, 255));
        // Index 43 is 1 * 36 + 1 * 6 + 1, one step of 51 in each channel; 215 is 5 * 36 + 5 * 6 +
        // 5, five steps, hence 255. 216 is the first entry past the cube.
        EXPECT_EQ(colour.color(43), qRgb(51, 51, 51));
        EXPECT_EQ(colour.color(216), qRgb(0, 0, 0));
        EXPECT_EQ(cost.color(100), qRgb(100, 100, 100));
        EXPECT_EQ(cost.color(254), qRgb(255, 0, 255));
        EXPECT_EQ(cost.color(255), qRgb(255, 255, 0));
        for (const auto& probeValue : tile.value(QLatin1String("probes")).toArray()) {
            const QJsonObject probe = probeValue.toObject();
            const QJsonArray field = probe.value(QLatin1String("field")).toArray();
            // Probes name absolute fields, pixels count from the tile's origin: with an origin of
            // 256, field 300 is pixel 44.
            const int x = field.at(0).toInt() - origin.at(0).toInt();
            const int y = field.at(1).toInt() - origin.at(1).toInt();
            EXPECT_EQ(colour.pixelIndex(x, y), probe.value(QLatin1String("colour_index")).toInt()) << x << "," << y;
            EXPECT_EQ(cost.pixelIndex(x, y), probe.value(QLatin1String("waypoint_cost")).toInt()) << x << "," << y;
        }
    }
    // The manifest's order is free, the folder listing comes sorted by name. Comparing whole lists
    // also catches an embedded file that no tile mentions.
    expected.sort();
    EXPECT_EQ(QDir(resource).entryList(QDir::Files, QDir::Name), expected);
}
