// A translator answering from a table, installed for one scope: translation
// ids (empty context) and Qt's own texts (by context) alike.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <string>
#include <utility>

namespace orvan::testsupport {

class TScopedTranslator
{
public:
    // Context and source text to translation; "" is the context of ids.
    using TTexts = std::map<std::pair<std::string, std::string>, QString>;

    explicit TScopedTranslator(TTexts texts)
        : m_Translator(std::move(texts))
    {
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~TScopedTranslator() { QCoreApplication::removeTranslator(&m_Translator); }
    TScopedTranslator(const TScopedTranslator&) = delete;
    TScopedTranslator& operator=(const TScopedTranslator&) = delete;

private:
    class TTableTranslator : public QTranslator
    {
    public:
        explicit TTableTranslator(TTexts texts)
            : m_Texts(std::move(texts))
        {
        }
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* sourceText, const char*, int) const override
        {
            const auto it = m_Texts.find({context ? context : "", sourceText ? sourceText : ""});
            return it == m_Texts.end() ? QString() : it->second;
        }

    private:
        TTexts m_Texts;
    };

    TTableTranslator m_Translator;
};

} // namespace orvan::testsupport
