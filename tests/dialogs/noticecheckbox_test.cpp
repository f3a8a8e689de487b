// The client's check box shows its owner's state: the state a click asks for
// while the box reports the click, and afterwards the owner's, also when the
// owner did not take the click or changed after it. Clicked, the box dropped
// its binding and showed its own state from then on: a model rebuilt later
// (the highscores' world types after an answer) was no longer shown.
#include "dialogtestfixture.h"
#include "framewaits.h"

#include <QQmlComponent>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

class NoticeCheckBoxState : public TDialogTest
{
protected:
    void TearDown() override
    {
        m_pScene.reset();
        TDialogTest::TearDown();
    }
    // An owner with its state and a box over it; the box reports a click
    // through the given handler.
    QQuickItem* load(const char* pBox)
    {
        QQmlComponent component(m_pEngine.get());
        component.setData(QByteArray("import QtQuick 2.15\nimport \"qrc:/qml\"\n"
                                     "Item { id: owner; anchors.fill: parent\n"
                                     "  property bool state: false\n"
                                     "  property bool reported: false\n") +
                              pBox + "\n}",
                          QUrl());
        m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(m_pScene, nullptr) << component.errorString().toStdString();
        if (m_pScene)
            m_pScene->setParentItem(root());
        return m_pScene.get();
    }
    bool boxChecked() const { return QQmlProperty::read(findItem(m_pScene.get(), "box"), "checked").toBool(); }
    std::unique_ptr<QQuickItem> m_pScene;
};

TEST_F(NoticeCheckBoxState, ShowsWhatItsOwnerHoldsAfterEachClickAndEachChange)
{
    struct TCase
    {
        const char* m_What;
        const char* m_Box;
        bool m_ShownAfterClick;
        bool m_OwnerAfterClick;
        bool m_Bound;
    };
    const TCase cases[] = {
        {"the owner takes the click",
         "NoticeCheckBox { objectName: \"box\"; checked: owner.state;"
         " onToggled: { owner.reported = checked; owner.state = checked } }",
         true, true, true},
        {"the owner keeps its state (a request the server answers later)",
         "NoticeCheckBox { objectName: \"box\"; checked: owner.state; onToggled: owner.reported = checked }", false,
         false, true},
        {"a box of its own keeps the click",
         "NoticeCheckBox { objectName: \"box\"; onToggled: owner.reported = checked }", true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        ASSERT_NE(load(c.m_Box), nullptr);
        waitForTwoFrames(m_pWindow.get());
        clickItem(findItem(m_pScene.get(), "box"));
        EXPECT_TRUE(m_pScene->property("reported").toBool()) << "the handler read the old state";
        EXPECT_EQ(boxChecked(), c.m_ShownAfterClick);
        EXPECT_EQ(m_pScene->property("state").toBool(), c.m_OwnerAfterClick);
        // The owner's later change (its model rebuilt) shows, either way.
        for (const bool state : {true, false, true}) {
            m_pScene->setProperty("state", state);
            if (c.m_Bound)
                EXPECT_EQ(boxChecked(), state) << "after the owner changed to " << state;
        }
        m_pScene.reset();
    }
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
