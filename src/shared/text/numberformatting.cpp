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

QString abbreviatedTextsForInt64(qint64 number, bool withPlusSign)
{
    struct TStep
    {
        qint64 divisor;
        const char* suffix;
    };
    static constexpr std::array<TStep, 6> steps{{{Q_INT64_C(1000), "k"},
                                                 {Q_INT64_C(1000000), "kk"},
                                                 {Q_INT64_C(1000000000), "kkk"},
                                                 {Q_INT64_C(1000000000000), "kkkk"},
                                                 {Q_INT64_C(1000000000000000), "kkkkk"},
                                                 {Q_INT64_C(1000000000000000000), "kkkkkk"}}};

    const QString prefix = withPlusSign && number > 0 ? QStringLiteral("+") : QString();
    QStringList variants{prefix + formatInt64WithDigitGrouping(number)};
    for (const TStep& step : steps) {
        // Compared on both sides, since the magnitude of the smallest number
        // does not fit 64 bits.
        if (number < step.divisor && number > -step.divisor)
            break;
        const QString quotient = prefix + formatInt64WithDigitGrouping(number / step.divisor);
        const QString suffix = QLatin1String(step.suffix);
        variants << quotient + QLatin1Char(' ') + suffix << quotient + suffix;
    }
    return orvan::shared::joinStringList(variants);
}

QString abbreviatedTextsForUInt64(quint64 amount)
{
    static constexpr std::array<std::pair<quint64, const char*>, 6> steps{
        {{Q_UINT64_C(1000), "k"},
         {Q_UINT64_C(1000000), "kk"},
         {Q_UINT64_C(1000000000), "kkk"},
         {Q_UINT64_C(1000000000000), "kkkk"},
         {Q_UINT64_C(1000000000000000), "kkkkk"},
         {Q_UINT64_C(1000000000000000000), "kkkkkk"}}};
    QStringList variants{formatUInt64WithDigitGrouping(amount)};
    for (const auto& [divisor, suffix] : steps) {
        if (amount < divisor)
            break;
        const QString quotient = formatUInt64WithDigitGrouping(amount / divisor);
        variants << quotient + QLatin1Char(' ') + QLatin1String(suffix) << quotient + QLatin1String(suffix);
    }
    return orvan::shared::joinStringList(variants);
}

} // namespace shared
