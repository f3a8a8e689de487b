// The preset dialog: which names are valid, which codes import, and what OK
// does in each mode.
#include "dialogtestfixture.h"
#include "skillwheelsession.h"

#include "skillwheel/presetcode.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"

#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using TPresetDialog = TSkillWheelPresetManagmentDialogController;

// Codes come from the real exporter, so the import tests also cover the round trip from wheel to
// code and back.
QString codeOf(const sw::TSkillWheel& wheel)
{
    return QString::fromStdString(sw::exportPresetCode(wheel));
}

// Each test starts with one stored preset, "Existing", and a knight's session. The dialog is given
// that session only after the preset is in the storage.
class SkillWheelPresetDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_Session.pStorage->addPreset(QStringLiteral("Existing"), grownWheel(0, 100));
        m_pDialog = std::make_unique<TPresetDialog>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_Session.pSession);
    }
    void TearDown() override
    {
        // The dialog was built on the base fixture's engine and root item, so it has to go before
        // the base tears down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    TSkillWheelSession m_Session;
    std::unique_ptr<TPresetDialog> m_pDialog;
};

TEST_F(SkillWheelPresetDialog, NamesAreTrimmedAndMustBeNewAndNotEmpty)
{
    EXPECT_EQ(m_pDialog->maxNameLength(), 29);
    struct TCase
    {
        QString text;
        bool valid;
        // The trimmed name is kept even when it is refused, so this is checked for invalid names
        // too.
        QString stored;
    };
    // Trimming comes before the comparison with the stored names: " Existing " becomes "Existing"
    // and is refused as a duplicate, and three blanks become an empty name.
    for (const TCase& c : {TCase{QStringLiteral("   "), false, QString()},
                           TCase{QStringLiteral("  Hunt  "), true, QStringLiteral("Hunt")},
                           TCase{QStringLiteral("Existing"), false, QStringLiteral("Existing")},
                           TCase{QStringLiteral(" Existing "), false, QStringLiteral("Existing")}}) {
        m_pDialog->setNewName(c.text);
        EXPECT_EQ(m_pDialog->nameIsValid(), c.valid) << c.text.toStdString();
        EXPECT_EQ(m_pDialog->newName(), c.stored);
    }
    // Without a session any name but an empty one will do.
    TPresetDialog alone(nullptr, nullptr);
    alone.setNewName(QStringLiteral("Existing"));
    EXPECT_TRUE(alone.nameIsValid());
}

TEST_F(SkillWheelPresetDialog, ImportCodesAreCheckedForVocationAndValidity)
{
    const QString knight = codeOf(grownWheel(0, 300));
    const QString druid = codeOf(grownWheel(3, 300));
    sw::TSkillWheel overfull = sw::emptySkillWheel(0);
    // One point above the tile's maximum. The wheel is still a knight's, so the expected error can
    // only come from the points and not from the vocation.
    overfull.grid.points[14] = overfull.configuration().getMaxPoints(14) + 1;
    const QString invalid = qtTrId("skill_wheel_manage_presets_invalid_import_string");
    struct TCase
    {
        QString text;
        QString error;
    };
    // Blanks around a code are dropped, and of several code parameters in a link the last one
    // counts: XX is passed over for the knight's code. A druid's code gets its own message, while
    // an overfull wheel, an empty text and garbage share the general one.
    for (const TCase& c :
         {TCase{knight, QString()}, TCase{QStringLiteral("  ") + knight + QStringLiteral(" "), QString()},
          TCase{QStringLiteral("https://planner.example/?a=1&code=XX&code=") + knight, QString()},
          TCase{druid, qtTrId("skill_wheel_manage_presets_vocation_mismatch")}, TCase{codeOf(overfull), invalid},
          TCase{QString(), invalid}, TCase{QStringLiteral("K0garbage"), invalid}}) {
        m_pDialog->setImportString(c.text);
        EXPECT_EQ(m_pDialog->importStringError(), c.error) << c.text.toStdString();
    }
    m_pDialog->setImportString(QStringLiteral("https://planner.example/?a=1&code=") + knight);
    // What is kept is the bare code, not the link it was pasted in.
    EXPECT_EQ(m_pDialog->importString(), knight);
}

TEST_F(SkillWheelPresetDialog, OkRenamesCreatesAndImportsThroughTheStorage)
{
    QSignalSpy names(m_pDialog.get(), &TPresetDialog::newPresetName);
    // Renaming emits the new name twice.
    m_pDialog->openDialog(QStringLiteral("Existing"), TPresetDialog::Rename);
    m_pDialog->setNewName(QStringLiteral("Renamed"));
    m_pDialog->onOkClicked(TPresetDialog::Rename);
    EXPECT_EQ(names.count(), 2);
    EXPECT_TRUE(m_Session.pStorage->hasPreset(QStringLiteral("Renamed")));
    EXPECT_FALSE(m_Session.pStorage->hasPreset(QStringLiteral("Existing")));

    // A new empty preset of the player's vocation, once.
    names.clear();
    m_pDialog->openDialog(QStringLiteral("Renamed"), TPresetDialog::NewEmptyPreset);
    m_pDialog->setNewName(QStringLiteral("Blank"));
    m_pDialog->onOkClicked(TPresetDialog::NewEmptyPreset);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Blank")), sw::emptySkillWheel(0));
    // A druid's empty preset is a druid's wheel.
    m_Session.pSession->playerData->setVocation(4);
    m_pDialog->openDialog(QStringLiteral("Renamed"), TPresetDialog::NewEmptyPreset);
    m_pDialog->setNewName(QStringLiteral("Druid blank"));
    m_pDialog->onOkClicked(TPresetDialog::NewEmptyPreset);
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Druid blank")), sw::emptySkillWheel(3));
    // The imports below need the knight again, or the druid's code would be accepted and the
    // knight's refused.
    m_Session.pSession->playerData->setVocation(1);
    names.clear();

    // An import with an error stores nothing; a good one is stored.
    m_pDialog->openDialog(QStringLiteral("Renamed"), TPresetDialog::ImportPreset);
    m_pDialog->setNewName(QStringLiteral("Imported"));
    // A druid's code for a knight gives the vocation error, so OK must leave the storage as it
    // was.
    m_pDialog->setImportString(codeOf(grownWheel(3, 50)));
    m_pDialog->onOkClicked(TPresetDialog::ImportPreset);
    EXPECT_FALSE(m_Session.pStorage->hasPreset(QStringLiteral("Imported")));
    m_pDialog->openDialog(QStringLiteral("Renamed"), TPresetDialog::ImportPreset);
    m_pDialog->setNewName(QStringLiteral("Imported"));
    m_pDialog->setImportString(codeOf(grownWheel(0, 50)));
    m_pDialog->onOkClicked(TPresetDialog::ImportPreset);
    // The wheel read from the code equals the one exported, so nothing is lost on the way.
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Imported")), grownWheel(0, 50));

    // A copy of the current preset.
    m_pDialog->openDialog(QStringLiteral("Imported"), TPresetDialog::CopyPreset);
    m_pDialog->setNewName(QStringLiteral("Copy"));
    m_pDialog->onOkClicked(TPresetDialog::CopyPreset);
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Copy")), grownWheel(0, 50));
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// The page shows the English texts of its ids.
TEST_F(SkillWheelPresetDialog, ThePageShowsItsTexts)
{
    m_pDialog->openDialog(QStringLiteral("Existing"), TPresetDialog::NewEmptyPreset);
    QQuickItem* pItem = m_pDialog->dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("skill_wheel_manage_presets_caption_new"));
    // qtTrId returns the id itself when no translation is loaded. The comparison above would then
    // pass with the bare id on both sides, so this check proves that a real text exists.
    EXPECT_NE(qtTrId("skill_wheel_manage_presets_caption_new"),
              QStringLiteral("skill_wheel_manage_presets_caption_new"));
    QQuickItem* pEmpty = findItem(pItem, QStringLiteral("emptyPresetChoice"));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("skill_wheel_manage_presets_empty_preset"));
    // The choices' captions read light on the dark dialog.
    EXPECT_GT(pEmpty->property("palette").value<QPalette>().color(QPalette::WindowText).lightness(), 180);
    m_pDialog->close();

    // Renaming has its own caption.
    m_pDialog->openDialog(QStringLiteral("Existing"), TPresetDialog::Rename);
    // The item is fetched anew after reopening, instead of using the pointer from before the
    // close.
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->dialogItem()->property("caption").toString(),
              qtTrId("skill_wheel_manage_presets_caption_rename"));
    EXPECT_NE(qtTrId("skill_wheel_manage_presets_caption_rename"),
              QStringLiteral("skill_wheel_manage_presets_caption_rename"));
}

} // namespace
} // namespace orvan::gamewindow::test
