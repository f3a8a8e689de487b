/*
 * Supplies the field-by-field comparison of highscore entries and the storage's constructor and
 * destructor; the storage itself only holds data and signals.
 */
#include "highscores/highscoresstorage.h"

namespace orvan::highscores {

// Compares all eight fields; a field added to the struct must be added here too.
bool THighscoreEntry::operator==(const THighscoreEntry& other) const
{
    return rank == other.rank && characterName == other.characterName && loyaltyTitle == other.loyaltyTitle &&
           vocation == other.vocation && worldName == other.worldName && level == other.level &&
           isOwnCharacter == other.isOwnCharacter && score == other.score;
}

THighscoresStorage::THighscoresStorage(QObject* parent)
    : QObject(parent)
{
}

THighscoresStorage::~THighscoresStorage() = default;

} // namespace orvan::highscores
