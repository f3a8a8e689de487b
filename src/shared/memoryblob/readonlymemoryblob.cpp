#include "shared/memoryblob/readonlymemoryblob.h"

#include "shared/memoryblob/lzmacontainer.h"

#include <QFile>

#include <stdexcept>

namespace shared {

namespace {

[[noreturn]] void throwFileError(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("I/O error on file '%1': %2").arg(fileName, reason).toStdString());
}

} // namespace

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString& fileName)
    : m_FileName(fileName)
{
    if (!QFile::exists(fileName))
        throwFileError(fileName, QStringLiteral("File does not exist"));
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
        throwFileError(m_FileName, QStringLiteral("Could not open file."));
    if (file.error() != QFileDevice::NoError)
        throwFileError(m_FileName, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwFileError(m_FileName, file.errorString());
    return bytes;
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    return lzmacontainer::unpack(TReadOnlyMemoryBlob::getData());
}

} // namespace shared
