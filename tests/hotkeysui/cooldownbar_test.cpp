// The cooldown bar's lists over a session's cooldown storage on a fake
// clock: the idle group row, one rebuild per frame after changes, spells
// without an icon left out, the end of the session, and the page's tooltips.
#include "dialogtestfixture.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "qmlservices/imageproviders.h"
#include "spells/cooldownstorage.h"
#include "spells/runes.h"
#include "spells/spellinfostorage.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QQmlComponent>
#include <QSet>
#include <QTranslator>

#include <functional>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

// Stands in for the page's bar: QML would own the entries it is given once
// it reads them; here the bar deletes every entry it was given.
class TBarItem : public QObject
{
public:
    // Runs when the fixture goes, after the test's own controller, a local of the test body, has
    // been destroyed.
    ~TBarItem() override { qDeleteAll(m_Given); }

protected:
    // Setting a property the class does not declare makes Qt send this event once the new value is
    // in place, so reading the property here gives the list just handed over. A property of
    // another type reads as an empty list and adds nothing.
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::DynamicPropertyChange) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(pEvent)->propertyName();
            for (QObject* pEntry : property(name.constData()).value<QList<QObject*>>())
                m_Given.insert(pEntry);
        }
        return QObject::event(pEvent);
    }

private:
    // A set, because the same entry may be handed over in more than one list and must be deleted
    // once.
    QSet<QObject*> m_Given;
};

// A property that was never set, or holds another type, also reads as an empty list.
QList<QObject*> listOf(const QObject& bar, const char* name)
{
    return bar.property(name).value<QList<QObject*>>();
}

class CooldownBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The storage keeps time by the settable clock, so cooldowns start at a known moment
        // rather than at the machine's time.
        m_pSession->cooldownStorage = std::make_shared<game::TCooldownStorage>(&m_SpellInfo, m_pClock);
        // The icon count is a global that the tests change. TearDown() puts it back even after a
        // failed assertion, so that other tests find the real strip.
        m_SavedIconCount = orvan::shared::numberOfSpellIcons20x20;
    }
    void TearDown() override { orvan::shared::numberOfSpellIcons20x20 = m_SavedIconCount; }

    // The first spell of the table with an icon, and its icon number.
    std::pair<game::ESpell, int> aSpell() const
    {
        for (const auto& [id, info] : game::spellDefinitions()) {
            if (info.iconIndex > 0 && info.cooldown.count() > 0)
                return {id, info.iconIndex};
        }
        // Spell 0 means that the table has no match; the tests assert against it before they use
        // the pair.
        return {0, 0};
    }

    // Declared before the session because the cooldown storage is given its address: members are
    // destroyed in reverse order, so the spell information goes last.
    game::TSpellInfoStorage m_SpellInfo;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>();
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    TBarItem m_Bar;
    std::int32_t m_SavedIconCount = 0;
};

TEST_F(CooldownBar, IdleGroupsBeforeASessionAndAfterItEnds)
{
    // Construction alone fills the bar: the idle row is there with no session set and no update()
    // made.
    TCooldownBarController controller(&m_SpellInfo, &m_Bar);
    const auto groups = listOf(m_Bar, "spellGroupCooldowns");
    ASSERT_EQ(groups.size(), 9);
    for (QObject* pGroup : groups) {
        EXPECT_EQ(pGroup->property("remainingDurationMilliseconds").toInt(), 0);
        // An idle entry has 0 of 1 left, not 0 of 0, so the share still to run can be computed.
        EXPECT_EQ(pGroup->property("totalDurationMilliseconds").toInt(), 1);
    }
    EXPECT_EQ(groups.front()->property("sourceURL").toString(), QStringLiteral("image://spellgroup-icons-20x20/0"));
    // Nine entries end at icon 9 although the first has icon 0, so one number is skipped and an
    // entry's position in the list is not its icon number.
    EXPECT_EQ(groups.back()->property("sourceURL").toString(), QStringLiteral("image://spellgroup-icons-20x20/9"));
    EXPECT_TRUE(listOf(m_Bar, "spellCooldowns").isEmpty());

    const auto [spell, icon] = aSpell();
    ASSERT_NE(spell, 0);
    // Icons count from 0, so a strip of icon + 1 is the shortest one that still contains this
    // icon.
    orvan::shared::numberOfSpellIcons20x20 = icon + 1;
    controller.setGameSession(m_pSession);
    m_pSession->cooldownStorage->startSpellCooldown(spell, 10000);
    // The frame's time is what counts the cooldown down: 10000 ms less the 1000 passed here leave
    // 9000, although the settable clock itself was not moved.
    controller.update(1000);
    ASSERT_EQ(listOf(m_Bar, "spellCooldowns").size(), 1);
    EXPECT_EQ(listOf(m_Bar, "spellCooldowns").front()->property("remainingDurationMilliseconds").toInt(), 9000);

    // Ending the session brings back the idle lists at once, without waiting for another update().
    controller.setGameSession(nullptr);
    EXPECT_EQ(listOf(m_Bar, "spellGroupCooldowns").size(), 9);
    EXPECT_TRUE(listOf(m_Bar, "spellCooldowns").isEmpty());
}

TEST_F(CooldownBar, RebuildsOncePerFrameAfterChangesAndSkipsSpellsWithoutIcon)
{
    TCooldownBarController controller(&m_SpellInfo, &m_Bar);
    controller.setGameSession(m_pSession);
    const auto [spell, icon] = aSpell();
    ASSERT_NE(spell, 0);

    // A change to a group and one to a spell are both pending when the next frame comes, and one
    // update() takes them together.
    m_pSession->cooldownStorage->setSpellGroupCooldown(1, 0, 2000);
    m_pSession->cooldownStorage->startSpellCooldown(spell, 5000);
    orvan::shared::numberOfSpellIcons20x20 = icon; // the spell's icon lies just past the strip
    controller.update(500);
    const auto groups = listOf(m_Bar, "spellGroupCooldowns");
    EXPECT_TRUE(listOf(m_Bar, "spellCooldowns").isEmpty()) << "no icon, no entry";

    orvan::shared::numberOfSpellIcons20x20 = icon + 1;
    // A longer strip is not a change in the storage, so this frame rebuilds nothing. The
    // comparison is by pointer: the bar must still hold the very same entry objects.
    controller.update(600);
    EXPECT_EQ(listOf(m_Bar, "spellGroupCooldowns"), groups) << "nothing changed since the last rebuild";
    EXPECT_TRUE(listOf(m_Bar, "spellCooldowns").isEmpty());

    // Starting the cooldown again is a storage change, so the next frame rebuilds and now finds
    // the icon within the strip.
    m_pSession->cooldownStorage->startSpellCooldown(spell, 5000);
    controller.update(700);
    ASSERT_EQ(listOf(m_Bar, "spellCooldowns").size(), 1);
    QObject* pEntry = listOf(m_Bar, "spellCooldowns").front();
    EXPECT_EQ(pEntry->property("sourceURL").toString(), QStringLiteral("image://spell-icons-20x20/%1").arg(icon));
    EXPECT_FALSE(pEntry->property("tooltip").toString().isEmpty());
}

// The tooltip names the spell and its cooldown in whole seconds; a rune's
// spell cools down as its rune does.
TEST_F(CooldownBar, TooltipsNameTheSpellAndItsCooldownInWholeSeconds)
{
    // With the catalogue, so that the tooltip's text has its placeholders.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
    QCoreApplication::installTranslator(&catalogue);
    // A shared_ptr runs its deleter even for a null pointer, which makes this a guard that also
    // works when an assertion leaves the test early. It is declared after the catalogue, so the
    // translator is removed before it is destroyed.
    const std::shared_ptr<void> uninstall(nullptr, [&](void*) { QCoreApplication::removeTranslator(&catalogue); });
    TCooldownBarController controller(&m_SpellInfo, &m_Bar);
    // Integer division cuts to whole seconds: 2500 ms become 2.
    const auto tooltip = [](const game::TSpellInfo& info, std::chrono::milliseconds cooldown) {
        return qtTrId("spellcooldown_individual_spell").arg(info.name).arg(cooldown.count() / 1000);
    };
    const game::TSpellInfo* pPlain = nullptr;
    const game::TSpellInfo* pRune = nullptr;
    std::chrono::milliseconds runeCooldown{0};
    // Picks the most telling example of each kind. The plain spell is replaced by one with a
    // fraction of a second when there is one, so that cutting shows. A rune spell for which no
    // rune is found is used for neither.
    for (const auto& [id, info] : game::spellDefinitions()) {
        std::uint16_t runeType = 0;
        if (info.type == game::ESpellType::Rune && game::findRuneObjectTypeBySpell(id, runeType)) {
            const auto cooldown = game::runeDefinitions().at(runeType).cooldown;
            // The first rune found is taken, then given up for one whose own cooldown differs from
            // its spell's. With equal cooldowns the check could not tell which of the two the
            // tooltip uses.
            if (!pRune || (cooldown != info.cooldown && runeCooldown == pRune->cooldown)) {
                pRune = &info;
                runeCooldown = cooldown;
            }
        } else if (info.type != game::ESpellType::Rune && info.cooldown.count() >= 1000 &&
                   (!pPlain || (info.cooldown.count() % 1000 != 0 && pPlain->cooldown.count() % 1000 == 0))) {
            pPlain = &info;
        }
    }
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pRune, nullptr);
    // A percent sign left over would mean that the text was not filled in, and comparing two
    // unfilled texts would prove nothing.
    ASSERT_FALSE(tooltip(*pPlain, pPlain->cooldown).contains(QLatin1Char('%')));
    EXPECT_EQ(controller.spellCooldownTooltip(pPlain->enumId), tooltip(*pPlain, pPlain->cooldown));
    // The expected seconds come from the rune's entry, not from the cooldown in the spell's own.
    EXPECT_EQ(controller.spellCooldownTooltip(pRune->enumId), tooltip(*pRune, runeCooldown));
    EXPECT_TRUE(controller.spellCooldownTooltip(65535).isEmpty()) << "an unknown spell";
}

// The bar's page: every icon, of a group or of a spell, shows its entry's
// tooltip over the whole icon.
class CooldownBarPage : public TDialogTest
{};

TEST_F(CooldownBarPage, EachIconShowsItsEntrysTooltip)
{
    QQmlComponent component(m_pEngine.get(), QUrl("qrc:/qmlcomponents/CooldownBar.qml"));
    // create() returns null when the page fails to load; the assertion then prints the component's
    // errors instead of going on with a null item.
    std::unique_ptr<QQuickItem> pBar(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(pBar) << component.errorString().toStdString();
    pBar->setParentItem(root());
    auto* pGroup = new TCooldownProgressDataForQML("", 0, 1, "Attack");
    auto* pSpell = new TCooldownProgressDataForQML("", 1500, 2000, "Light Healing: 2 seconds");
    // With the bar as parent the entries are deleted along with it, and the QML engine does not
    // claim an object that has a parent.
    pGroup->setParent(pBar.get());
    pSpell->setParent(pBar.get());
    pBar->setProperty("spellGroupCooldowns", QVariant::fromValue(QList<QObject*>{pGroup}));
    pBar->setProperty("spellCooldowns", QVariant::fromValue(QList<QObject*>{pSpell}));

    QList<QQuickItem*> tooltips;
    // Walks the visual tree through childItems(), because items made by a repeater are placed
    // there and need not be found among the QObject children. The lambda calls itself, which is
    // why it is held in a std::function.
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
        if (pItem->objectName() == "cooldownTooltip")
            tooltips.append(pItem);
        for (QQuickItem* pChild : pItem->childItems())
            collect(pChild);
    };
    collect(pBar.get());
    // One tooltip per entry, one from each of the two lists.
    ASSERT_EQ(tooltips.size(), 2);
    QStringList texts;
    for (QQuickItem* pTooltip : tooltips) {
        texts.append(pTooltip->property("text").toString());
        EXPECT_EQ(pTooltip->size(), pTooltip->parentItem()->size()) << "covers its icon";
        // Without this an icon and a tooltip both of size zero would pass the comparison above.
        EXPECT_GT(pTooltip->width(), 0);
    }
    // Sorted so that the check does not depend on the order in which the tree was walked.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Attack", "Light Healing: 2 seconds"}));
}

} // namespace
} // namespace orvan::gamewindow::test
