#include "shared/text/numberformatting.h"

#include <QLocale>

#include <array>
#include <utility>

namespace orvan::shared {

const QString& multiStringSeparator()
{
    // Built from its UTF-8 bytes: the source stays plain ASCII.
    static const QString separator = QString::fromUtf8("\xC2\x9C");
    return separator;
}

QString joinStringList(const QStringList& variants)
{
    return variants.join(multiStringSeparator());
}

} // namespace orvan::shared

namespace shared {

QString formatInt64WithDigitGrouping(qint64 number)
{
    // A locale made by language keeps its group separator (only the C locale
    // omits it), so the system locale never leaks into the text.
    static const QLocale english(QLocale::English);
    return english.toString(number);
}

QString formatUInt64WithDigitGrouping(quint64 number)
{
    static const QLocale english(QLocale::English);
    return english.toString(static_cast<qulonglong>(number));
}

namespace {

// The powers of a thousand the abbreviations name.
constexpr std::array<std::pair<quint64, const char*>, 6> abbreviationSteps{
    {{Q_UINT64_C(1000), "k"},
     {Q_UINT64_C(1000000), "kk"},
     {Q_UINT64_C(1000000000), "kkk"},
     {Q_UINT64_C(1000000000000), "kkkk"},
     {Q_UINT64_C(1000000000000000), "kkkkk"},
     {Q_UINT64_C(1000000000000000000), "kkkkkk"}}};

// The full text, then for each power the magnitude reaches its quotient with
// the suffix, once after a blank and once without; the sign leads each.
QString abbreviatedTexts(const QString& sign, quint64 magnitude)
{
    QStringList variants{sign + formatUInt64WithDigitGrouping(magnitude)};
    for (const auto& [divisor, suffix] : abbreviationSteps) {
        if (magnitude < divisor)
            break;
        const QString quotient = sign + formatUInt64WithDigitGrouping(magnitude / divisor);
        variants << quotient + QLatin1Char(' ') + QLatin1String(suffix) << quotient + QLatin1String(suffix);
    }
    return orvan::shared::joinStringList(variants);
}

} // namespace

QString abbreviatedTextsForInt64(qint64 number, bool withPlusSign)
{
    // The magnitude taken unsigned: that of the smallest number does not fit 64 signed bits.
    if (number < 0)
        return abbreviatedTexts(QStringLiteral("-"), Q_UINT64_C(0) - static_cast<quint64>(number));
    return abbreviatedTexts(withPlusSign && number > 0 ? QStringLiteral("+") : QString(), static_cast<quint64>(number));
}

QString abbreviatedTextsForUInt64(quint64 amount)
{
    return abbreviatedTexts(QString(), amount);
}

} // namespace shared
