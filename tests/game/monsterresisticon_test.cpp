// The resistance icon's path follows the damage type's shown name: lower
// case, blanks removed.
#include "game/monsterresisticon.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Shown names for two ids, as a catalogue would give them.
class TShownNames : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(sourceText, "damagetype_lifeleech") == 0)
            return QStringLiteral("Life Leech");
        if (qstrcmp(sourceText, "damagetype_fire") == 0)
            return QStringLiteral("Fire");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(MonsterResistIconTest, PathsFollowTheShownName)
{
    TShownNames names;
    QCoreApplication::installTranslator(&names);
    EXPECT_EQ(orvan::game::monsterResistIconImageUrl(9), QStringLiteral("/images/monster-icon-lifeleech-resist.png"));
    EXPECT_EQ(orvan::game::monsterResistIconImageUrl(1), QStringLiteral("/images/monster-icon-fire-resist.png"));
    QCoreApplication::removeTranslator(&names);
}

} // namespace
