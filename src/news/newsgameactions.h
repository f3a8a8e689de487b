// The game action that opens the news dialog on a category.
#pragma once

#include "input/dialoggameactions.h"
#include "news/newsdata.h"

namespace orvan::news {

class TGameActionOpenNewsDialogWithCategory
    : public orvan::input::TSingleValueGameAction<orvan::input::EGameActionType::OpenNewsDialogWithCategory, int>
{
public:
    explicit TGameActionOpenNewsDialogWithCategory(ENewsCategory category)
        : TSingleValueGameAction(static_cast<int>(category))
    {
    }
    // Kept as sent: a value outside the five selects nothing.
    explicit TGameActionOpenNewsDialogWithCategory(int category)
        : TSingleValueGameAction(category)
    {
    }
};

} // namespace orvan::news
