// The backpack's slot opens its container window, and the bag in it a second.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, TheBackpacksSlotOpensItsWindowAndTheBagInItASecondOne)
{
    const QJsonObject backpack = standinProbes(QStringLiteral("backpack"));
    const QJsonObject bag = standinProbes(QStringLiteral("bag"));
    ASSERT_FALSE(backpack.isEmpty() || bag.isEmpty());
    const QString backpackName = QStringLiteral("backpack");
    const QString bagName = QStringLiteral("bag");

    // A left click on the backpack's slot opens it (the default scheme).
    QQuickItem* pSlot = findVisibleItem(root(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(pSlot, nullptr) << failure(QStringLiteral("backpackslot"));
    orvan::endtoend::clickItem(pSlot);
    ASSERT_TRUE(waitFor([&] { return containerSlotObject(backpackName, QStringLiteral("0")) != nullptr; }))
        << failure(QStringLiteral("backpackwindow"));
    // Ctrl and a left click on the bag in its first slot open it in a window
    // of its own beside it.
    QQuickItem* pBag = containerSlotObject(backpackName, QStringLiteral("0"))->parentItem();
    orvan::endtoend::clickItem(*pBag, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return containerWindow(bagName) != nullptr && containerWindow(backpackName); }))
        << failure(QStringLiteral("bagwindow"));

    const auto slotsOf = [](const QString& container) {
        return [container](const QString& slot) { return containerSlotObject(container, slot); };
    };
    expectPixels(QStringLiteral("containers.png"), [&] {
        std::vector<TExpectedBlock> blocks =
            expectedSlotPixels(backpack, QStringLiteral("backpack slot"), slotsOf(backpackName));
        const std::vector<TExpectedBlock> inBag = expectedSlotPixels(bag, QStringLiteral("bag slot"), slotsOf(bagName));
        if (blocks.empty() || containerSlotObject(bagName, QStringLiteral("0")) == nullptr)
            return std::vector<TExpectedBlock>();
        blocks.insert(blocks.end(), inBag.begin(), inBag.end());
        return blocks;
    });

    // Both windows swept where they stand in the sidebar.
    for (const QString& name : {backpackName, bagName}) {
        QQuickItem* pWindow = containerWindow(name);
        while (pWindow != nullptr && pWindow->parentItem() != nullptr &&
               pageFileOf(*pWindow->parentItem()) == QLatin1String("container.qml"))
            pWindow = pWindow->parentItem();
        ASSERT_NE(pWindow, nullptr) << name.toStdString();
        pageSweep().check(QStringLiteral("container %1").arg(name), pWindow);
    }

    // Closed again, the sidebar is as the later steps expect it.
    for (const QString& name : {bagName, backpackName}) {
        QQuickItem* pWidget = containerWindow(name);
        ASSERT_NE(pWidget, nullptr) << name.toStdString();
        orvan::endtoend::clickItem(findVisibleItem(pWidget, QStringLiteral("closeButton")));
        ASSERT_TRUE(waitFor([&] { return containerWindow(name) == nullptr; }))
            << failure(QStringLiteral("containerclosed"));
    }
}

} // namespace
} // namespace orvan::endtoend::test
