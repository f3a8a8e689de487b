/*
 * Maps assets to file paths and reads, writes and deletes those files through a generic file
 * helper. A name goes through confinedPath() before a file is touched, which joins it to the
 * assets or sounds folder and throws if it leads out. Lookups then try the plain file first and
 * its packed twin second. Both folders are fetched once, in the constructor, and the path methods
 * keep using those copies.
 */
#include "assets/assetfilesystemhelper.h"

#include "assets/assetslogging.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QFileInfo>

#include <algorithm>

#include <stdexcept>

namespace orvan::assets {

namespace {

const QString packedSuffix = QStringLiteral(".lzma");

// The sound catalogue itself counts as a sound type, so it is looked up in the sounds folder with
// the files it lists.
bool isSoundType(EAssetType type)
{
    return type == EAssetType::SOUND_CATALOG || type == EAssetType::SOUNDS || type == EAssetType::SOUND;
}

// Without a product helper the generic one still does the file work.
std::shared_ptr<::shared::TFileSystemHelper>
genericHelper(const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper>& pFileSystemHelper)
{
    if (pFileSystemHelper) {
        if (auto pGeneric = pFileSystemHelper->getFileSystemHelper())
            return pGeneric;
    }
    // Built on first use and then shared; C++ makes this initialisation happen once even when
    // several threads arrive together.
    static const auto pDefault = std::make_shared<::shared::TFileSystemHelper>();
    return pDefault;
}

// A packed name is unpacked when read.
std::shared_ptr<::shared::TReadOnlyMemoryBlob> blobOf(const QString& path)
{
    if (path.endsWith(packedSuffix, Qt::CaseSensitive))
        return std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(path);
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
}

} // namespace

TAssetFileSystemHelper::TAssetFileSystemHelper(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    if (m_pFileSystemHelper) {
        m_AssetsDirectory = m_pFileSystemHelper->getAssetsFolder();
        m_SoundsDirectory = m_pFileSystemHelper->getSoundsFolder();
    }
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

// A relative name without parent steps, drive or backslash, naming more than
// the folder itself, cannot leave it; the loader's workers ask this for every
// asset, so such names skip the path cleaning below.
static bool isPlainlyInside(const QString& fileName)
{
    if (fileName.contains(QLatin1String("..")) || fileName.contains(QLatin1Char(':')) ||
        fileName.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(fileName))
        return false;
    // Names built only of dots and slashes, such as "." or "./", mean the folder itself and need
    // the full check. An empty name fails here as well, because any_of is false for an empty
    // range.
    return std::any_of(fileName.begin(), fileName.end(),
                       [](QChar c) { return c != QLatin1Char('.') && c != QLatin1Char('/'); });
}

QString TAssetFileSystemHelper::confinedPath(const QDir& folder, const QString& fileName) const
{
    const QString joined = folder.filePath(fileName);
    if (isPlainlyInside(fileName))
        return joined;
    // The name is resolved twice, here by QDir and below by the file helper, and passes only if
    // both agree. With the root "/data/assets", "../x" gives "/data/x" here, while "sub/.." gives
    // the root itself, which the second half of the test refuses.
    const QString root = QDir::cleanPath(folder.absolutePath());
    const QString plain = QDir::cleanPath(QDir(root).filePath(fileName));
    const QString confined = genericHelper(m_pFileSystemHelper)->confinedFilePath(folder, fileName);
    // The folder itself is no file in it either ("", ".", "sub/..").
    if (plain != confined || confined == root) {
        qCWarning(lcAssetFileSystemHelper) << "Refused asset file name that leaves its folder:" << fileName;
        throw std::runtime_error(QStringLiteral("I/O error on file '%1': %2")
                                     .arg(joined, QStringLiteral("File name leaves the asset folder"))
                                     .toStdString());
    }
    // Both successful exits return the joined path, not the cleaned one, so its form does not
    // depend on which check passed.
    return joined;
}

QString TAssetFileSystemHelper::getAssetFilePath(const TAsset& asset)
{
    return getAssetFilePath(asset.getType(), asset.getFileName());
}

QString TAssetFileSystemHelper::getAssetFilePath(EAssetType type, const QString& fileName)
{
    const QDir& folder = isSoundType(type) ? m_SoundsDirectory : m_AssetsDirectory;
    const QString path = confinedPath(folder, fileName);
    const auto pGeneric = genericHelper(m_pFileSystemHelper);
    // The plain file wins when both forms exist, and its path is also the answer when neither
    // does, which lets writeAssetFile() name a new file.
    if (!pGeneric->fileExists(path) && pGeneric->fileExists(path + packedSuffix))
        return path + packedSuffix;
    return path;
}

QDir TAssetFileSystemHelper::getAssetsDirectory()
{
    return m_pFileSystemHelper->getAssetsFolder();
}

QDir TAssetFileSystemHelper::getSoundsDirectory()
{
    return m_pFileSystemHelper->getSoundsFolder();
}

void TAssetFileSystemHelper::forEachLocalFileDecideWhetherItShouldBeRetained(
    const std::function<bool(const QString&)>& shouldBeRetained) const
{
    genericHelper(m_pFileSystemHelper)
        ->forEachLocalFile(m_AssetsDirectory.path(), [&](const ::shared::TLocalFileInfo& info) {
            // The predicate is given the bare stored name, so a packed file arrives with its
            // ".lzma" ending.
            const QString name = QFileInfo(info.m_FilePath).fileName();
            if (!shouldBeRetained(name))
                removeAssetsFolderFile(name);
        });
}

void TAssetFileSystemHelper::deleteAssetFile(const QString& fileName)
{
    removeAssetsFolderFile(fileName);
}

void TAssetFileSystemHelper::removeAssetsFolderFile(const QString& fileName) const
{
    genericHelper(m_pFileSystemHelper)->deleteFile(confinedPath(m_AssetsDirectory, fileName));
}

void TAssetFileSystemHelper::deleteAssetFile(const TAsset& asset)
{
    deleteAssetFile(asset.getFileName());
}

QByteArray TAssetFileSystemHelper::readAssetFileContent(const TAsset& asset)
{
    return genericHelper(m_pFileSystemHelper)->readFile(getAssetFilePath(asset));
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::readAsset(const TAsset& asset)
{
    const QDir& folder = isSoundType(asset.getType()) ? m_SoundsDirectory : m_AssetsDirectory;
    const QString path = confinedPath(folder, asset.getFileName());
    // The blob checks that its file exists: that check is the only one for
    // a file under its own name, the packed name is looked for only when it
    // is missing.
    try {
        return blobOf(path);
    } catch (const std::runtime_error&) {
        // If the packed name is absent too, the first exception is rethrown, so the caller gets
        // the failure of the plain name.
        const QString packed = path + packedSuffix;
        if (!genericHelper(m_pFileSystemHelper)->fileExists(packed))
            throw;
        return blobOf(packed);
    }
}

void TAssetFileSystemHelper::writeAssetFile(const TAsset& asset, const QByteArray& bytes)
{
    // The bytes go unchanged to the path that getAssetFilePath() picks, which is the packed twin
    // when only that exists.
    genericHelper(m_pFileSystemHelper)->writeFile(getAssetFilePath(asset), bytes);
}

} // namespace orvan::assets
