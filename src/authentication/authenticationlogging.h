// The logging categories of the area, one per unit ("orvan.authentication.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLoginProtocolMessageHandler)
Q_DECLARE_LOGGING_CATEGORY(lcLoginRequestUploader)
Q_DECLARE_LOGGING_CATEGORY(lcAuthenticationJsonDocumentHelper)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverLoginProcess)
