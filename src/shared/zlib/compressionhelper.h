// The decompressor of one game session's packets: owns the inflate stream and
// turns a failed inflation into an exception, so a bad payload is never handed
// on half-filled.
#pragma once

#include "shared/zlib/zlibinflatewrapper.h"

#include <QByteArray>

#include <stdexcept>

namespace shared {

// Thrown when a payload cannot be inflated; the text is the wrapper's error.
class TDecompressionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TCompressionHelper
{
public:
    TCompressionHelper() = default;
    TCompressionHelper(const TCompressionHelper&) = delete;
    TCompressionHelper& operator=(const TCompressionHelper&) = delete;
    virtual ~TCompressionHelper();

    // Throws TDecompressionError when zlib reports an error.
    virtual QByteArray decompress(const QByteArray& compressed);
    virtual int init(bool finishMode);
    virtual bool isInitialized() const;

    const QByteArray& lastError() const { return m_Wrapper.lastError(); }
    bool isFinishMode() const { return m_Wrapper.isFinishMode(); }

private:
    TZlibInflateWrapper m_Wrapper;
    std::vector<std::uint8_t> m_Output;
};

} // namespace shared
