// The sprite resolver over the generated small set: sheet sprites that wait
// for their decoding, answered requests (one answer per request, also when a
// receiver asks again while being answered), layers, the kinds that resolve
// to nothing, minimap tiles, effect wrappers and image resources.
#include "appearances/appearanceinstancespriteinfo.h"
#include "input/dialoggameactions.h"
#include "renderer/spriteresolver.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"
#include "sprites/spriteimagecomposition.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"
#include "support/generatedappearances.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>

using namespace orvan::sprites;
using namespace orvan::appearances;
using orvan::input::IGameAction;
using orvan::input::TGameActionResolveSprite;
using orvan::input::TGameActionSpriteResolved;

namespace {

// The generator's layout: a 2-pixel transparent margin, then the sprite id as
// twelve mask-colour pixels of two bits each.
constexpr int Margin = 2;
// Twelve pixels of two bits hold 24 bits, so only the low 24 bits of a sprite id can be read back
// from an image.
constexpr int MarkerPixels = 12;
// The position in the array is the two-bit value: yellow 0, red 1, green 2, blue 3. Reordering the
// entries changes each id that is read. All four are fully opaque, so a transparent pixel matches
// none.
constexpr QRgb MaskColours[] = {0xffffff00, 0xffff0000, 0xff00ff00, 0xff0000ff};

QDir smallSet()
{
    return QDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
}

// One sheet entry of the manifest. The sheet is known to the manager as m_File, while m_Stored is
// the name of the file under assets that holds its data.
struct TSheet
{
    QString m_File;
    QString m_Stored;
    int m_SpriteType = 0;
    // The first and last sprite id of the sheet, both included.
    quint32 m_First = 0;
    quint32 m_Last = 0;
    QString m_Form;
};

// Reads the sheet list from the manifest. If the file cannot be opened, the JSON is empty, the
// loop does not run and the result is an empty list, which SetUp then refuses.
std::vector<TSheet> manifestSheets()
{
    QFile file(smallSet().filePath(QStringLiteral("assets.json")));
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has to
    // return one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target orvan_assets_small";
    std::vector<TSheet> sheets;
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : manifest.value(QLatin1String("sheets")).toArray()) {
        const QJsonObject object = value.toObject();
        TSheet sheet;
        sheet.m_File = object.value(QLatin1String("file")).toString();
        sheet.m_Stored = object.value(QLatin1String("stored")).toString();
        sheet.m_SpriteType = object.value(QLatin1String("spritetype")).toInt();
        // Read as a double, which holds each 32-bit unsigned value exactly; toInt would fall back
        // to 0 for ids above the signed range.
        sheet.m_First = static_cast<quint32>(object.value(QLatin1String("first")).toDouble());
        sheet.m_Last = static_cast<quint32>(object.value(QLatin1String("last")).toDouble());
        sheet.m_Form = object.value(QLatin1String("form")).toString();
        sheets.push_back(sheet);
    }
    return sheets;
}

// The suffix of the stored name chooses the blob class: data ending in .lzma is wrapped for
// decompression, the rest is taken as it lies in the file.
TCompressedSpritesheetPointer dataOf(const TSheet& sheet)
{
    const QString path = smallSet().filePath(QStringLiteral("assets/") + sheet.m_Stored);
    if (path.endsWith(QLatin1String(".lzma")))
        return std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(path);
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
}

// The id that the generator wrote into a sprite's image, or -1.
qint64 markerOf(const QImage& image)
{
    // The last marker pixel is in column 13 of row 2, so the image must be at least 14 wide and 3
    // high before pixel may be called.
    if (image.width() < Margin + MarkerPixels || image.height() <= Margin)
        return -1;
    qint64 marker = 0;
    for (int i = 0; i < MarkerPixels; ++i) {
        const QRgb pixel = image.pixel(Margin + i, Margin);
        // Compares the whole value, alpha included, so a blended or shifted pixel gives -1 and not
        // a wrong id.
        const auto* pFound = std::find(std::begin(MaskColours), std::end(MaskColours), pixel);
        if (pFound == std::end(MaskColours))
            return -1;
        // The first pixel holds the highest two bits. Id 400 is 12100 in base 4, so after seven
        // yellow pixels come red, green, red, yellow, yellow, and the marker grows through 1, 6,
        // 25, 100 to 400.
        marker = (marker << 2) | (pFound - std::begin(MaskColours));
    }
    return marker;
}

// Takes the only argument of the recorded signal out of its QVariant. This relies on the pointer
// type having been registered in SetUp; with an unknown type the result would be null.
std::shared_ptr<const IGameAction> nthAction(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<std::shared_ptr<IGameAction>>();
}

// A sprite info of a kind that the resolver does not draw.
class TOtherKindSpriteInfo : public TDummyAppearanceInstanceSpriteInfo
{
public:
    explicit TOtherKindSpriteInfo(std::int32_t kind)
        : m_Kind(kind)
    {
    }
    // The object stays a dummy in all but this number, so a test can present any kind to the
    // resolver without a class for each.
    std::int32_t spriteInfoKind() const override { return m_Kind; }

private:
    std::int32_t m_Kind;
};

// Has a path and a rectangle like its base and differs only in the reported kind.
class TOtherResourceIdentifier : public TImageResourceSpriteIdentifier
{
public:
    using TImageResourceSpriteIdentifier::TImageResourceSpriteIdentifier;
    std::int32_t resourceKind() const override { return 2; }
};

// Reports a top-level kind outside those the resolver handles, while its C++ type is still that of
// a sheet identifier.
class TUnknownKindIdentifier : public TAssetSpritesheetIdentifier
{
public:
    using TAssetSpritesheetIdentifier::TAssetSpritesheetIdentifier;
    std::int32_t kind() const override { return 9; }
};

// A tile whose two images are set directly by a test. Both start as null images, so a test has to
// fill them before it compares anything.
class TFakeMinimapTile : public IMinimapTile
{
public:
    QImage image() const override { return m_Image; }
    QImage displayImage() const override { return m_DisplayImage; }
    QImage m_Image;
    QImage m_DisplayImage;
};

class TFakeMinimapTileManager : public IMinimapTileManager
{
public:
    std::shared_ptr<IMinimapTile> getMinimapTile(const orvan::worldmap::TWorldMapCoordinate& coordinate) override
    {
        // Only the exact coordinate has a tile; a coordinate elsewhere within the same tile gives
        // null too.
        return coordinate == m_Coordinate ? m_pTile : nullptr;
    }
    orvan::worldmap::TWorldMapCoordinate m_Coordinate{100, 200, 7};
    std::shared_ptr<TFakeMinimapTile> m_pTile = std::make_shared<TFakeMinimapTile>();
};

// Builds the real chain from the sheet data to the resolver; only the minimap is a fake. Sheets
// are decoded in the background and their results arrive through the event loop, so a test that
// does not run the loop sees each sheet as not yet decoded.
class SpriteResolver : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registration comes before the objects that send these types, since a signal queued
        // between threads can only carry types known to the meta-object system.
        registerSpritesheetMetaTypes();
        qRegisterMetaType<std::shared_ptr<IGameAction>>("std::shared_ptr<orvan::input::IGameAction>");
        m_Sheets = manifestSheets();
        // A fatal failure here also keeps the test body from running, so the tests can count on at
        // least one sheet.
        ASSERT_FALSE(m_Sheets.empty());
        m_pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
        m_pManager = std::make_shared<TSpritesheetManager>(m_pDecompressor, std::make_shared<TSpritesheetCache>(32));
        // Corrupt sheets are never stored, and a request for one of their sprites would wait in
        // vain. Storing hands over the data only; the first tests show that the sheet is still
        // undecoded afterwards.
        for (const TSheet& sheet : m_Sheets)
            if (sheet.m_Form != QLatin1String("corrupt"))
                m_pManager->storeSpritesheetData(sheet.m_File, dataOf(sheet));
        m_pTiles = std::make_shared<TFakeMinimapTileManager>();
        m_pResolver = std::make_unique<TSpriteResolver>(m_pManager, m_pTiles);
    }

    // The record of a sprite id as the appearances build it from the sheet
    // metadata.
    TSpriteFromSpritesheetInfoPointer record(quint32 spriteID, bool isOpaque = false) const
    {
        for (const TSheet& sheet : m_Sheets) {
            // The ranges include both ends, and the first sheet that contains the id is used.
            if (spriteID < sheet.m_First || spriteID > sheet.m_Last)
                continue;
            const QSize size = spriteSizeOfSpriteType(sheet.m_SpriteType);
            // Sprites fill the sheet row by row. With 12 sprites of 32 x 32 to a row, for example,
            // offset 13 is column 1 of row 1, so its rectangle starts at (32, 32).
            const int perRow = spritesheetSide / size.width();
            const int offset = static_cast<int>(spriteID - sheet.m_First);
            const QRect rect(QPoint((offset % perRow) * size.width(), (offset / perRow) * size.height()), size);
            return std::make_shared<TSpriteFromSpritesheetInfo>(spriteID, sheet.m_File, rect, isOpaque);
        }
        // ADD_FAILURE marks the test as failed without returning, which leaves the function free
        // to give back a null record.
        ADD_FAILURE() << "no sheet holds sprite " << spriteID;
        return nullptr;
    }

    // The id must lie in one of the manifest's sheets, because the record's size is read at once.
    // The target rectangle starts at the origin and has the sprite's own size.
    std::shared_ptr<TSpritesheetAppearanceInstanceSpriteInfo> info(quint32 spriteID) const
    {
        const auto pRecord = record(spriteID);
        return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(pRecord,
                                                                          QRect(QPoint(), pRecord->m_Rect.size()));
    }

    // Resolves, asking again on every pass of the event loop until the sheet
    // has been decoded.
    std::shared_ptr<TSprite> resolveWhenDecoded(const ISpriteIdentifier& identifier)
    {
        std::shared_ptr<TSprite> pSprite;
        // The condition both asks and stores the result, so the sprite that ended the wait is the
        // one returned. After 60 seconds without an answer the result stays null, which is why
        // callers assert on it before they use it.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return (pSprite = m_pResolver->resolveSprite(identifier)) != nullptr; }, 60000));
        return pSprite;
    }

    // Members are destroyed in reverse order: the resolver goes first, then the tiles, the manager
    // and the decompressor, so nothing is destroyed while a later member still uses it.
    std::vector<TSheet> m_Sheets;
    std::shared_ptr<TSpritesheetDecompressorThreadpool> m_pDecompressor;
    std::shared_ptr<TSpritesheetManager> m_pManager;
    std::shared_ptr<TFakeMinimapTileManager> m_pTiles;
    std::unique_ptr<TSpriteResolver> m_pResolver;
};

} // namespace

TEST_F(SpriteResolver, ASheetSpriteIsEmptyWhileItsSheetDecodesThenCutFromIt)
{
    // A sprite type of each size: 32 x 32, 32 x 64, 64 x 32, 64 x 64 (the
    // second sprite of the first sheet of each type).
    std::vector<quint32> spriteIDs;
    // The break ends only the inner loop, so each sprite type gives at most one id.
    for (int spriteType = 0; spriteType < 4; ++spriteType)
        for (const TSheet& sheet : m_Sheets)
            if (sheet.m_SpriteType == spriteType && sheet.m_Form != QLatin1String("corrupt") &&
                sheet.m_Last > sheet.m_First) {
                // The second sprite does not start at the sheet's origin, so a resolver that
                // ignored the rectangle would return the wrong marker. The condition above makes
                // sure that a second one exists.
                spriteIDs.push_back(sheet.m_First + 1);
                break;
            }
    // Fewer than four would mean that a type has no usable sheet and the loop below would silently
    // skip that size.
    ASSERT_EQ(spriteIDs.size(), 4u);
    for (const quint32 spriteID : spriteIDs) {
        SCOPED_TRACE(spriteID);
        const auto pInfo = info(spriteID);
        // Each id belongs to a sheet of a different type, so no earlier round has had this sheet
        // decoded.
        EXPECT_EQ(m_pResolver->resolveSprite(*pInfo), nullptr) << "the sheet was not decoded yet";
        const auto pSprite = resolveWhenDecoded(*pInfo);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->size(), record(spriteID)->m_Rect.size());
        // The size alone would fit any cell of the sheet; the marker proves that the right one was
        // cut.
        EXPECT_EQ(markerOf(pSprite->image()), spriteID);
        EXPECT_EQ(pSprite->scale(), 1.0);
        EXPECT_TRUE(pSprite->m_TrimToOpaquePixels);
        EXPECT_TRUE(pSprite->m_MayUseAtlas);
        EXPECT_FALSE(pSprite->m_DoNotCacheTexture);
    }
    // An opaque record draws without alpha.
    const auto pOpaque =
        std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(record(21, true), QRect(0, 0, 32, 32));
    // Works whether or not the sheet of sprite 21 was decoded in the loop above.
    const auto pSprite = resolveWhenDecoded(*pOpaque);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_FALSE(pSprite->image().hasAlphaChannel());
    // Without a record there is nothing to draw.
    EXPECT_EQ(m_pResolver->resolveSprite(TSpritesheetAppearanceInstanceSpriteInfo(nullptr, QRect())), nullptr);
}

TEST_F(SpriteResolver, ATypeOfTheGeneratedSetResolvesToTheSpritesItsLayoutNames)
{
    const auto& set = orvan::test::TGeneratedAppearances::instance();
    // Stops before the set is used, and prints the reason that the loader recorded.
    ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
    const TAppearanceType& type = set.roleType(QStringLiteral("big_statue"));
    ASSERT_FALSE(type.frameGroups().empty());
    // Only the first frame group is checked; the assertion above guarantees that there is one.
    const auto& sprites = type.frameGroups().begin()->second.sprites();
    ASSERT_FALSE(sprites.empty());
    for (const TSpriteFromSpritesheetInfoPointer& pRecord : sprites) {
        SCOPED_TRACE(pRecord->m_SpriteID);
        const TSpritesheetAppearanceInstanceSpriteInfo spriteInfo(pRecord, QRect(QPoint(), pRecord->m_Rect.size()));
        const auto pSprite = resolveWhenDecoded(spriteInfo);
        ASSERT_NE(pSprite, nullptr);
        // The mask keeps the 24 bits that the marker can hold: an id of 0x1000005 would be read
        // back as 5.
        EXPECT_EQ(markerOf(pSprite->image()), pRecord->m_SpriteID & 0xffffff);
    }
}

// Follows requests through both paths: those that wait are answered from the event loop, while one
// whose sheet is ready is answered inside the call.
TEST_F(SpriteResolver, RequestsWaitForTheirSheetAndEachIsAnsweredOnce)
{
    QSignalSpy answers(m_pResolver.get(), &TSpriteResolver::publishGameAction);
    const auto pInfo = info(400);
    // Two equal requests and one of another kind, which is ignored.
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(pInfo->clone()));
    // Equal requests are not merged: both are pending and both get an answer.
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(pInfo->clone()));
    m_pResolver->handleGameAction(
        std::make_shared<orvan::input::TGameActionRemoveSpriteIdentifierFromCache>(pInfo->clone()));
    // No event has been processed since the requests were made, so the decoded sheet cannot have
    // arrived yet, however fast the decoding was.
    EXPECT_EQ(answers.count(), 0) << "the sheet is still being decoded";
    // Two and not three, so the third action left no entry behind.
    EXPECT_EQ(m_pResolver->pendingRequestCount(), 2u);

    // Waits for at least two, so an answer too many does not turn into a timeout; it shows up in
    // the exact count of three further down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count() >= 2; }, 60000));
    EXPECT_EQ(m_pResolver->pendingRequestCount(), 0u);
    for (int i = 0; i < answers.count(); ++i) {
        const auto pAnswer = std::dynamic_pointer_cast<const TGameActionSpriteResolved>(nthAction(answers, i));
        ASSERT_NE(pAnswer, nullptr);
        EXPECT_EQ(pAnswer->type(), 274);
        EXPECT_TRUE(isEqualSpriteIdentifier(pAnswer->getSpriteIdentifier(), *pInfo));
        ASSERT_NE(pAnswer->getSprite(), nullptr);
        EXPECT_EQ(markerOf(pAnswer->getSprite()->image()), 400);
    }
    // A request that can be answered at once is answered before the call returns.
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(pInfo->clone()));
    // No wait is needed, since the sheet was decoded for the first two requests.
    EXPECT_EQ(answers.count(), 3);
    // Gives a second answer that might have been queued the chance to arrive before the count is
    // checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.count(), 3) << "answered once";
}

// The receiver calls back into the resolver while the resolver is still sending the first answer.
// The new request has to survive that and be answered in its turn.
TEST_F(SpriteResolver, AReceiverThatAsksAgainWhileBeingAnsweredGetsItsAnswerToo)
{
    // A creature mark is drawn without a sheet, so this request is answered within the call
    // itself.
    const auto pFirst = std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{Qt::red});
    // This one needs a sheet that is not decoded yet, so the request made from inside the answer
    // becomes a pending one.
    const auto pSecond = info(30);
    int answered = 0;
    // Ends the connection when it goes out of scope. It is declared after the counter and the
    // second info, so it is destroyed before them and the lambda never runs on locals that are
    // gone.
    QObject context;
    QObject::connect(
        m_pResolver.get(), &TSpriteResolver::publishGameAction, &context, [&](const std::shared_ptr<IGameAction>&) {
            // Only the first answer asks again; without the condition, the second answer would ask
            // for the same sprite at once, and so on without end.
            if (++answered == 1)
                m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(pSecond->clone()));
        });
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(pFirst->clone()));
    // The first answer has arrived, while the nested request still waits for its sheet.
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 2; }, 60000));
    EXPECT_EQ(m_pResolver->pendingRequestCount(), 0u);
}

TEST_F(SpriteResolver, LayersResolveTogetherOrNotAtAll)
{
    // Creature marks resolve to one sprite per colour here, so that the
    // identity of a layer's sprite shows.
    class TFixedMarks : public TSpriteResolver
    {
    public:
        using TSpriteResolver::TSpriteResolver;
        std::shared_ptr<TSprite>
        resolveCreatureMarkSpriteInfo(const TCreatureMarkAppearanceInstanceSpriteInfo& info) override
        {
            // A reference into the map, so the assignment below stores the new sprite there. The
            // key is the first colour only, which is enough because each mark here has one colour.
            auto& pSprite = m_Marks[info.colors().front().rgba()];
            // The first request for a colour is drawn by the real resolver; later ones get the
            // same pointer back.
            if (!pSprite)
                pSprite = TSpriteResolver::resolveCreatureMarkSpriteInfo(info);
            return pSprite;
        }
        // Lets the test reach the very sprite that a layer resolved to. The at calls below throw
        // if that colour was never asked for.
        std::map<QRgb, std::shared_ptr<TSprite>> m_Marks;
    } resolver(m_pManager, nullptr);
    // Makes a new info on each call; marks of one colour still share a sprite through the map
    // above.
    const auto mark = [](Qt::GlobalColor colour) {
        return std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{colour});
    };
    const auto dummy = std::make_shared<TDummyAppearanceInstanceSpriteInfo>();

    const auto pOne =
        resolver.resolveSprite(TLayeredAppearanceInstanceSpriteInfo({mark(Qt::red)}, QRect(0, 0, 32, 32)));
    ASSERT_NE(pOne, nullptr);
    // Compares pointers and not pictures, so a single layer must be passed through without being
    // composed or copied.
    EXPECT_EQ(pOne, resolver.m_Marks.at(QColor(Qt::red).rgba())) << "exactly that layer's sprite";

    const auto pTwo = resolver.resolveSprite(
        TLayeredAppearanceInstanceSpriteInfo({mark(Qt::red), mark(Qt::blue)}, QRect(0, 0, 32, 32)));
    ASSERT_NE(pTwo, nullptr);
    // Composed again from the same two sprites, red as the lower and blue as the upper. Swapping
    // the arguments would put red on top.
    const QImage expected = composeLayeredSprite(*resolver.m_Marks.at(QColor(Qt::red).rgba()),
                                                 *resolver.m_Marks.at(QColor(Qt::blue).rgba()))
                                ->image();
    EXPECT_EQ(pTwo->image(), expected) << "the later layer is painted over the earlier";
    EXPECT_NE(pTwo->image(), pOne->image());
    EXPECT_TRUE(pTwo->m_TrimToOpaquePixels);

    // The dummy stands first, in the middle and last, so a resolver that skipped a failing layer
    // or looked at only some of them would return a sprite in one of the cases. An empty list and
    // a null layer count as unresolvable too.
    const std::vector<std::vector<TAppearanceInstanceSpriteInfoPointer>> unresolvable = {
        {},
        {dummy, mark(Qt::red), mark(Qt::blue)},
        {mark(Qt::red), dummy, mark(Qt::blue)},
        {mark(Qt::red), mark(Qt::blue), dummy},
        {mark(Qt::red), nullptr},
        {mark(Qt::red), info(1103)}, // its sheet is not decoded yet
    };
    // The event loop is not run in this test, so the sheet of the last case stays undecoded, and
    // its red mark alone must not be returned.
    for (std::size_t i = 0; i < unresolvable.size(); ++i)
        EXPECT_EQ(resolver.resolveSprite(TLayeredAppearanceInstanceSpriteInfo(unresolvable[i], QRect())), nullptr)
            << "case " << i;
}

TEST_F(SpriteResolver, KindsWithoutADrawingResolveToNothing)
{
    // A file that cannot be read still gives a sprite, as the last test shows, so the null for
    // resource kind 2 comes from the kind and not from the picture.
    const QString existing = QStringLiteral(":/missing.png");
    const std::vector<std::pair<const char*, std::shared_ptr<ISpriteIdentifier>>> cases = {
        {"dummy sprite info", std::make_shared<TDummyAppearanceInstanceSpriteInfo>()},
        {"sprite-info kind 4", std::make_shared<TOtherKindSpriteInfo>(4)},
        {"sprite-info kind 6", std::make_shared<TOtherKindSpriteInfo>(6)},
        {"sprite-info kind 8", std::make_shared<TOtherKindSpriteInfo>(8)},
        {"identifier kind 9", std::make_shared<TUnknownKindIdentifier>(QStringLiteral("x"))},
        {"resource kind 2", std::make_shared<TOtherResourceIdentifier>(existing, QRect(0, 0, 4, 4))},
        {"effect around nothing", std::make_shared<TEffectWrapperSpritesheetIdentifier>(
                                      std::make_unique<TDummyAppearanceInstanceSpriteInfo>(), 0, QColor(Qt::red))},
        {"sheet nobody stored", std::make_shared<TAssetSpritesheetIdentifier>(QStringLiteral("nowhere.bmp"))},
    };
    // Asked once, without waiting: no case depends on a stored sheet, so null here does not mean
    // that decoding is still under way.
    for (const auto& [name, pIdentifier] : cases)
        EXPECT_EQ(m_pResolver->resolveSprite(*pIdentifier), nullptr) << name;
}

// The highlight's base plates are drawn, never loaded: each phase is its
// tile of the strip, cut whole at 32 x 32; the dummy of a delayed effect
// has no size.
TEST_F(SpriteResolver, BasePlatesAreTheirTileOfTheStrip)
{
    // The strip is one of the client's painted pictures.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)));
    // Runs on each way out of the test, including the early return of a failed ASSERT. It is
    // created only after the registration succeeded, so there is always something to undo.
    const auto unregister =
        qScopeGuard([] { QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)); });
    for (std::uint8_t phase = 0; phase < 8; ++phase) {
        // A std::uint8_t would be printed as a character, hence the conversion to int.
        SCOPED_TRACE(int(phase));
        const TWorldmapHighlightBaseplateSpriteInfo info(phase);
        // The source rectangle is the same for each phase, so the phase and not the rectangle
        // selects the tile.
        EXPECT_EQ(info.sourceRect(), QRect(0, 0, 32, 32));
        const auto pSprite = m_pResolver->resolveSprite(info);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->image(), highlightBaseplateSprite(phase)->image());
    }
    // The loop compares each phase with the drawing function only; this shows that the phases are
    // not all one picture.
    EXPECT_NE(m_pResolver->resolveSprite(TWorldmapHighlightBaseplateSpriteInfo(0))->image(),
              m_pResolver->resolveSprite(TWorldmapHighlightBaseplateSpriteInfo(1))->image());
    EXPECT_EQ(TDummyAppearanceInstanceSpriteInfo().spriteSize(), QSize(0, 0));
}

TEST_F(SpriteResolver, MinimapTilesAlwaysResolve)
{
    // The constructor leaves the pixels undefined, so the fill is needed for a comparison that
    // means anything. Green and yellow let the test tell which of the two images was used.
    m_pTiles->m_pTile->m_Image = QImage(256, 256, QImage::Format_ARGB32_Premultiplied);
    m_pTiles->m_pTile->m_Image.fill(Qt::green);
    m_pTiles->m_pTile->m_DisplayImage = QImage(256, 256, QImage::Format_ARGB32_Premultiplied);
    m_pTiles->m_pTile->m_DisplayImage.fill(Qt::yellow);
    QImage black(256, 256, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    const orvan::worldmap::TWorldMapCoordinate tile = m_pTiles->m_Coordinate;
    // Its x is 256 beyond that of the fake tile, so the fake manager returns null for it.
    const orvan::worldmap::TWorldMapCoordinate noTile{356, 200, 7};

    struct TCase
    {
        const char* m_Name;
        orvan::worldmap::TWorldMapCoordinate m_Coordinate;
        // Zero selects the stored image and 1 the display image. Any other value gives a sprite
        // with a null image when a tile exists; without a tile the kind makes no difference.
        std::int32_t m_ImageKind;
        QImage m_Expected;
    } const cases[] = {
        {"stored image", tile, 0, m_pTiles->m_pTile->m_Image},
        {"display image", tile, 1, m_pTiles->m_pTile->m_DisplayImage},
        {"unknown image kind", tile, 2, QImage()},
        {"no tile", noTile, 0, black},
        {"no tile, any image kind", noTile, 5, black},
    };
    for (const TCase& c : cases) {
        const auto pSprite =
            m_pResolver->resolveSprite(TMinimapTileSpritesheetIdentifier(c.m_Coordinate, c.m_ImageKind, 0.5f));
        // A missing tile or image must not look like a sprite that is still to come, so the result
        // itself is never null.
        ASSERT_NE(pSprite, nullptr) << c.m_Name;
        EXPECT_EQ(pSprite->image(), c.m_Expected) << c.m_Name;
        // One half is exact in both float and double, so the plain comparison holds.
        EXPECT_EQ(pSprite->scale(), 0.5) << c.m_Name;
    }
    // Without a minimap at all, every tile is the black placeholder.
    TSpriteResolver withoutMinimap(m_pManager, nullptr);
    const auto pSprite = withoutMinimap.resolveSprite(TMinimapTileSpritesheetIdentifier(tile, 0, 2.0f));
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->image(), black);
    EXPECT_EQ(pSprite->scale(), 2.0);
}

TEST_F(SpriteResolver, EffectWrappersKeepTheInnerSpritesFlagsAndScale)
{
    // The plain BMP sheet of the generated set.
    QString sheet;
    // Without a break the last plain sheet is used if there are several; any of them would serve.
    for (const TSheet& candidate : m_Sheets)
        if (candidate.m_Form == QLatin1String("bmp-plain"))
            sheet = candidate.m_File;
    ASSERT_FALSE(sheet.isEmpty());
    // Names a whole sheet and not a sprite in it, so the result has the size of the sheet.
    const TAssetSpritesheetIdentifier inner(sheet, 2.0f);
    const auto pInner = resolveWhenDecoded(inner);
    ASSERT_NE(pInner, nullptr);
    EXPECT_EQ(pInner->size(), QSize(spritesheetSide, spritesheetSide));
    EXPECT_FALSE(pInner->m_MayUseAtlas) << "a whole sheet stays out of the atlas";
    EXPECT_EQ(pInner->scale(), 2.0);

    const QColor colour(200, 40, 40);
    // Zero tints, 1 makes a silhouette, and 7 stands for a value that names no effect and must
    // leave the picture as it is.
    for (const std::int32_t effect : {0, 1, 7}) {
        SCOPED_TRACE(effect);
        // The wrapper takes ownership of what it wraps, so it is given a clone and the inner
        // identifier stays usable for the next round.
        const auto pSprite = resolveWhenDecoded(TEffectWrapperSpritesheetIdentifier(inner.clone(), effect, colour));
        ASSERT_NE(pSprite, nullptr);
        EXPECT_FALSE(pSprite->m_MayUseAtlas);
        // An inner sprite that is a whole sheet is not trimmed, and the wrapper follows it. The
        // case after the loop shows the opposite with a sprite info inside.
        EXPECT_FALSE(pSprite->m_TrimToOpaquePixels);
        EXPECT_EQ(pSprite->scale(), 2.0);
        const QImage expected = effect == 0   ? tintSpriteImage(pInner->image(), colour)
                                : effect == 1 ? silhouetteSpriteImage(pInner->image(), colour)
                                              : pInner->image();
        EXPECT_EQ(pSprite->image(), expected);
    }
    // Around a sprite info, the wrapper is trimmed like the info.
    const auto pWrapped = resolveWhenDecoded(TEffectWrapperSpritesheetIdentifier(info(365)->clone(), 1, colour));
    ASSERT_NE(pWrapped, nullptr);
    EXPECT_TRUE(pWrapped->m_TrimToOpaquePixels);
    // The atlas flag follows the inner sprite as well: allowed around a single sprite, refused
    // around a whole sheet.
    EXPECT_TRUE(pWrapped->m_MayUseAtlas);
}

// A masked sprite is put together from a base and a mask cut from sheets. The picture is checked
// against one composed here from the same parts, so the test depends on the composing function for
// its expectation.
TEST_F(SpriteResolver, MaskedOutfitsNeedBothSheets)
{
    const auto pBase = record(730);
    const auto pMask = record(1104);
    const QColor head(Qt::red), torso(Qt::green), legs(Qt::blue), detail(Qt::yellow);
    // The hash is calculated from the same four colours in the same order, so the info describes
    // itself consistently.
    const TMaskedAppearanceInstanceSpriteInfo masked(
        pBase, pMask, head, torso, legs, detail,
        TMaskedAppearanceInstanceSpriteInfo::colorHashOf(head, torso, legs, detail),
        QRect(QPoint(), pBase->m_Rect.size()));
    // Keeps asking while either sheet is missing; a base without its mask must not be returned in
    // the meantime.
    const auto pSprite = resolveWhenDecoded(masked);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->m_TrimToOpaquePixels);

    // Fetched after the sprite was resolved, when both sheets have been decoded; earlier the
    // manager could return null.
    const auto pBaseSheet = m_pManager->getSpritesheet(pBase->m_SpritesheetID);
    const auto pMaskSheet = m_pManager->getSpritesheet(pMask->m_SpritesheetID);
    ASSERT_TRUE(pBaseSheet && pMaskSheet);
    const auto pExpected =
        composeMaskedSprite(TSpriteInSpritesheet(pBaseSheet, pBase->m_Rect),
                            TSpriteInSpritesheet(pMaskSheet, pMask->m_Rect), head, torso, legs, detail);
    EXPECT_EQ(pSprite->image(), pExpected->image()) << "the base below, the mask choosing the colours";

    // The base sheet is decoded by now, so null can only come from the missing mask and not from a
    // pending sheet.
    const TMaskedAppearanceInstanceSpriteInfo withoutMask(pBase, nullptr, head, torso, legs, detail, 0, QRect());
    EXPECT_EQ(m_pResolver->resolveSprite(withoutMask), nullptr);
}

TEST_F(SpriteResolver, ImageResourcesAreCutFromTheirFileEveryTime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("opaque.png"));
    // This format has no alpha channel, so the transparent half of the cut-out can only appear if
    // the resolver converts the picture to one that has.
    QImage opaque(8, 8, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    ASSERT_TRUE(opaque.save(path));

    // Half of the rectangle lies outside the image: that half is transparent.
    const TImageResourceSpriteIdentifier identifier(path, QRect(4, 0, 8, 8));
    auto pSprite = m_pResolver->resolveSprite(identifier);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->m_TrimToOpaquePixels);
    QImage image = pSprite->image();
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    // Zero in all channels is full transparency; opaque black would be 0xff000000.
    EXPECT_EQ(image.pixel(7, 7), 0u);

    // The file is read again on every call.
    opaque.fill(Qt::blue);
    ASSERT_TRUE(opaque.save(path));
    // The identifier is the same object as before, so a picture kept from the first call would
    // still be red here.
    EXPECT_EQ(m_pResolver->resolveSprite(identifier)->image().pixel(0, 0), qRgb(0, 0, 255));

    // A missing file gives a sprite without an image, not nothing.
    pSprite = m_pResolver->resolveSprite(
        TImageResourceSpriteIdentifier(dir.filePath(QStringLiteral("gone.png")), QRect(0, 0, 4, 4)));
    // A caller must therefore check the image as well: for resources, a sprite that is not null
    // does not mean that there is something to draw.
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->image().isNull());
}
