// The news: the lit button, the loopback service's entries in the dialog,
// and a link of a body handed to the website handler.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// The stand-in's news (tools/standin/webcontent.py): the newest, and the one
// whose body holds a link.
const QString newestNews = QStringLiteral("Stand-in news 1");
const QString newsWithLink = QStringLiteral("Stand-in news 3");
const QString newsLink = QStringLiteral("https://www.orvan.example/news/3");

// The news entry whose headline holds the text, or null.
QQuickItem* newsEntry(const QString& headline)
{
    for (QQuickItem* pHeadline : findItems(root(), QStringLiteral("headline"))) {
        if (pHeadline->property("text").toString().contains(headline) && pHeadline->parentItem() != nullptr &&
            pHeadline->parentItem()->objectName().startsWith(QLatin1String("entry")))
            return pHeadline->parentItem();
    }
    return nullptr;
}

TEST_F(EndToEndFeatures, TheNewsShowTheServicesEntriesAndHandLinksToTheWebsiteHandler)
{
    TOpenedWebAddresses opened;
    // The server's news notice lights the button.
    ASSERT_TRUE(openControlButtonGrid()) << failure(QStringLiteral("buttongrid"));
    ASSERT_TRUE(waitFor([] {
        QQuickItem* pButton = findVisibleItem(root(), QStringLiteral("controlButton%1").arg(newsButton));
        return pButton != nullptr && pButton->property("highlighted").toBool();
    })) << failure(QStringLiteral("newsbutton"));
    ASSERT_TRUE(clickControlButtonInGrid(newsButton));
    ASSERT_TRUE(waitFor([] { return newsEntry(newestNews) != nullptr && newsEntry(newsWithLink) != nullptr; }))
        << failure(QStringLiteral("news"));
    grabNewDialog(QStringLiteral("news"));

    // The body opens on a click of its headline; its link goes to the
    // website handler, which hands it to the desktop.
    ASSERT_TRUE(clickWhenPlaced([] {
        QQuickItem* pEntry = newsEntry(newsWithLink);
        return pEntry != nullptr ? findVisibleItem(pEntry, QStringLiteral("headline")) : nullptr;
    })) << failure(QStringLiteral("newsheadline"));
    QQuickItem* pEntry = nullptr;
    QQuickItem* pBody = nullptr;
    std::optional<QPointF> link;
    ASSERT_TRUE(waitFor([&] {
        pEntry = newsEntry(newsWithLink);
        pBody = pEntry != nullptr ? findVisibleItem(pEntry, QStringLiteral("body")) : nullptr;
        // The entry grows to its body's height.
        return pBody != nullptr && pEntry->height() >= pBody->y() + pBody->height() &&
               (link = linkPoint(*pBody, newsLink)).has_value();
    })) << failure(QStringLiteral("newsbody"));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pBody->mapToScene(*link).toPoint());
    EXPECT_TRUE(waitFor([&] { return opened.addresses().contains(QUrl(newsLink)); }))
        << "opened: " << QUrl::toStringList(opened.addresses()).join(QStringLiteral(", ")).toStdString() << ": "
        << failure(QStringLiteral("newslink"));
    saveScreenshot(QStringLiteral("news-body.png"));

    ASSERT_TRUE(clickInFront(QStringLiteral("closeButton"))) << failure(QStringLiteral("close"));
    EXPECT_TRUE(waitFor([] { return newsEntry(newestNews) == nullptr; })) << failure(QStringLiteral("newsclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
