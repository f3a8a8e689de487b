// Where short status texts for the player go (such as why a walk cannot be
// made). The live session hands over one that puts them into the chat's
// text storage, which shows them.
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace orvan::chat {

class IStatusMessageDisplay
{
public:
    virtual ~IStatusMessageDisplay() = default;
    // The translation id, its translated text, the text colour and the
    // further argument of the status line.
    virtual void showStatusMessage(const QString& textId, const QString& text, const QColor& color,
                                   qint32 argument) = 0;
};

} // namespace orvan::chat
