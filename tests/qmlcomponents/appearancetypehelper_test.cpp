// Object names, descriptions and ids by name over the generated appearances.
#include "appearances/appearancesmanager.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

using namespace orvan;

// The sword's id comes from the generated data by role, and its name from the manager. Both lookup
// directions are then held against that one record, so no id or name is spelled out here.
TEST(AppearanceTypeHelper, NamesAndIdsOfObjectTypes)
{
    const auto& generated = test::TGeneratedAppearances::instance();
    // ASSERT leaves the test on a generator error, before the manager is dereferenced below.
    ASSERT_TRUE(generated.error().isEmpty()) << generated.error().toStdString();
    const qmlcomponents::TAppearanceTypeHelperQmlService helper(generated.manager(), nullptr);
    const auto& manager = *generated.manager();
    const auto [kind, swordID] = generated.role("table:short_sword");
    ASSERT_EQ(kind, appearances::EAppearanceKind::Object);
    const appearances::TAppearanceType& sword = manager.getAppearanceType(kind, swordID);
    ASSERT_FALSE(sword.name().isEmpty());

    // Each word capitalised, the description as stored.
    const QString name = helper.getObjectAppearanceTypeNameForID(swordID);
    EXPECT_EQ(name.toLower(), sword.name().toLower());
    // SkipEmptyParts matters for at(0): two spaces in a row would otherwise yield an empty word,
    // which has no first character.
    for (const QString& word : name.split(' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(word.at(0).isUpper()) << name.toStdString();
    EXPECT_EQ(helper.getObjectAppearanceTypeDescriptionForID(swordID), sword.description());

    struct TCase
    {
        QString m_Name;
        int m_ID;
        const char* m_Why;
    };
    // 0 stands for "not found". The upper-case name must still find the sword, while one leading
    // space is enough to miss it.
    for (const TCase& c : {TCase{sword.name().toUpper(), swordID, "differs only in case"},
                           TCase{sword.name(), swordID, "exact"}, TCase{QString(), 0, "empty name"},
                           TCase{" " + sword.name(), 0, "not trimmed"}, TCase{"no such thing", 0, "unknown"}})
        EXPECT_EQ(helper.getObjectAppearanceTypeIDByName(c.m_Name), c.m_ID) << c.m_Why;

    // An id without an object type: empty, never an error; an outfit id is
    // not an object's.
    const auto [outfitKind, outfitID] = generated.role("mount");
    ASSERT_EQ(outfitKind, appearances::EAppearanceKind::Outfit);
    // Ids are looked up per kind, so the same number could also belong to an object. The empty
    // results below hold only if it doesn't.
    ASSERT_FALSE(manager.hasAppearanceType(appearances::EAppearanceKind::Object, outfitID));
    // The last id equals the sword's in its low 16 bits. Were the sword 5, this would be 65541,
    // and a lookup that cut it to 16 bits would wrongly answer with the sword.
    for (int id : {static_cast<int>(outfitID), 0, -1, 65536 + static_cast<int>(swordID)}) {
        EXPECT_TRUE(helper.getObjectAppearanceTypeNameForID(id).isEmpty()) << id;
        EXPECT_TRUE(helper.getObjectAppearanceTypeDescriptionForID(id).isEmpty()) << id;
    }
}
