// Keeps one raw-deflate (no zlib or gzip header) inflate stream alive across
// calls. Sync-flush mode: every input is one piece of a single continuous
// deflate stream whose sync-flush tail 00 00 FF FF was left off; the wrapper
// feeds the tail itself and the window carries over. Finish mode: every input
// is a complete deflate stream and the stream is reset after each one.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct z_stream_s;

namespace shared {

class TZlibBaseWrapper
{
public:
    TZlibBaseWrapper();
    TZlibBaseWrapper(const TZlibBaseWrapper&) = delete;
    TZlibBaseWrapper& operator=(const TZlibBaseWrapper&) = delete;
    virtual ~TZlibBaseWrapper();

    // Message followed by " (", the code in decimal and ")".
    void setError(const QByteArray& message, int code);
    const QByteArray& lastError() const { return m_LastError; }
    bool isFinishMode() const { return m_FinishMode; }

protected:
    std::shared_ptr<z_stream_s> m_pStream;
    QByteArray m_LastError;
    bool m_FinishMode = false;
};

class TZlibInflateWrapper : public TZlibBaseWrapper
{
public:
    // The most one input may inflate to. A game payload is at most 64 KiB of
    // deflate data; anything that inflates beyond this is treated as hostile.
    static constexpr std::size_t maximumOutputSize = 16 * 1024 * 1024;

    TZlibInflateWrapper() = default;
    ~TZlibInflateWrapper() override;

    // Returns a zlib result code (0 on success). A second call keeps the
    // existing stream, stores the new mode, records an "already initialized"
    // error and returns 0.
    int init(bool finishMode);
    bool isInitialized() const { return m_pStream != nullptr; }

    // Inflates all of the input into output (resized to what was produced).
    // Returns 0 or a negative zlib code with the last error text set.
    int inflate(const std::uint8_t* input, std::size_t length, std::vector<std::uint8_t>& output);

private:
    int inflateInput(const std::uint8_t* input, std::size_t length, int flush, std::vector<std::uint8_t>& output,
                     std::size_t& produced, bool& streamEnded);
};

} // namespace shared
