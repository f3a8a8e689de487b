// The sheets of the generated small asset set through the decompressors and
// the manager: every sprite of every sheet (all four sprite types, plain and
// packed, BMP and PNG) decodes with its id marker, its transparent margin
// and its half-transparent last row (a ground sprite: opaque to its edges);
// the plain BMP decodes to exactly the
// pixels that the test reads from the file itself; the corrupt sheet gives
// the placeholder; a vanished file gives the critical line.
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/sprite.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace orvan::sprites;

namespace {

// The generator's layout of a sprite: a 2-pixel transparent margin, then the
// id in the first content row as twelve mask-colour pixels of two bits each
// (most significant first); every sprite that is not a colour mask has a
// half-transparent last content row. A ground sprite (the manifest's
// "opaque" ids) is flat and opaque to its edges, its id at the same place.
constexpr int Margin = 2;
constexpr int MarkerPixels = 12;
constexpr QRgb MaskColours[] = {0xffffff00, 0xffff0000, 0xff00ff00, 0xff0000ff};

struct TSheet
{
    QString m_File;
    QString m_Stored;
    int m_SpriteType = 0;
    quint32 m_First = 0;
    quint32 m_Last = 0;
    QString m_Form;
    std::set<quint32> m_Opaque;
};

QDir smallSet()
{
    return QDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
}

std::vector<TSheet> manifestSheets()
{
    QFile file(smallSet().filePath(QStringLiteral("assets.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_assets_small";
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<TSheet> sheets;
    for (const QJsonValue& value : manifest.value(QLatin1String("sheets")).toArray()) {
        const QJsonObject object = value.toObject();
        TSheet sheet;
        sheet.m_File = object.value(QLatin1String("file")).toString();
        sheet.m_Stored = object.value(QLatin1String("stored")).toString();
        sheet.m_SpriteType = object.value(QLatin1String("spritetype")).toInt();
        sheet.m_First = static_cast<quint32>(object.value(QLatin1String("first")).toDouble());
        sheet.m_Last = static_cast<quint32>(object.value(QLatin1String("last")).toDouble());
        sheet.m_Form = object.value(QLatin1String("form")).toString();
        for (const QJsonValue& id : object.value(QLatin1String("opaque")).toArray())
            sheet.m_Opaque.insert(static_cast<quint32>(id.toDouble()));
        sheets.push_back(sheet);
    }
    return sheets;
}

TCompressedSpritesheetPointer dataOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".lzma")))
        return std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(path);
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
}

TCompressedSpritesheetPointer dataOf(const TSheet& sheet)
{
    return dataOf(smallSet().filePath(QStringLiteral("assets/") + sheet.m_Stored));
}

int maskIndex(QRgb pixel)
{
    for (int i = 0; i < 4; ++i)
        if (pixel == MaskColours[i])
            return i;
    return -1;
}

// Checks every sprite of the sheet; returns the count of sprites checked.
int checkSprites(const TSheet& sheet, const QImage& image)
{
    const QSize size = spriteSizeOfSpriteType(sheet.m_SpriteType);
    const int perRow = spritesheetSide / size.width();
    int checked = 0;
    for (quint32 spriteID = sheet.m_First; spriteID <= sheet.m_Last; ++spriteID, ++checked) {
        const int offset = static_cast<int>(spriteID - sheet.m_First);
        const int left = (offset % perRow) * size.width();
        const int top = (offset / perRow) * size.height();
        SCOPED_TRACE(testing::Message() << sheet.m_File.toStdString() << " sprite " << spriteID);
        const bool opaque = sheet.m_Opaque.count(spriteID) > 0;
        EXPECT_EQ(qAlpha(image.pixel(left, top)), opaque ? 0xff : 0) << "margin";
        EXPECT_EQ(qAlpha(image.pixel(left + size.width() - 1, top + size.height() - 1)), opaque ? 0xff : 0) << "margin";
        quint32 marker = 0;
        for (int i = 0; i < MarkerPixels; ++i) {
            const int index = maskIndex(image.pixel(left + Margin + i, top + Margin));
            EXPECT_GE(index, 0) << "marker pixel " << i;
            marker = (marker << 2) | static_cast<quint32>(std::max(index, 0));
        }
        EXPECT_EQ(marker, spriteID & 0xffffff);
        const bool mask = maskIndex(image.pixel(left + Margin, top + Margin + 1)) >= 0;
        const QRgb lastRow = image.pixel(left + Margin + 5, top + size.height() - Margin - 1);
        EXPECT_EQ(qAlpha(lastRow), mask || opaque ? 0xff : 0x80);
        // Premultiplied: no colour channel above alpha.
        EXPECT_LE(qRed(lastRow), qAlpha(lastRow));
        EXPECT_LE(qGreen(lastRow), qAlpha(lastRow));
        EXPECT_LE(qBlue(lastRow), qAlpha(lastRow));
    }
    return checked;
}

// The pixels of a 32-bit BMP with the masks the generator writes (bottom row
// first, BGRA), read here without Qt, premultiplied as the decoder must.
QImage readBmp32(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 offset = qFromLittleEndian<quint32>(data + 10);
    const qint32 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 height = qFromLittleEndian<qint32>(data + 22);
    EXPECT_EQ(qFromLittleEndian<quint16>(data + 28), 32);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < height; ++row) {
        const uchar* line = data + offset + static_cast<quint32>((height - 1 - row) * width * 4);
        for (int x = 0; x < width; ++x) {
            const uchar* p = line + x * 4;
            image.setPixel(x, row, qPremultiply(qRgba(p[2], p[1], p[0], p[3])));
        }
    }
    return image;
}

class TCriticalLines
{
public:
    TCriticalLines()
    {
        s_Lines.clear();
        m_Previous = qInstallMessageHandler(&TCriticalLines::handle);
    }
    ~TCriticalLines() { qInstallMessageHandler(m_Previous); }
    static QStringList lines() { return s_Lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtCriticalMsg)
            s_Lines << text;
    }
    static QStringList s_Lines;
    QtMessageHandler m_Previous;
};

QStringList TCriticalLines::s_Lines;

} // namespace

TEST(SmallSetSheets, EverySpriteOfEverySheetDecodesInPlace)
{
    const std::vector<TSheet> sheets = manifestSheets();
    ASSERT_FALSE(sheets.empty());
    TSpritesheetDecompressorThreadpool decompressor;
    std::map<QString, TSpritesheetPointer> decoded;
    QObject context;
    QObject::connect(&decompressor, &TSpritesheetDecompressor::decompressingSpritesheetFinished, &context,
                     [&](const TSpritesheetID& sheetID, const TSpritesheetPointer& pImage) {
                         EXPECT_EQ(decoded.count(sheetID), 0u) << "reported twice";
                         decoded[sheetID] = pImage;
                     });
    // All at once: the decodings run in parallel and end in any order.
    for (const TSheet& sheet : sheets)
        decompressor.decompressSpritesheet(sheet.m_File, dataOf(sheet));
    ASSERT_TRUE(QTest::qWaitFor([&] { return decoded.size() == sheets.size(); }, 60000));

    std::set<int> spriteTypes;
    int sprites = 0;
    for (const TSheet& sheet : sheets) {
        SCOPED_TRACE(sheet.m_File.toStdString());
        const TSpritesheetPointer& pImage = decoded.at(sheet.m_File);
        ASSERT_NE(pImage, nullptr);
        if (sheet.m_Form == QLatin1String("corrupt")) {
            EXPECT_TRUE(pImage->isNull());
            continue;
        }
        ASSERT_FALSE(pImage->isNull());
        EXPECT_EQ(pImage->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(pImage->size(), QSize(spritesheetSide, spritesheetSide));
        sprites += checkSprites(sheet, *pImage);
        spriteTypes.insert(sheet.m_SpriteType);
    }
    EXPECT_EQ(spriteTypes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GT(sprites, 500);
}

TEST(SmallSetSheets, PlainBitmapDecodesToTheFilesOwnPixels)
{
    for (const TSheet& sheet : manifestSheets()) {
        if (sheet.m_Form != QLatin1String("bmp-plain"))
            continue;
        QFile file(smallSet().filePath(QStringLiteral("assets/") + sheet.m_Stored));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage expected = readBmp32(file.readAll());
        TSpritesheetDecompressorSynchronous decompressor;
        QSignalSpy spy(&decompressor, &TSpritesheetDecompressor::decompressingSpritesheetFinished);
        decompressor.decompressSpritesheet(sheet.m_File, dataOf(sheet));
        ASSERT_EQ(spy.count(), 1);
        const auto pImage = spy.at(0).at(1).value<TSpritesheetPointer>();
        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(*pImage, expected);
        return;
    }
    FAIL() << "the small set has no plain bitmap sheet";
}

TEST(SmallSetSheets, CorruptSheetGivesThePlaceholderAndOneFailure)
{
    for (const TSheet& sheet : manifestSheets()) {
        if (sheet.m_Form != QLatin1String("corrupt"))
            continue;
        TSpritesheetManager manager(std::make_shared<TSpritesheetDecompressorThreadpool>(),
                                    std::make_shared<TSpritesheetCache>(2));
        QSignalSpy failed(&manager, &TSpritesheetManager::spritesheetUncompressFailed);
        manager.storeSpritesheetData(sheet.m_File, dataOf(sheet));
        EXPECT_EQ(manager.getSpritesheet(sheet.m_File), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, 20000));
        const TSpritesheetPointer pSheet = manager.getSpritesheet(sheet.m_File);
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(*pSheet, failedSpritesheetPlaceholder());
        QCoreApplication::processEvents();
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toString(), sheet.m_File);
        return;
    }
    FAIL() << "the small set has no corrupt sheet";
}

TEST(SmallSetSheets, VanishedFileGivesTheCriticalLineAndANullPointer)
{
    const TSheet sheet = manifestSheets().front();
    QTemporaryDir folder;
    const QString copy = folder.filePath(sheet.m_Stored);
    ASSERT_TRUE(QFile::copy(smallSet().filePath(QStringLiteral("assets/") + sheet.m_Stored), copy));
    const TCompressedSpritesheetPointer pData = dataOf(copy);
    ASSERT_TRUE(QFile::remove(copy));

    TCriticalLines critical;
    TSpritesheetDecompressorThreadpool decompressor;
    QSignalSpy spy(&decompressor, &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    decompressor.decompressSpritesheet(sheet.m_File, pData);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 20000));
    EXPECT_EQ(spy.at(0).at(0).toString(), sheet.m_File);
    EXPECT_EQ(spy.at(0).at(1).value<TSpritesheetPointer>(), nullptr);

    ASSERT_EQ(critical.lines().size(), 1);
    const QString expectedEnd =
        QStringLiteral(" Try to delete this file and restart the client to get an uncorrupted version. ") +
        sheet.m_File;
    const QString line = critical.lines().front();
    EXPECT_TRUE(line.endsWith(expectedEnd)) << line.toStdString();
    // The first part is the file error, naming the file.
    EXPECT_TRUE(line.startsWith(QStringLiteral("I/O error on file '") + copy)) << line.toStdString();
}
