#include "shared/zlib/zlibinflatewrapper.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace shared {

namespace {

const std::uint8_t syncFlushTail[4] = {0x00, 0x00, 0xFF, 0xFF};

} // namespace

TZlibBaseWrapper::TZlibBaseWrapper() = default;

TZlibBaseWrapper::~TZlibBaseWrapper() = default;

void TZlibBaseWrapper::setError(const QByteArray& message, int code)
{
    m_LastError = message + " (" + QByteArray::number(code) + ")";
}

TZlibInflateWrapper::~TZlibInflateWrapper()
{
    // Ended in both modes: a finish-mode stream holds zlib's state too.
    if (m_pStream)
        inflateEnd(m_pStream.get());
    m_pStream.reset();
}

int TZlibInflateWrapper::init(bool finishMode)
{
    m_FinishMode = finishMode;
    if (m_pStream) {
        setError("TZlibInflateWrapper::init: already initialized", Z_STREAM_ERROR);
        return Z_OK;
    }
    auto pStream = std::shared_ptr<z_stream>(new (std::nothrow) z_stream{});
    if (!pStream)
        return Z_MEM_ERROR;
    const int result = inflateInit2(pStream.get(), -15);
    if (result != Z_OK) {
        setError("Error during inflateInit2", result);
        return result;
    }
    m_pStream = std::move(pStream);
    return Z_OK;
}

// Feeds one input with the given flush until zlib has taken all of it and has
// no output pending, growing the output up to the maximum.
int TZlibInflateWrapper::inflateInput(const std::uint8_t* input, std::size_t length, int flush,
                                      std::vector<std::uint8_t>& output, std::size_t& produced, bool& streamEnded)
{
    z_stream& stream = *m_pStream;
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(length);
    for (;;) {
        if (produced == output.size()) {
            if (output.size() >= maximumOutputSize) {
                setError("Error during inflating: output exceeds the maximum size", Z_BUF_ERROR);
                return Z_BUF_ERROR;
            }
            output.resize(std::min(maximumOutputSize, std::max<std::size_t>(output.size() * 2, 4096)));
        }
        stream.next_out = output.data() + produced;
        stream.avail_out = static_cast<uInt>(output.size() - produced);
        const uInt inputBefore = stream.avail_in;
        const std::size_t producedBefore = produced;
        const int result = ::inflate(&stream, flush);
        produced = output.size() - stream.avail_out;
        const bool progressed = stream.avail_in != inputBefore || produced != producedBefore;
        if (result == Z_STREAM_END) {
            streamEnded = true;
            return Z_OK;
        }
        if (result == Z_OK || result == Z_BUF_ERROR) {
            if (stream.avail_out == 0)
                continue; // more output may be pending
            if (stream.avail_in == 0) {
                // Finish mode needs the end of the stream inside this input.
                if (flush == Z_FINISH) {
                    setError("Error during inflating: incomplete deflate stream", Z_BUF_ERROR);
                    return Z_BUF_ERROR;
                }
                return Z_OK;
            }
            if (result == Z_BUF_ERROR || !progressed) {
                setError("Error during inflating", Z_BUF_ERROR);
                return Z_BUF_ERROR;
            }
            continue;
        }
        setError("Error during inflating", result);
        return result;
    }
}

int TZlibInflateWrapper::inflate(const std::uint8_t* input, std::size_t length, std::vector<std::uint8_t>& output)
{
    if (!m_pStream) {
        setError("Error during inflating: not initialized", Z_STREAM_ERROR);
        output.clear();
        return Z_STREAM_ERROR;
    }
    output.resize(std::min(maximumOutputSize, std::max<std::size_t>(length * 4, 4096)));
    std::size_t produced = 0;
    bool streamEnded = false;
    const int flush = m_FinishMode ? Z_FINISH : Z_SYNC_FLUSH;
    int result = inflateInput(input, length, flush, output, produced, streamEnded);
    if (result == Z_OK && !m_FinishMode) {
        // The session stream never ends; an end here means the peer's stream
        // is not the continuous one this mode expects.
        if (streamEnded) {
            setError("Error during inflating", Z_STREAM_END);
            result = Z_DATA_ERROR;
        } else {
            result = inflateInput(syncFlushTail, sizeof(syncFlushTail), Z_SYNC_FLUSH, output, produced, streamEnded);
            if (result == Z_OK && streamEnded) {
                setError("Error during inflating", Z_STREAM_END);
                result = Z_DATA_ERROR;
            }
        }
    }
    if (m_FinishMode) {
        // Reset after every input, also after a failure, so that the next
        // complete stream starts clean.
        const int resetResult = inflateReset(m_pStream.get());
        if (result == Z_OK && resetResult != Z_OK) {
            setError("Error during inflateReset", resetResult);
            result = resetResult;
        }
    }
    if (result != Z_OK) {
        output.clear();
        return result;
    }
    output.resize(produced);
    return Z_OK;
}

} // namespace shared
