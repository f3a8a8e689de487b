#include "shared/clipboard/orvanurltools.h"

#include <QVarLengthArray>

namespace orvan::shared {

namespace {

// The plain URL set: letters a-z, '$', '&', and the whole range from '+' to
// '_' (digits, capitals and most punctuation among them).
bool isValidUrlCharacter(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit >= u'a' && unit <= u'z') || (unit >= u'+' && unit <= u'_') || unit == u'$' || unit == u'&';
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// A word character as a word boundary sees it.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The length of a weight ("12.50 oz": digits, a dot, two digits, " oz")
// starting at `at`, or 0.
int weightLengthAt(const QString& text, int at)
{
    const int size = text.size();
    int dot = at;
    while (dot < size && isAsciiDigit(text[dot]))
        ++dot;
    if (dot == at || dot + 6 > size || text[dot] != QLatin1Char('.') || !isAsciiDigit(text[dot + 1]) ||
        !isAsciiDigit(text[dot + 2]) || text[dot + 3] != QLatin1Char(' ') || text[dot + 4] != QLatin1Char('o') ||
        text[dot + 5] != QLatin1Char('z'))
        return 0;
    return dot + 6 - at;
}

} // namespace

bool TOrvanUrlTools::containsInvalidUrlCharacters(const QString& text)
{
    for (const QChar c : text)
        if (!isValidUrlCharacter(c))
            return true;
    return false;
}

bool TOrvanUrlTools::containsUrl(const QString& text)
{
    // Weights are taken out first, each replaced by " weight ", so that the
    // characters around one meet blanks; then any dot between two non-blank
    // characters makes a link.
    if (!text.contains(QLatin1Char('.')))
        return false;
    QString copy;
    const QString* pText = &text;
    for (int at = 0; at < pText->size();) {
        const int weight = weightLengthAt(*pText, at);
        if (weight == 0) {
            // The next weight cannot begin inside this run of digits.
            if (isAsciiDigit(pText->at(at)))
                while (at < pText->size() && isAsciiDigit(pText->at(at)))
                    ++at;
            else
                ++at;
            continue;
        }
        if (pText == &text) {
            copy = text;
            pText = &copy;
        }
        copy.replace(at, weight, QStringLiteral(" weight "));
        at += 8;
    }
    const QString& checked = *pText;
    for (int dot = 1; dot + 1 < checked.size(); ++dot)
        if (checked[dot] == QLatin1Char('.') && !checked[dot - 1].isSpace() && !checked[dot + 1].isSpace())
            return true;
    return false;
}

void TOrvanUrlTools::replaceInvalidUrlCharacters(QString& text)
{
    // Detached only when a character changes.
    QChar* pData = nullptr;
    for (int i = 0; i < text.size(); ++i) {
        if (isValidUrlCharacter(text.at(i)))
            continue;
        if (!pData)
            pData = text.data();
        pData[i] = QLatin1Char('?');
    }
}

QString TOrvanUrlTools::sanitizeUrls(const QString& text)
{
    if (!containsUrl(text))
        return text;
    // The text cut at its word boundaries (a cut at the very start or end
    // gives an empty first or last part). A part that is a lone dot joins the
    // part before it and the part after it into one chain, whose invalid
    // characters are replaced; every other part is kept as it is.
    const int size = text.size();
    QVarLengthArray<int, 64> cuts;
    cuts.append(0);
    bool before = false;
    for (int at = 0; at <= size; ++at) {
        const bool after = at < size && isWordCharacter(text[at]);
        if (before != after)
            cuts.append(at);
        before = after;
    }
    cuts.append(size);
    const int parts = cuts.size() - 1;
    const auto append = [&](QString& output, int index) {
        output.append(text.constData() + cuts[index], cuts[index + 1] - cuts[index]);
    };
    const auto isLoneDot = [&](int index) {
        return cuts[index + 1] - cuts[index] == 1 && text[cuts[index]] == QLatin1Char('.');
    };

    QString output;
    output.reserve(size);
    append(output, 0);
    // Where the chain being built begins.
    int chainStart = 0;
    for (int index = 1; index < parts; ++index) {
        if (isLoneDot(index)) {
            output.append(QLatin1Char('.'));
            ++index;
            if (index < parts) {
                append(output, index);
                // The chain goes through the replacement a derived class may
                // give; only chains pay for the copy.
                QString chain = output.mid(chainStart);
                replaceInvalidUrlCharacters(chain);
                output.truncate(chainStart);
                output.append(chain);
            }
        } else {
            chainStart = output.size();
            append(output, index);
        }
    }
    return output;
}

} // namespace orvan::shared
