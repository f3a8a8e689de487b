#include "client/preventcloseeventfilter.h"

#include <QEvent>

namespace orvan::client {

TPreventCloseEventFilter::TPreventCloseEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

bool TPreventCloseEventFilter::eventFilter(QObject*, QEvent* pEvent)
{
    if (m_bArmed && pEvent->type() == QEvent::Close) {
        // Refused, so whoever asked (QWindow::close) learns the window stays.
        pEvent->ignore();
        emit preventedClose();
        return true;
    }
    return false;
}

} // namespace orvan::client
