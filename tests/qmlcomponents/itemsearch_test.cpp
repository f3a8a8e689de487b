// The item search under a scene point, over item trees written in QML so each
// case shows its layout. Items are named; a case expects the name found.
#include "qmlcomponents/itemsearch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using namespace orvan::qmlcomponents;

// The C++ class name Qt's meta-object reports for QML's DropArea. The search compares class names,
// so the QML name would match nothing.
const char* const dropAreaClass = "QQuickDropArea";
// The same text is written out inside the QML of the key cases. Both must agree to the letter,
// since one case expects an upper-case spelling to be refused.
const QString moveKey = QStringLiteral("application/x-move-orvan-object");

struct TSearchCase
{
    // Becomes part of the gtest test name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    const char* qml; // the children of a 400 x 400 root item at the scene origin
    QPointF scenePosition;
    // Chooses which of the two search functions runs. With false, keys is not passed on at all;
    // with true, an empty keys list is a case of its own that accepts any child area.
    bool withKeys;
    QStringList keys;
    // A found item without an objectName would also compare equal to "", so each DropArea in the
    // table needs a name.
    const char* expected; // objectName, or "" for none
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TSearchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TSearchCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class ItemSearchTest : public ::testing::TestWithParam<TSearchCase>
{
protected:
    std::unique_ptr<QQuickItem> build(const char* children)
    {
        const QByteArray text = QByteArray("import QtQuick 2.15\nItem { width: 400; height: 400\n") + children + "\n}";
        QQmlComponent component(&m_Engine);
        // The document is compiled from memory. The URL is not loaded; it serves as the base for
        // relative names and as the file name in error messages.
        component.setData(text, QUrl(QStringLiteral("qrc:/itemsearchcase.qml")));
        // create() hands its object to the caller. The cast gives null if creation failed, and the
        // unique_ptr otherwise deletes the root together with its child items.
        std::unique_ptr<QQuickItem> pRoot(qobject_cast<QQuickItem*>(component.create()));
        // ASSERT can't be used in a function that returns a value, so this only records the
        // failure. The test body checks the pointer again before using it.
        EXPECT_TRUE(pRoot != nullptr) << component.errorString().toStdString();
        return pRoot;
    }

    // Declared in the fixture, so it outlives the item tree, which is a local of the test body.
    QQmlEngine m_Engine;
};

TEST_P(ItemSearchTest, FindsTheExpectedItem)
{
    const TSearchCase& c = GetParam();
    const std::unique_ptr<QQuickItem> pRoot = build(c.qml);
    ASSERT_TRUE(pRoot != nullptr);
    // The search starts from the root's children, so the root itself is not a candidate. It also
    // makes the outermost areas of a case "starting list" items, which are taken without a key
    // test; that is why most key cases wrap their area in an Item.
    QQuickItem* pFound =
        c.withKeys ? findItemAtScenePositionWithKeys(c.scenePosition, pRoot->childItems(), dropAreaClass, c.keys)
                   : findItemAtScenePosition(c.scenePosition, pRoot->childItems(), dropAreaClass);
    // No item found is turned into an empty string, so that one comparison serves hits and misses
    // alike.
    EXPECT_EQ(pFound != nullptr ? pFound->objectName().toStdString() : std::string(), std::string(c.expected));
}

// Must stay above the table, which copies it during static initialisation: within one source file
// that runs in order of definition.
const QStringList moveKeys{moveKey};

// clang-format off
const TSearchCase searchCases[] = {
    {"HigherZWinsOverLaterChild",
     "DropArea { objectName: 'high'; z: 2; width: 100; height: 100 }\n"
     "DropArea { objectName: 'low'; z: 1; width: 100; height: 100 }",
     {50, 50}, false, {}, "high"},
    {"EqualZLaterChildWins",
     "DropArea { objectName: 'first'; width: 100; height: 100 }\n"
     "DropArea { objectName: 'second'; width: 100; height: 100 }",
     {50, 50}, false, {}, "second"},
    {"PointOutsideEveryItem",
     "DropArea { objectName: 'a'; width: 100; height: 100 }",
     {150, 50}, false, {}, ""},
    {"InvisibleItemSkipped",
     "DropArea { objectName: 'below'; width: 100; height: 100 }\n"
     "DropArea { objectName: 'hidden'; visible: false; width: 100; height: 100 }",
     {50, 50}, false, {}, "below"},
    {"DisabledItemSkipped",
     "DropArea { objectName: 'below'; width: 100; height: 100 }\n"
     "DropArea { objectName: 'disabled'; enabled: false; width: 100; height: 100 }",
     {50, 50}, false, {}, "below"},
    {"DisabledParentHidesItsSubtree",
     "DropArea { objectName: 'below'; width: 100; height: 100 }\n"
     "Item { enabled: false; width: 100; height: 100\n"
     "  DropArea { objectName: 'inside'; width: 100; height: 100 } }",
     {50, 50}, false, {}, "below"},
    {"OtherClassIsNotFound",
     "Rectangle { objectName: 'rect'; width: 100; height: 100 }",
     {50, 50}, false, {}, ""},
    {"ItemOutsideClippingParentNotFound",
     "Item { clip: true; width: 50; height: 50\n"
     "  DropArea { objectName: 'clipped'; x: 60; width: 40; height: 40 } }",
     {70, 10}, false, {}, ""},
    {"ItemOutsideNonClippingParentFound",
     "Item { width: 50; height: 50\n"
     "  DropArea { objectName: 'spilling'; x: 60; width: 40; height: 40 } }",
     {70, 10}, false, {}, "spilling"},
    {"ItemInsideClippingParentFound",
     "Item { clip: true; x: 100; y: 100; width: 50; height: 50\n"
     "  DropArea { objectName: 'inside'; x: 10; y: 10; width: 20; height: 20 } }",
     {115, 115}, false, {}, "inside"},
    {"ChildOfTopItemBeforeTheItemItself",
     "DropArea { objectName: 'outer'; width: 100; height: 100\n"
     "  DropArea { objectName: 'inner'; x: 10; y: 10; width: 20; height: 20 } }",
     {15, 15}, false, {}, "inner"},
    {"NestedChildInTranslatedParent",
     "Item { x: 200; y: 200; width: 100; height: 100\n"
     "  Item { x: 10; y: 10; width: 50; height: 50\n"
     "    DropArea { objectName: 'deep'; x: 5; y: 5; width: 10; height: 10 } } }",
     {216, 216}, false, {}, "deep"},
    {"KeysMatchingChildFound",
     "Item { width: 100; height: 100\n"
     "  DropArea { objectName: 'keyed'; keys: ['application/x-move-orvan-object']; width: 100; height: 100 } }",
     {50, 50}, true, moveKeys, "keyed"},
    {"KeysCompareCaseSensitively",
     "Item { width: 100; height: 100\n"
     "  DropArea { objectName: 'upper'; keys: ['APPLICATION/X-MOVE-ORVAN-OBJECT']; width: 100; height: 100 } }",
     {50, 50}, true, moveKeys, ""},
    {"EmptyKeyListAcceptsAnyChild",
     "Item { width: 100; height: 100\n"
     "  DropArea { objectName: 'other'; keys: ['text/plain']; width: 100; height: 100 } }",
     {50, 50}, true, {}, "other"},
    {"AnyOfSeveralKeysMatches",
     "Item { width: 100; height: 100\n"
     "  DropArea { objectName: 'second'; keys: ['text/plain', 'application/x-move-orvan-object']; width: 100; height: 100 } }",
     {50, 50}, true, moveKeys, "second"},
    // The top-most area inside 'box' fails the key test: the accepting area
    // beside it in the same box is never tried, and the search goes on below.
    {"FailedKeyTestSkipsTheRestOfThatParent",
     "DropArea { objectName: 'underneath'; keys: ['application/x-move-orvan-object']; width: 100; height: 100 }\n"
     "Item { objectName: 'box'; width: 100; height: 100\n"
     "  DropArea { objectName: 'accepting'; keys: ['application/x-move-orvan-object']; width: 100; height: 100 }\n"
     "  DropArea { objectName: 'refusing'; keys: ['text/plain']; width: 100; height: 100 } }",
     {50, 50}, true, moveKeys, "underneath"},
    {"FailedKeyTestFallsBackToTheParentArea",
     "Item { width: 100; height: 100\n"
     "  DropArea { objectName: 'parentArea'; keys: ['application/x-move-orvan-object']; width: 100; height: 100\n"
     "    DropArea { objectName: 'refusing'; keys: ['text/plain']; width: 100; height: 100 } } }",
     {50, 50}, true, moveKeys, "parentArea"},
    // Items of the starting list are returned without a key test.
    {"StartingListItemTakenWithoutKeyTest",
     "DropArea { objectName: 'top'; keys: ['text/plain']; width: 100; height: 100 }",
     {50, 50}, true, moveKeys, "top"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ItemSearchTest, ::testing::ValuesIn(searchCases),
                         [](const ::testing::TestParamInfo<TSearchCase>& info) {
                             // The generator replaces gtest's running number, so a failure reads
                             // Table/ItemSearchTest.FindsTheExpectedItem/EqualZLaterChildWins.
                             return std::string(info.param.name);
                         });

TEST(ItemOfClassTest, MatchesTheClassOrAnySuperClassExactly)
{
    // A bare item without window or parent is enough, because the answer depends on its
    // meta-object chain: QQuickItem first, QObject further up.
    QQuickItem item;
    EXPECT_TRUE(isItemOfClass(&item, "QQuickItem"));
    EXPECT_TRUE(isItemOfClass(&item, "QObject"));
    // One letter short, which a prefix comparison would accept; the next line does the same for a
    // comparison that ignores case.
    EXPECT_FALSE(isItemOfClass(&item, "QQuickIte"));
    EXPECT_FALSE(isItemOfClass(&item, "qquickitem"));
    // A null item belongs to no class, so callers may pass one on unchecked.
    EXPECT_FALSE(isItemOfClass(nullptr, "QQuickItem"));
}

} // namespace
