// The secret redaction over the texts the client writes with a password in
// them: a login request's JSON (compact and indented), a text-format field,
// a query, a form body, an address's user information (as Qt writes the
// address, encoded, through QDebug and in its transfer error text), each
// also quoted as QDebug quotes a text, between two pieces of free text.
// Input: the first byte picks the secret's name, the bytes up to the first
// NUL are the password, the rest the free text around it.
//
// Property: no part of the password survives the redaction, where a part is
// any four characters in a row of the password as that text writes it (the
// whole of it when it is shorter). A part counts as left when the redacted
// text holds it more often than the redacted text of the same shape written
// with a stand-in password of as many characters that shares none with it.
#include "shared/logging/secretredaction.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

namespace {

const char* const secretNames[] = {"password",   "Password", "passwd",    "pass_word", "sessionkey",
                                   "sessionKey", "token",    "emailcode", "xtea_key",  "packetkey"};

QString debugText(const QString& text)
{
    QString written;
    QDebug(&written).nospace() << text;
    return written;
}

QString debugUrl(const QUrl& url)
{
    QString written;
    QDebug(&written).nospace() << url;
    return written;
}

// Text format's escaping: quotes, backslashes and line breaks escaped,
// other control characters in octal.
QString textFormatEscaped(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            escaped += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QUrl addressWithPassword(const QString& password)
{
    QUrl url(QStringLiteral("https://login.example.invalid/login"));
    url.setUserName(QStringLiteral("player"));
    url.setPassword(password);
    return url;
}

// Each shape: the text with the password in it, and the forms in which
// that text writes the password.
struct TShape
{
    std::function<QString(const QString& name, const QString& password)> write;
    std::function<QStringList(const QString& password)> forms;
};

QStringList rawAnd(const QString& password, QStringList more)
{
    more.prepend(password);
    return more;
}

QString jsonEscaped(const QString& password)
{
    const QByteArray array = QJsonDocument(QJsonArray{password}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(2, array.size() - 4));
}

const std::vector<TShape>& shapes()
{
    static const std::vector<TShape> list = {
        {[](const QString& name, const QString& password) {
             return QString::fromUtf8(
                 QJsonDocument(QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.example")}, {name, password}})
                     .toJson(QJsonDocument::Compact));
         },
         [](const QString& password) { return rawAnd(password, {jsonEscaped(password)}); }},
        {[](const QString& name, const QString& password) {
             return QString::fromUtf8(QJsonDocument(QJsonObject{{name, password}, {QStringLiteral("stay"), 1}})
                                          .toJson(QJsonDocument::Indented));
         },
         [](const QString& password) { return rawAnd(password, {jsonEscaped(password)}); }},
        {[](const QString& name, const QString& password) {
             return name + QStringLiteral(": \"") + textFormatEscaped(password) + QStringLiteral("\"");
         },
         [](const QString& password) { return rawAnd(password, {textFormatEscaped(password)}); }},
        {[](const QString& name, const QString& password) {
             QUrl url(QStringLiteral("https://login.example.invalid/login"));
             QUrlQuery query;
             query.addQueryItem(QStringLiteral("user"), QStringLiteral("player"));
             query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(password)));
             url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
             return url.toString(QUrl::FullyEncoded);
         },
         [](const QString& password) {
             return rawAnd(password, {QString::fromLatin1(QUrl::toPercentEncoding(password))});
         }},
        {[](const QString& name, const QString& password) {
             return QStringLiteral("user=player&") + name + QLatin1Char('=') +
                    QString::fromLatin1(QUrl::toPercentEncoding(password)) + QStringLiteral("&stay=1");
         },
         [](const QString& password) {
             return rawAnd(password, {QString::fromLatin1(QUrl::toPercentEncoding(password))});
         }},
        {[](const QString&, const QString& password) { return addressWithPassword(password).toString(); },
         [](const QString& password) {
             const QUrl url = addressWithPassword(password);
             return rawAnd(password, {url.password(QUrl::PrettyDecoded), url.password(QUrl::FullyEncoded)});
         }},
        {[](const QString&, const QString& password) {
             return QString::fromUtf8(addressWithPassword(password).toEncoded());
         },
         [](const QString& password) {
             return rawAnd(password, {addressWithPassword(password).password(QUrl::FullyEncoded)});
         }},
        {[](const QString&, const QString& password) { return debugUrl(addressWithPassword(password)); },
         [](const QString& password) {
             const QUrl url = addressWithPassword(password);
             return rawAnd(password, {url.password(QUrl::PrettyDecoded), url.password(QUrl::FullyEncoded)});
         }},
        {[](const QString&, const QString& password) {
             return QStringLiteral("Error transferring ") + addressWithPassword(password).toString() +
                    QStringLiteral(" - server replied: Forbidden");
         },
         [](const QString& password) {
             const QUrl url = addressWithPassword(password);
             return rawAnd(password, {url.password(QUrl::PrettyDecoded), url.password(QUrl::FullyEncoded)});
         }},
    };
    return list;
}

// A stand-in of the password's length, of a letter the password lacks.
QString standIn(const QString& password)
{
    for (const QChar letter : QStringLiteral("ZQXJKVWY")) {
        if (!password.contains(letter))
            return QString(password.size(), letter);
    }
    return QString(password.size(), QChar(0x2603));
}

QStringList partsOf(const QString& form)
{
    QStringList parts;
    if (form.size() <= 4)
        return {form};
    for (int i = 0; i + 4 <= form.size(); ++i)
        parts << form.mid(i, 4);
    parts.removeDuplicates();
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_secretredaction";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const QByteArray bytes = orvan::fuzz::bytesOf(data + 1, size - 1);
    const int end = bytes.indexOf('\0');
    const QString password = QString::fromUtf8(bytes.left(end < 0 ? bytes.size() : end)).left(64);
    const QString around = end < 0 ? QString() : QString::fromUtf8(bytes.mid(end + 1)).left(256);
    if (password.isEmpty())
        return 0;
    const QString secretName = QLatin1String(secretNames[data[0] % std::size(secretNames)]);
    const QString before = around.left(around.size() / 2);
    const QString after = around.mid(around.size() / 2);
    const QString stand = standIn(password);
    for (const TShape& shape : shapes()) {
        const QString written = shape.write(secretName, password);
        const QString standInWritten = shape.write(secretName, stand);
        for (const bool quoted : {false, true}) {
            const auto frame = [&](const QString& text) {
                return before + QLatin1Char(' ') + (quoted ? debugText(text) : text) + QLatin1Char(' ') + after;
            };
            const QString redacted = shared::redactSecrets(frame(written));
            const QString baseline = shared::redactSecrets(frame(standInWritten));
            for (const QString& form : shape.forms(password)) {
                for (const QString& part : partsOf(quoted ? debugText(form).mid(1).chopped(1) : form)) {
                    if (part.isEmpty() || redacted.count(part) <= baseline.count(part))
                        continue;
                    std::fprintf(stderr, "left \"%s\" of the password in: %s\n", qPrintable(part),
                                 qPrintable(redacted));
                    std::abort();
                }
            }
        }
    }
    return 0;
}
