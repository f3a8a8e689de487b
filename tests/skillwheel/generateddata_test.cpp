// The generated wheel codes and "wheelOfDestiny" files of the small asset
// set, read as its manifest says they read.
#include "skillwheel/presetcode.h"
#include "skillwheel/skillwheelstorage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace orvan::skillwheel {
namespace {

// A file that does not open is reported, but the function still returns, with empty bytes; ASSERT
// cannot be used in a function that returns a value. Callers then see an empty document, which
// their own checks on the contents reject.
QByteArray readGenerated(const QString& relative)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/") + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

// Missing keys turn into empty objects along this chain rather than errors, so the tests check
// that their part of the manifest is there.
QJsonObject userFiles()
{
    return QJsonDocument::fromJson(readGenerated("assets.json")).object().value("userfiles").toObject();
}

TEST(SkillWheelGeneratedData, CodesReadAsListed)
{
    const QJsonArray codes = userFiles().value("wheel_codes").toArray();
    // Without a lower bound, an empty or missing list would let the loop below pass without
    // checking a single code.
    ASSERT_GE(codes.size(), 20);
    for (const QJsonValue& value : codes) {
        const QJsonObject entry = value.toObject();
        const std::string name = entry.value("name").toString().toStdString();
        const std::string code = entry.value("code").toString().toStdString();
        // The leading :: is needed because inside orvan::skillwheel the plain name skillwheel
        // finds this namespace first.
        const auto wheel = ::skillwheel::importPresetCode(code);
        ASSERT_EQ(wheel.has_value(), entry.value("result").toString() == "wheel") << name;
        if (!wheel)
            continue;
        EXPECT_EQ(wheel->vocation, entry.value("vocation").toInt()) << name;
        const QJsonArray points = entry.value("points").toArray();
        for (int tile = 0; tile < ::skillwheel::tileCount; ++tile)
            EXPECT_EQ(wheel->grid.points[tile], points[tile].toInt()) << name << " tile " << tile;
        const QJsonArray gems = entry.value("gems").toArray();
        for (int domain = 0; domain < ::skillwheel::domainCount; ++domain) {
            const QJsonValue gem = gems[domain];
            // A null entry means an empty socket. Both sides must agree before the gem is
            // dereferenced below.
            ASSERT_EQ(wheel->gems[domain].has_value(), !gem.isNull()) << name << " domain " << domain;
            if (gem.isNull())
                continue;
            const QJsonArray mods = gem.toArray();
            EXPECT_EQ(wheel->gems[domain]->basicMod, mods[0].toInt()) << name;
            // A missing mod becomes -1 on both sides. Mod numbers start at 0, so an absent mod can
            // never equal a listed one.
            EXPECT_EQ(wheel->gems[domain]->secondBasicMod.value_or(-1), mods[1].isNull() ? -1 : mods[1].toInt());
            EXPECT_EQ(wheel->gems[domain]->supremeMod.value_or(-1), mods[2].isNull() ? -1 : mods[2].toInt());
        }
        // Reading and validity are separate results: a code may decode into a wheel that breaks
        // the wheel's rules, and the manifest lists both.
        EXPECT_EQ(::skillwheel::isValidSkillWheel(*wheel), entry.value("valid").toBool()) << name;
        // The valid wheels of each vocation are written back as they came.
        if (name.rfind("valid-", 0) == 0 || name.rfind("given-", 0) == 0)
            EXPECT_EQ(::skillwheel::exportPresetCode(*wheel), code) << name;
    }
}

TEST(SkillWheelGeneratedData, PresetFilesLoadAndKeepWhatDoesNotRead)
{
    const QJsonObject variants = userFiles().value("variants").toObject().value("wheelOfDestiny").toObject();
    ASSERT_TRUE(variants.contains("mistyped"));
    for (auto it = variants.begin(); it != variants.end(); ++it) {
        const QJsonObject expected = it.value().toObject();
        if (expected.value("corrupt").toBool())
            continue; // the configuration manager moves such a file aside
        const std::string variant = it.key().toStdString();
        const QJsonObject document = QJsonDocument::fromJson(readGenerated(expected.value("file").toString())).object();
        TSkillWheelStorage storage;
        storage.fromJson(document);

        const QJsonObject loads = expected.value("loads").toObject();
        const auto presets = storage.getPresets();
        // Together with the lookup of each listed name, the equal count shows that no further
        // preset was loaded.
        ASSERT_EQ(presets.size(), static_cast<std::size_t>(loads.size())) << variant;
        for (auto load = loads.begin(); load != loads.end(); ++load) {
            ASSERT_TRUE(storage.hasPreset(load.key())) << variant;
            // Compares the decoded wheels, so the stored preset must equal what its listed code
            // reads as.
            EXPECT_EQ(storage.getPreset(load.key()),
                      ::skillwheel::importPresetCode(load.value().toString().toStdString()))
                << variant;
        }
        // Written back: the loaded presets first, then every kept entry
        // unchanged.
        const QJsonArray written = storage.toJson().value("presets").toArray();
        const QJsonArray kept = expected.value("kept").toArray();
        // Checked first because the loop indexes behind the loaded presets: with two loaded and
        // one kept, kept[0] is expected at written[2].
        ASSERT_EQ(written.size(), loads.size() + kept.size()) << variant;
        for (int i = 0; i < kept.size(); ++i)
            EXPECT_EQ(written[loads.size() + i], kept[i]) << variant << " entry " << i;
        // Reading what was written gives the same file again.
        TSkillWheelStorage again;
        again.fromJson(storage.toJson());
        // Compared as JSON text, which covers the kept entries as well as the presets, so repeated
        // loading and saving neither loses nor doubles an entry.
        EXPECT_EQ(QJsonDocument(again.toJson()).toJson(), QJsonDocument(storage.toJson()).toJson()) << variant;
    }
}

} // namespace
} // namespace orvan::skillwheel
