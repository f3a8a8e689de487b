#include "client/firstframereporter.h"

#include "client/clientlogging.h"

#include <exception>

namespace orvan::client {

TFirstFrameReporter::TFirstFrameReporter(QQuickWindow* pWindow, QObject* pParent)
    : QObject(pParent)
    , m_pWindow(pWindow)
{
    m_SinceCreation.start();
    if (pWindow == nullptr)
        return;
    connect(pWindow, &QQuickWindow::afterSynchronizing, this, &TFirstFrameReporter::onAfterSynchronizing,
            Qt::DirectConnection);
    connect(pWindow, &QQuickWindow::frameSwapped, this, &TFirstFrameReporter::onFrameSwapped, Qt::DirectConnection);
}

void TFirstFrameReporter::startScreenShown()
{
    m_bStartScreenShown = true;
    // A frame with the start screen may never come when the window is gone.
    if (m_pWindow)
        m_pWindow->update();
}

void TFirstFrameReporter::onAfterSynchronizing()
{
    // The GUI thread is blocked during the synchronisation, so the flag set
    // before it is seen here with the items it stands for.
    if (m_bStartScreenShown.load())
        m_bStartScreenSynchronized = true;
}

void TFirstFrameReporter::onFrameSwapped()
{
    try {
        if (!m_bFirstFrameLogged.exchange(true))
            qCInfo(lcGameApplication).noquote() << firstFrameText << "after" << m_SinceCreation.elapsed() << "ms";
        if (m_bStartScreenSynchronized.load() && !m_bStartScreenFrameLogged.exchange(true)) {
            qCInfo(lcGameApplication).noquote()
                << firstStartScreenFrameText << "after" << m_SinceCreation.elapsed() << "ms";
            // Nothing more to report: the remaining frames pay nothing.
            if (m_pWindow)
                QObject::disconnect(m_pWindow, nullptr, this, nullptr);
        }
    } catch (const std::exception& exception) {
        qCWarning(lcGameApplication) << "Reporting the first frame failed:" << exception.what();
    }
}

} // namespace orvan::client
