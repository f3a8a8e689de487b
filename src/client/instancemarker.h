// Tells other programs that a client runs: every running client holds a
// shared lock on one named file in the user's runtime folder. The first
// client creates it; later ones find it, hold it too and start normally. The
// marker counts as present while any client holds its lock, so it lasts
// until the last client exits.
#pragma once

#include <QString>

namespace orvan::client {

inline constexpr char instanceMarkerName[] = "Orvan-52f3fb16-0d45-45d4-978a-149b5692b074";

class TInstanceMarker
{
public:
    // Folder empty: the user's runtime folder.
    explicit TInstanceMarker(QString name, QString folder = QString());
    ~TInstanceMarker();
    TInstanceMarker(const TInstanceMarker&) = delete;
    TInstanceMarker& operator=(const TInstanceMarker&) = delete;

    // Takes this process's hold on the marker. Throws std::runtime_error
    // "Error from CreateFileMapping: %1" (the system error number) when the
    // marker can be neither opened nor created.
    void acquire();
    void release();

    // True when this process made the marker; false when a running client
    // held it already.
    [[nodiscard]] bool isCreatedByThisProcess() const { return m_bCreatedByThisProcess; }
    [[nodiscard]] bool isHeld() const { return m_FileDescriptor >= 0; }
    [[nodiscard]] QString filePath() const { return m_FilePath; }

    // Whether any process holds the marker of this name in the folder.
    [[nodiscard]] static bool isPresent(const QString& name, const QString& folder = QString());

private:
    static QString markerFilePath(const QString& name, const QString& folder);

    QString m_FilePath;
    int m_FileDescriptor = -1;
    bool m_bCreatedByThisProcess = false;
};

} // namespace orvan::client
