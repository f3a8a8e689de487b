// A reply body of the login web service and of the account-creation service
// given to their readers the way it reaches them: the login uploader's
// reply step (JSON, "errorCode"), then its reading of the characters,
// worlds, session, survey, trade payments and notices, or of the e-mail code
// verdict, or of a refusal; and the account service's judgement of a reply.
#include "authentication/accountcreationservice.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoptions.h"
#include "support/settableclockservice.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QUrl>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_loginreplies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();
    static const bool registered = [] {
        orvan::authentication::registerLoginWebServiceMetaTypes();
        return true;
    }();
    Q_UNUSED(registered)

    orvan::fuzz::runJsonReader(orvan::fuzz::bytesOf(data, size), [](const QByteArray& body) {
        // With the client's options, so that the balancing notice is weighed.
        orvan::authentication::TLoginRequestUploader uploader(
            QUrl(QStringLiteral("https://login.example/")), nullptr,
            std::make_shared<orvan::authentication::TAuthenticationJsonDocumentHelper>(),
            orvan::testsupport::TSettableClockService::atSeconds(1700000000),
            std::make_shared<orvan::config::TClientOptions>());
        static_cast<shared::TJsonDocumentUploaderBase&>(uploader).onFinished(QNetworkReply::NoError, QString(), body);
        // Every kind's reply reader, as each request reads the same body differently.
        using orvan::authentication::EAccountRequest;
        for (const EAccountRequest kind :
             {EAccountRequest::Status, EAccountRequest::EMailCheck, EAccountRequest::PasswordCheck,
              EAccountRequest::NameCheck, EAccountRequest::NameSuggestion, EAccountRequest::Creation})
            (void)orvan::authentication::evaluateAccountServiceReply(kind, 200, QNetworkReply::NoError, QString(), body)
                .succeeded();
    });
    return 0;
}
