#include "shared/clipboard/clipboardhelper.h"

#include <QCborMap>
#include <QCborParserError>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>

namespace shared {

void TClipboardHelper::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString TClipboardHelper::text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QJsonObject TClipboardHelper::readJsonObject()
{
    return decodeJsonObject(QString::fromLocal8Bit(text().toLocal8Bit()));
}

void TClipboardHelper::writeJsonObject(const QJsonObject& object)
{
    setText(encodeJsonObject(object));
}

QJsonObject TClipboardHelper::decodeJsonObject(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit(), QByteArray::Base64Encoding);
    if (bytes.isEmpty())
        return {};
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !value.isMap())
        return {};
    return value.toMap().toJsonObject();
}

QString TClipboardHelper::encodeJsonObject(const QJsonObject& object)
{
    const QByteArray cbor = QCborValue::fromJsonValue(object).toCbor(QCborValue::NoTransformation);
    return QString::fromLatin1(cbor.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

} // namespace shared
