// The icon strips of the client's graphics resource file match what the
// painter's manifest says of them: their size, and every cell one flat
// colour of its own, never the red of a missing cell.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <gtest/gtest.h>

#include <set>

TEST(GraphicsResources, StripsMatchThePaintersManifest)
{
    QFile file(QStringLiteral(ORVAN_GRAPHICS_MANIFEST_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_graphics_resources";
    const QJsonArray strips = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("strips")).toArray();
    // The 46 strips of the image providers, the 7 other resource sprites and the 4 latency icons.
    ASSERT_EQ(strips.size(), 57);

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
        for (int cell = 0; cell < colours.size(); ++cell) {
            const QRgb colour = 0xff000000u | colours[cell].toString().mid(1).toUInt(nullptr, 16);
            EXPECT_NE(colour, 0xffff0000u) << "the red of a missing cell";
            EXPECT_TRUE(seen.insert(colour).second) << "cell " << cell << " repeats a colour";
            const int left = cell * cellWidth;
            for (const QPoint& point : {QPoint(left, 0), QPoint(left + cellWidth - 1, cellHeight - 1),
                                        QPoint(left + cellWidth / 2, cellHeight / 2)})
                ASSERT_EQ(image.pixel(point), colour) << "cell " << cell;
        }
    }
    QResource::unregisterResource(resourceFile);
}
