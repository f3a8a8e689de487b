#include "shared/memoryblob/lzmacontainer.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include "common/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <lzma.h>
#include <zlib.h>

#include <stdexcept>
#include <thread>

namespace {

QString fixturePath(const QString& name)
{
    return orvan::testsupport::testDataPath(QStringLiteral("shared/memoryblob/fixtures/") + name);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

// Every fixture comes from an independent writer (see make_lzma_fixtures.py);
// the manifest says whether it unpacks to the payload or comes back as is.
TEST(LzmaContainer, FixturesFromIndependentWriters)
{
    const QByteArray payload = readFile(fixturePath("payload.bin"));
    ASSERT_EQ(payload.size(), 6000);
    const QJsonObject manifest = QJsonDocument::fromJson(readFile(fixturePath("manifest.json"))).object();
    ASSERT_GE(manifest.size(), 16);
    EXPECT_TRUE(manifest.contains("lzma_known_size_no_marker.lzma")) << "regenerate with lzmp installed";

    for (auto it = manifest.begin(); it != manifest.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString path = fixturePath(it.key());
        const QByteArray raw = readFile(path);
        ASSERT_FALSE(raw.isEmpty());
        const QString expectation = it.value().toString();
        QByteArray expected = raw;
        if (expectation == "payload")
            expected = payload;
        else if (expectation.startsWith("prefix"))
            expected = payload.left(expectation.mid(6).toInt());
        else
            ASSERT_EQ(expectation, "unchanged");

        EXPECT_EQ(shared::lzmacontainer::unpack(raw), expected);
        shared::TLZMACompressedReadOnlyMemoryBlob blob(path);
        EXPECT_EQ(blob.getData(), expected);
    }
}

TEST(LzmaContainer, HeaderRejectsSizesThatRunPastTheEnd)
{
    shared::lzmacontainer::THeader header;
    // Ten continuation bytes overflow 64 bits.
    const QByteArray overlong = QByteArray("\x70\x05", 2) + QByteArray(10, '\xff') + QByteArray("\x01\x01x", 3);
    EXPECT_FALSE(shared::lzmacontainer::parseHeader(overlong.constData(), overlong.size(), header));
    const QByteArray good("\x00\x70\x00\x81\x01\x02xy", 8);
    ASSERT_TRUE(shared::lzmacontainer::parseHeader(good.constData(), good.size(), header));
    EXPECT_EQ(header.codec, 0);
    EXPECT_EQ(header.unpackedSize, 129u);
    EXPECT_EQ(header.packedSize, 2u);
    EXPECT_EQ(header.dataOffset, 6u);
    EXPECT_FALSE(shared::lzmacontainer::parseHeader(good.constData(), good.size() - 1, header));
}

TEST(LzmaContainer, UnpackedSizeAboveTheCapIsRefusedBeforeAllocating)
{
    // Stored codec claiming 4 GiB: an allocation of that size would fail or
    // exhaust memory; the container must come back untouched.
    QByteArray input("\x70\x00", 2);
    input += QByteArray("\x80\x80\x80\x80\x10", 5); // 4 GiB
    input += QByteArray("\x03", 1);
    input += "abc";
    EXPECT_EQ(shared::lzmacontainer::unpack(input), input);

    QByteArray atCap("\x70\x00", 2);
    atCap += QByteArray("\x80\x80\x80\x80\x01", 5); // 256 MiB exactly: allowed
    atCap += QByteArray("\x03", 1);
    atCap += "abc";
    EXPECT_EQ(shared::lzmacontainer::unpack(atCap), QByteArray("abc"));
}

namespace {

QByteArray base128(std::uint64_t value)
{
    QByteArray bytes;
    do {
        const auto group = static_cast<char>(value & 0x7F);
        value >>= 7;
        bytes += static_cast<char>(group | (value != 0 ? 0x80 : 0));
    } while (value != 0);
    return bytes;
}

QByteArray container(unsigned char codec, std::uint64_t unpackedSize, const QByteArray& packed)
{
    return QByteArray(1, '\x70') + static_cast<char>(codec) + base128(unpackedSize) +
           base128(static_cast<std::uint64_t>(packed.size())) + packed;
}

// The classic LZMA layout with an end marker and no declared size.
QByteArray lzmaPacked(const QByteArray& content)
{
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, 9);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        return {};
    QByteArray packed(content.size() + 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(content.constData());
    stream.avail_in = static_cast<std::size_t>(content.size());
    stream.next_out = reinterpret_cast<uint8_t*>(packed.data());
    stream.avail_out = static_cast<std::size_t>(packed.size());
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    packed.truncate(static_cast<int>(stream.total_out));
    lzma_end(&stream);
    return result == LZMA_STREAM_END ? packed : QByteArray();
}

QByteArray deflatePacked(const QByteArray& content)
{
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    QByteArray packed(static_cast<int>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.constData()),
                  static_cast<uLong>(content.size()), 9) != Z_OK)
        return {};
    packed.truncate(static_cast<int>(size));
    return packed;
}

} // namespace

// A claim that the packed bytes cannot reach at the codec's best ratio is
// refused before decoding, which would run until the claim is filled; a
// claim within it still unpacks.
TEST(LzmaContainer, AnUnpackedSizeBeyondTheCodecsBestRatioIsRefused)
{
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray lzma = lzmaPacked(zeros);
    const QByteArray deflate = deflatePacked(zeros);
    ASSERT_FALSE(lzma.isEmpty());
    ASSERT_FALSE(deflate.isEmpty());
    const auto lzmaLimit = static_cast<std::uint64_t>(lzma.size()) * shared::lzmacontainer::kBestLzmaRatio;
    const auto deflateLimit = static_cast<std::uint64_t>(deflate.size()) * shared::lzmacontainer::kBestDeflateRatio;
    struct TCase
    {
        const char* why;
        QByteArray input;
        bool unpacks;
    };
    const TCase cases[] = {
        {"LZMA, its true size", container(5, zeros.size(), lzma), true},
        {"LZMA, at its best ratio", container(5, lzmaLimit, lzma), true},
        {"LZMA, one byte beyond", container(5, lzmaLimit + 1, lzma), false},
        {"LZMA, 134 MB", container(10, 134'000'000, lzma), false},
        {"deflate, its true size", container(3, zeros.size(), deflate), true},
        {"deflate, one byte beyond its best ratio", container(3, deflateLimit + 1, deflate), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(shared::lzmacontainer::unpack(c.input), c.unpacks ? zeros : c.input);
    }
}

TEST(ReadOnlyMemoryBlob, BytesBlobNeverTouchesTheFileSystem)
{
    const QByteArray bytes("\x70\x00\x03\x03xyz", 7); // a container: bytes blobs stay raw
    shared::TReadOnlyMemoryBlob blob(bytes);
    EXPECT_TRUE(blob.getFileName().isEmpty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(blob.getData(), bytes);
    shared::TLZMACompressedReadOnlyMemoryBlob packed(bytes);
    EXPECT_EQ(packed.getData(), QByteArray("xyz"));
}

TEST(ReadOnlyMemoryBlob, FileErrors)
{
    EXPECT_EQ(errorOf([] {
                  shared::TReadOnlyMemoryBlob blob{QByteArray()};
                  (void)blob.getData();
              }),
              "I/O error on file '': Could not open file.");

    QTemporaryDir folder;
    const QString path = folder.filePath("asset.bin");
    EXPECT_EQ(errorOf([&] { shared::TReadOnlyMemoryBlob blob(path); }),
              "I/O error on file '" + path.toStdString() + "': File does not exist");

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("first");
    }
    shared::TReadOnlyMemoryBlob blob(path);
    EXPECT_EQ(blob.getFileName(), path);
    EXPECT_EQ(blob.getData(), QByteArray("first"));
    {
        // Nothing is cached: the file is read anew.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("second");
    }
    EXPECT_EQ(blob.getData(), QByteArray("second"));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(errorOf([&] { (void)blob.getData(); }),
              "I/O error on file '" + path.toStdString() + "': Could not open file.");
}

TEST(ReadOnlyMemoryBlob, OneFileBlobReadFromManyThreads)
{
    const auto blob =
        std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(fixturePath("lzma_end_marker_padded.lzma"));
    const QByteArray payload = readFile(fixturePath("payload.bin"));
    std::vector<QByteArray> results(8);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&blob, &result] { result = blob->getData(); });
    for (auto& thread : threads)
        thread.join();
    for (const auto& result : results)
        EXPECT_EQ(result, payload);
}

} // namespace
