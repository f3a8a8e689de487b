// Settings and minimap backups: a round trip through the writer and reader,
// the generated set's broken archives, and restore's checks before writing.
#include "configbackup/configbackup.h"

#include "config/characterpartfiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

namespace orvan::config {
namespace {

// Most tests here fill a temporary source folder, collect its files as pairs of entry name and
// path, pack them with the writer, and open the result with a reader that may use these three
// folders; the others open archives from the assets folder. The reader's constructor already drops
// unknown names and refuses archives it cannot unpack, while restore checks the content and then
// writes. Restore takes two target folders: conf and characterdata go below the first, minimap
// below the second. Comparing the complete file list of each target catches surplus files as well
// as missing ones.
const QStringList allFolders{QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap")};

// The directory macro is joined to the literal after it by the preprocessor's string
// concatenation, so the build must define it as a quoted string.
QString generatedArchive(const char* name)
{
    return QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/backups/") + QLatin1String(name);
}

// Makes the parent folders first, because QFile does not create them. The fatal assertion needs a
// void function and leaves only this helper, so the calling test runs on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives paths relative to the root, such as "conf/clientoptions.json", so that lists from
// different temporary folders compare equal. Folders without files do not show up.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    // QDirIterator promises no order, so the list is sorted; expected lists have to be written in
    // sorted order too.
    files.sort();
    return files;
}

// The default edge of 256 pixels is a size restore accepts for a minimap picture;
// DamagedEntriesWriteNothing passes 16 to get a valid PNG that is refused.
QByteArray indexedPicture(int size = 256)
{
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorCount(2);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    // For an indexed image fill() takes a colour table index, not a colour, so 1 means the white
    // entry set above.
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ConfigBackup, RoundTripRestoresIntoAnotherUserFolder)
{
    QTemporaryDir source;
    const QByteArray options = R"({"version": 1, "loginEmailAddress": ""})";
    writeFile(source.filePath(QStringLiteral("conf/clientoptions.json")), options);
    // Present in the source but expected neither among the reader's entries nor in the restored
    // folders.
    writeFile(source.filePath(QStringLiteral("conf/config.ini")), "[URLS]\n");
    writeFile(source.filePath(QStringLiteral("characterdata/268435457/sidebars.json")), R"({"sidebars": []})");
    writeFile(source.filePath(QStringLiteral("minimap/Minimap_Color_768_768_7.png")), indexedPicture());
    // An empty marker file is valid: it is listed, passes the content check and is restored as an
    // empty file.
    writeFile(source.filePath(QStringLiteral("minimap/minimapmarkers.bin")), QByteArray());

    // The archive lies in the source folder itself, but beside the three backed-up folders and
    // written only after collecting, so it cannot end up inside itself.
    const QString archive = source.filePath(QStringLiteral("backup.zip"));
    std::vector<TBackupFile> files = collectSettingsBackupFiles(QDir(source.path()));
    const std::vector<TBackupFile> minimap = collectMinimapBackupFiles(QDir(source.path()));
    files.insert(files.end(), minimap.begin(), minimap.end());
    TConfigBackupWriter::writeBackup(files, archive);

    const TConfigBackupReader reader(archive, allFolders);
    // Entries keep the order in which they were packed, settings before minimap and conf before
    // characterdata. The lists from filesBelow further down are sorted instead, which puts
    // characterdata first.
    EXPECT_EQ(reader.entryNames(), (QStringList{QStringLiteral("conf/clientoptions.json"),
                                                QStringLiteral("characterdata/268435457/sidebars.json"),
                                                QStringLiteral("minimap/Minimap_Color_768_768_7.png"),
                                                QStringLiteral("minimap/minimapmarkers.bin")}));
    EXPECT_TRUE(reader.containsSettings());
    EXPECT_TRUE(reader.containsMinimap());

    // Two separate targets show which entry goes where; with a single folder a mix-up of the two
    // arguments would go unnoticed.
    QTemporaryDir user;
    QTemporaryDir base;
    reader.restore(QDir(user.path()), QDir(base.path()));
    EXPECT_EQ(filesBelow(user.path()), (QStringList{QStringLiteral("characterdata/268435457/sidebars.json"),
                                                    QStringLiteral("conf/clientoptions.json")}));
    EXPECT_EQ(filesBelow(base.path()), (QStringList{QStringLiteral("minimap/Minimap_Color_768_768_7.png"),
                                                    QStringLiteral("minimap/minimapmarkers.bin")}));
    QFile restored(user.filePath(QStringLiteral("conf/clientoptions.json")));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), options);
}

// Every file of the parts' list comes back from a backup, so that a part the
// character configuration holds is never saved in a backup and then dropped;
// a copy kept beside a broken file is saved but not restored.
TEST(ConfigBackup, EveryCharacterPartFileRoundTrips)
{
    QTemporaryDir source;
    QStringList expected;
    for (const QString& key : characterConfigurationPartKeys()) {
        const QString name = QStringLiteral("characterdata/7/") + characterConfigurationPartFileName(key);
        // Each file is a small object with its own key, for example {"sidebars": 1} for the key
        // "sidebars". Restore has to accept the plain number, so it cannot insist on the real type
        // of a part's value.
        writeFile(source.filePath(name), "{\"" + key.toUtf8() + "\": 1}");
        expected << name;
    }
    // The lone brace is not valid JSON. If the reader took this copy for a part file, restore
    // would throw instead of merely leaving the file out.
    writeFile(source.filePath(QStringLiteral("characterdata/7/sidebars.json.broken-20260101-120000")), "{");
    // The keys come in the order of the parts' list, while filesBelow returns sorted names.
    expected.sort();

    const QByteArray archive = TConfigBackupWriter::buildArchive(collectSettingsBackupFiles(QDir(source.path())));
    const TConfigBackupReader reader(archive, allFolders);
    QTemporaryDir user;
    QTemporaryDir base;
    reader.restore(QDir(user.path()), QDir(base.path()));
    EXPECT_EQ(filesBelow(user.path()), expected);
    // Pins the number of parts, so that an emptied key list cannot pass by comparing nothing with
    // nothing. Adding or removing a part means changing this number.
    EXPECT_EQ(expected.size(), 15);
}

// A run killed between a save's write and its rename leaves the temporary
// ("<file>.XXXXXX") beside the whole file: a backup carries it under its own
// name only, and a restore writes the whole file back, never the temporary.
TEST(ConfigBackup, ASavesLeftoverTemporaryIsNeverRestoredAsItsFile)
{
    QTemporaryDir source;
    const QByteArray whole = R"({"cyclopediaMapConfiguration": 1})";
    writeFile(source.filePath(QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json")), whole);
    // The leftovers hold cut content, so mistaking one for the whole file would show up either as
    // a refused restore or as wrong bytes at the end.
    writeFile(source.filePath(QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json.inGIjV")), "{\"cyc");
    writeFile(source.filePath(QStringLiteral("conf/clientoptions.json.Xy12Ab")), "{");
    writeFile(source.filePath(QStringLiteral("minimap/Minimap_Color_768_768_7.png")), indexedPicture());
    writeFile(source.filePath(QStringLiteral("minimap/Minimap_Color_768_768_7.png.q9ZtR2")), "\x89PN");

    std::vector<TBackupFile> files = collectSettingsBackupFiles(QDir(source.path()));
    const std::vector<TBackupFile> minimap = collectMinimapBackupFiles(QDir(source.path()));
    files.insert(files.end(), minimap.begin(), minimap.end());
    QStringList collected;
    for (const TBackupFile& file : files)
        collected << file.entryName;
    // Collecting treats the folders differently: the leftover in conf is not picked up at all,
    // while those in characterdata and minimap are taken along under their full names.
    EXPECT_EQ(collected, (QStringList{QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json"),
                                      QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json.inGIjV"),
                                      QStringLiteral("minimap/Minimap_Color_768_768_7.png"),
                                      QStringLiteral("minimap/Minimap_Color_768_768_7.png.q9ZtR2")}));

    const TConfigBackupReader reader(TConfigBackupWriter::buildArchive(files), allFolders);
    // Here the reader does the filtering: a name with a suffix after ".json" or ".png" is not a
    // known one, so four packed entries become two.
    EXPECT_EQ(reader.entryNames(), (QStringList{QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json"),
                                                QStringLiteral("minimap/Minimap_Color_768_768_7.png")}));
    QTemporaryDir user;
    QTemporaryDir base;
    reader.restore(QDir(user.path()), QDir(base.path()));
    EXPECT_EQ(filesBelow(user.path()), QStringList{QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json")});
    EXPECT_EQ(filesBelow(base.path()), QStringList{QStringLiteral("minimap/Minimap_Color_768_768_7.png")});
    QFile restored(user.filePath(QStringLiteral("characterdata/7/cyclopediaMapConfiguration.json")));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), whole);
}

TEST(ConfigBackup, WriterCompressesAtTheBestLevelAndRefusesMissingFiles)
{
    QTemporaryDir folder;
    // 17 bytes repeated 2,000 times make 34,000 bytes of very repetitive text, so an entry stored
    // without compression would miss the size limit below by far.
    const QByteArray text = QByteArray("{\"key\": \"value\"}\n").repeated(2000);
    writeFile(folder.filePath(QStringLiteral("conf/clientoptions.json")), text);
    const QByteArray archive = TConfigBackupWriter::buildArchive(collectSettingsBackupFiles(QDir(folder.path())));
    // Goes in as the capacity of the output buffer; compress2 overwrites it with the number of
    // bytes it really produced.
    uLongf bound = compressBound(static_cast<uLong>(text.size()));
    QByteArray reference(static_cast<int>(bound), '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(reference.data()), &bound,
                        reinterpret_cast<const Bytef*>(text.constData()), static_cast<uLong>(text.size()), 9),
              Z_OK);
    // The 200 bytes leave room for the zip framing. With a 23-character entry name that is 30 + 23
    // for the local header, 46 + 23 for the central one and 22 for the end record, 144 in all. A
    // longer name counts twice, and more entries would need a larger allowance.
    EXPECT_LT(archive.size(), static_cast<int>(bound) + 200);

    EXPECT_THROW(TConfigBackupWriter::writeBackup(
                     {{QStringLiteral("conf/clientoptions.json"), folder.filePath(QStringLiteral("missing.json"))}},
                     folder.filePath(QStringLiteral("out.zip"))),
                 std::runtime_error);
    // A failed backup must not leave a partial archive at the target path.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.zip"))));
}

// Each entry carries its file's modification time (local, as archive tools
// show it), not the empty DOS date that lists as day 0.
TEST(ConfigBackup, EntriesCarryTheirFilesModificationTimes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("conf/clientoptions.json"));
    writeFile(path, QByteArrayLiteral("{}"));
    // DOS times count seconds in steps of two, so the test needs an even number; 53 would come
    // back as 52. The time is local because the archive stores it without a zone.
    const QDateTime modified(QDate(2026, 3, 14), QTime(15, 26, 52), Qt::LocalTime);
    {
        // setFileTime works only on an open file. The inner scope closes it again before the
        // archive is built.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QByteArray archive = TConfigBackupWriter::buildArchive(collectSettingsBackupFiles(QDir(folder.path())));
    // 30 bytes is the fixed part of a local file header, which covers the two words read below.
    ASSERT_GT(archive.size(), 30);
    ASSERT_TRUE(archive.startsWith(QByteArrayLiteral("PK\x03\x04")));
    // Reads a little-endian 16-bit value. The casts to unsigned char keep a byte above 0x7F from
    // being sign-extended into the high bits.
    const auto word = [&archive](int offset) {
        return static_cast<unsigned>(static_cast<unsigned char>(archive[offset])) |
               (static_cast<unsigned>(static_cast<unsigned char>(archive[offset + 1])) << 8);
    };
    // The local header keeps the time at offset 10 and the date at 12. 15:26:52 packs as 15 << 11
    // | 26 << 5 | 26 = 0x7B5A, and 2026-03-14 as 46 << 9 | 3 << 5 | 14 = 0x5C6E.
    const unsigned time = word(10);
    const unsigned date = word(12);
    EXPECT_EQ((date >> 9) + 1980, 2026u);
    EXPECT_EQ((date >> 5) & 0xF, 3u);
    EXPECT_EQ(date & 0x1F, 14u);
    EXPECT_EQ(time >> 11, 15u);
    EXPECT_EQ((time >> 5) & 0x3F, 26u);
    EXPECT_EQ((time & 0x1F) * 2, 52u);
}

TEST(ConfigBackup, GeneratedArchivesRestoreOnlyKnownFiles)
{
    struct TCase
    {
        const char* m_pArchive;
        QStringList m_Restored;
    };
    // In the first four archives just the client options survive and everything else is skipped
    // without an error. The last two open normally and restore nothing, so having no usable entry
    // is not a failure.
    const TCase cases[] = {
        {"config-ini.zip", {QStringLiteral("conf/clientoptions.json")}},
        {"dot-dot-conf.zip", {QStringLiteral("conf/clientoptions.json")}},
        {"leaving-folder.zip", {QStringLiteral("conf/clientoptions.json")}},
        {"folder-entry.zip", {QStringLiteral("conf/clientoptions.json")}},
        {"top-level.zip", {}},
        {"empty.zip", {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_pArchive);
        const TConfigBackupReader reader(generatedArchive(testCase.m_pArchive), allFolders);
        QTemporaryDir user;
        QTemporaryDir base;
        reader.restore(QDir(user.path()), QDir(base.path()));
        EXPECT_EQ(filesBelow(user.path()), testCase.m_Restored);
        EXPECT_TRUE(filesBelow(base.path()).isEmpty());
        // The parent of the user folder is where an entry climbing one level up would land.
        QDir outside(user.path());
        outside.cdUp();
        EXPECT_FALSE(QFile::exists(outside.filePath(QStringLiteral("outside.json"))));
    }
    // A folder the caller does not allow is skipped although its files are known.
    const TConfigBackupReader minimapOnly(generatedArchive("config-ini.zip"),
                                          {QStringLiteral("characterdata"), QStringLiteral("minimap")});
    // The same archive yielded the client options above, so the allowed folders are applied on
    // opening, and containsSettings goes by the entries that were kept.
    EXPECT_TRUE(minimapOnly.entryNames().isEmpty());
    EXPECT_FALSE(minimapOnly.containsSettings());
}

TEST(ConfigBackup, BrokenArchivesAreRefusedBeforeInflating)
{
    for (const char* archive : {"not-a-zip.zip", "too-many-entries.zip", "inflates-past-cap.zip"}) {
        SCOPED_TRACE(archive);
        // A try block instead of EXPECT_THROW, because the message matters too: callers get a key,
        // the same one for all three kinds of damage. ADD_FAILURE runs only if the constructor
        // accepts the archive.
        try {
            const TConfigBackupReader reader(generatedArchive(archive), allFolders);
            ADD_FAILURE() << "read";
        } catch (const TConfigBackupException& exception) {
            EXPECT_STREQ(exception.what(), "configbackup_unpack_failed");
        }
    }
}

// A backup that cannot be read, a folder that cannot be made and a file
// that cannot be written each end in their own message; what was written
// before stays.
TEST(ConfigBackup, FailuresToReadOrRestoreNameWhatFailed)
{
    QTemporaryDir missing;
    try {
        const TConfigBackupReader reader(missing.filePath(QStringLiteral("no-such-backup.zip")), allFolders);
        ADD_FAILURE() << "read";
    } catch (const TConfigBackupException& exception) {
        // A file that cannot be read has its own key, distinct from the one for a file that was
        // read but cannot be unpacked.
        EXPECT_STREQ(exception.what(), "configbackup_read_backup_failed");
    }

    QTemporaryDir source;
    const QString options = QStringLiteral("conf/clientoptions.json");
    const QString markers = QStringLiteral("minimap/minimapmarkers.bin");
    writeFile(source.filePath(options), "{}");
    writeFile(source.filePath(markers), "");
    // The list is written out by hand to fix the order: the options come first and the markers,
    // which the cases below obstruct, second.
    const TConfigBackupReader reader(
        TConfigBackupWriter::buildArchive({{options, source.filePath(options)}, {markers, source.filePath(markers)}}),
        allFolders);
    struct TCase
    {
        const char* name;
        // Puts something in the way of the minimap entry below the base folder.
        std::function<void(const QDir& base)> block;
        const char* message;
    };
    const TCase cases[] = {
        {"a file where the folder goes",
         [](const QDir& base) { writeFile(base.filePath(QStringLiteral("minimap")), "x"); },
         "configbackup_create_directory_failed"},
        {"a folder where the file goes",
         [](const QDir& base) { base.mkpath(QStringLiteral("minimap/minimapmarkers.bin")); },
         "configbackup_write_file_failed"},
    };
    // One reader serves both cases, so a failed restore must leave it usable for another one.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir user;
        QTemporaryDir base;
        // Has to run before restore, which would otherwise create the minimap folder itself and
        // succeed.
        c.block(QDir(base.path()));
        try {
            reader.restore(QDir(user.path()), QDir(base.path()));
            ADD_FAILURE() << "restored";
        } catch (const TConfigBackupException& exception) {
            EXPECT_STREQ(exception.what(), c.message);
        }
        // The options were written before the minimap entry failed, and restore does not take them
        // back. This differs from damaged content, which is found before the first write.
        EXPECT_EQ(filesBelow(user.path()), QStringList{options});
    }
}

TEST(ConfigBackup, MinimapArchiveRestoresBelowTheBaseFolder)
{
    const TConfigBackupReader reader(generatedArchive("minimap.zip"), allFolders);
    EXPECT_FALSE(reader.containsSettings());
    EXPECT_TRUE(reader.containsMinimap());
    QTemporaryDir user;
    QTemporaryDir base;
    reader.restore(QDir(user.path()), QDir(base.path()));
    // Counts the files without naming them, so a change to the generated archive must keep seven
    // restorable entries or adjust the number.
    EXPECT_EQ(filesBelow(base.path()).size(), 7);
    EXPECT_TRUE(filesBelow(user.path()).isEmpty());
}

TEST(ConfigBackup, DamagedEntriesWriteNothing)
{
    // One defect per row: JSON cut in the middle, valid JSON whose top level is an array and not
    // an object, a readable picture of 16 pixels where 256 is accepted, and marker bytes that are
    // refused although an empty marker file passes.
    const std::pair<QString, QByteArray> damaged[] = {
        {QStringLiteral("characterdata/268435457/sidebars.json"), R"({"sidebars": {"minim)"},
        {QStringLiteral("characterdata/268435457/actionbars.json"), "[1, 2, 3]"},
        {QStringLiteral("minimap/Minimap_Color_0_0_7.png"), indexedPicture(16)},
        {QStringLiteral("minimap/minimapmarkers.bin"), QByteArray("\x0a\x50\x01", 3)},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir source;
        // An intact file is packed ahead of the damaged one. A restore that checked each entry
        // just before writing it would already have put this one in place.
        writeFile(source.filePath(QStringLiteral("conf/clientoptions.json")), "{}");
        writeFile(source.filePath(name), bytes);
        const QByteArray archive = TConfigBackupWriter::buildArchive(
            {{QStringLiteral("conf/clientoptions.json"), source.filePath(QStringLiteral("conf/clientoptions.json"))},
             {name, source.filePath(name)}});
        // Opening succeeds even with damaged content, since the constructor sits outside the try
        // block; the refusal has to come from restore.
        const TConfigBackupReader reader(archive, allFolders);
        QTemporaryDir user;
        QTemporaryDir base;
        try {
            reader.restore(QDir(user.path()), QDir(base.path()));
            ADD_FAILURE() << "restored";
        } catch (const TConfigBackupException& exception) {
            EXPECT_STREQ(exception.what(), "configbackup_unsupported_format");
        }
        // Nothing at all is written, not even the intact options, so the checks must cover all
        // entries before the first write.
        EXPECT_TRUE(filesBelow(user.path()).isEmpty());
        EXPECT_TRUE(filesBelow(base.path()).isEmpty());
    }
    // The generated settings archive holds a cut and a mistyped part file.
    const TConfigBackupReader settings(generatedArchive("settings.zip"), allFolders);
    // One folder serves as both targets here, as no file is expected in either.
    QTemporaryDir user;
    EXPECT_THROW(settings.restore(QDir(user.path()), QDir(user.path())), TConfigBackupException);
    EXPECT_TRUE(filesBelow(user.path()).isEmpty());
}

TEST(ConfigBackup, AnEntryLongerThanItsHeaderSaysIsRefused)
{
    QTemporaryDir source;
    // Spaces after the closing brace are legal JSON, so the padded text is a valid options file
    // and the false size is the only reason left to refuse it.
    const QByteArray text = QByteArray("{\"a\": 1}").leftJustified(4000, ' ');
    writeFile(source.filePath(QStringLiteral("conf/clientoptions.json")), text);
    QByteArray archive = TConfigBackupWriter::buildArchive(collectSettingsBackupFiles(QDir(source.path())));
    // Both headers claim 100 bytes; the deflated data holds 4,000.
    const auto patchSize = [&archive](const QByteArray& signature, int sizeOffset) {
        const int header = archive.indexOf(signature);
        ASSERT_GE(header, 0);
        const quint32 claimed = 100;
        for (int byte = 0; byte < 4; ++byte)
            archive[header + sizeOffset + byte] = static_cast<char>((claimed >> (8 * byte)) & 0xff);
    };
    // The uncompressed size sits at offset 22 in the local header and at 24 in the central one.
    // Both are changed so that they agree with each other; the compressed size stays true, so the
    // data can still be found.
    patchSize(QByteArray("PK\x03\x04", 4), 22);
    patchSize(QByteArray("PK\x01\x02", 4), 24);
    // The constructor itself must throw, which shows that it inflates the entries and holds them
    // to their stated size before any restore.
    EXPECT_THROW(TConfigBackupReader(archive, allFolders), TConfigBackupException);
}

TEST(ConfigBackup, EntryNamesAreCleanedThenChecked)
{
    // The left name is as found in an archive, the right one what is made of it. Dots are resolved
    // before the check, so characterdata/../conf/clientoptions.json counts as
    // conf/clientoptions.json. A characterdata folder has to be a plain number: 12 passes, but 012
    // and abc do not. Minimap coordinates may be negative, as in -256.
    const std::pair<const char*, const char*> names[] = {
        {"conf/clientoptions.json", "conf/clientoptions.json"},
        {"characterdata/../conf/clientoptions.json", "conf/clientoptions.json"},
        {"characterdata/12/sidebars.json", "characterdata/12/sidebars.json"},
        {"characterdata/012/sidebars.json", ""},
        {"characterdata/abc/sidebars.json", ""},
        {"characterdata/12/notes.json", ""},
        {"minimap/Minimap_WaypointCost_-256_512_7.png", "minimap/Minimap_WaypointCost_-256_512_7.png"},
        {"minimap/minimapmarkers.bin", "minimap/minimapmarkers.bin"},
        {"minimap/../../x.png", ""},
        {"conf/config.ini", ""},
        {"conf/", ""},
        {"/conf/clientoptions.json", ""},
        {"clientoptions.json", ""},
    };
    for (const auto& [name, cleaned] : names)
        EXPECT_EQ(cleanedBackupEntryName(QLatin1String(name)), QLatin1String(cleaned)) << name;
}

} // namespace
} // namespace orvan::config
