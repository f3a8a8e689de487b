#include "shared/memoryblob/readonlymemoryblob.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/lzmacontainer.h"

#include <QFile>

namespace shared {

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString& fileName)
    : m_FileName(fileName)
{
    QFile file(fileName);
    if (!file.exists())
        throwIOError(file, QStringLiteral("File does not exist"));
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray& data)
    : m_Data(data)
{
}

QByteArray TReadOnlyMemoryBlob::getData() const
{
    if (!m_Data.isEmpty())
        return m_Data;

    QFile file(m_FileName);
    if (!file.open(QIODevice::ReadOnly))
        throwIOError(file, QStringLiteral("Could not open file."));
    throwIfFileError(file);
    QByteArray bytes = file.readAll();
    throwIfFileError(file);
    return bytes;
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    return lzmacontainer::unpack(TReadOnlyMemoryBlob::getData());
}

} // namespace shared
