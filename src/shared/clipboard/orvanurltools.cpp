#include "shared/clipboard/orvanurltools.h"

#include <QRegExp>
#include <QStringList>

namespace orvan::shared {

namespace {

// Note the range "+-_" inside the class: it admits ',' to '_' as well.
QRegExp invalidUrlCharacter()
{
    // QRegExp keeps match state, so each use gets its own copy.
    return QRegExp(QStringLiteral("[^a-zA-Z0-9$+-_.;:/?&=]"), Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace

bool TOrvanUrlTools::containsInvalidUrlCharacters(const QString& text)
{
    return invalidUrlCharacter().indexIn(text) != -1;
}

bool TOrvanUrlTools::containsUrl(const QString& text)
{
    QString copy = text;
    copy.replace(QRegExp(QStringLiteral("[0-9]+\\.[0-9]{2} oz")), QStringLiteral(" weight "));
    return QRegExp(QStringLiteral("\\S+\\.\\S+")).indexIn(copy) != -1;
}

void TOrvanUrlTools::replaceInvalidUrlCharacters(QString& text)
{
    text.replace(invalidUrlCharacter(), QStringLiteral("?"));
}

QString TOrvanUrlTools::sanitizeUrls(const QString& text)
{
    if (!containsUrl(text))
        return text;
    const QStringList parts = text.split(QRegExp(QStringLiteral("\\b")), Qt::KeepEmptyParts);
    QStringList output;
    output << parts.value(0);
    for (int i = 1; i < parts.size(); ++i) {
        if (parts.at(i) == QLatin1String(".")) {
            output.last() += QLatin1Char('.');
            ++i;
            if (i < parts.size()) {
                output.last() += parts.at(i);
                replaceInvalidUrlCharacters(output.last());
            }
        } else {
            output << parts.at(i);
        }
    }
    return output.join(QString());
}

} // namespace orvan::shared
