/*
 * Inflates each packet through one wrapper into an output buffer that is reused between calls. The
 * stream must be set up with init first; until then every decompress throws.
 */
#include "shared/zlib/compressionhelper.h"

namespace shared {

TCompressionHelper::~TCompressionHelper() = default;

QByteArray TCompressionHelper::decompress(const QByteArray& compressed)
{
    const int result = m_Wrapper.inflate(reinterpret_cast<const std::uint8_t*>(compressed.constData()),
                                         static_cast<std::size_t>(compressed.size()), m_Output);
    if (result != 0)
        throw TDecompressionError(m_Wrapper.lastError().toStdString());
    // A deep copy, because the next call overwrites the buffer.
    return QByteArray(reinterpret_cast<const char*>(m_Output.data()), static_cast<int>(m_Output.size()));
}

int TCompressionHelper::init(bool finishMode)
{
    return m_Wrapper.init(finishMode);
}

bool TCompressionHelper::isInitialized() const
{
    return m_Wrapper.isInitialized();
}

} // namespace shared
