// QML finds the services' members by name and argument types, so their
// published signatures and order are part of the interface.
#include "qmlservices/clipboardhelperqmlservice.h"
#include "qmlservices/colorhelperqmlservice.h"
#include "qmlservices/texthelperqmlservice.h"

#include <QMetaMethod>

#include <gtest/gtest.h>

namespace {

// Lists the methods a class adds itself, in the order of its meta-object. Signatures come in Qt's
// normalised form, without spaces and with a const reference reduced to the plain type, so "const
// QString &" reads "QString".
QStringList ownMethods(const QMetaObject& metaObject)
{
    QStringList signatures;
    // Starting at methodOffset() skips what QObject and other base classes contribute, such as
    // destroyed() and deleteLater(), so the lists below do not depend on the Qt release.
    for (int i = metaObject.methodOffset(); i < metaObject.methodCount(); ++i)
        signatures << QString::fromLatin1(metaObject.method(i).methodSignature());
    return signatures;
}

TEST(QmlServiceMetaObjects, PublishTheirMembersInOrder)
{
    // A default argument makes moc publish a second, shorter entry right after the full one, as
    // with formatDateTime(int,bool) and formatDateTime(int). Where the shorter form comes first,
    // as in the pair ending in AsMultiString, the two are separate overloads. Turning one form
    // into the other changes this order.
    EXPECT_EQ(ownMethods(orvan::qmlcomponents::TTextHelperQmlService::staticMetaObject),
              (QStringList{
                  QStringLiteral("formatNumberWithThousandSeparators(qlonglong)"),
                  QStringLiteral("formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong)"),
                  QStringLiteral("formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong,bool)"),
                  QStringLiteral("formatNumberWithThousandShortcutsAsMultiString(qlonglong)"),
                  QStringLiteral("formatNumberWithThousandSeparatorsShortestShortcut(qlonglong)"),
                  QStringLiteral("formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int)"),
                  QStringLiteral("formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong)"),
                  QStringLiteral("formatSecondsToMinutesTimeString(qlonglong)"),
                  QStringLiteral("capitalizeEachWordInString(QString)"),
                  QStringLiteral("replaceColorCodingsWithHtmlTags(QString)"),
                  QStringLiteral("formatDateTime(int,bool)"),
                  QStringLiteral("formatDateTime(int)"),
                  QStringLiteral("formatDateTimeWithTimeZoneBerlin(int,bool)"),
                  QStringLiteral("formatDateTimeWithTimeZoneBerlin(int)"),
                  QStringLiteral("createQmlMultiString(QString,QString)"),
                  QStringLiteral("tooltipTextFormat(QString,int)"),
                  QStringLiteral("escapedForMarkup(QString)"),
                  QStringLiteral("arg(QString,QVariantList)"),
              }));
    // Whole lists are compared, so an added, removed, renamed or moved member fails here, and so
    // does a changed argument type.
    EXPECT_EQ(ownMethods(orvan::qmlcomponents::TColorHelperQmlService::staticMetaObject),
              (QStringList{
                  QStringLiteral("createColorFromEightBitHSV(int)"),
                  QStringLiteral("createColorFromEightBitRGB(int)"),
                  QStringLiteral("createColorForHealthPercent(float)"),
                  QStringLiteral("createColorFromName(QString)"),
              }));
    // moc puts signals ahead of slots and invokable methods, whatever their order in the class, so
    // a new signal shifts the index of the entries after it.
    EXPECT_EQ(ownMethods(orvan::qmlcomponents::TClipboardHelperQmlService::staticMetaObject),
              (QStringList{
                  QStringLiteral("newClipboardTextAvailable()"),
                  QStringLiteral("onDataChanged()"),
                  QStringLiteral("setTextInClipboard(QString)"),
                  QStringLiteral("getTextFromClipboard()"),
                  QStringLiteral("getBase64StringAsJsonObject()"),
                  QStringLiteral("setJsonObjectAsBase64String(QJsonObject)"),
                  QStringLiteral("convertBase64StringAsJsonObject(QString)"),
                  QStringLiteral("convertJsonObjectToBase64String(QJsonObject)"),
              }));
    const QMetaObject& clipboard = orvan::qmlcomponents::TClipboardHelperQmlService::staticMetaObject;
    // Being listed in the meta-object says nothing about access: a private slot appears there as
    // well, so its access is checked separately.
    EXPECT_EQ(clipboard.method(clipboard.indexOfMethod("onDataChanged()")).access(), QMetaMethod::Private);
}

} // namespace
