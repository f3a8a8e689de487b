// The system clipboard for QML, as the singleton "ClipboardHelper": plain
// text, and JSON objects exchanged as one line of text (Base64 of their CBOR
// encoding, used to copy outfit settings between characters). Tells QML when
// the clipboard's content changes. Holds no state.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace orvan::qmlcomponents {

class TClipboardHelperQmlService : public QObject
{
    Q_OBJECT

public:
    // Follows the application clipboard when the application is a
    // QGuiApplication; without one there is no clipboard to follow.
    explicit TClipboardHelperQmlService(QObject* pParent = nullptr);

    Q_INVOKABLE void setTextInClipboard(const QString& text);
    Q_INVOKABLE QString getTextFromClipboard();
    // Anything that is not an encoded object gives an empty object.
    Q_INVOKABLE QJsonObject getBase64StringAsJsonObject();
    Q_INVOKABLE void setJsonObjectAsBase64String(const QJsonObject& jsonObject);
    Q_INVOKABLE QJsonObject convertBase64StringAsJsonObject(const QString& base64String);
    Q_INVOKABLE QString convertJsonObjectToBase64String(const QJsonObject& jsonObject);

signals:
    void newClipboardTextAvailable();

private slots:
    virtual void onDataChanged();
};

} // namespace orvan::qmlcomponents
