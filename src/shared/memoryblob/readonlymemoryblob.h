// Immutable bytes of a file or a memory block, handed around by shared
// pointer and read on worker threads. A file blob reads its file anew on
// every call; nothing is cached, so a blob may be read from any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace shared {

class TReadOnlyMemoryBlob
{
public:
    // Throws std::runtime_error when the file does not exist.
    explicit TReadOnlyMemoryBlob(const QString& fileName);
    explicit TReadOnlyMemoryBlob(const QByteArray& data);
    virtual ~TReadOnlyMemoryBlob() = default;

    // The held bytes, or the file's bytes; throws std::runtime_error on
    // file errors.
    [[nodiscard]] virtual QByteArray getData() const;
    [[nodiscard]] QString getFileName() const { return m_FileName; }

private:
    QString m_FileName;
    QByteArray m_Data;
};

// The same for files packed in the ".lzma" container: reading unpacks.
// Content that is not a container or cannot be unpacked comes back raw.
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob
{
public:
    using TReadOnlyMemoryBlob::TReadOnlyMemoryBlob;

    [[nodiscard]] QByteArray getData() const override;
};

} // namespace shared
