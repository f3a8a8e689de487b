#include "config/actionbaroptions.h"

namespace orvan::config {

QString TActionBarOptions::triggerActionButtonHotkeyName(quint8 actionBar, quint32 actionButton)
{
    return QStringLiteral("TriggerActionButton_%1.%2").arg(static_cast<uint>(actionBar)).arg(actionButton);
}

} // namespace orvan::config
