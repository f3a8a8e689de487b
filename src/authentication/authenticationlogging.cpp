#include "authentication/authenticationlogging.h"

Q_LOGGING_CATEGORY(lcLoginProtocolMessageHandler, "orvan.authentication.loginprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcLoginRequestUploader, "orvan.authentication.loginrequestuploader")
Q_LOGGING_CATEGORY(lcGameserverLoginProcess, "orvan.authentication.gameserverloginprocesscontroller")
