// Plain clipboard text, and JSON objects exchanged through the clipboard as
// one line of text: the Base64 (standard alphabet, no padding) of the
// object's CBOR encoding. Needs a QGuiApplication.
#pragma once

#include <QJsonObject>
#include <QString>

namespace shared {

class TClipboardHelper
{
public:
    virtual ~TClipboardHelper() = default;

    virtual void setText(const QString& text);
    virtual QString text();
    virtual QJsonObject readJsonObject();
    virtual void writeJsonObject(const QJsonObject& object);
    // Anything that is not Base64 of a CBOR map gives an empty object.
    virtual QJsonObject decodeJsonObject(const QString& text);
    virtual QString encodeJsonObject(const QJsonObject& object);
};

} // namespace shared
