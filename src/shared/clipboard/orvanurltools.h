// Tests and rewrites of text that may hold links: in untrusted text, the
// link-like words have characters outside the plain URL set (look-alike
// letters, for example) replaced by "?".
#pragma once

#include <QString>

namespace orvan::shared {

class TOrvanUrlTools
{
public:
    virtual ~TOrvanUrlTools() = default;

    virtual bool containsInvalidUrlCharacters(const QString& text);
    // A run of non-blank characters holding a dot; weights like "12.50 oz"
    // do not count.
    virtual bool containsUrl(const QString& text);
    virtual void replaceInvalidUrlCharacters(QString& text);
    // Every dotted word chain has its invalid characters replaced; the rest
    // of the text is returned exactly as it was.
    virtual QString sanitizeUrls(const QString& text);
};

} // namespace orvan::shared
