/*
 * Checks raw-deflate decompression by compressing known texts with zlib itself and inflating them
 * through TZlibInflateWrapper and TCompressionHelper. The flag given to init picks the mode: false
 * treats the inputs as pieces of one long stream that share a window, true treats each input as a
 * complete stream. Pieces in the first mode must therefore arrive in the order they were made,
 * from one TDeflater to one wrapper. The wrapper reports failure by a negative result, the helper
 * by an exception.
 */
#include "shared/zlib/compressionhelper.h"
#include "shared/zlib/zlibinflatewrapper.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>

using shared::TCompressionHelper;
using shared::TZlibInflateWrapper;

namespace {

// An independent raw-deflate sender built on zlib's deflate.
class TDeflater
{
public:
    // Negative window bits select raw deflate, without zlib header or checksum, over a 32 KiB
    // window.
    TDeflater() { deflateInit2(&m_Stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY); }
    ~TDeflater() { deflateEnd(&m_Stream); }

    // flush Z_FINISH: a complete stream; Z_SYNC_FLUSH: a piece, tail removed.
    std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& input, int flush)
    {
        // deflate is called just once, so the buffer must hold the whole result; the 64 spare
        // bytes leave room for the flush marker.
        std::vector<std::uint8_t> output(deflateBound(&m_Stream, input.size()) + 64);
        m_Stream.next_in = const_cast<Bytef*>(input.data());
        m_Stream.avail_in = static_cast<uInt>(input.size());
        m_Stream.next_out = output.data();
        m_Stream.avail_out = static_cast<uInt>(output.size());
        ::deflate(&m_Stream, flush);
        output.resize(output.size() - m_Stream.avail_out);
        if (flush == Z_SYNC_FLUSH) {
            // A sync flush ends with an empty stored block whose last four bytes are these. They
            // are cut off, so the wrapper has to accept pieces without them.
            const std::vector<std::uint8_t> tail{0x00, 0x00, 0xFF, 0xFF};
            EXPECT_TRUE(std::equal(tail.begin(), tail.end(), output.end() - 4));
            output.resize(output.size() - 4);
        } else {
            // A finished stream takes no more input until it is reset, which also empties the
            // window. The sync branch skips this so that later pieces can refer back to earlier
            // ones.
            deflateReset(&m_Stream);
        }
        return output;
    }

private:
    // Zeroed because deflateInit2 reads the allocator fields, where null selects zlib's own
    // allocator.
    z_stream m_Stream{};
};

// The fixed seed gives the same lowercase text on every run.
std::vector<std::uint8_t> randomText(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::vector<std::uint8_t> text(size);
    for (auto& c : text)
        c = static_cast<std::uint8_t>('a' + generator() % 26);
    return text;
}

int inflate(TZlibInflateWrapper& wrapper, const std::vector<std::uint8_t>& input, std::vector<std::uint8_t>& output)
{
    return wrapper.inflate(input.data(), input.size(), output);
}

// Inflates each piece in turn and compares it with the text it was made from.
void expectInflatesInOrder(TZlibInflateWrapper& wrapper, const std::vector<std::vector<std::uint8_t>>& pieces,
                           const std::vector<std::vector<std::uint8_t>>& texts)
{
    // Reused for all pieces, so an inflate that appended instead of replacing would fail from the
    // second piece on.
    std::vector<std::uint8_t> output;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A fatal failure leaves only this helper; the calling test carries on.
        ASSERT_EQ(inflate(wrapper, pieces[i], output), Z_OK) << i;
        EXPECT_EQ(output, texts[i]) << i;
    }
}

} // namespace

TEST(ZlibInflateWrapper, SyncFlushPiecesShareOneWindow)
{
    TDeflater deflater;
    const auto first = randomText(3000, 1);
    const auto second = first; // refers back into the first piece entirely
    const auto firstPiece = deflater.deflate(first, Z_SYNC_FLUSH);
    const auto secondPiece = deflater.deflate(second, Z_SYNC_FLUSH);
    // 3000 random letters need well over 1000 bytes by themselves, so a size below 100 shows that
    // the piece consists of references into the first.
    ASSERT_LT(secondPiece.size(), 100u);

    TZlibInflateWrapper wrapper;
    ASSERT_EQ(wrapper.init(false), Z_OK);
    expectInflatesInOrder(wrapper, {firstPiece, secondPiece}, {first, second});

    // Without the window of the first piece the second cannot be read.
    TZlibInflateWrapper fresh;
    fresh.init(false);
    std::vector<std::uint8_t> output;
    EXPECT_NE(inflate(fresh, secondPiece, output), Z_OK);
}

TEST(ZlibInflateWrapper, FinishModeResetsBetweenStreams)
{
    TDeflater deflater;
    const auto first = randomText(500, 2);
    const auto second = randomText(700, 3);
    const auto firstStream = deflater.deflate(first, Z_FINISH);
    const auto secondStream = deflater.deflate(second, Z_FINISH);
    TZlibInflateWrapper wrapper;
    ASSERT_EQ(wrapper.init(true), Z_OK);
    expectInflatesInOrder(wrapper, {firstStream, secondStream}, {first, second});

    // A truncated stream is an error, and the reset leaves the wrapper usable.
    const std::vector<std::uint8_t> truncated(firstStream.begin(), firstStream.begin() + firstStream.size() / 2);
    std::vector<std::uint8_t> output;
    // Half a stream never reaches its end marker, which finish mode must report instead of
    // returning the part it could read.
    EXPECT_LT(inflate(wrapper, truncated, output), 0);
    EXPECT_TRUE(output.empty());
    expectInflatesInOrder(wrapper, {secondStream}, {second});
}

TEST(ZlibInflateWrapper, OutputLargerThan64KiBIsInflatedWhole)
{
    // A piece of more than 65,535 bytes must not be cut: in sync mode the cut
    // would desynchronise every later piece of the session.
    TDeflater deflater;
    const auto big = randomText(300000, 4);
    const auto after = randomText(100, 5);
    const auto bigPiece = deflater.deflate(big, Z_SYNC_FLUSH);
    const auto afterPiece = deflater.deflate(after, Z_SYNC_FLUSH);
    TZlibInflateWrapper wrapper;
    wrapper.init(false);
    expectInflatesInOrder(wrapper, {bigPiece, afterPiece}, {big, after});
}

TEST(ZlibInflateWrapper, OutputBeyondTheBoundIsAnError)
{
    TDeflater deflater;
    // One byte past the limit. Zeros compress so well that a small input asks for all of it.
    const std::vector<std::uint8_t> zeros(TZlibInflateWrapper::maximumOutputSize + 1, 0);
    const auto bomb = deflater.deflate(zeros, Z_FINISH);
    TZlibInflateWrapper wrapper;
    wrapper.init(true);
    std::vector<std::uint8_t> output;
    EXPECT_LT(inflate(wrapper, bomb, output), 0);
    EXPECT_TRUE(output.empty());
}

TEST(ZlibInflateWrapper, Errors)
{
    TZlibInflateWrapper wrapper;
    ASSERT_EQ(wrapper.init(false), Z_OK);
    // A second init keeps the stream and its mode switch, and reports.
    EXPECT_EQ(wrapper.init(true), Z_OK);
    EXPECT_TRUE(wrapper.isFinishMode());
    EXPECT_TRUE(wrapper.isInitialized());
    // The return value is Z_OK here, so the repeated call shows only in lastError.
    EXPECT_EQ(wrapper.lastError(), QByteArray("TZlibInflateWrapper::init: already initialized (-2)"));

    TZlibInflateWrapper corrupt;
    corrupt.init(false);
    std::vector<std::uint8_t> output;
    const std::vector<std::uint8_t> garbage{0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34};
    const int result = inflate(corrupt, garbage, output);
    EXPECT_LT(result, 0);
    // The message carries the returned code, so a result of -3 reads "Error during inflating
    // (-3)".
    EXPECT_EQ(corrupt.lastError(), QByteArray("Error during inflating (") + QByteArray::number(result) + ")");

    // A complete stream in sync mode ends the session's stream: an error.
    TDeflater deflater;
    TZlibInflateWrapper sync;
    sync.init(false);
    // zlib's own code for a finished stream is positive, so the negative result comes from the
    // wrapper treating the end as a failure.
    EXPECT_LT(inflate(sync, deflater.deflate(randomText(50, 6), Z_FINISH), output), 0);
}

TEST(CompressionHelper, ThrowsInsteadOfHandingOnAFailedInflation)
{
    TCompressionHelper helper;
    EXPECT_FALSE(helper.isInitialized());
    ASSERT_EQ(helper.init(false), 0);
    EXPECT_TRUE(helper.isInitialized());
    TDeflater deflater;
    const auto text = randomText(200, 7);
    const auto piece = deflater.deflate(text, Z_SYNC_FLUSH);
    const QByteArray inflated =
        helper.decompress(QByteArray(reinterpret_cast<const char*>(piece.data()), int(piece.size())));
    EXPECT_EQ(inflated, QByteArray(reinterpret_cast<const char*>(text.data()), int(text.size())));
    // The helper has a working session at this point, so the exception comes from the data and not
    // from a missing init.
    EXPECT_THROW(helper.decompress(QByteArray::fromHex("ffffffff1234")), shared::TDecompressionError);
}
