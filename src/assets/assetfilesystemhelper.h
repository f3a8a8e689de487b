// Knows where asset files live (the assets folder, and the sounds folder for
// sound types) and opens them in either stored form: plain, or packed in the
// ".lzma" container under the name with ".lzma" appended. File names come
// from catalogues and asset files, so a name whose path would leave its
// folder is refused.
#pragma once

#include "assets/asset.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::assets {

class TAssetFileSystemHelper
{
public:
    // Without a product helper both folders are the working directory.
    explicit TAssetFileSystemHelper(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper);

    // Deletes the named file of the assets folder (never the sounds folder,
    // never the ".lzma" form). Throws "Failed to delete file <path>".
    virtual void deleteAssetFile(const QString& fileName);
    virtual QString getAssetFilePath(const TAsset& asset);
    virtual ~TAssetFileSystemHelper();
    // The plain path, or its ".lzma" twin when only that exists. Throws the
    // I/O error form for a name that leaves its folder.
    virtual QString getAssetFilePath(EAssetType type, const QString& fileName);
    virtual QDir getAssetsDirectory();
    virtual QDir getSoundsDirectory();
    // Deletes every file directly inside the assets folder whose name the
    // predicate refuses; sub-folders stay.
    virtual void
    forEachLocalFileDecideWhetherItShouldBeRetained(const std::function<bool(const QString&)>& shouldBeRetained) const;
    virtual void deleteAssetFile(const TAsset& asset);
    // The file as stored (a ".lzma" file comes back packed).
    virtual QByteArray readAssetFileContent(const TAsset& asset);
    // A blob that reads, and unpacks, the file when asked; throws when
    // neither form exists.
    virtual std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAsset(const TAsset& asset);
    virtual void writeAssetFile(const TAsset& asset, const QByteArray& bytes);

private:
    // The file's path in the folder; throws for a name that leaves it.
    QString confinedPath(const QDir& folder, const QString& fileName) const;
    void removeAssetsFolderFile(const QString& fileName) const;

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    QDir m_AssetsDirectory;
    QDir m_SoundsDirectory;
};

} // namespace orvan::assets
