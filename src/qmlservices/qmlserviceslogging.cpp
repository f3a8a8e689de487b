#include "qmlservices/qmlserviceslogging.h"

Q_LOGGING_CATEGORY(lcClipboardHelperQmlService, "orvan.qmlservices.clipboardhelperqmlservice")
