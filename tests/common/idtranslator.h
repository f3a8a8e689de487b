// A translator for tests of translated texts: each id it knows translates to
// the id followed by its placeholders, "time_minutes(%1)" or
// "time_hours_and_minutes_short(%1,%2)", so that a test sees which id was
// used and which numbers filled it. Unknown ids stay untranslated (qtTrId
// then returns the id). Installed for its lifetime.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

namespace orvan::testsupport {

class TIdTranslator : public QTranslator
{
public:
    // Each id with the number of its placeholders.
    explicit TIdTranslator(QHash<QString, int> placeholderCounts)
        : m_PlaceholderCounts(std::move(placeholderCounts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TIdTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        const QString id = QString::fromUtf8(sourceText);
        const auto found = m_PlaceholderCounts.constFind(id);
        if (found == m_PlaceholderCounts.constEnd())
            return QString();
        QStringList placeholders;
        for (int i = 1; i <= found.value(); ++i)
            placeholders << QStringLiteral("%%1").arg(i);
        return id + QLatin1Char('(') + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
    }

private:
    QHash<QString, int> m_PlaceholderCounts;
};

} // namespace orvan::testsupport
