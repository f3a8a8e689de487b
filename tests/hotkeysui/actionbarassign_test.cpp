// What a player assigns to an action button: the button's menu, the four
// assignment dialogs and their requests, objects from the session's
// appearances, drops, tutorial markers and the first button shown per
// character.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "appearances/appearancesmanager.h"
#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/clientoptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/statusbarsettingsstorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "hotkeysui/actionbarcontroller.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "hotkeysui/assignactiondialogcontrollers.h"
#include "hotkeysui/passiveabilitylistdatamodel.h"
#include "hotkeysui/recordkeyboardshortcutdialogcontroller.h"
#include "hotkeysui/spelllistdatamodel.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "qmlservices/imageproviders.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "spells/cooldownstorage.h"
#include "spells/runes.h"
#include "spells/spellinfostorage.h"
#include "support/appearancetypebuilder.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using namespace orvan::config;
using TTypeId = appearances::TObjectAppearanceInstanceTypeID;

constexpr quint16 plainTypeId = 3100;
constexpr quint16 cumulativeTypeId = 3101;
constexpr quint16 armourTypeId = 3102;
constexpr quint16 multiUseTypeId = 3103;
constexpr quint16 fixedTypeId = 3104;
constexpr quint16 upgradeableTypeId = 3105;
// Two forms of one ring: the one carried, and the one it turns into while
// worn (animated, as a worn form may be). Two stacks linked the same way.
constexpr quint16 ringTypeId = 3106;
constexpr quint16 wornRingTypeId = 3107;
constexpr quint16 stackTypeId = 3108;
constexpr quint16 linkedStackTypeId = 3109;
// A pair whose forms both animate.
constexpr quint16 amuletTypeId = 3110;
constexpr quint16 otherAmuletTypeId = 3111;
// Containers worn on the back, in the store inbox's slot and at the hip,
// and ammunition without a slot.
constexpr quint16 backpackTypeId = 3112;
constexpr quint16 inboxPouchTypeId = 3113;
constexpr quint16 hipPouchTypeId = 3114;
constexpr quint16 ammoTypeId = 3115;

appearances::TAppearanceType objectType(quint16 id, void (*setFlags)(orvan::test::pa::AppearanceFlags&))
{
    orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, id);
    setFlags(builder.flags());
    return builder.build();
}

// One of two linked forms, as the appearances manager links them.
appearances::TAppearanceType linkedType(quint16 id, quint16 other, bool animated, bool cumulative)
{
    orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, id);
    builder.flags().set_take(true);
    if (cumulative)
        builder.flags().set_cumulative(true);
    else
        builder.flags().mutable_clothes()->set_slot(container::InventorySlotFinger);
    if (animated)
        builder.phases({{200, 200}, {200, 200}});
    appearances::TAppearanceType type = builder.build();
    type.setExpireCounterpart(other);
    return type;
}

// The fake session with a player, the appearances of a few objects and a
// character's configuration.
class TAssignSession : public testsupport::TFakeGameSession
{
public:
    explicit TAssignSession(const QString& folder)
    {
        playerData = std::make_shared<game::TPlayerData>();
        objectAppearanceInstanceInfoStorage = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
        containerStorage = std::make_shared<container::TContainerStorage>();
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        const auto object = appearances::EAppearanceKind::Object;
        pManager->addAppearanceType(object, plainTypeId, objectType(plainTypeId, [](auto& f) { f.set_take(true); }));
        pManager->addAppearanceType(object, cumulativeTypeId, objectType(cumulativeTypeId, [](auto& f) {
                                        f.set_take(true);
                                        f.set_cumulative(true);
                                    }));
        pManager->addAppearanceType(object, armourTypeId, objectType(armourTypeId, [](auto& f) {
                                        f.set_take(true);
                                        f.mutable_clothes()->set_slot(4);
                                    }));
        pManager->addAppearanceType(object, multiUseTypeId, objectType(multiUseTypeId, [](auto& f) {
                                        f.set_take(true);
                                        f.set_multiuse(true);
                                    }));
        pManager->addAppearanceType(object, fixedTypeId, objectType(fixedTypeId, [](auto& f) { f.set_unmove(true); }));
        pManager->addAppearanceType(object, upgradeableTypeId, objectType(upgradeableTypeId, [](auto& f) {
                                        f.set_take(true);
                                        f.mutable_upgradeclassification()->set_upgrade_classification(1);
                                    }));
        pManager->addAppearanceType(object, ringTypeId, linkedType(ringTypeId, wornRingTypeId, false, false));
        pManager->addAppearanceType(object, wornRingTypeId, linkedType(wornRingTypeId, ringTypeId, true, false));
        pManager->addAppearanceType(object, stackTypeId, linkedType(stackTypeId, linkedStackTypeId, false, true));
        pManager->addAppearanceType(object, linkedStackTypeId, linkedType(linkedStackTypeId, stackTypeId, false, true));
        pManager->addAppearanceType(object, amuletTypeId, linkedType(amuletTypeId, otherAmuletTypeId, true, false));
        pManager->addAppearanceType(object, otherAmuletTypeId,
                                    linkedType(otherAmuletTypeId, amuletTypeId, true, false));
        for (const auto& [id, slot] : {std::pair{backpackTypeId, 3u}, {inboxPouchTypeId, 11u}, {hipPouchTypeId, 10u}}) {
            orvan::test::TAppearanceTypeBuilder builder(object, id);
            builder.flags().set_take(true);
            builder.flags().set_container(true);
            builder.flags().mutable_clothes()->set_slot(slot);
            pManager->addAppearanceType(object, id, builder.build());
        }
        pManager->addAppearanceType(object, ammoTypeId, objectType(ammoTypeId, [](auto& f) {
                                        f.set_take(true);
                                        f.set_ammo(true);
                                    }));
        pManager->addAppearanceType(object, runeTypeId(), objectType(runeTypeId(), [](auto& f) {
                                        f.set_take(true);
                                        f.set_cumulative(true);
                                    }));
        appearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        characterConfigurationManager = testsupport::makeCharacterConfigurationManager(folder, {{}, {}, m_pActionBars});
    }
    static quint16 runeTypeId() { return game::runeDefinitions().begin()->first; }
    // Puts an object of the type (none for 0) on the ring finger.
    void wear(quint16 typeId) const
    {
        containerStorage->getInventoryContainer()->setObject(
            container::InventorySlotFinger, typeId ? appearanceInstanceFactory->createObjectFromIdentifier(
                                                         TTypeId::plain(typeId), appearances::TAnimationInfo())
                                                   : nullptr);
    }

    std::shared_ptr<TActionBarOptions> m_pActionBars = std::make_shared<TActionBarOptions>();
};

// The first spell of the table with (or without) parameters.
const game::TSpellInfo& spellWithParameters(bool withParameters)
{
    for (const auto& [id, info] : game::spellDefinitions())
        if (info.parameterHints.isEmpty() != withParameters && !info.formulaRaw.isEmpty())
            return info;
    throw std::logic_error("no such spell in the table");
}

class ActionBarAssign : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The buttons' and the lists' icons.
        orvan::shared::registerImageProviders(*m_pEngine);
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        m_pOptions = std::make_shared<TClientOptions>();
        m_pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
        setGlobalContextMenu(m_pMenu);
        m_pBar = std::make_unique<TActionBarController>(1, false, actionBarBottomLocked, m_pOptions, nullptr,
                                                        m_pEventFilterManager, &m_Spells, &m_Passives, 50,
                                                        m_pEngine.get(), root(), root());
        m_pSession = std::make_shared<TAssignSession>(m_Folder.path());
    }
    void TearDown() override
    {
        m_pBar.reset();
        setGlobalContextMenu(nullptr);
        m_pMenu.reset();
        m_pSession.reset();
        m_pOptions.reset();
        TDialogTest::TearDown();
    }
    THotkeyActionSetting setting(quint32 button) const
    {
        const THotkeyOptions& options = m_pOptions->getHotkeyOptions();
        const auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        const auto bar = mappings.find(1);
        if (bar == mappings.end() || bar->second.count(button) == 0)
            return {};
        return bar->second.at(button);
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* pEntry : m_pMenu->entries()) {
            const auto* pItem = qobject_cast<TContextMenuEntryItem*>(pEntry);
            texts << (pItem && !pItem->isSeparator() ? pItem->text() : QStringLiteral("-"));
        }
        return texts;
    }
    void triggerMenuEntry(int index)
    {
        auto* pEntry = qobject_cast<TContextMenuEntryItem*>(m_pMenu->entries().at(index));
        ASSERT_NE(pEntry, nullptr);
        emit pEntry->triggered();
    }
    // An object on bar 1 used with Equip, replacing the button's setting.
    void storeEquip(quint32 button, quint16 typeId, bool smartMode)
    {
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        THotkeyActionSetting value;
        value.setUseObject(typeId);
        value.useType = EHotkeyUseObjectType::Equip;
        value.useEquipSmartMode = smartMode;
        mappings[1][button] = value;
        options.setActionBarMappings(options.currentHotkeySetName, mappings);
        m_pOptions->setHotkeyOptions(options);
    }
    static QString entryText(const char* editOrAssign, const char* kind)
    {
        return shownText(QString::fromLatin1(editOrAssign)).arg(shownText(QString::fromLatin1(kind)));
    }

    QTemporaryDir m_Folder;
    game::TSpellInfoStorage m_Spells;
    game::TPassiveAbilityInfoStorage m_Passives;
    std::shared_ptr<TClientOptions> m_pOptions;
    std::shared_ptr<TContextMenuController> m_pMenu;
    std::unique_ptr<TActionBarController> m_pBar;
    std::shared_ptr<TAssignSession> m_pSession;
};

TEST_F(ActionBarAssign, TheMenuOffersEveryKindAndEditsWhatTheButtonHolds)
{
    const char* assign = "actionbar_contextmenu_assign";
    const char* edit = "actionbar_contextmenu_edit";
    m_pBar->button(1)->contextMenuRequested();
    EXPECT_EQ(menuTexts(), (QStringList{entryText(assign, "actionbar_contextmenu_spell"),
                                        entryText(assign, "actionbar_contextmenu_object"),
                                        entryText(assign, "actionbar_contextmenu_text"),
                                        entryText(assign, "actionbar_contextmenu_passiveability"),
                                        entryText(assign, "actionbar_contextmenu_hotkey")}));

    // A spell button with a key bound to it: spell and hotkey are edited.
    const game::TSpellInfo& spell = spellWithParameters(false);
    m_pBar->onRequestAssignSpell(2, spell.enumId, QString());
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    THotkeyActionSetting trigger;
    trigger.action = TActionBarOptions::triggerActionButtonHotkeyName(1, 2);
    options.setBinding(options.currentHotkeySetName, hotkeyChatModeOff, QKeySequence(Qt::Key_F5), trigger);
    m_pOptions->setHotkeyOptions(options);
    ASSERT_EQ(m_pBar->button(2)->type(), TActionButtonController::SPELL);
    m_pBar->button(2)->contextMenuRequested();
    EXPECT_EQ(menuTexts(), (QStringList{entryText(edit, "actionbar_contextmenu_spell"),
                                        entryText(assign, "actionbar_contextmenu_object"),
                                        entryText(assign, "actionbar_contextmenu_text"),
                                        entryText(assign, "actionbar_contextmenu_passiveability"),
                                        entryText(edit, "actionbar_contextmenu_hotkey"), QStringLiteral("-"),
                                        shownText(QStringLiteral("actionbar_contextmenu_clear_action"))}));

    // Editing the spell opens its dialog on that spell.
    triggerMenuEntry(0);
    EXPECT_TRUE(m_pBar->spellDialog().isShown());
    EXPECT_EQ(m_pBar->spellDialog().selectedSpell(), spell.enumId);
    EXPECT_EQ(m_pBar->spellDialog().buttonId(), 2u);
    EXPECT_TRUE(noQmlWarnings());
}

// Each dialog's caption names the button (or, without a target, the kind
// alone) and its labels show texts, not ids.
TEST_F(ActionBarAssign, TheDialogsShowTheirCaptionsAndLabels)
{
    const auto caption = [](const TAssignActionDialogControllerBase& dialog, const char* withTarget,
                            const char* shortCaption) {
        return dialog.showActionBarTarget() ? showsText(dialog.dialogItem(), QStringLiteral("caption"), "text",
                                                        QString::fromLatin1(withTarget), {dialog.buttonName()})
                                            : showsText(dialog.dialogItem(), QStringLiteral("caption"), "text",
                                                        QString::fromLatin1(shortCaption));
    };

    m_pBar->onOpenAssignSpellActionDialog(4);
    const TAssignSpellActionDialogController& spell = m_pBar->spellDialog();
    ASSERT_TRUE(spell.isShown());
    QQuickItem* pSpell = spell.dialogItem();
    EXPECT_TRUE(caption(spell, "actionbar_assign_spell_dialog_caption", "actionbar_assign_spell_dialog_caption_short"));
    EXPECT_TRUE(showsText(pSpell, QStringLiteral("selectedSpellName"), "text",
                          QStringLiteral("actionbar_assign_spell_dialog_no_spell_selected")));
    EXPECT_TRUE(showsText(pSpell, QStringLiteral("showOnlyKnownSpells"), "label",
                          QStringLiteral("actionbar_assign_spell_dialog_label_showonlyknownspells")));
    EXPECT_TRUE(showsText(pSpell, QStringLiteral("parametersLabel"), "text",
                          QStringLiteral("actionbar_assign_spell_dialog_label_parameters")));
    // The field is there for every spell, open only for spells taking parameters.
    ASSERT_NE(findItem(pSpell, QStringLiteral("parameterField")), nullptr);
    EXPECT_FALSE(findItem(pSpell, QStringLiteral("parameterField"))->isEnabled());
    m_pBar->spellDialog().close();

    m_pBar->setGameSession(m_pSession);
    m_pBar->objectDialog().openForEdit(5, TTypeId::plain(multiUseTypeId), EHotkeyUseObjectType::Use, false, false);
    const TAssignObjectActionDialogController& object = m_pBar->objectDialog();
    ASSERT_TRUE(object.isShown());
    EXPECT_TRUE(
        caption(object, "actionbar_assign_object_dialog_caption", "actionbar_assign_object_dialog_caption_short"));
    EXPECT_TRUE(showsText(object.dialogItem(), QStringLiteral("selectObjectButton"), "label",
                          QStringLiteral("hotkeys_select_object")));
    const char* useTypes[] = {"hotkeys_use_object", "hotkeys_use_on_yourself", "hotkeys_use_on_target",
                              "hotkeys_with_crosshair", "hotkeys_equip_object"};
    for (int type = 0; type < 5; ++type)
        EXPECT_TRUE(showsText(object.dialogItem(), QStringLiteral("useType%1").arg(type), "label",
                              QString::fromLatin1(useTypes[type])));
    m_pBar->objectDialog().close();

    m_pBar->onOpenAssignTextActionDialog(6);
    const TAssignTextActionDialogController& text = m_pBar->textDialog();
    ASSERT_TRUE(text.isShown());
    EXPECT_TRUE(caption(text, "actionbar_assign_text_dialog_caption", "actionbar_assign_text_dialog_caption_short"));
    EXPECT_TRUE(showsText(text.dialogItem(), QStringLiteral("textLabel"), "text", QStringLiteral("text_caption")));
    EXPECT_TRUE(showsText(text.dialogItem(), QStringLiteral("sendAutomatically"), "label",
                          QStringLiteral("hotkeys_send_automatically")));
    m_pBar->textDialog().close();

    // No ability is selected before the list has one to offer.
    m_pBar->passiveAbilityDialog().openForEdit(7, game::EPassiveAbility{});
    const TAssignPassiveAbilityActionDialogController& passive = m_pBar->passiveAbilityDialog();
    ASSERT_TRUE(passive.isShown());
    EXPECT_TRUE(caption(passive, "actionbar_assign_passiveability_dialog_caption",
                        "actionbar_assign_passiveability_dialog_caption_short"));
    EXPECT_TRUE(showsText(passive.dialogItem(), QStringLiteral("selectedPassiveAbilityName"), "text",
                          QStringLiteral("actionbar_assign_passiveability_dialog_no_passiveability_selected")));
    EXPECT_TRUE(noQmlWarnings());
}

// Each caption names the button by its place, the bar's number there and its
// position, and shows it whole, the longest (button 50) included.
TEST_F(ActionBarAssign, TheCaptionsNameTheButtonInFull)
{
    const auto expectWholeCaption = [](const TAssignActionDialogControllerBase& dialog, const char* expected) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(dialog.isShown());
        QQuickItem* pCaption = findItem(dialog.dialogItem(), QStringLiteral("caption"));
        ASSERT_NE(pCaption, nullptr);
        EXPECT_EQ(pCaption->property("text").toString(), QString::fromUtf8(expected));
        EXPECT_FALSE(pCaption->property("truncated").toBool());
        EXPECT_LE(pCaption->implicitWidth(), pCaption->width());
    };
    m_pBar->onOpenAssignSpellActionDialog(50);
    expectWholeCaption(m_pBar->spellDialog(), "Assign Spell to Bottom Bar 1, Button 50");
    m_pBar->spellDialog().close();
    m_pBar->objectDialog().openForEdit(50, TTypeId::plain(multiUseTypeId), EHotkeyUseObjectType::Use, false, false);
    expectWholeCaption(m_pBar->objectDialog(), "Assign Object to Bottom Bar 1, Button 50");
    m_pBar->objectDialog().close();
    m_pBar->onOpenAssignTextActionDialog(50);
    expectWholeCaption(m_pBar->textDialog(), "Assign Text to Bottom Bar 1, Button 50");
    m_pBar->textDialog().close();
    m_pBar->passiveAbilityDialog().openForEdit(50, game::EPassiveAbility{});
    expectWholeCaption(m_pBar->passiveAbilityDialog(), "Assign Passive Ability to Bottom Bar 1, Button 50");
    m_pBar->passiveAbilityDialog().close();
    EXPECT_TRUE(noQmlWarnings());
}

// The four dialogs are 275 wide, the spell's list 120 high; a caption that
// names the button widens its dialog just enough to show it whole.
TEST_F(ActionBarAssign, TheDialogsAre275WideUnlessTheCaptionNeedsMore)
{
    m_pBar->setGameSession(m_pSession);
    const auto open = [this](int kind, quint32 button) -> TAssignActionDialogControllerBase& {
        switch (kind) {
        case 0:
            m_pBar->onOpenAssignSpellActionDialog(button);
            return m_pBar->spellDialog();
        case 1:
            m_pBar->objectDialog().openForEdit(button, TTypeId::plain(multiUseTypeId), EHotkeyUseObjectType::Use, false,
                                               false);
            return m_pBar->objectDialog();
        case 2:
            m_pBar->onOpenAssignTextActionDialog(button);
            return m_pBar->textDialog();
        default:
            m_pBar->passiveAbilityDialog().openForEdit(button, game::EPassiveAbility{});
            return m_pBar->passiveAbilityDialog();
        }
    };
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        for (bool target : {false, true}) {
            TAssignActionDialogControllerBase& dialog = open(kind, 50);
            dialog.close();
            dialog.setShowActionBarTarget(target);
            open(kind, 50);
            ASSERT_TRUE(dialog.isShown());
            QQuickItem* pDialog = dialog.dialogItem();
            QQuickItem* pCaption = findItem(pDialog, QStringLiteral("caption"));
            ASSERT_NE(pCaption, nullptr);
            const qreal needed = pCaption->implicitWidth() + 2 * pDialog->property("margin").toReal();
            if (!target)
                EXPECT_EQ(pDialog->width(), 275);
            EXPECT_EQ(pDialog->width(), std::max<qreal>(275, needed));
            if (kind == 0) {
                QQuickItem* pList = findItem(pDialog, QStringLiteral("spellList"));
                ASSERT_NE(pList, nullptr);
                EXPECT_EQ(pList->parentItem()->height(), 120);
            }
            dialog.close();
        }
    }
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarAssign, ARecordedKeyReplacesTheButtonsHotkey)
{
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    THotkeyActionSetting trigger;
    trigger.action = TActionBarOptions::triggerActionButtonHotkeyName(1, 2);
    options.setBinding(options.currentHotkeySetName, hotkeyChatModeOff, QKeySequence(Qt::Key_F5), trigger);
    m_pOptions->setHotkeyOptions(options);
    ASSERT_EQ(m_pBar->button(2)->hotkeys(), QList<QKeySequence>{QKeySequence(Qt::Key_F5)});

    m_pBar->onAssignHotkey(2);
    ASSERT_NE(m_pBar->recordDialog(), nullptr);
    EXPECT_TRUE(m_pBar->recordDialog()->isShown());
    emit m_pBar->recordDialog()->keySequenceSelected(QKeySequence(Qt::CTRL + Qt::Key_F9));
    const THotkeyOptions& stored = m_pOptions->getHotkeyOptions();
    EXPECT_EQ(stored.keySequencesForAction(hotkeyChatModeOff, trigger),
              QList<QKeySequence>{QKeySequence(Qt::CTRL + Qt::Key_F9)});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return m_pBar->button(2)->hotkeys().size() == 1 &&
               m_pBar->button(2)->hotkeys().first() == QKeySequence(Qt::CTRL + Qt::Key_F9);
    }));
    m_pBar->recordDialog()->close();

    // An empty key removes the binding.
    m_pBar->onAssignHotkey(2);
    emit m_pBar->recordDialog()->keySequenceSelected(QKeySequence());
    EXPECT_TRUE(m_pOptions->getHotkeyOptions().keySequencesForAction(hotkeyChatModeOff, trigger).isEmpty());
    m_pBar->recordDialog()->close();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarAssign, TheTextDialogAssignsOverAnyEarlierSetting)
{
    THotkeyActionSetting old;
    old.action = QStringLiteral("SomeAction");
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    auto mappings = options.actionBarMappings(options.currentHotkeySetName);
    mappings[1][3] = old;
    options.setActionBarMappings(options.currentHotkeySetName, mappings);
    m_pOptions->setHotkeyOptions(options);

    TAssignTextActionDialogController& dialog = m_pBar->textDialog();
    // A new text is sent at once unless the player says otherwise.
    m_pBar->onOpenAssignTextActionDialog(4);
    EXPECT_TRUE(dialog.sendAutomatically());
    EXPECT_TRUE(dialog.text().isEmpty());
    // An action name shows as a text not sent at once.
    m_pBar->onOpenAssignTextActionDialog(3);
    ASSERT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.text(), QStringLiteral("SomeAction"));
    EXPECT_FALSE(dialog.sendAutomatically());
    EXPECT_EQ(dialog.buttonName(), QStringLiteral("Bottom Bar 1, Button 3"));
    QQuickItem* pCaption = findItem(dialog.dialogItem(), QStringLiteral("caption"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_TRUE(pCaption->property("text").toString().contains(dialog.buttonName()));

    dialog.onApplyClicked(QStringLiteral("hello <b>"), false);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(setting(3).chatText, QStringLiteral("hello <b>"));
    EXPECT_FALSE(setting(3).sendAutomatically);
    EXPECT_TRUE(setting(3).action.isEmpty());

    dialog.onOkClicked(QStringLiteral("bye"), true);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(setting(3).chatText, QStringLiteral("bye"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(3)->rawText() == QStringLiteral("bye"); }));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarAssign, TheSpellDialogListsKnownSpellsAndWritesTheWords)
{
    const game::TSpellInfo& plain = spellWithParameters(false);
    const game::TSpellInfo& withParameters = spellWithParameters(true);
    m_pBar->setGameSession(m_pSession);
    TAssignSpellActionDialogController& dialog = m_pBar->spellDialog();
    // Nothing known: an empty list and nothing selected, so nothing to apply.
    m_pBar->onOpenAssignSpellActionDialog(4);
    EXPECT_EQ(dialog.spellListProxy().rowCount(), 0);
    EXPECT_EQ(dialog.selectedSpell(), 0);
    EXPECT_EQ(dialog.spellListIndex(), -1);
    QSignalSpy requests(&dialog, &TAssignSpellActionDialogController::requestAssignSpell);
    dialog.onApplyClicked(QString());
    EXPECT_EQ(requests.count(), 0);

    m_pSession->playerData->addKnownSpell(withParameters.enumId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.spellListProxy().rowCount() == 1; }));
    dialog.close();
    m_pBar->onOpenAssignSpellActionDialog(4);
    EXPECT_EQ(dialog.selectedSpell(), withParameters.enumId);
    EXPECT_EQ(dialog.spellListIndex(), 0);
    EXPECT_TRUE(dialog.spellNeedsParameters());
    EXPECT_EQ(dialog.spellName(), withParameters.name);

    // Every spell of the table that has a vocation and an attack, healing
    // or support group (the other filters are all on) once the filter
    // admits unknown ones; a new selection clears the parameters typed for
    // the last one.
    dialog.setShowOnlyKnownSpells(false);
    const auto inAGroup = [](const game::TSpellInfo& info) {
        return (info.groupPrimary >= 1 && info.groupPrimary <= 3) ||
               (info.groupSecondary >= 1 && info.groupSecondary <= 3);
    };
    std::size_t listable = 0;
    for (const auto& [id, info] : game::spellDefinitions())
        listable += !info.allowedVocations.empty() && inAGroup(info) ? 1 : 0;
    EXPECT_EQ(static_cast<std::size_t>(dialog.spellListProxy().rowCount()), listable);
    dialog.spellSelected(plain.enumId);
    EXPECT_FALSE(dialog.spellNeedsParameters());
    dialog.onOkClicked(QString());
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(setting(4).chatText, plain.formulaRaw);
    EXPECT_TRUE(setting(4).sendAutomatically);

    // A dropped spell that takes parameters opens the dialog; one without
    // is assigned at once.
    m_pBar->onSpellIconDropped(5, withParameters.enumId);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.buttonId(), 5u);
    EXPECT_TRUE(setting(5).isEmpty());
    dialog.onOkClicked(QStringLiteral("  somebody "));
    EXPECT_EQ(setting(5).chatText, m_Spells.spellFormula(withParameters.enumId, QStringLiteral("somebody")));
    m_pBar->onSpellIconDropped(6, plain.enumId);
    EXPECT_EQ(setting(6).chatText, plain.formulaRaw);
    m_pBar->onSpellIconDropped(7, 272);
    EXPECT_TRUE(setting(7).isEmpty());

    // Choosing the spell already chosen keeps its parameters; another clears them.
    dialog.openForEdit(8, withParameters.enumId, QStringLiteral("somebody"));
    dialog.spellSelected(withParameters.enumId);
    EXPECT_EQ(dialog.spellParameters(), QStringLiteral("somebody"));
    dialog.spellSelected(plain.enumId);
    EXPECT_TRUE(dialog.spellParameters().isEmpty());
    dialog.onCloseClicked();
    EXPECT_TRUE(noQmlWarnings());
}

// The dialog shows the words as they will be said, formula and typed
// parameters; the field leaves room for the formula in the chat's line and
// takes the parameters of each newly chosen spell, whatever was typed.
TEST_F(ActionBarAssign, TheSpellDialogShowsTheWordsWithTheTypedParameters)
{
    const game::TSpellInfo& plain = spellWithParameters(false);
    const game::TSpellInfo& withParameters = spellWithParameters(true);
    m_pBar->setGameSession(m_pSession);
    TAssignSpellActionDialogController& dialog = m_pBar->spellDialog();
    dialog.setShowOnlyKnownSpells(false);
    dialog.openForEdit(8, withParameters.enumId, QStringLiteral("somebody"));
    ASSERT_TRUE(dialog.isShown());
    QQuickItem* pField = findItem(dialog.dialogItem(), QStringLiteral("parameterField"));
    QQuickItem* pFormula = findItem(dialog.dialogItem(), QStringLiteral("selectedSpellFormula"));
    ASSERT_TRUE(pField && pFormula);
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("somebody"));
    EXPECT_EQ(pFormula->property("text").toString(), withParameters.formulaRaw + QStringLiteral(" somebody"));
    EXPECT_EQ(pField->property("maximumLength").toInt(), 255 - withParameters.formulaRaw.size() - 1);

    pField->setProperty("text", QStringLiteral("another one"));
    EXPECT_EQ(pFormula->property("text").toString(), withParameters.formulaRaw + QStringLiteral(" another one"));
    // A spell without parameters shows its formula alone; choosing the first
    // again starts from its (now empty) parameters, not from the typed text.
    dialog.spellSelected(plain.enumId);
    EXPECT_EQ(pFormula->property("text").toString(), plain.formulaRaw);
    EXPECT_EQ(pField->property("maximumLength").toInt(), 255 - plain.formulaRaw.size() - 1);
    dialog.spellSelected(withParameters.enumId);
    EXPECT_EQ(pField->property("text").toString(), dialog.spellParameters());
    EXPECT_EQ(pFormula->property("text").toString(), withParameters.formulaRaw);
    dialog.onCloseClicked();
}

TEST_F(ActionBarAssign, ThePassiveAbilityDialogAssignsTheSelection)
{
    ASSERT_GT(m_Passives.passiveAbilityCount(), 0u);
    const game::EPassiveAbility first = m_Passives.begin()->first;
    TAssignPassiveAbilityActionDialogController& dialog = m_pBar->passiveAbilityDialog();
    // Without a session the list shows every ability, none usable.
    EXPECT_EQ(static_cast<std::size_t>(dialog.passiveAbilityListProxy().rowCount()), m_Passives.passiveAbilityCount());
    const QModelIndex row = dialog.passiveAbilityListProxy().index(0, 0);
    EXPECT_FALSE(
        dialog.passiveAbilityListProxy().data(row, TPassiveAbilityListDataModel::UsableByCurrentVocationRole).toBool());
    m_pBar->onOpenAssignPassiveAbilityActionDialog(8);
    EXPECT_EQ(dialog.selectedPassiveAbility(), first);
    EXPECT_EQ(dialog.passiveAbilityListIndex(), 0);
    EXPECT_EQ(dialog.passiveAbilityName(), m_Passives.passiveAbilityName(first));
    dialog.onOkClicked();
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(setting(8).passiveAbility, first);
    EXPECT_EQ(m_pBar->button(8)->type(), TActionButtonController::PASSIVEABILITY);
    EXPECT_TRUE(noQmlWarnings());
}

// A click into the list selects an ability (its 8-bit number), announcing
// only a change; apply assigns it to the button the dialog was opened for.
TEST_F(ActionBarAssign, AClickedPassiveAbilityIsSelectedAndApplied)
{
    TAssignPassiveAbilityActionDialogController& dialog = m_pBar->passiveAbilityDialog();
    dialog.openForEdit(6, game::EPassiveAbility{});
    ASSERT_EQ(dialog.selectedPassiveAbility(), game::EPassiveAbility{});
    QSignalSpy selected(&dialog, &TAssignPassiveAbilityActionDialogController::selectedPassiveAbilityChanged);
    std::vector<std::pair<TActionButtonID, quint8>> assigned;
    QObject::connect(&dialog, &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility, &dialog,
                     [&assigned](TActionButtonID button, quint8 ability) { assigned.emplace_back(button, ability); });
    dialog.onApplyClicked();
    EXPECT_TRUE(assigned.empty()) << "nothing selected";

    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "passiveAbilitySelected", Q_ARG(uint, 257u)));
    EXPECT_EQ(dialog.selectedPassiveAbility(), game::EPassiveAbility{1}) << "taken as 8 bits";
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(dialog.passiveAbilityName(), m_Passives.passiveAbilityName(game::EPassiveAbility{1}));
    EXPECT_EQ(dialog.passiveAbilityIconUrl(), QStringLiteral("image://passiveability-icons-32x32/0"));
    dialog.passiveAbilitySelected(1);
    EXPECT_EQ(selected.count(), 1) << "the same ability";

    dialog.onApplyClicked();
    EXPECT_EQ(assigned, (std::vector<std::pair<TActionButtonID, quint8>>{{6u, 1}}));
    EXPECT_EQ(setting(6).passiveAbility, game::EPassiveAbility{1});
    dialog.onCloseClicked();
}

TEST_F(ActionBarAssign, ObjectsAreTakenFromTheTargetWithTheirDefaultUse)
{
    m_pBar->setGameSession(m_pSession);
    TAssignObjectActionDialogController& dialog = m_pBar->objectDialog();
    QSignalSpy published(m_pBar.get(), &TActionBarController::publishGameAction);

    // A new assignment hides the dialog and asks for a target.
    m_pBar->onOpenAssignObjectActionDialog(9);
    ASSERT_EQ(published.count(), 1);
    EXPECT_TRUE(published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->hasType(
        input::EGameActionType::StartTargetSelection));
    EXPECT_TRUE(dialog.isWaitingForTarget());

    struct TCase
    {
        quint16 typeId;
        EHotkeyUseObjectType useType;
        TTypeId::EDetailKind kind;
        bool canBeEquiped;
        bool canBeMultiUsed;
    };
    const TCase cases[] = {
        {plainTypeId, EHotkeyUseObjectType::Use, TTypeId::Plain, false, false},
        {cumulativeTypeId, EHotkeyUseObjectType::Use, TTypeId::Cumulative, false, false},
        {armourTypeId, EHotkeyUseObjectType::Equip, TTypeId::Plain, true, false},
        // A worn container is used, not equipped; on the back or in the
        // inbox's slot it cannot be equipped at all.
        {backpackTypeId, EHotkeyUseObjectType::Use, TTypeId::Plain, false, false},
        {inboxPouchTypeId, EHotkeyUseObjectType::Use, TTypeId::Plain, false, false},
        {hipPouchTypeId, EHotkeyUseObjectType::Use, TTypeId::Plain, true, false},
        {ammoTypeId, EHotkeyUseObjectType::Use, TTypeId::Plain, true, false},
        {multiUseTypeId, EHotkeyUseObjectType::SelectUseTarget, TTypeId::Plain, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typeId);
        m_pBar->handleGameAction(std::make_shared<input::TGameActionTargetSelected>(
            nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(c.typeId)));
        EXPECT_TRUE(dialog.isShown());
        EXPECT_EQ(dialog.objectID(), c.typeId);
        EXPECT_EQ(dialog.objectType().m_DetailKind, c.kind);
        EXPECT_EQ(static_cast<EHotkeyUseObjectType>(dialog.useObjectType()), c.useType);
        EXPECT_EQ(dialog.canBeEquiped(), c.canBeEquiped);
        EXPECT_EQ(dialog.canBeMultiUsed(), c.canBeMultiUsed);
    }
    // An object that cannot be taken is refused in the status line.
    published.clear();
    m_pBar->handleGameAction(std::make_shared<input::TGameActionTargetSelected>(
        nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(fixedTypeId)));
    ASSERT_EQ(published.count(), 1);
    const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(
        published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->getText(), shownText(QStringLiteral("invalid_object")));
    EXPECT_EQ(dialog.objectID(), multiUseTypeId);

    // The end of the selection shows the hidden dialog again; later targets
    // are not the dialog's.
    dialog.hide();
    m_pBar->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::TargetSelectionFinished));
    EXPECT_FALSE(dialog.isWaitingForTarget());
    EXPECT_TRUE(dialog.dialogItem()->isVisible());
    m_pBar->handleGameAction(std::make_shared<input::TGameActionTargetSelected>(
        nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(plainTypeId)));
    EXPECT_EQ(dialog.objectID(), multiUseTypeId);

    dialog.onOkClicked(static_cast<uint>(EHotkeyUseObjectType::UseOnYourself), false);
    const THotkeyActionSetting stored = setting(9);
    EXPECT_EQ(stored.objectTypeId, multiUseTypeId);
    EXPECT_EQ(stored.useType, EHotkeyUseObjectType::UseOnYourself);
    EXPECT_TRUE(stored.chatText.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(9)->type() == TActionButtonController::OBJECT; }));
    EXPECT_EQ(m_pBar->button(9)->objectID(), multiUseTypeId);
    EXPECT_EQ(m_pBar->button(9)->useType(), EHotkeyUseObjectType::UseOnYourself);
    EXPECT_TRUE(noQmlWarnings());
}

// The preview is smoothed only when the option asks for antialiasing mode 1.
TEST_F(ActionBarAssign, TheObjectDialogSmoothsItsPreviewInAntialiasingModeOneOnly)
{
    m_pBar->setGameSession(m_pSession);
    for (const auto& [mode, smooth] : {std::pair{1, true}, {0, false}, {2, false}}) {
        m_pOptions->setIntOption(antialiasingMode, mode);
        m_pBar->onOpenAssignObjectActionDialog(9);
        EXPECT_EQ(m_pBar->objectDialog().clientSettingSmoothFiltering(), smooth) << mode;
    }
}

TEST_F(ActionBarAssign, ObjectSettingsShowOnlyWithASessionThatKnowsTheType)
{
    const auto store = [&](quint32 button, const THotkeyActionSetting& value) {
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        mappings[1][button] = value;
        options.setActionBarMappings(options.currentHotkeySetName, mappings);
        m_pOptions->setHotkeyOptions(options);
    };
    THotkeyActionSetting tiered;
    tiered.setUseObjectWithUpgradeTier(upgradeableTypeId, 2);
    tiered.useType = EHotkeyUseObjectType::Equip;
    store(1, tiered);
    THotkeyActionSetting unknown;
    unknown.setUseObject(4999);
    store(2, unknown);
    THotkeyActionSetting stack;
    stack.setUseObject(cumulativeTypeId);
    store(3, stack);
    // Without a session an object waits.
    EXPECT_EQ(m_pBar->button(1)->type(), TActionButtonController::EMPTY);

    m_pBar->setGameSession(m_pSession);
    EXPECT_EQ(m_pBar->button(1)->type(), TActionButtonController::OBJECT);
    EXPECT_EQ(m_pBar->button(1)->objectUpgradeTier(), 2u);
    EXPECT_TRUE(m_pBar->button(1)->isEquipeAction());
    // A type the appearances do not know leaves the button empty.
    EXPECT_EQ(m_pBar->button(2)->type(), TActionButtonController::EMPTY);
    EXPECT_EQ(m_pBar->button(3)->type(), TActionButtonController::OBJECT);

    // Editing the tiered object keeps its tier and use.
    m_pBar->onOpenAssignObjectActionDialog(1);
    TAssignObjectActionDialogController& dialog = m_pBar->objectDialog();
    EXPECT_EQ(dialog.upgradeTier(), 2u);
    EXPECT_EQ(static_cast<EHotkeyUseObjectType>(dialog.useObjectType()), EHotkeyUseObjectType::Equip);
    dialog.onOkClicked(static_cast<uint>(EHotkeyUseObjectType::Use), false);
    EXPECT_TRUE(setting(1).hasUpgradeTier());
    EXPECT_EQ(setting(1).upgradeTier, 2);
    EXPECT_EQ(setting(1).useType, EHotkeyUseObjectType::Use);
    // A use type beyond the five is no request.
    m_pBar->onOpenAssignObjectActionDialog(1);
    QSignalSpy requests(&dialog, &TAssignObjectActionDialogController::requestAssignObject);
    dialog.onApplyClicked(5, false);
    EXPECT_EQ(requests.count(), 0);
}

// The names of assigned objects the game session does not know yet are
// asked for once the login succeeded, and not before.
TEST_F(ActionBarAssign, ObjectInformationIsAskedForOnceTheLoginSucceeded)
{
    m_pSession->containerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
        m_pSession->containerStorage, std::make_shared<container::TStashStorage>(),
        std::make_shared<container::TObjectCountStorage>(),
        std::make_shared<container::TDepotSearchDetailListStorage>(), m_pSession->objectAppearanceInstanceInfoStorage,
        m_pSession->appearanceInstanceFactory, nullptr);
    std::vector<orvan::protobuf::protocol::GameclientMessageGetObjectInfo> requests;
    QObject::connect(
        m_pSession->containerProtocolMessageHandler.get(),
        &container::TContainerProtocolMessageHandler::sendGetObjectInfoMessage,
        [&](const orvan::protobuf::protocol::GameclientMessageGetObjectInfo& message) { requests.push_back(message); });
    m_pSession->objectAppearanceInstanceInfoStorage->setName(TTypeId::plain(armourTypeId), QStringLiteral("armour"));
    m_pBar->setGameSession(m_pSession);
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    auto mappings = options.actionBarMappings(options.currentHotkeySetName);
    mappings[1][1].setUseObject(plainTypeId);
    mappings[1][2].setUseObject(armourTypeId);
    options.setActionBarMappings(options.currentHotkeySetName, mappings);
    m_pOptions->setHotkeyOptions(options);
    ASSERT_EQ(m_pBar->button(1)->type(), TActionButtonController::OBJECT);
    QCoreApplication::processEvents();
    EXPECT_TRUE(requests.empty()) << "the login has not succeeded yet";

    emit m_pSession->gameLoginSuccessful();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.empty(); }));
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].objects_size(), 1) << "the armour's name is known";
    EXPECT_EQ(requests[0].objects(0).type_id(), plainTypeId);
}

TEST_F(ActionBarAssign, ObjectButtonsCountWhatThePlayerOwns)
{
    const auto store = [&](quint32 button, quint16 typeId) {
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        mappings[1][button].setUseObject(typeId);
        options.setActionBarMappings(options.currentHotkeySetName, mappings);
        m_pOptions->setHotkeyOptions(options);
    };
    const auto stackKey = TTypeId::cumulative(cumulativeTypeId, 1);
    m_pSession->objectAppearanceInstanceInfoStorage->setOwnedCount(stackKey, 300);
    m_pSession->objectAppearanceInstanceInfoStorage->setName(stackKey, QStringLiteral("<b>coin</b>"));
    m_pBar->setGameSession(m_pSession);
    store(1, cumulativeTypeId);
    store(2, TAssignSession::runeTypeId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(2)->type() == TActionButtonController::OBJECT; }));
    // The count is whole; the picture's identifier holds at most 255.
    EXPECT_EQ(m_pBar->button(1)->objectCount(), 300u);
    EXPECT_EQ(appearances::makeObjectIdentifier(m_pBar->button(1)->objectInstance()).m_Count, 255);
    EXPECT_TRUE(m_pBar->button(1)->isEnabled());
    EXPECT_TRUE(m_pBar->button(1)->tooltip().contains(QStringLiteral("&lt;b&gt;coin")));
    // A rune the player has none of is disabled whatever else holds.
    EXPECT_EQ(m_pBar->button(2)->objectCount(), 0u);
    EXPECT_FALSE(m_pBar->button(2)->isEnabled());
}

// A rune on a button is usable from exactly its level and magic level on:
// one short of either disables it.
TEST_F(ActionBarAssign, ARuneIsUsableFromItsLevelAndMagicLevelOn)
{
    const quint16 runeType = TAssignSession::runeTypeId();
    const game::TRuneInfo& rune = game::runeDefinitions().at(runeType);
    ASSERT_GT(rune.minimumCasterLevel, 0);
    ASSERT_GT(rune.minimumMagicLevel, 0.0);
    m_pSession->objectAppearanceInstanceInfoStorage->setOwnedCount(TTypeId::cumulative(runeType, 1), 5);
    m_pBar->setGameSession(m_pSession);
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    auto mappings = options.actionBarMappings(options.currentHotkeySetName);
    mappings[1][1].setUseObject(runeType);
    options.setActionBarMappings(options.currentHotkeySetName, mappings);
    m_pOptions->setHotkeyOptions(options);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(1)->type() == TActionButtonController::OBJECT; }));

    const struct
    {
        int levelShort;
        double magicLevelShort;
        bool usable;
    } cases[] = {{0, 0.0, true}, {0, 1.0, false}, {1, 0.0, false}, {0, 0.0, true}};
    game::TPlayerData& player = *m_pSession->playerData;
    player.setVocation(*rune.allowedVocations.begin());
    for (const auto& c : cases) {
        player.setLevel(static_cast<quint16>(rune.minimumCasterLevel - c.levelShort));
        const double magicLevel = rune.minimumMagicLevel - c.magicLevelShort;
        player.setSkill(4, magicLevel, magicLevel, magicLevel, 0.0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(1)->isEnabled() == c.usable; }))
            << "level short by " << c.levelShort << ", magic level short by " << c.magicLevelShort;
    }
}

// Object buttons count down: a rune with its own cooldown, a multi-use
// object with the general one; an object worn by its button has none.
TEST_F(ActionBarAssign, ObjectButtonsShowRuneAndMultiUseCooldownsButEquipOnesNone)
{
    auto pClock = std::make_shared<testsupport::TSettableClockService>();
    auto pCooldowns = std::make_shared<game::TCooldownStorage>(&m_Spells, pClock);
    m_pSession->cooldownStorage = pCooldowns;
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    auto mappings = options.actionBarMappings(options.currentHotkeySetName);
    mappings[1][1].setUseObject(TAssignSession::runeTypeId());
    mappings[1][2].setUseObject(multiUseTypeId);
    mappings[1][3].setUseObject(multiUseTypeId);
    mappings[1][3].useType = EHotkeyUseObjectType::Equip;
    mappings[1][4].setUseObject(plainTypeId);
    options.setActionBarMappings(options.currentHotkeySetName, mappings);
    m_pOptions->setHotkeyOptions(options);
    m_pBar->setGameSession(m_pSession);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(4)->type() == TActionButtonController::OBJECT; }));

    pCooldowns->setMultiUseCooldown(1'000, 3'000);
    m_pBar->updateWithTimestamp(2'000);
    EXPECT_EQ(m_pBar->button(1)->cooldownEnd(), 3'000) << "a rune shares the multi-use cooldown";
    EXPECT_EQ(m_pBar->button(2)->cooldownEnd(), 3'000);
    EXPECT_EQ(m_pBar->button(3)->cooldownEnd(), 0) << "worn, not used";
    EXPECT_EQ(m_pBar->button(4)->cooldownEnd(), 0) << "neither rune nor multi-use";
    EXPECT_GT(m_pBar->button(2)->cooldownRemainingPercent(), 0u);

    // The rune's own spell cooldown outlasts the multi-use one.
    const game::TRuneInfo& rune = game::runeDefinitions().at(TAssignSession::runeTypeId());
    pCooldowns->startSpellCooldown(rune.spellId, 9'000);
    m_pBar->updateWithTimestamp(2'500);
    EXPECT_EQ(m_pBar->button(1)->cooldownEnd(), 9'000);
    EXPECT_EQ(m_pBar->button(2)->cooldownEnd(), 3'000);
}

// A stack that grows or shrinks shows its new size: the picture's identifier
// carries the count (at most 255), the button the whole count.
TEST_F(ActionBarAssign, AStacksPictureFollowsItsCount)
{
    const auto stackKey = TTypeId::cumulative(cumulativeTypeId, 1);
    m_pSession->objectAppearanceInstanceInfoStorage->setOwnedCount(stackKey, 3);
    m_pBar->setGameSession(m_pSession);
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    auto mappings = options.actionBarMappings(options.currentHotkeySetName);
    mappings[1][1].setUseObject(cumulativeTypeId);
    options.setActionBarMappings(options.currentHotkeySetName, mappings);
    m_pOptions->setHotkeyOptions(options);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->button(1)->type() == TActionButtonController::OBJECT; }));
    EXPECT_EQ(appearances::makeObjectIdentifier(m_pBar->button(1)->objectInstance()).m_Count, 3);

    QSignalSpy appearance(m_pBar->button(1), &TActionButtonController::appearanceChanged);
    for (const quint32 count : {7u, 300u, 2u}) {
        SCOPED_TRACE(count);
        m_pSession->objectAppearanceInstanceInfoStorage->setOwnedCount(stackKey, count);
        m_pBar->onEnableConditionsChanged();
        EXPECT_EQ(m_pBar->button(1)->objectCount(), count);
        EXPECT_EQ(appearances::makeObjectIdentifier(m_pBar->button(1)->objectInstance()).m_Count,
                  std::min<quint32>(count, 255));
        EXPECT_EQ(m_pBar->button(1)->type(), TActionButtonController::OBJECT);
    }
    EXPECT_GE(appearance.count(), 3);
}

TEST_F(ActionBarAssign, TheObjectDialogOffersSmartModeForLinkedFormsOnly)
{
    m_pBar->setGameSession(m_pSession);
    TAssignObjectActionDialogController& dialog = m_pBar->objectDialog();
    struct TCase
    {
        quint16 typeId;
        bool smartMode;
    };
    const TCase cases[] = {{ringTypeId, true}, {wornRingTypeId, true}, {armourTypeId, false}, {plainTypeId, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typeId);
        dialog.openForEdit(9, TTypeId::plain(c.typeId), EHotkeyUseObjectType::Equip, false, false);
        EXPECT_EQ(dialog.canHaveSmartMode(), c.smartMode);
        QQuickItem* pBox = findItem(dialog.dialogItem(), QStringLiteral("smartMode"));
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->isVisible(), c.smartMode);
    }

    // The box ticked while Equip is chosen goes into the setting.
    dialog.openForEdit(9, TTypeId::plain(ringTypeId), EHotkeyUseObjectType::Equip, false, false);
    QQuickItem* pBox = findItem(dialog.dialogItem(), QStringLiteral("smartMode"));
    ASSERT_NE(pBox, nullptr);
    EXPECT_TRUE(pBox->isEnabled());
    clickItem(pBox);
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("okButton")));
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(setting(9).objectTypeId, ringTypeId);
    EXPECT_TRUE(setting(9).useEquipSmartMode);

    // The generated set links its expiring ring and the form it turns back
    // into when the appearances are read.
    const orvan::test::TGeneratedAppearances& generated = orvan::test::TGeneratedAppearances::instance();
    ASSERT_TRUE(generated.error().isEmpty()) << generated.error().toStdString();
    dialog.setAppearanceInstanceFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(generated.manager()));
    for (const auto& [role, smartMode] :
         {std::pair{"expire", true}, std::pair{"expirestop", true}, std::pair{"wearout", false}}) {
        SCOPED_TRACE(role);
        dialog.openForEdit(9, TTypeId::plain(generated.role(QString::fromLatin1(role)).second),
                           EHotkeyUseObjectType::Equip, false, false);
        EXPECT_TRUE(dialog.canBeEquiped());
        EXPECT_EQ(dialog.canHaveSmartMode(), smartMode);
    }
    dialog.close();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarAssign, SmartEquipShowsTheWornFormOrTheOneCarried)
{
    m_pBar->setGameSession(m_pSession);
    struct TCase
    {
        const char* what;
        quint16 assigned;
        bool smartMode;
        quint16 worn;
        quint16 shown;
        bool equipped;
    };
    const TCase cases[] = {
        {"neither form worn", ringTypeId, true, 0, ringTypeId, false},
        {"the assigned form worn", ringTypeId, true, ringTypeId, ringTypeId, true},
        {"the linked form worn", ringTypeId, true, wornRingTypeId, wornRingTypeId, true},
        {"neither worn, the assigned form animates", wornRingTypeId, true, 0, ringTypeId, false},
        {"the animated form worn", wornRingTypeId, true, wornRingTypeId, wornRingTypeId, true},
        {"without smart mode the linked form is another object", ringTypeId, false, wornRingTypeId, ringTypeId, false},
        {"without smart mode an animated form stays", wornRingTypeId, false, 0, wornRingTypeId, false},
        {"an object without a linked form", armourTypeId, true, 0, armourTypeId, false},
        {"neither worn, both forms animate: the assigned form's flag decides", amuletTypeId, true, 0, otherAmuletTypeId,
         false},
        {"the other animated form worn", amuletTypeId, true, otherAmuletTypeId, otherAmuletTypeId, true},
    };
    const TActionButtonController& button = *m_pBar->button(1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_pBar->onClearAction(1);
        ASSERT_EQ(button.type(), TActionButtonController::EMPTY);
        m_pSession->wear(c.worn);
        storeEquip(1, c.assigned, c.smartMode);
        ASSERT_EQ(button.type(), TActionButtonController::OBJECT);
        EXPECT_EQ(button.objectID(), c.shown);
        EXPECT_EQ(button.objectIsEquiped(), c.equipped);
        EXPECT_TRUE(button.isEquipeAction());
        EXPECT_EQ(button.useEquipSmartMode(), c.smartMode);
    }
}

TEST_F(ActionBarAssign, ASmartButtonFollowsTheRingOnAndOffTheFinger)
{
    container::TObjectAppearanceInstanceInfoStorage& infos = *m_pSession->objectAppearanceInstanceInfoStorage;
    infos.setOwnedCount(TTypeId::plain(ringTypeId), 1);
    infos.setName(TTypeId::plain(ringTypeId), QStringLiteral("plain ring"));
    infos.setName(TTypeId::plain(wornRingTypeId), QStringLiteral("glowing ring"));
    m_pBar->setGameSession(m_pSession);
    storeEquip(1, ringTypeId, true);
    const TActionButtonController& button = *m_pBar->button(1);
    EXPECT_EQ(button.objectID(), ringTypeId);
    EXPECT_EQ(button.objectCount(), 1u);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(button.tooltip().contains(QStringLiteral("plain ring")));

    // Put on, the ring turns into its worn form: the button shows it, still
    // counted and usable, named, and offering to take it off.
    QSignalSpy appearance(&button, &TActionButtonController::appearanceChanged);
    m_pSession->wear(wornRingTypeId);
    EXPECT_EQ(button.objectID(), wornRingTypeId);
    EXPECT_TRUE(button.objectIsEquiped());
    EXPECT_EQ(button.objectCount(), 1u);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(button.tooltip().contains(QStringLiteral("glowing ring")));
    EXPECT_TRUE(button.tooltip().contains(
        shownText(QStringLiteral("actionbar_tooltip_unequip_object")).arg(QStringLiteral("glowing ring"))));
    EXPECT_GT(appearance.count(), 0);
    // The server now counts the worn form instead: the pair's count holds.
    infos.setOwnedCount(TTypeId::plain(ringTypeId), 0);
    infos.setOwnedCount(TTypeId::plain(wornRingTypeId), 1);
    QSignalSpy infosChanged(&infos, &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !infosChanged.isEmpty(); }));
    EXPECT_EQ(button.objectCount(), 1u);
    EXPECT_TRUE(button.isEnabled());

    // Taken off, the animated worn form points back to the one carried.
    m_pSession->wear(0);
    EXPECT_EQ(button.objectID(), ringTypeId);
    EXPECT_FALSE(button.objectIsEquiped());
    EXPECT_EQ(button.objectCount(), 1u);
    // The setting keeps the form assigned.
    EXPECT_EQ(setting(1).objectTypeId, ringTypeId);
}

TEST_F(ActionBarAssign, ObjectCountsAddTheLinkedForm)
{
    container::TObjectAppearanceInstanceInfoStorage& infos = *m_pSession->objectAppearanceInstanceInfoStorage;
    m_pBar->setGameSession(m_pSession);
    struct TCase
    {
        quint16 typeId;
        quint16 linkedTypeId;
        quint32 owned;
        quint32 linkedOwned;
        quint32 count;
        bool enabled;
    };
    const TCase cases[] = {
        {ringTypeId, wornRingTypeId, 0, 0, 0, false},
        {ringTypeId, wornRingTypeId, 0, 1, 1, true},
        {ringTypeId, wornRingTypeId, 1, 1, 2, true},
        {wornRingTypeId, ringTypeId, 1, 0, 1, true},
        // The whole count shows; the picture's identifier holds at most 255.
        {stackTypeId, linkedStackTypeId, 200, 100, 300, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typeId);
        m_pBar->onClearAction(1);
        infos.resetOwnedCounts();
        infos.setOwnedCount(TTypeId::plain(c.typeId), c.owned);
        infos.setOwnedCount(TTypeId::plain(c.linkedTypeId), c.linkedOwned);
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        mappings[1][1].setUseObject(c.typeId);
        options.setActionBarMappings(options.currentHotkeySetName, mappings);
        m_pOptions->setHotkeyOptions(options);
        const TActionButtonController& button = *m_pBar->button(1);
        EXPECT_EQ(button.objectCount(), c.count);
        EXPECT_EQ(button.isEnabled(), c.enabled);
        if (c.typeId == stackTypeId)
            EXPECT_EQ(appearances::makeObjectIdentifier(button.objectInstance()).m_Count, 255);
    }
}

TEST_F(ActionBarAssign, ADroppedObjectOpensTheDialogOrWithAltIsAssignedAtOnce)
{
    TDragAndDropController dragAndDrop(root(), nullptr, m_pSession->appearanceInstanceFactory);
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 &dragAndDrop);
    const auto drag = [&](quint16 typeId) {
        dragAndDrop.startDrag(nullptr,
                              std::make_shared<input::TGameActionMoveObject>(
                                  nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId), 1));
    };
    // Without a session a drop takes nothing.
    drag(armourTypeId);
    m_pBar->onDropped(10);
    EXPECT_FALSE(m_pBar->objectDialog().isShown());

    m_pBar->setGameSession(m_pSession);
    m_pBar->onDropped(10);
    ASSERT_TRUE(m_pBar->objectDialog().isShown());
    EXPECT_EQ(m_pBar->objectDialog().objectID(), armourTypeId);
    EXPECT_EQ(static_cast<EHotkeyUseObjectType>(m_pBar->objectDialog().useObjectType()), EHotkeyUseObjectType::Equip);
    EXPECT_TRUE(setting(10).isEmpty());
    m_pBar->objectDialog().onCloseClicked();

    drag(multiUseTypeId);
    dragAndDrop.onDragAndDropConfirmed(Qt::AltModifier);
    m_pBar->onDropped(11);
    EXPECT_FALSE(m_pBar->objectDialog().isShown());
    EXPECT_EQ(setting(11).objectTypeId, multiUseTypeId);
    EXPECT_EQ(setting(11).useType, EHotkeyUseObjectType::SelectUseTarget);
    // The drag is taken: a second drop finds nothing.
    m_pBar->onDropped(12);
    EXPECT_TRUE(setting(12).isEmpty());
    m_pBar->setGameSession(nullptr);
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

TEST_F(ActionBarAssign, TutorialMarkersReachOnlyTheNamedButtonOfThisBar)
{
    m_pBar->handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationActionButtonGameActionContext>(2, 4)));
    EXPECT_EQ(m_pBar->button(4)->tutorialMarkerID(), 0u);
    const auto pMarker = std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationActionButtonGameActionContext>(1, 4));
    m_pBar->handleGameAction(pMarker);
    EXPECT_EQ(m_pBar->button(4)->tutorialMarkerID(), static_cast<quint32>(pMarker->getMarkerId()));
    EXPECT_EQ(m_pBar->button(5)->tutorialMarkerID(), 0u);
    QSignalSpy removed(m_pBar->button(4), &TActionButtonController::tutorialMarkerIDChanged);
    m_pBar->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(m_pBar->button(4)->tutorialMarkerID(), 0u);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(ActionBarAssign, TheFirstVisibleButtonIsKeptPerCharacter)
{
    // The frame's deferred refresh needs the session's cooldown storage.
    m_pSession->cooldownStorage =
        std::make_shared<game::TCooldownStorage>(&m_Spells, std::make_shared<testsupport::TSettableClockService>());
    m_pBar->setGameSession(m_pSession);
    m_pBar->setFirstVisibleButtonId(12);
    EXPECT_EQ(m_pSession->m_pActionBars->firstVisibleButton(1), 12);
    // While the game window is not shown the position is not saved.
    m_pBar->setFirstVisibleButtonIdCanBeSaved(false);
    m_pBar->setFirstVisibleButtonId(3);
    EXPECT_EQ(m_pSession->m_pActionBars->firstVisibleButton(1), 12);
    m_pBar->setFirstVisibleButtonIdCanBeSaved(true);

    // Another character's value comes back on the next frame.
    TActionBarOptions loaded;
    loaded.fromJson(QJsonObject{{QStringLiteral("firstVisibleButtons"), QJsonObject{{QStringLiteral("1"), 20}}}});
    m_pSession->m_pActionBars->fromJson(loaded.toJson());
    emit m_pSession->characterConfigurationManager->configurationLoadedForCharacter();
    EXPECT_EQ(m_pBar->firstVisibleButtonId(), 3);
    QSignalSpy changed(m_pBar.get(), &TActionBarController::firstVisibleButtonIdChanged);
    m_pBar->updateWithTimestamp(1000);
    EXPECT_EQ(m_pBar->firstVisibleButtonId(), 20);
    EXPECT_EQ(changed.count(), 1);
    m_pBar->updateWithTimestamp(1016);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace orvan::gamewindow::test
