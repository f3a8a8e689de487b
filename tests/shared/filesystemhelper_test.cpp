/*
 * Checks a file helper on real files in temporary folders: what it reads and writes, which
 * failures it throws and with what text, and what a failed save leaves on disk. The fixture gives
 * each of its tests a new folder and helper. The tests for a file size limit, a full file system
 * and a folder without write access change the state of a whole process, so they save inside a
 * death test's child. That child prints the error text to stderr, where the parent matches it
 * along with the exit code. Parent and child agree on the folder through an environment variable.
 */
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include "common/testsupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using shared::TFileSystemHelper;

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder,
// which is removed with its contents at the end.
class FileSystemHelperTest : public ::testing::Test
{
protected:
    // Joins text only and checks nothing on disk, so a name may point into a folder that does not
    // exist.
    QString path(const QString& name) const { return m_Dir.filePath(name); }

    void createFile(const QString& name, const QByteArray& content) const
    {
        // The file is closed when this object goes out of scope, so the content is on disk before
        // the helper under test looks at it.
        QFile file(path(name));
        // A failed ASSERT leaves this function only; the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray contentOf(const QString& filePath)
    {
        QFile file(filePath);
        // The marker text keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Runs the call and returns the text of the std::runtime_error it throws.
    template <typename TCall>
    static std::string runtimeErrorOf(TCall call)
    {
        // Other exception types pass through and fail the test, so a match also proves the type.
        try {
            call();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "<no exception>";
    }

    QTemporaryDir m_Dir;
    TFileSystemHelper m_Helper;
};

TEST_F(FileSystemHelperTest, ErrorTextsNameTheFileAndTheCause)
{
    const QString missing = path("missing.bin");
    const QString inMissingFolder = path("nofolder/file.bin");
    // A plain file where a folder would be needed: nothing can be created below it, and it cannot
    // be entered.
    createFile("blocker", "x");

    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.readFile(missing); }),
              QStringLiteral("I/O error on file '%1': No such file or directory").arg(missing).toStdString());
    // The system's reason comes with the writer's own.
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.writeFile(inMissingFolder, "data"); }),
              QStringLiteral("I/O error on file '%1': Could not open file: No such file or directory")
                  .arg(inMissingFolder)
                  .toStdString());
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.deleteFile(missing); }),
              QStringLiteral("Failed to delete file %1").arg(missing).toStdString());
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.ensureFolder(path("blocker/sub")); }),
              QStringLiteral("Failed to create folder: '%1'.")
                  .arg(QDir::toNativeSeparators(path("blocker/sub")))
                  .toStdString());
    // Two separate causes: here the parent folder is not there, while below the parent exists but
    // the name is taken by a file.
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.enterSubdirectory(path("nofolder"), "sub"); }), "Directory doesn't exist");
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.enterSubdirectory(m_Dir.path(), "blocker"); }),
              "Failed to create subdirectory.");
}

TEST_F(FileSystemHelperTest, ReadsWholeFilesAndTreatsOnlyAMissingFileAsEmpty)
{
    // The length is given because the first byte is zero; read as a C string the content would be
    // empty.
    createFile("data.bin", QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(m_Helper.readFile(path("data.bin")), QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(m_Helper.readFileIfPresent(path("data.bin")), QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(m_Helper.readFileIfPresent(path("missing.bin")).isEmpty());
    EXPECT_THROW(m_Helper.readFile(path("missing.bin")), std::runtime_error);
}

TEST_F(FileSystemHelperTest, WriteFileReplacesContentAndLeavesNoTemporaryBehind)
{
    // Longer than the new content on purpose: writing over it in place without truncating would
    // leave "new content that is longer".
    createFile("options.json", "old content that is longer");
    m_Helper.writeFile(path("options.json"), "new");
    EXPECT_EQ(contentOf(path("options.json")), "new");

    // Writing no bytes still has to create the file, with size 0.
    m_Helper.writeFile(path("empty.bin"), QByteArray());
    EXPECT_TRUE(QFile::exists(path("empty.bin")));
    EXPECT_EQ(contentOf(path("empty.bin")), QByteArray());

    // Hidden is needed because a save's temporary starts with a dot; without it a leftover would
    // go unnoticed.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"empty.bin", "options.json"}));
}

// A kill inside a save leaves its temporary beside the file; the next save
// of that file removes it once no save can still be writing it, and leaves
// the folder's other files as they are, the user's look-alikes among them.
TEST_F(FileSystemHelperTest, ASaveRemovesTheTemporariesOfSavesThatDidNotEnd)
{
    // An hour marks a save as dead, while a temporary with the current time stands for a save
    // still in progress.
    const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // A temporary named as a save names it, left as a kill leaves it.
    const auto leftBehind = [&](const QString& name, const QDateTime& modified) {
        // QTemporaryFile replaces the XXXXXX with six random characters, so the name looks like
        // ".sidebars.json.saving-AbC123".
        QTemporaryFile file(path(QLatin1Char('.') + name + QStringLiteral(".saving-XXXXXX")));
        // Otherwise the file would be deleted when the lambda returns.
        file.setAutoRemove(false);
        EXPECT_TRUE(file.open());
        file.write("{\"cut");
        // Flushed before the time is set: bytes written later, on closing, would move the
        // modification time back to now.
        file.flush();
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        return QFileInfo(file.fileName()).fileName();
    };
    createFile("sidebars.json", "old");
    const QString stale = leftBehind(QStringLiteral("sidebars.json"), anHourAgo);
    const QString inProgress = leftBehind(QStringLiteral("sidebars.json"), QDateTime::currentDateTimeUtc());
    // Just as old, but the leftover of another file's save, so saving sidebars.json must not
    // remove it.
    const QString othersStale = leftBehind(QStringLiteral("itemprices.json"), anHourAgo);
    QStringList kept{QStringLiteral("sidebars.json"), inProgress, othersStale};
    // Near misses of the temporary's name: no leading dot, another base name in ".xsidebars.json",
    // nothing after "saving-", or "notes.txt" with nine characters where a save puts six. All are
    // an hour old, so age alone does not spare them.
    for (const char* name : {"sidebars.json.backup", ".sidebars.json.saving-notes.txt", ".sidebars.json.saving-",
                             "sidebars.json.AbC123", "sidebars.json.saving-AbC123", ".xsidebars.json.saving-AbC123"}) {
        createFile(QLatin1String(name), "the user's");
        QFile file(path(QLatin1String(name)));
        // setFileTime needs an open file, and WriteOnly would cut the content; Append keeps it.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        kept << QLatin1String(name);
    }
    // entryList returns the names sorted, so the expected list has to be sorted too.
    kept.sort();
    // Without this check the later proof that the file is gone would also hold if it had never
    // been there.
    ASSERT_TRUE(QFile::exists(path(stale)));

    m_Helper.writeFile(path("sidebars.json"), "new");
    EXPECT_EQ(contentOf(path("sidebars.json")), "new");
    EXPECT_FALSE(QFile::exists(path(stale)));
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
    EXPECT_EQ(contentOf(path("sidebars.json.AbC123")), "the user's");
}

TEST_F(FileSystemHelperTest, WriteImageThatCannotBeEncodedThrowsAndKeepsTheOldFile)
{
    const QString target = path("shot.png");
    const QString fresh = path("fresh.png");
    createFile("shot.png", "previous picture");

    // A null QImage has no pixels to encode, so the save fails before a good file may be replaced.
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.writeImage(QImage(), target, "PNG"); }),
              QStringLiteral("I/O error on file '%1': Could not encode image.").arg(target).toStdString());
    EXPECT_EQ(contentOf(target), "previous picture");

    // With no earlier file, a failed save must not leave an empty one behind.
    EXPECT_THROW(m_Helper.writeImage(QImage(), fresh, "PNG"), std::runtime_error);
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_F(FileSystemHelperTest, ImagesRoundTripAndBadImagesReadAsNull)
{
    // PNG is lossless and the colour is opaque, so pixels can be compared exactly. Pixel (2, 1) is
    // the far corner of a 3 by 2 image, so both dimensions count.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 255));
    m_Helper.writeImage(image, path("tile.png"), "PNG");

    const auto read = m_Helper.readImage(path("tile.png"), "PNG");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->size(), QSize(3, 2));
    EXPECT_EQ(read->pixel(2, 1), image.pixel(2, 1));

    // A missing, an empty and an undecodable file all give a null pointer, not an exception.
    createFile("empty.png", "");
    createFile("garbage.png", "not a picture");
    EXPECT_EQ(m_Helper.readImage(path("missing.png"), "PNG"), nullptr);
    EXPECT_EQ(m_Helper.readImage(path("empty.png"), "PNG"), nullptr);
    EXPECT_EQ(m_Helper.readImage(path("garbage.png"), "PNG"), nullptr);
}

TEST_F(FileSystemHelperTest, TextFilesAreWrittenAndAppendedAsUtf8)
{
    m_Helper.writeTextFile(path("survey.txt"), QString::fromUtf8("first ä\n"));
    m_Helper.appendTextFile(path("survey.txt"), "second\n");
    // The letter ä takes the two bytes c3 a4 in UTF-8. The list of bytes also shows that no byte
    // order mark is written and that appending adds no separator.
    EXPECT_EQ(contentOf(path("survey.txt")), QByteArray("first \xc3\xa4\nsecond\n"));

    m_Helper.writeTextFile(path("survey.txt"), "replaced");
    EXPECT_EQ(contentOf(path("survey.txt")), "replaced");
    // Failures are not reported to the caller.
    EXPECT_NO_THROW(m_Helper.writeTextFile(path("nofolder/x.txt"), "x"));
    EXPECT_NO_THROW(m_Helper.appendTextFile(path("nofolder/x.txt"), "x"));
}

TEST_F(FileSystemHelperTest, ConfinedFilePathKeepsEveryNameInsideTheFolder)
{
    ASSERT_TRUE(QDir(m_Dir.path()).mkpath("conf"));
    ASSERT_TRUE(QDir(m_Dir.path()).mkpath("conf2"));
    const QDir folder(path("conf"));
    // Results are compared as text, so the root has to be absolute and free of dots as well.
    const QString root = QDir::cleanPath(folder.absolutePath());

    // A name that stays inside keeps its cleaned path, so "sub/../options.json" gives
    // "options.json". One that steps out is cut to its last element: "sub/../../x" cleans to
    // "../x" and becomes "x" in the folder. A leading slash does not make a name absolute:
    // "/etc/passwd" lands below the root.
    const struct
    {
        const char* name;
        QString expected;
    } cases[] = {
        {"options.json", root + "/options.json"},
        {"sub/options.json", root + "/sub/options.json"},
        {"sub/../options.json", root + "/options.json"},
        {"sub/", root + "/sub"},
        {"../options.json", root + "/options.json"},
        {"../../../etc/passwd", root + "/passwd"},
        {"sub/../../x", root + "/x"},
        // The sibling "conf2" shares the root's text as a prefix.
        {"../conf2/x", root + "/x"},
        {"../conf2", root + "/conf2"},
        {"/etc/passwd", root + "/etc/passwd"},
        // Names whose last element still steps out resolve to the folder.
        {"..", root},
        {"../", root},
        {"a/../..", root},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_Helper.confinedFilePath(folder, c.name), c.expected) << c.name;
}

TEST_F(FileSystemHelperTest, JoinPathAddsOneSeparatorPerPartAndNothingElse)
{
    EXPECT_EQ(m_Helper.joinPath({}), QString());
    EXPECT_EQ(m_Helper.joinPath({"a"}), "a");
    EXPECT_EQ(m_Helper.joinPath({"/base", "conf", "config.ini"}), QDir::toNativeSeparators("/base/conf/config.ini"));
    // An empty part still brings its separator, and the result is not cleaned: "a/" and "../b"
    // give "a//../b". Steps upwards survive here, unlike in confinedFilePath.
    EXPECT_EQ(m_Helper.joinPath({"a", "", "b"}), QDir::toNativeSeparators("a//b"));
    EXPECT_EQ(m_Helper.joinPath({"a/", "../b"}), QDir::toNativeSeparators("a//../b"));
}

TEST_F(FileSystemHelperTest, ListsOnlyFilesWithTheirSizes)
{
    ASSERT_TRUE(QDir(m_Dir.path()).mkpath("onlyfolders/sub"));
    // The folder holds a subfolder and no files, so the list is empty.
    EXPECT_TRUE(m_Helper.listLocalFiles(path("onlyfolders")).empty());

    createFile("a.txt", "12345");
    createFile("b.txt", "");
    // A map, because the order in which files are visited is not part of the expectation.
    std::map<QString, qint32> sizes;
    m_Helper.forEachLocalFile(m_Dir.path(),
                              [&](const shared::TLocalFileInfo& info) { sizes[info.m_FilePath] = info.m_Size; });
    const std::map<QString, qint32> expected{{QFileInfo(path("a.txt")).absoluteFilePath(), 5},
                                             {QFileInfo(path("b.txt")).absoluteFilePath(), 0}};
    EXPECT_EQ(sizes, expected);
    // The folder has two files, so there is something to call the empty function for, and that
    // throws.
    EXPECT_THROW(m_Helper.forEachLocalFile(m_Dir.path(), {}), std::bad_function_call);
}

TEST_F(FileSystemHelperTest, FoldersAreCreatedWithTheirParentsAndEntered)
{
    const QDir created = m_Helper.ensureFolder(path("a/b/c"));
    EXPECT_TRUE(created.exists());
    EXPECT_TRUE(m_Helper.directoryExists(path("a/b/c")));
    // fileExists is also true for a folder; directoryExists is the call that tells them apart.
    EXPECT_TRUE(m_Helper.fileExists(path("a/b")));
    EXPECT_FALSE(m_Helper.directoryExists(path("a/b/d")));

    // Creates a subfolder that is not there yet, and below enters one that is. The parent itself
    // must exist, or the call throws.
    const QDir entered = m_Helper.enterSubdirectory(path("a"), "new");
    EXPECT_EQ(entered.absolutePath(), QFileInfo(path("a/new")).absoluteFilePath());
    EXPECT_TRUE(entered.exists());
    EXPECT_EQ(m_Helper.enterSubdirectory(path("a"), "b").absolutePath(), QFileInfo(path("a/b")).absoluteFilePath());
}

TEST_F(FileSystemHelperTest, IniSettingsReadTheFile)
{
    createFile("config.ini", "[NETWORK]\nmaxConcurrentDownloads=7\n");
    const auto settings = m_Helper.openIniSettings(path("config.ini"));
    // QSettings addresses a key inside an INI section as "section/key".
    EXPECT_EQ(settings->value("NETWORK/maxConcurrentDownloads").toInt(), 7);
}

// Globals, because a Qt message handler is a plain function pointer and cannot capture a test's
// variables.
int g_JsonWarnings = 0;
QtMessageHandler g_PreviousHandler = nullptr;

// Swallows and counts the JSON warnings and hands other messages to the handler that was there
// before; without one they are dropped.
void countJsonWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("Json parse error in file"))
        ++g_JsonWarnings;
    else if (g_PreviousHandler)
        g_PreviousHandler(type, context, message);
}

TEST_F(FileSystemHelperTest, JsonReadTellsMissingAndEmptyFilesFromMalformedOnes)
{
    createFile("empty.json", "");
    createFile("brace.json", "{");
    createFile("good.json", R"({"a": 1})");

    g_JsonWarnings = 0;
    g_PreviousHandler = qInstallMessageHandler(countJsonWarnings);
    // Starts as true, so reading false afterwards proves that the call itself cleared the flag.
    bool parseFailed = true;
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(path("missing.json"), parseFailed).isNull());
    EXPECT_FALSE(parseFailed);
    parseFailed = true;
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(path("empty.json"), parseFailed).isNull());
    EXPECT_FALSE(parseFailed);
    // Neither a missing nor an empty file is worth a warning.
    EXPECT_EQ(g_JsonWarnings, 0);

    // A lone brace is JSON cut short: the document is null as before, and just the flag and the
    // warning tell it from an empty file.
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(path("brace.json"), parseFailed).isNull());
    EXPECT_TRUE(parseFailed);
    EXPECT_EQ(g_JsonWarnings, 1);

    // The flag is still true from the malformed file, so this also shows that a good read resets
    // it.
    EXPECT_EQ(m_Helper.readJsonFileAsQJsonDocument(path("good.json"), parseFailed)["a"].toInt(), 1);
    EXPECT_FALSE(parseFailed);
    // Put back so that later tests log as usual and no longer reach the counter.
    qInstallMessageHandler(g_PreviousHandler);
}

} // namespace

namespace {

// A sparse file of 3 GiB: QFile::readAll gives 0 bytes and no error for it.
TEST_F(FileSystemHelperTest, FileAboveTheLimitAndUnopenableFilesAreReadFailures)
{
    {
        // The inner block closes the file before the helper reads it.
        QFile huge(path("huge.json"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("{");
        // Growing the file this way stores no data for the gap. The qint64 comes first because the
        // product does not fit into a 32-bit int.
        if (!huge.resize(qint64(3) * 1024 * 1024 * 1024))
            GTEST_SKIP() << "the file system cannot hold a sparse file of 3 GiB: " << huge.errorString().toStdString();
    }
    // Even the variant that forgives a missing file has to throw here: an empty result would pass
    // for "no file" and hide the data. The text gives the size, 3 * 1024 * 1024 * 1024 =
    // 3221225472.
    const std::string hugeError = runtimeErrorOf([&] { m_Helper.readFileIfPresent(path("huge.json")); });
    EXPECT_NE(hugeError.find("3221225472 bytes"), std::string::npos) << hugeError;
    EXPECT_NE(runtimeErrorOf([&] { m_Helper.readFile(path("huge.json")); }), "<no exception>");
    bool parseFailed = false;
    EXPECT_NE(runtimeErrorOf([&] { m_Helper.readJsonFileAsQJsonDocument(path("huge.json"), parseFailed); }),
              "<no exception>");

    // Only a missing file counts as not present.
    ASSERT_TRUE(QDir(m_Dir.path()).mkdir(QStringLiteral("folder.json")));
    // A folder exists under this name but cannot be read as a file, so it counts as a failure and
    // not as missing.
    EXPECT_NE(runtimeErrorOf([&] { m_Helper.readFileIfPresent(path("folder.json")); }), "<no exception>");
    EXPECT_EQ(runtimeErrorOf([&] { m_Helper.readFileIfPresent(path("missing.json")); }), "<no exception>");
    createFile("locked.json", "{}");
    // Leaves the owner write access alone, so opening the file for reading is refused.
    QFile::setPermissions(path("locked.json"), QFileDevice::WriteOwner);
    if (!QFile(path("locked.json")).open(QIODevice::ReadOnly)) // root reads anything
        EXPECT_NE(runtimeErrorOf([&] { m_Helper.readFileIfPresent(path("locked.json")); }), "<no exception>");
}

TEST_F(FileSystemHelperTest, RenameMovesTheBytesAndNeverReplacesATarget)
{
    createFile("old.json", "kept");
    createFile("taken.json", "other");
    m_Helper.renameFile(path("old.json"), path("new.json"));
    EXPECT_FALSE(QFile::exists(path("old.json")));
    EXPECT_EQ(contentOf(path("new.json")), QByteArray("kept"));

    // The POSIX rename() call would silently replace an existing target, so both the refusal and
    // the target's bytes are checked.
    EXPECT_NE(runtimeErrorOf([&] { m_Helper.renameFile(path("new.json"), path("taken.json")); }), "<no exception>");
    EXPECT_EQ(contentOf(path("taken.json")), QByteArray("other"));
    EXPECT_NE(runtimeErrorOf([&] { m_Helper.renameFile(path("missing"), path("x")); }), "<no exception>");
}

} // namespace

namespace {

// Gives empty bytes when the fixture cannot be read, so callers have to check for that before
// comparing.
QByteArray fixtureBytes(const QString& name)
{
    QFile file(orvan::testsupport::testDataPath(QStringLiteral("shared/memoryblob/fixtures/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(FileSystemHelperTest, MemoryBlobsUnpackOnlyLowerCaseLzmaNamesAndTwinsOfMissingFiles)
{
    const QByteArray packed = fixtureBytes(QStringLiteral("lzma_end_marker_padded.lzma"));
    const QByteArray unpacked = fixtureBytes(QStringLiteral("payload.bin"));
    // With empty fixtures the comparisons below would prove nothing.
    ASSERT_FALSE(packed.isEmpty());
    ASSERT_FALSE(unpacked.isEmpty());

    createFile(QStringLiteral("sheet.lzma"), packed);
    createFile(QStringLiteral("twin.bin.lzma"), packed);
    createFile(QStringLiteral("both.bin"), "plain");
    createFile(QStringLiteral("both.bin.lzma"), packed);
    createFile(QStringLiteral("upper.LZMA"), packed);

    struct Case
    {
        const char* name;
        QByteArray expected;
        bool unpacks;
    };
    // "twin.bin" has no file of its own, so "twin.bin.lzma" is unpacked in its place. "both.bin"
    // exists, so its twin is ignored, and the upper-case ending gives the packed bytes as they
    // are.
    const Case cases[] = {
        {"sheet.lzma", unpacked, true},
        {"twin.bin", unpacked, true},
        {"both.bin", "plain", false},
        {"upper.LZMA", packed, false},
    };
    for (const Case& c : cases) {
        const auto blob = m_Helper.readMemoryBlob(path(QString::fromLatin1(c.name)));
        ASSERT_TRUE(blob) << c.name;
        // The blob's type shows whether it unpacks, apart from whether the bytes match.
        EXPECT_EQ(std::dynamic_pointer_cast<shared::TLZMACompressedReadOnlyMemoryBlob>(blob) != nullptr, c.unpacks)
            << c.name;
        EXPECT_EQ(blob->getData(), c.expected) << c.name;
    }

    // There is neither a plain file nor a packed twin, and the error has to name what was asked
    // for.
    EXPECT_NE(runtimeErrorOf([&] { m_Helper.readMemoryBlob(path(QStringLiteral("absent.bin"))); }).find("absent.bin"),
              std::string::npos);
}

namespace {

// A death test in the thread-safe style runs the test's body again in a new
// process up to the death test; both find the folder through the environment.
class TSharedFolder
{
public:
    // In the parent the variable is empty: the object makes a folder and publishes its path. The
    // child inherits the variable, takes the path from it and owns nothing.
    explicit TSharedFolder(const char* pVariable)
        : m_pVariable(pVariable)
    {
        m_Path = QString::fromLocal8Bit(qgetenv(pVariable));
        if (m_Path.isEmpty()) {
            m_pOwned = std::make_unique<QTemporaryDir>();
            m_Path = m_pOwned->path();
            qputenv(pVariable, m_Path.toLocal8Bit());
        }
    }
    ~TSharedFolder()
    {
        // Only the process that made the folder clears the variable. If it stayed set, a repeat of
        // the test in the same process would pick up the path of a folder already removed.
        if (m_pOwned)
            qunsetenv(m_pVariable);
    }
    const QString& root() const { return m_Path; }
    QString path(const QString& name) const { return QDir(m_Path).filePath(name); }
    QStringList entries() const { return QDir(m_Path).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private:
    // Only the pointer is kept, so the name has to outlive this object; the tests pass string
    // literals.
    const char* m_pVariable;
    // Set only in the process that created the folder, which is then the one to remove it.
    std::unique_ptr<QTemporaryDir> m_pOwned;
    QString m_Path;
};

// Returns the text instead of checking it, so a child process can print it for its parent to
// match.
std::string writeErrorOf(const QString& path, const QByteArray& bytes)
{
    try {
        TFileSystemHelper().writeFile(path, bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "<no exception>";
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed open is not reported here; it shows when the content is compared with goodContent
// later.
void writePlainFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

const QByteArray goodContent("{\"good\": true}"); // 15 bytes

// Mounts a 64 KiB file system on the folder in a mount namespace of this
// process alone, so that it goes away with the process; the errno of the
// step that failed, or 0.
int mountSmallFileSystem(const QByteArray& folder)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return errno;
    // A new namespace inherits the propagation of the old one, so under a shared root the mount
    // below could spread back to the host. This must follow unshare(), or it would change the
    // host's own mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return errno;
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
        return errno;
    return 0;
}

// Why no small file system can be mounted here (no privilege, no mount
// namespaces), tried in a throwaway process; empty when it can.
QString mountRefusal(const QString& folder)
{
    // Encoded before the fork, so the child has little left to do but system calls.
    const QByteArray path = QFile::encodeName(folder);
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("fork failed");
    // _exit() skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be written twice. The errno travels as the exit status: EPERM, 1 on Linux,
    // comes back as "Operation not permitted".
    if (child == 0)
        ::_exit(mountSmallFileSystem(path));
    int status = 0;
    // A child ended by a signal has no exit status to read, so it is treated as a refusal too.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return QStringLiteral("the trial mount did not finish");
    return WEXITSTATUS(status) == 0 ? QString() : QString::fromLocal8Bit(std::strerror(WEXITSTATUS(status)));
}

// Fills the file system under the folder until no byte more fits.
void fillFileSystem(const QString& folder)
{
    // The file stays on disk when the function returns, so the space remains taken and the
    // folder's listing includes it.
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    // Unbuffered, so that each write reaches the file system and its failure ends the loop; a
    // buffer would accept bytes that do not fit.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'f');
    // Whole blocks first for speed, then single bytes to use up a rest smaller than 1024. A partly
    // written block still counts as progress, and the loop ends on 0 or -1.
    while (filler.write(block) > 0) {}
    while (filler.write(block.constData(), 1) > 0) {}
}

} // namespace

// A body smaller than Qt's write buffer reached the disk only inside
// QSaveFile::commit(), which ignored that flush's failure and put a cut file
// in place of the good one, reporting success.
TEST(FileSystemHelperLimitsTest, ASaveBeyondTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Made before the death test, so that the child, running this body again, resolves the same
    // folder.
    const TSharedFolder folder("ORVAN_FILESYSTEMHELPER_TEST_FSIZE_FOLDER");
    const QString target = folder.path(QStringLiteral("sidebars.json"));
    writePlainFile(target, goodContent);

    const auto saveUnderTheLimit = [&] {
        // Soft and hard limit are both 1024 bytes, so both sizes below go beyond it. Being set in
        // the child, the limit does not touch the process that runs the other tests.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // By default this signal would kill the child at the first write past the limit. Ignored,
        // the write fails with EFBIG, which the error text gives as "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        // Under the buffer, and above it.
        for (const int size : {4681, 40000})
            std::fprintf(stderr, "%d: %s\n", size, writeErrorOf(target, QByteArray(size, 'x')).c_str());
        // Ends the child without running destructors, so nothing is cleaned up that the parent
        // still looks at.
        std::_Exit(0);
    };
    // [^\n]* keeps each match within one line, so each size has to show its own error.
    EXPECT_EXIT(saveUnderTheLimit(), ::testing::ExitedWithCode(0),
                "4681: [^\n]*Could not write all data to disk: File too large\n40000: [^\n]*File too large");

    // Parent and child work on the same folder on disk, so what the child's saves did can be
    // checked here.
    EXPECT_EQ(fileContent(target), goodContent);
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("sidebars.json")});
}

TEST(FileSystemHelperLimitsTest, ASaveOnAFullFileSystemFailsAndKeepsTheOldFile)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const TSharedFolder folder("ORVAN_FILESYSTEMHELPER_TEST_FULL_FOLDER");
    const QString small = folder.path(QStringLiteral("small"));
    QDir().mkpath(small);
    // Tried beforehand so that a machine without the privilege skips the test; inside the death
    // test the same refusal would count as a failure.
    const QString refusal = mountRefusal(small);
    if (!refusal.isEmpty())
        GTEST_SKIP() << "A small file system cannot be mounted here: " << refusal.toStdString();

    // The small file system exists only in the child's own mount namespace:
    // the child checks the file and says what it found.
    const auto saveOnTheFullFileSystem = [&] {
        if (const int error = mountSmallFileSystem(QFile::encodeName(small)); error != 0) {
            std::fprintf(stderr, "mount: %s\n", std::strerror(error));
            std::_Exit(2);
        }
        // Written after the mount, which hides what the folder held before, and ahead of the
        // filler, while there is still room for it.
        const QString target = QDir(small).filePath(QStringLiteral("itemprices.json"));
        writePlainFile(target, goodContent);
        fillFileSystem(small);
        int failures = 0;
        for (const int size : {15, 4681}) {
            std::fprintf(stderr, "%d: %s\n", size, writeErrorOf(target, QByteArray(size, 'y')).c_str());
            // Checked by hand and counted, because a failed expectation inside the child would not
            // reach the parent's results.
            if (fileContent(target) != goodContent) {
                std::fprintf(stderr, "the old file was replaced by %d bytes\n", int(fileContent(target).size()));
                ++failures;
            }
        }
        const QStringList left = QDir(small).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // The filler and the old file are all that may remain; any other name is a leftover of a
        // failed save.
        if (left != QStringList{QStringLiteral("filler"), QStringLiteral("itemprices.json")}) {
            std::fprintf(stderr, "files left: %s\n", qPrintable(left.join(QLatin1Char(' '))));
            ++failures;
        }
        // The number of failed checks becomes the exit code, so the parent's demand for 0 covers
        // them all.
        std::_Exit(failures);
    };
    EXPECT_EXIT(saveOnTheFullFileSystem(), ::testing::ExitedWithCode(0),
                "15: [^\n]*No space left on device\n4681: [^\n]*No space left on device");
}

// The system's reason reaches the error text: as root no folder refuses a
// write, so the child gives up its privileges first.
TEST(FileSystemHelperLimitsTest, AFolderWithoutWriteAccessGivesTheSystemsReason)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const TSharedFolder folder("ORVAN_FILESYSTEMHELPER_TEST_ACCESS_FOLDER");
    const QString locked = folder.path(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Everyone may list and enter the folder, but nobody may write to it, so creating the save's
    // file is refused.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // QTemporaryDir gives access to its owner alone. The child may run as another user and needs
    // execute permission here to get through to the locked folder.
    QFile::setPermissions(folder.root(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ExeOther | QFileDevice::ExeGroup);

    const auto saveWithoutPrivileges = [&] {
        // The group has to go first: once the user id is given up, the right to change the group
        // is gone too. A user other than root skips both calls, as the folder already refuses
        // them.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            std::fprintf(stderr, "setuid: %s\n", std::strerror(errno));
            std::_Exit(2);
        }
        std::fprintf(stderr, "%s\n", writeErrorOf(QDir(locked).filePath(QStringLiteral("x.json")), "{}").c_str());
        std::_Exit(0);
    };
    EXPECT_EXIT(saveWithoutPrivileges(), ::testing::ExitedWithCode(0), "Could not open file: Permission denied");
}
