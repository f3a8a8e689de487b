// Catalogue files: which documents make a valid catalogue, which entries are
// kept, and which sprite entries reach the spritesheet metadata.
#include "assets/assetcatalog.h"
#include "sprites/spritesheetmetadata.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace orvan::assets;

namespace {

// The tests turn JSON text into a document, parse it into a catalogue and check the validity, the
// asset list, the problem text and the spritesheet metadata. A sprite entry is judged twice: as an
// asset by its type and file, and as a sheet by its sprite type and id range. A fault in the first
// makes the catalogue invalid, while a fault in the second loses only that sheet and logs a
// warning. A sheet listed twice makes parse throw. This helper also checks that the test's own
// JSON is well formed, so a typo is not mistaken for a rejected catalogue.
QJsonDocument json(const char* text)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

// The ids are returned in the manager's own order, so comparing the vectors checks the sorting as
// well as the content.
std::vector<QString> sheetsOf(const TContentCatalog& catalog)
{
    return catalog.getSpritesheetsMetadataManager()->getSpritesheetIDs();
}

} // namespace

TEST(Asset, ReadsACatalogueEntry)
{
    struct TCase
    {
        const char* entry;
        bool valid;
        EAssetType type;
        const char* fileName;
    };
    // The type text must match exactly, including case. The file name is kept even when the type
    // is unknown, but if either member is missing or is not text, both stay at their defaults.
    const TCase cases[] = {
        {R"({"type":"sprite","file":"s.bmp"})", true, EAssetType::SPRITE, "s.bmp"},
        {R"({"type":"appearances","file":"a"})", true, EAssetType::APPEARANCES, "a"},
        {R"({"type":"staticdata","file":"a"})", true, EAssetType::STATIC_DATA, "a"},
        {R"({"type":"staticmapdata","file":"a"})", true, EAssetType::STATIC_MAP_DATA, "a"},
        {R"({"type":"map","file":"a"})", true, EAssetType::MAP, "a"},
        {R"({"type":"sounds","file":"a"})", true, EAssetType::SOUNDS, "a"},
        {R"({"type":"sound","file":"a"})", true, EAssetType::SOUND, "a"},
        // An unknown type text still takes the file name.
        {R"({"type":"Sprite","file":"a"})", false, EAssetType::INVALID, "a"},
        {R"({"type":"catalog","file":"a"})", false, EAssetType::INVALID, "a"},
        // A missing or mistyped member leaves the defaults.
        {R"({"type":"sprite"})", false, EAssetType::INVALID, ""},
        {R"({"type":"sprite","file":5})", false, EAssetType::INVALID, ""},
        {R"({"type":2,"file":"a"})", false, EAssetType::INVALID, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.entry);
        // A fresh asset for each case, so the defaults seen after a failed read cannot be left
        // over from an earlier case.
        TAsset asset;
        EXPECT_EQ(asset.fromJson(json(testCase.entry).object()), testCase.valid);
        EXPECT_EQ(asset.isValid(), testCase.valid);
        EXPECT_EQ(asset.getType(), testCase.type);
        EXPECT_EQ(asset.getFileName(), QString::fromLatin1(testCase.fileName));
        // The report flag is not part of the JSON and stays true even when the entry is rejected.
        EXPECT_TRUE(asset.reportsLoadError());
    }
}

TEST(AssetCatalog, DecidesValidityAndKeepsEveryEntry)
{
    struct TCase
    {
        const char* why;
        const char* document;
        bool valid;
        // Counts invalid entries too. It is 0 only where the document is refused as a whole.
        std::size_t entries;
        // The sheet names expected in the metadata, sorted by first sprite id and not by their
        // place in the file.
        std::vector<QString> sheets;
    };
    const auto sheet = [](const char* name) { return QString::fromLatin1(name); };
    // The first element decides whether the document is an array of entries at all: a leading
    // number gives no entries, whereas a 7 in second place is kept as an invalid entry, making
    // two. Sheet faults leave the catalogue valid: 4294967296 is 2 to the power of 32, too large
    // for a 32-bit id, so the asset stays but the sheet list is empty.
    const TCase cases[] = {
        {"empty array", "[]", false, 0, {}},
        {"object at the top", R"({"type":"map","file":"m"})", false, 0, {}},
        {"first element a number", R"([1, {"type":"map","file":"m"}])", false, 0, {}},
        {"type differs in case", R"([{"type":"Map","file":"m"}, {"type":"map","file":"n"}])", false, 2, {}},
        {"type outside the list", R"([{"type":"maps","file":"m"}, {"type":"map","file":"n"}])", false, 2, {}},
        {"file missing", R"([{"type":"map"}, {"type":"map","file":"n"}])", false, 2, {}},
        {"file a number", R"([{"type":"map","file":3}, {"type":"map","file":"n"}])", false, 2, {}},
        {"non-object after the first", R"([{"type":"map","file":"m"}, 7])", false, 2, {}},
        {"same file twice", R"([{"type":"map","file":"m"}, {"type":"map","file":"m"}])", true, 2, {}},
        {"other keys ignored", R"([{"type":"map","file":"m","size":4,"sha":"x"}])", true, 1, {}},
        {"sprite entries, sorted by first id",
         R"([{"type":"sprite","file":"b","spritetype":0,"firstspriteid":145,"lastspriteid":288},
             {"type":"sprite","file":"a","spritetype":1,"firstspriteid":1,"lastspriteid":144}])",
         true,
         2,
         {sheet("a"), sheet("b")}},
        {"first id not whole",
         R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1.5,"lastspriteid":144}])",
         true,
         1,
         {}},
        {"last id missing", R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1}])", true, 1, {}},
        {"sprite type a string",
         R"([{"type":"sprite","file":"a","spritetype":"0","firstspriteid":1,"lastspriteid":2}])",
         true,
         1,
         {}},
        {"id beyond 32 bits",
         R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1,"lastspriteid":4294967296}])",
         true,
         1,
         {}},
        {"an invalid entry still records its neighbour's sheet",
         R"([{"type":"bogus","file":"x"},
             {"type":"sprite","file":"a","spritetype":0,"firstspriteid":1,"lastspriteid":2}])",
         false,
         2,
         {sheet("a")}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.why);
        TContentCatalog catalog;
        EXPECT_EQ(catalog.parse(json(testCase.document)), testCase.valid);
        // The value returned by parse and the stored state must agree in every case.
        EXPECT_EQ(catalog.isValid(), testCase.valid);
        EXPECT_EQ(catalog.getAssets().size(), testCase.entries);
        // In the sorting case "b" is listed first with first id 145 and "a" second with 1, so the
        // expected order is a, b.
        EXPECT_EQ(sheetsOf(catalog), testCase.sheets);
    }
}

TEST(AssetCatalog, KeepsEntryDetailsInFileOrder)
{
    TSoundCatalog catalog;
    ASSERT_TRUE(catalog.parse(json(R"([{"type":"sounds","file":"s.bin"},
                                       {"type":"sprite","file":"x","spritetype":0,"firstspriteid":1,"lastspriteid":2},
                                       {"type":"sound","file":"a.ogg"}])")));
    const auto& assets = catalog.getAssets();
    // The three types are mixed on purpose: the order must be that of the file, without grouping
    // by type.
    ASSERT_EQ(assets.size(), 3u);
    // The sound catalogue keeps a sprite entry as an asset; it has no metadata.
    EXPECT_EQ(assets[0], TAsset(EAssetType::SOUNDS, QStringLiteral("s.bin"), true, true));
    EXPECT_EQ(assets[1], TAsset(EAssetType::SPRITE, QStringLiteral("x"), true, true));
    EXPECT_EQ(assets[2], TAsset(EAssetType::SOUND, QStringLiteral("a.ogg"), true, true));

    TContentCatalog content;
    ASSERT_TRUE(
        content.parse(json(R"([{"type":"sprite","file":"x","spritetype":2,"firstspriteid":7,"lastspriteid":9}])")));
    // Sprite 8 lies strictly between the ends 7 and 9, so the lookup has to search the range and
    // not just match its first or last id.
    EXPECT_EQ(content.getSpritesheetsMetadataManager()->getSpritesheetMetadataOfSprite(8),
              orvan::sprites::TSpritesheetMetadata(QStringLiteral("x"), 7, 9, 2));
}

TEST(AssetCatalog, ASheetListedTwiceThrowsFromParse)
{
    TContentCatalog catalog;
    try {
        // The ranges 1 to 2 and 3 to 4 do not overlap, so the repeated file name alone causes the
        // exception.
        catalog.parse(json(R"([{"type":"sprite","file":"a","spritetype":0,"firstspriteid":1,"lastspriteid":2},
                               {"type":"sprite","file":"a","spritetype":0,"firstspriteid":3,"lastspriteid":4}])"));
        // Reached only if parse returns normally. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& exception) {
        // Entries are numbered from one, so the second element of the array is "entry 2".
        EXPECT_STREQ(exception.what(), "entry 2 ('a'): Spritesheet already stored");
    }
}

namespace {

// Qt takes the message handler as a plain function pointer, which cannot carry captured state, so
// the texts are gathered in a global list.
QStringList g_Warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtWarningMsg)
        g_Warnings << text;
}

// The warnings logged while parsing the document as a content catalogue.
QStringList warningsOfParsing(TContentCatalog& catalog, const char* document)
{
    // Emptied first, so that warnings from an earlier call are not counted again.
    g_Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    catalog.parse(json(document));
    // Puts the earlier handler back, so later messages are logged as usual.
    qInstallMessageHandler(previous);
    return g_Warnings;
}

} // namespace

// A sheet without a usable range keeps the catalogue but loses all its
// sprites: that is said, naming the entry and the member, and only that
// sheet is lost.
TEST(AssetCatalog, ASheetWithoutAUsableRangeIsLoggedByEntry)
{
    struct TCase
    {
        const char* why;
        // Placed between two good sheets, which makes it the second entry.
        const char* badEntry;
        // The full expected text, including the entry number, the file name and the member at
        // fault.
        const char* warning;
    };
    // The cases cover a member of the wrong type, a missing one and one out of range. A missing
    // member has its own wording; the other two share one.
    const TCase cases[] = {
        {"first id as text", R"({"type":"sprite","file":"b","spritetype":0,"firstspriteid":"145","lastspriteid":288})",
         "Bad input in 'catalog-content.json', entry 2 ('b'): \"firstspriteid\" is not a whole number within 32 "
         "bits; none of the sheet's sprites can be found"},
        {"last id missing", R"({"type":"sprite","file":"b","spritetype":0,"firstspriteid":145})",
         "Bad input in 'catalog-content.json', entry 2 ('b'): \"lastspriteid\" is missing; none of the sheet's "
         "sprites can be found"},
        {"sprite type beyond 32 bits",
         R"({"type":"sprite","file":"b","spritetype":4294967296,"firstspriteid":145,"lastspriteid":288})",
         "Bad input in 'catalog-content.json', entry 2 ('b'): \"spritetype\" is not a whole number within 32 bits; "
         "none of the sheet's sprites can be found"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.why);
        // The bad entry stands between sheets "a" and "c", so the test shows that reading goes on
        // after the fault and that the earlier sheet is kept.
        const QByteArray document =
            QByteArray(R"([{"type":"sprite","file":"a","spritetype":1,"firstspriteid":1,"lastspriteid":144},)") +
            testCase.badEntry +
            R"(,{"type":"sprite","file":"c","spritetype":0,"firstspriteid":289,"lastspriteid":300}])";
        TContentCatalog catalog;
        // Comparing with a list of one also fails if a single fault is reported twice or if a good
        // neighbour causes a warning.
        EXPECT_EQ(warningsOfParsing(catalog, document.constData()), QStringList{QString::fromUtf8(testCase.warning)});
        EXPECT_TRUE(catalog.isValid());
        EXPECT_EQ(sheetsOf(catalog), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("c")}));
    }
}

TEST(AssetCatalog, AnInvalidCatalogueNamesItsFirstFailingEntry)
{
    struct TCase
    {
        const char* document;
        // Empty for a valid catalogue.
        const char* problem;
    };
    // Where both the second and the third entry are bad, only the second is named. The file name
    // appears in brackets when the entry has one, so a missing "file" gives just "entry 2", while
    // a missing "type" still gives "entry 2 ('n')".
    const TCase cases[] = {
        {"[]", "not an array of entry objects"},
        {R"({"type":"map","file":"m"})", "not an array of entry objects"},
        {R"([{"type":"map","file":"m"}, {"type":"maps","file":"n"}, {"type":"x","file":"o"}])",
         "entry 2 ('n'): unknown type 'maps'"},
        {R"([{"type":"map","file":"m"}, {"type":"map"}])", "entry 2: no \"file\" text"},
        {R"([{"type":"map","file":"m"}, {"file":"n"}])", "entry 2 ('n'): no \"type\" text"},
        {R"([{"type":"map","file":"m"}, 7])", "entry 2: not an object"},
        {R"([{"type":"map","file":"m"}])", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.document);
        TSoundCatalog catalog;
        catalog.parse(json(testCase.document));
        EXPECT_EQ(catalog.problem(), QString::fromUtf8(testCase.problem));
    }
}
