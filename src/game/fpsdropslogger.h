// Reports a single very long frame (a spike) among the last 200 presented
// frames to the operator's frame-rate statistics receiver, with where the
// player stood and the graphics options in force. Exists only while frame-rate
// tracking is on; the first minute after its creation is never reported, and
// the frames while a dialog is open are not watched.
//
// The client object wires it (the dialog stack and the client sit above this
// area): the dialog stack controller's dialogVisible to
// onDialogVisibleChanged, the player creature's positionWasUpdated to
// setPlayerPosition, setCharacter from the chosen character when a session
// starts, and onFrameDuration once per frame with the sliding frame-rate
// counter's lastFrameDuration (see orvan::client::TFrameTiming::startFrame).
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <boost/circular_buffer.hpp>

#include <memory>

namespace shared {
class IClockService;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {

class FPSDropsLogger : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kWatchedFrames = 200;
    static constexpr qint64 kInitialLargestReportedSpikeMilliseconds = 300;
    static constexpr qint64 kSilentStartMilliseconds = 60000;

    // `rendererName` is the text name of the renderer chosen at start-up.
    // Without an uploader, one is made over a new JSON POST sender.
    FPSDropsLogger(const QUrl& recipientUrl, std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                   const QString& rendererName, std::shared_ptr<::shared::IClockService> clock,
                   std::shared_ptr<::shared::TJsonDocumentUploaderBase> uploader = {});
    ~FPSDropsLogger() override;

    // Once per frame, in milliseconds.
    void onFrameDuration(qint64 durationMilliseconds);
    void setCharacter(const QString& characterName, const QString& worldName);

public slots:
    void onDialogVisibleChanged(bool Visible);
    void setPlayerPosition(orvan::worldmap::TWorldMapCoordinate position);

private:
    void report(qint64 spikeMilliseconds);

    boost::circular_buffer<qint64> m_FrameDurations;
    qint64 m_DurationSum = 0;
    qint64 m_LargestReportedSpike = kInitialLargestReportedSpikeMilliseconds;
    QUrl m_RecipientUrl;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    orvan::worldmap::TWorldMapCoordinate m_PlayerPosition{0, 0, 0};
    QString m_CharacterName;
    QString m_WorldName;
    qint64 m_CreationTime = 0;
    bool m_DialogVisible = false;
    QString m_RendererName;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::game
