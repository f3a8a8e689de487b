/*
 * Numbers each pending grab and forwards its ready signal together with that number.
 */
#include "screenshot/outstandingscreenshot.h"

#include <QQuickItemGrabResult>

#include <atomic>

namespace orvan::screenshot {

namespace {

uint nextScreenshotId()
{
    static std::atomic<uint> counter{0};
    return counter.fetch_add(1);
}

} // namespace

TOutstandingScreenshot::TOutstandingScreenshot(QSharedPointer<QQuickItemGrabResult> pGrabResult, int eventKind)
    : m_Id(nextScreenshotId())
    , m_pGrabResult(std::move(pGrabResult))
    , m_EventKind(eventKind)
{
    // Without a grab result nothing is connected, so ready is not emitted from here. Passing this
    // as context ends the connection when this object is destroyed.
    if (m_pGrabResult) {
        m_ReadyConnection =
            connect(m_pGrabResult.data(), &QQuickItemGrabResult::ready, this, [this] { emit ready(m_Id); });
    }
}

TOutstandingScreenshot::~TOutstandingScreenshot() = default;

void TOutstandingScreenshot::disconnectReady()
{
    disconnect(m_ReadyConnection);
}

} // namespace orvan::screenshot
