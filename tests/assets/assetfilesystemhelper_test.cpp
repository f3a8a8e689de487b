// Asset file access: which folder, which stored form, and names that would
// leave their folder.
#include "assets/assetfilesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include "assettestsupport.h"

#include <QFileInfo>

#include <stdexcept>

using namespace orvan::assets;
using orvan::assets::test::TAssetFolder;

namespace {

// Each test places files through TAssetFolder, calls the helper and checks the path, the bytes or
// the error text. For a read, the asset's type selects the sounds or the assets folder, and there
// the plain file is preferred to its packed ".lzma" form. Failures arrive as std::runtime_error,
// which errorOf turns into text so that they can be compared like any other value. The test of
// refused names also puts real files outside both folders, so that a name wrongly let through
// would have something to read or delete.
TAsset asset(EAssetType type, const char* name)
{
    return TAsset(type, QString::fromLatin1(name), true, true);
}

// getData() returns unpacked bytes for a packed blob, so the dynamic type is what shows which form
// was read. A null blob counts as not packed.
bool isPacked(const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob)
{
    return dynamic_cast<const ::shared::TLZMACompressedReadOnlyMemoryBlob*>(pBlob.get()) != nullptr;
}

// Runs the action and returns its error text, or "no exception" if it completes. Exceptions that
// are not runtime errors pass through and fail the test.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& exception) {
        return exception.what();
    }
    return "no exception";
}

} // namespace

TEST(AssetFileSystemHelper, FindsThePlainOrThePackedForm)
{
    TAssetFolder folder;
    auto& helper = *folder.helper();
    folder.writeAsset(QStringLiteral("only-packed.dat.lzma"), TAssetFolder::packed("unpacked"));
    // The two forms of this name hold different bytes, so the content shows which of them was
    // chosen.
    folder.writeAsset(QStringLiteral("both.dat"), "plain");
    folder.writeAsset(QStringLiteral("both.dat.lzma"), TAssetFolder::packed("packed"));
    folder.writeAsset(QStringLiteral("named.lzma"), TAssetFolder::packed("named"));
    folder.writeAsset(QStringLiteral("capitals.LZMA"), TAssetFolder::packed("raw"));

    const auto onlyPacked = asset(EAssetType::STATIC_DATA, "only-packed.dat");
    // The asset is named without the suffix; the path gains ".lzma" because no plain file exists.
    EXPECT_EQ(helper.getAssetFilePath(onlyPacked), folder.assetsPath(QStringLiteral("only-packed.dat.lzma")));
    auto pBlob = helper.readAsset(onlyPacked);
    EXPECT_TRUE(isPacked(pBlob));
    EXPECT_EQ(pBlob->getData(), QByteArray("unpacked"));
    // Read as stored, the content stays packed.
    EXPECT_EQ(helper.readAssetFileContent(onlyPacked), TAssetFolder::packed("unpacked"));

    const auto both = asset(EAssetType::APPEARANCES, "both.dat");
    EXPECT_EQ(helper.getAssetFilePath(both), folder.assetsPath(QStringLiteral("both.dat")));
    EXPECT_EQ(helper.readAsset(both)->getData(), QByteArray("plain"));

    // Here the catalogue name itself ends in ".lzma", and the content is still unpacked.
    pBlob = helper.readAsset(asset(EAssetType::MAP, "named.lzma"));
    EXPECT_TRUE(isPacked(pBlob));
    EXPECT_EQ(pBlob->getData(), QByteArray("named"));

    pBlob = helper.readAsset(asset(EAssetType::MAP, "capitals.LZMA"));
    // The suffix is matched by case, so "capitals.LZMA" counts as a plain file and its bytes come
    // back still packed.
    EXPECT_FALSE(isPacked(pBlob));
    EXPECT_EQ(pBlob->getData(), TAssetFolder::packed("raw"));
}

TEST(AssetFileSystemHelper, AMissingFileNamesThePlainPath)
{
    TAssetFolder folder;
    const auto missing = asset(EAssetType::SPRITE, "missing.bmp");
    // Looking up a path does not fail for a missing file. With neither form present it falls back
    // to the plain name, which is also the path shown in the read error.
    EXPECT_EQ(folder.helper()->getAssetFilePath(missing), folder.assetsPath(QStringLiteral("missing.bmp")));
    EXPECT_EQ(errorOf([&] { folder.helper()->readAsset(missing); }),
              "I/O error on file '" + folder.assetsPath(QStringLiteral("missing.bmp")).toStdString() +
                  "': File does not exist");
}

TEST(AssetFileSystemHelper, SoundTypesLiveInTheSoundsFolder)
{
    TAssetFolder folder;
    auto& helper = *folder.helper();
    struct TCase
    {
        EAssetType type;
        bool sounds;
    };
    const TCase cases[] = {
        {EAssetType::SOUND, true},         {EAssetType::SOUNDS, true},
        {EAssetType::SOUND_CATALOG, true}, {EAssetType::CONTENT_CATALOG, false},
        {EAssetType::MAP_FILE, false},     {EAssetType::SPRITE, false},
        {EAssetType::INVALID, false},
    };
    for (const auto& testCase : cases) {
        // The enum value is converted to a number so that the trace can print it.
        SCOPED_TRACE(static_cast<int>(testCase.type));
        const QString expected =
            testCase.sounds ? folder.soundsPath(QStringLiteral("f")) : folder.assetsPath(QStringLiteral("f"));
        // No file "f" exists in either folder, so the result depends on the type alone.
        EXPECT_EQ(helper.getAssetFilePath(testCase.type, QStringLiteral("f")), expected);
    }
    // Comparing QFileInfo objects checks that both refer to the same location, even if the paths
    // are spelled differently.
    EXPECT_EQ(QFileInfo(helper.getSoundsDirectory().path()), QFileInfo(folder.soundsPath()));
    EXPECT_EQ(QFileInfo(helper.getAssetsDirectory().path()), QFileInfo(folder.assetsPath()));
}

TEST(AssetFileSystemHelper, WritesAndDeletesInTheAssetsFolder)
{
    TAssetFolder folder;
    auto& helper = *folder.helper();
    const auto sound = asset(EAssetType::SOUND, "x.ogg");
    // The write goes by type to the sounds folder, and the read below looks there too.
    helper.writeAssetFile(sound, "sound bytes");
    EXPECT_EQ(helper.readAssetFileContent(sound), QByteArray("sound bytes"));
    // A second file of the same name in the assets folder, so that the delete has one to find in
    // either place.
    folder.writeAsset(QStringLiteral("x.ogg"), "asset bytes");

    // Deleting by a sound's name looks in the assets folder, never the sounds folder.
    helper.deleteAssetFile(sound);
    EXPECT_FALSE(QFileInfo::exists(folder.assetsPath(QStringLiteral("x.ogg"))));
    EXPECT_TRUE(QFileInfo::exists(folder.soundsPath(QStringLiteral("x.ogg"))));
    // The assets copy is already gone, so a second delete fails, although a sound of that name
    // still exists.
    EXPECT_EQ(errorOf([&] { helper.deleteAssetFile(QStringLiteral("x.ogg")); }),
              "Failed to delete file " + folder.assetsPath(QStringLiteral("x.ogg")).toStdString());
}

TEST(AssetFileSystemHelper, KeepsOnlyTheFilesThePredicateRetains)
{
    TAssetFolder folder;
    auto& helper = *folder.helper();
    folder.writeAsset(QStringLiteral("keep.dat"), "k");
    folder.writeAsset(QStringLiteral("drop.dat"), "d");
    // A file in a subfolder, to show that only the top level is visited: its name is never passed
    // to the predicate, and it survives even when everything is rejected.
    folder.writeAsset(QStringLiteral("sub/inner.dat"), "i");

    QStringList seen;
    helper.forEachLocalFileDecideWhetherItShouldBeRetained([&](const QString& name) {
        seen << name;
        return true;
    });
    // The order of the visit is not fixed, so the names are sorted before the comparison.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("drop.dat"), QStringLiteral("keep.dat")}));

    helper.forEachLocalFileDecideWhetherItShouldBeRetained(
        [](const QString& name) { return name == QLatin1String("keep.dat"); });
    EXPECT_TRUE(QFileInfo::exists(folder.assetsPath(QStringLiteral("keep.dat"))));
    EXPECT_FALSE(QFileInfo::exists(folder.assetsPath(QStringLiteral("drop.dat"))));

    helper.forEachLocalFileDecideWhetherItShouldBeRetained([](const QString&) { return false; });
    EXPECT_FALSE(QFileInfo::exists(folder.assetsPath(QStringLiteral("keep.dat"))));
    EXPECT_TRUE(QFileInfo::exists(folder.assetsPath(QStringLiteral("sub/inner.dat"))));

    // An empty predicate fails at the first file, and only then.
    EXPECT_NO_THROW(helper.forEachLocalFileDecideWhetherItShouldBeRetained({}));
    folder.writeAsset(QStringLiteral("again.dat"), "a");
    // With one file present the empty function is called, which throws std::bad_function_call.
    EXPECT_THROW(helper.forEachLocalFileDecideWhetherItShouldBeRetained({}), std::bad_function_call);
}

// Names come from catalogues and asset files: one whose path leaves its
// folder is refused for every operation, with a reason.
TEST(AssetFileSystemHelper, RefusesNamesThatLeaveTheirFolder)
{
    TAssetFolder folder;
    auto& helper = *folder.helper();
    TAssetFolder::write(folder.basePath(QStringLiteral("x")), "outside");
    // The packed form is placed outside as well, so the search for a ".lzma" file is tested along
    // with the plain name.
    TAssetFolder::write(folder.basePath(QStringLiteral("x.lzma")), TAssetFolder::packed("outside"));
    folder.writeAsset(QStringLiteral("sub/x"), "inside");
    folder.writeSound(QStringLiteral("sub/x"), "inside sound");

    struct TCase
    {
        const char* name;
        bool accepted;
    };
    // What counts is where the path ends up, not whether it contains "..": "sub/../sub/x" stays
    // inside and is accepted, while "a/../../x" reduces to "../x" and is refused. The empty name
    // and "." refer to the folder itself, not to a file in it.
    const TCase cases[] = {
        {"../x", false}, {"/etc/passwd", false}, {"a/../../x", false}, {"sub/../../x", false},
        {"", false},     {".", false},           {"sub/x", true},      {"sub/../sub/x", true},
    };
    // The part of the message that all refusals share. The path before it varies, so the text is
    // searched for and not compared whole.
    const std::string reason = "': File name leaves the asset folder";
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QString name = QString::fromLatin1(testCase.name);
        // One type for each folder, so the same rule is checked in both.
        for (const EAssetType type : {EAssetType::MAP_FILE, EAssetType::SOUND}) {
            const TAsset entry(type, name, true, true);
            if (testCase.accepted) {
                // The two accepted files hold "inside" and "inside sound", so the first six
                // characters match for either type.
                EXPECT_NO_THROW(EXPECT_EQ(helper.readAsset(entry)->getData().left(6), QByteArray("inside")));
                continue;
            }
            const std::string readError = errorOf([&] { helper.readAsset(entry); });
            // rfind with start position 0 can match only at the beginning, so this checks the
            // prefix of the message.
            EXPECT_EQ(readError.rfind("I/O error on file '", 0), 0u) << readError;
            EXPECT_NE(readError.find(reason), std::string::npos) << readError;
            EXPECT_NE(errorOf([&] { helper.readAssetFileContent(entry); }).find(reason), std::string::npos);
            EXPECT_NE(errorOf([&] { helper.writeAssetFile(entry, "overwritten"); }).find(reason), std::string::npos);
        }
        // Deleting goes by name and looks in the assets folder whatever the type, so it is tested
        // once per name, outside the loop over types.
        if (testCase.accepted) {
            helper.deleteAssetFile(name);
            EXPECT_FALSE(QFileInfo::exists(folder.assetsPath(QStringLiteral("sub/x"))));
            // Restored because the next accepted name, "sub/../sub/x", leads to the same file.
            folder.writeAsset(QStringLiteral("sub/x"), "inside");
        } else {
            EXPECT_NE(errorOf([&] { helper.deleteAssetFile(name); }).find(reason), std::string::npos);
        }
    }
    EXPECT_TRUE(QFileInfo::exists(folder.basePath(QStringLiteral("x"))));
    EXPECT_TRUE(QFileInfo::exists(folder.basePath(QStringLiteral("x.lzma"))));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/etc/passwd")));
    QFile outside(folder.basePath(QStringLiteral("x")));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    // Existence alone would not reveal a write that got through; unchanged bytes show that
    // "overwritten" never reached this file.
    EXPECT_EQ(outside.readAll(), QByteArray("outside"));
}
