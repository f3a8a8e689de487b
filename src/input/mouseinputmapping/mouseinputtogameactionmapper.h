// The one mapper from a click (area, mouse button, keyboard modifiers) to the
// game action it stands for, chosen among the actions that the clicked place
// offers. The tables come from the control schemes registered with it; the
// client registers the built-in ones and selects the player's scheme.
#pragma once

#include "input/mouseinputmapping/mousebinding.h"

#include <map>
#include <memory>
#include <vector>

namespace orvan::input {

class IGameAction;

class TMouseInputToGameActionMapper
{
public:
    TMouseInputToGameActionMapper() = default;

    // Registers a copy of the table; a scheme registered before keeps its
    // first table. The first table registered becomes the current one.
    void addControlScheme(EControlScheme scheme, const TMouseBindings& bindings);
    // Throws std::out_of_range for a scheme never registered, after storing
    // it as the current scheme.
    void selectControlScheme(EControlScheme scheme);
    // Moves quick loot in the classic table; does nothing under other schemes.
    void applyLootScheme(ELootScheme lootScheme);

    TGameActionTypeList gameActionTypesFor(EMouseInputArea area, qint32 mouseButton, qint32 keyboardModifiers) const;
    // The first candidate, in the order of the binding's type list, whose
    // type is listed; empty when none is. Empty candidates are skipped.
    std::shared_ptr<IGameAction> gameActionFor(EMouseInputArea area, qint32 mouseButton, qint32 keyboardModifiers,
                                               const std::vector<std::shared_ptr<IGameAction>>& candidates) const;

    EControlScheme currentControlScheme() const { return m_CurrentControlScheme; }
    const TMouseBindings& currentBindings() const { return m_CurrentBindings; }

private:
    // The list of the winning binding, or null; points into m_CurrentBindings.
    const TGameActionTypeList* findGameActionTypes(EMouseInputArea area, qint32 mouseButton,
                                                   qint32 keyboardModifiers) const;
    const TMouseBindings& registeredTable(EControlScheme scheme) const;

    EControlScheme m_CurrentControlScheme{};
    TMouseBindings m_CurrentBindings;
    std::map<EControlScheme, TMouseBindings> m_RegisteredTables;
};

} // namespace orvan::input
