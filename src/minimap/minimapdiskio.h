// The minimap's files in the "minimap" folder: two PNG pictures per tile and
// the markers file. TMinimapDiskIO reads and writes them; TMinimapDiskIOAsync
// runs every read and write as a job on a private pool of one thread, in the
// order started, and reports back on the GUI thread.
//
// These are user files: a tile pair or a markers file that exists but does
// not read whole is moved aside before anything can replace it, writes go
// through a temporary file renamed into place, and failed writes are
// reported so that the storages keep their changes.
#pragma once

#include "minimap/minimaptile.h"
#include "protobuf/staticdata/minimapmarkers.pb.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::minimap {

class TMinimapDiskIO : public QObject
{
    Q_OBJECT

public:
    // What reading the markers file gave.
    struct TMarkerFileReadResult
    {
        // Null when the file exists but could not be read.
        std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> pContent;
        // True when writing the file must stay off this run: it could not be
        // read, or it did not parse whole and could not be moved aside.
        bool bSavingBlocked = false;
    };

    explicit TMinimapDiskIO(std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper,
                            QObject* pParent = nullptr);
    ~TMinimapDiskIO() override;

    // The tile of both pictures, or null: missing, or a pair that does not
    // read as two 256 x 256 8-bit indexed pictures (moved aside then).
    std::shared_ptr<TMinimapTile> readTile(const TMinimapTileID& origin);
    // False when a picture could not be written.
    bool writeTile(const TMinimapTile& tile);
    // A missing file gives an empty content; one that does not parse whole is
    // moved aside and gives what was parsed.
    TMarkerFileReadResult readMarkerFile();
    bool writeMarkerFile(const protobuf::minimap::MinimapMarkerFileContent& content);

public slots:
    virtual void loadTileFromFileSystemIfItExists(orvan::minimap::TMinimapTileID origin) = 0;
    virtual void saveTileToFileSystemIfPossible(std::shared_ptr<orvan::minimap::TMinimapTile> pTile) = 0;
    virtual void loadMinimapMarkerFileContentFromDiskIfPossible() = 0;
    virtual void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent> pContent) = 0;
    virtual void waitForPendingJobs() = 0;

signals:
    void loadingMinimapTileSucceeded(orvan::minimap::TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(orvan::minimap::TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(orvan::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);
    // The markers file must not be written this run (see TMarkerFileReadResult).
    void minimapMarkersFileMustNotBeWritten();
    void savingMinimapTileFailed(std::shared_ptr<orvan::minimap::TMinimapTile> pMinimapTile);
    void savingMinimapMarkersFailed();

protected:
    std::shared_ptr<shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
};

class TMinimapDiskIOAsync : public TMinimapDiskIO
{
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                 QObject* pParent = nullptr);
    // Waits for the jobs started so far: they use this object.
    ~TMinimapDiskIOAsync() override;

public slots:
    void loadTileFromFileSystemIfItExists(orvan::minimap::TMinimapTileID origin) override;
    void saveTileToFileSystemIfPossible(std::shared_ptr<orvan::minimap::TMinimapTile> pTile) override;
    void loadMinimapMarkerFileContentFromDiskIfPossible() override;
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent> pContent) override;
    void waitForPendingJobs() override;

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
};

} // namespace orvan::minimap

Q_DECLARE_METATYPE(orvan::protobuf::minimap::MinimapMarkerFileContent)
