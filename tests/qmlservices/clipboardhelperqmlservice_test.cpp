/*
 * Tests the clipboard service directly in C++: a JSON object is encoded to base64 text, put on the
 * clipboard, read back and decoded, and a signal spy counts the change reports. The clipboard is
 * shared by the whole application, so each test writes its own content before reading, and waits
 * on the event loop for the signal.
 */
#include "qmlservices/clipboardhelperqmlservice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using orvan::qmlcomponents::TClipboardHelperQmlService;

// Mixes a number, an array, text beyond ASCII and a false value, so that a loss in any of these
// kinds breaks the round trip.
QJsonObject outfitSettings()
{
    return QJsonObject{{QStringLiteral("lookType"), 128},
                       {QStringLiteral("colors"), QJsonArray{0, 19, 114, 133}},
                       {QStringLiteral("name"), QString::fromUtf8("S\xC3\xB8ren's look")},
                       {QStringLiteral("mounted"), false}};
}

TEST(ClipboardHelper, JsonObjectRoundTripsThroughTheClipboardAndReportsTheChange)
{
    TClipboardHelperQmlService service;
    // Attached before the first change, so no report can be missed.
    QSignalSpy changed(&service, &TClipboardHelperQmlService::newClipboardTextAvailable);

    service.setJsonObjectAsBase64String(outfitSettings());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }));
    const QString onClipboard = service.getTextFromClipboard();
    // The encoded text carries no trailing padding, and decoding has to manage without it.
    EXPECT_FALSE(onClipboard.endsWith(QLatin1Char('=')));
    EXPECT_EQ(onClipboard, service.convertJsonObjectToBase64String(outfitSettings()));
    EXPECT_EQ(service.getBase64StringAsJsonObject(), outfitSettings());
    EXPECT_EQ(service.convertBase64StringAsJsonObject(onClipboard), outfitSettings());
}

// The first change bypasses the service and the second goes through it; both must count once.
// Waiting between them keeps the two reports apart.
TEST(ClipboardHelper, EveryClipboardChangeIsReportedOnce)
{
    TClipboardHelperQmlService service;
    QSignalSpy changed(&service, &TClipboardHelperQmlService::newClipboardTextAvailable);

    QGuiApplication::clipboard()->setText(QStringLiteral("first"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 1; }));
    service.setTextInClipboard(QStringLiteral("second"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(service.getTextFromClipboard(), QStringLiteral("second"));
}

// Undecodable input gives an empty object, not an error, so callers have to test for emptiness.
TEST(ClipboardHelper, AnythingButAnEncodedObjectDecodesToAnEmptyObject)
{
    TClipboardHelperQmlService service;
    // Encoded by Qt itself, so the base64 layer is sound and the refusal has to come from the
    // content not being an object.
    const QString encodedArray = QString::fromLatin1(QByteArray::fromHex("83010203").toBase64());
    for (const QString& text : {QString(), QStringLiteral("not base64 at all!"), QStringLiteral("AAAA"), encodedArray})
        EXPECT_TRUE(service.convertBase64StringAsJsonObject(text).isEmpty()) << text.toStdString();

    // The same rule has to hold when the text comes from the clipboard and not from an argument.
    service.setTextInClipboard(QStringLiteral("plain text"));
    EXPECT_TRUE(service.getBase64StringAsJsonObject().isEmpty());
}

} // namespace
