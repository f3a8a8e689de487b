/*
 * Checks a file writer meant for a crash handler by writing real files into a temporary folder and
 * reading them back through Qt. One test compares number formats byte for byte, one mixes the
 * writer's own output with raw writes to its descriptor and a copied file, and one follows a
 * failed open or write through to the result of close.
 */
#include "shared/crashhandler/signalsafewriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <limits>

#include <unistd.h>

namespace {

using shared::crashdump::TSignalSafeFile;

// A file that cannot be opened reads as empty, just like an empty file. The callers expect fixed
// text in the content, so a missing file cannot pass.
QByteArray fileBytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The crash dump's numbers are formatted without the C library: every
// width and sign the header can meet.
TEST(SignalSafeFile, FormatsNumbersAsTheDumpReadsThem)
{
    struct TCase
    {
        const char* m_pName;
        std::function<void(TSignalSafeFile&)> m_Write;
        QByteArray m_Expected;
    };
    const TCase cases[] = {
        {"decimal zero", [](TSignalSafeFile& f) { f.writeDecimal(0); }, "0"},
        {"decimal largest", [](TSignalSafeFile& f) { f.writeDecimal(std::numeric_limits<std::uint64_t>::max()); },
         "18446744073709551615"},
        {"signed zero", [](TSignalSafeFile& f) { f.writeSignedDecimal(0); }, "0"},
        {"signed positive", [](TSignalSafeFile& f) { f.writeSignedDecimal(128); }, "128"},
        {"signed negative", [](TSignalSafeFile& f) { f.writeSignedDecimal(-6); }, "-6"},
        {"signed smallest", [](TSignalSafeFile& f) { f.writeSignedDecimal(std::numeric_limits<std::int64_t>::min()); },
         "-9223372036854775808"},
        {"hex zero", [](TSignalSafeFile& f) { f.writeHex(0); }, "0x0000000000000000"},
        {"hex keeps leading zeros, lower case", [](TSignalSafeFile& f) { f.writeHex(0xDEADBEEFu); },
         "0x00000000deadbeef"},
        {"hex every digit", [](TSignalSafeFile& f) { f.writeHex(0x0123456789ABCDEFull); }, "0x0123456789abcdef"},
        {"hex largest", [](TSignalSafeFile& f) { f.writeHex(std::numeric_limits<std::uint64_t>::max()); },
         "0xffffffffffffffff"},
        {"text up to its end", [](TSignalSafeFile& f) { f.write("Signal: "); }, "Signal: "},
        {"empty text", [](TSignalSafeFile& f) { f.write(""); }, ""},
    };
    QTemporaryDir Folder;
    for (const TCase& Case : cases) {
        SCOPED_TRACE(Case.m_pName);
        // The cases share this path, so opening must also discard the old content: otherwise "[0]"
        // written over "[18446744073709551615]" would leave old digits behind it.
        const QString Path = QDir(Folder.path()).filePath(QStringLiteral("numbers"));
        TSignalSafeFile File(qPrintable(Path));
        ASSERT_TRUE(File.isOpen());
        File.write("[");
        Case.m_Write(File);
        File.write("]");
        EXPECT_TRUE(File.close());
        EXPECT_EQ(fileBytes(Path), "[" + Case.m_Expected + "]");
    }
}

// The backtrace goes straight to the descriptor, the memory map is copied
// whole, however many reads it takes.
TEST(SignalSafeFile, CopiesAFileWholeAndSharesItsDescriptor)
{
    QTemporaryDir Folder;
    const QString SourcePath = QDir(Folder.path()).filePath(QStringLiteral("maps"));
    QByteArray Source;
    for (int i = 0; i < 1000; ++i)
        Source += QByteArray::number(i).rightJustified(12, '.') + '\n';
    // A line is 12 padded characters and a line break, so 1000 lines give 13000 bytes, above the
    // 12288 asked for here.
    ASSERT_GT(Source.size(), 3 * 4096);
    {
        // The block closes the file and so flushes Qt's buffer; bytes still held there would be
        // missing when copyFrom reads the path.
        QFile File(SourcePath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Source);
    }

    const QString Path = QDir(Folder.path()).filePath(QStringLiteral("dump"));
    TSignalSafeFile Dump(qPrintable(Path));
    ASSERT_GE(Dump.descriptor(), 0);
    Dump.write("Backtrace:\n");
    // This bypasses the writer. The expected text has "frame" after "Backtrace:", so the writer
    // must already have passed its earlier bytes to the descriptor.
    ASSERT_EQ(::write(Dump.descriptor(), "frame\n", 6), 6);
    Dump.write("Modules:\n");
    Dump.copyFrom(qPrintable(SourcePath));
    // A source that cannot be read adds nothing and harms nothing.
    Dump.copyFrom(qPrintable(QDir(Folder.path()).filePath(QStringLiteral("missing"))));
    Dump.write("end\n");
    EXPECT_TRUE(Dump.isGood());
    EXPECT_TRUE(Dump.close());
    EXPECT_EQ(Dump.descriptor(), -1);
    EXPECT_EQ(fileBytes(Path), "Backtrace:\nframe\nModules:\n" + Source + "end\n");
}

TEST(SignalSafeFile, AFailedOpenOrWriteIsReportedAtClose)
{
    QTemporaryDir Folder;
    TSignalSafeFile Missing(qPrintable(QDir(Folder.path()).filePath(QStringLiteral("no/such/folder/file"))));
    EXPECT_FALSE(Missing.isOpen());
    EXPECT_EQ(Missing.descriptor(), -1);
    Missing.write("ignored");
    EXPECT_FALSE(Missing.close());

    // /dev/full can be opened, but writing to it fails as on a full disk, so the error comes from
    // the write alone.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    TSignalSafeFile Full("/dev/full");
    ASSERT_TRUE(Full.isOpen());
    Full.writeHex(1);
    EXPECT_FALSE(Full.isGood());
    EXPECT_FALSE(Full.close());
}

} // namespace
