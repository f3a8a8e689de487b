// Collects every Qt message logged while it lives, whatever its category.
#pragma once

#include <QString>
#include <QStringList>

namespace orvan::testsupport {

class TLogCapture
{
public:
    TLogCapture();
    ~TLogCapture();
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;

    QStringList messages() const;
    // The messages logged in one category, without the category's name.
    QStringList messagesOf(const QString& category) const;
    // Whether any message (or its category name) contains the text.
    bool contains(const QString& text) const;
};

} // namespace orvan::testsupport
