/*
 * Turns a click, given as area, mouse button and keyboard modifiers, into a list of action types
 * and picks the offered action that ranks highest in it. The registered tables stay as they were
 * added, one per scheme, while lookups read a working copy, m_CurrentBindings. Selecting a scheme
 * replaces that copy and applyLootScheme then edits it, so a loot scheme has to be applied again
 * after each selection.
 */
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"

#include "input/mouseinputmapping/builtinmousebindings.h"

#include "input/gameaction.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::input {

namespace {

constexpr qint32 useType = toNumber(EGameActionType::Use);
constexpr qint32 quickLootType = toNumber(EGameActionType::QuickLoot);

// Compares the modifiers exactly; unlike findGameActionTypes it gives anyKeyboardModifiers no
// special meaning.
bool isBinding(const TMouseBinding& binding, EMouseInputArea area, qint32 mouseButton, qint32 keyboardModifiers)
{
    return binding.area == area && binding.mouseButton == mouseButton && binding.keyboardModifiers == keyboardModifiers;
}

TMouseBindings::iterator findBinding(TMouseBindings& bindings, EMouseInputArea area, qint32 mouseButton,
                                     qint32 keyboardModifiers)
{
    return std::find_if(bindings.begin(), bindings.end(), [&](const TMouseBinding& binding) {
        return isBinding(binding, area, mouseButton, keyboardModifiers);
    });
}

} // namespace

void TMouseInputToGameActionMapper::addControlScheme(EControlScheme scheme, const TMouseBindings& bindings)
{
    m_RegisteredTables.emplace(scheme, bindings);
    // An empty working copy counts as nothing selected yet, so if the first table was empty, the
    // next registration selects its own scheme too.
    if (m_CurrentBindings.empty())
        selectControlScheme(scheme);
}

void TMouseInputToGameActionMapper::selectControlScheme(EControlScheme scheme)
{
    m_CurrentControlScheme = scheme;
    m_CurrentBindings = registeredTable(scheme);
}

void TMouseInputToGameActionMapper::applyLootScheme(ELootScheme lootScheme)
{
    if (m_CurrentControlScheme != EControlScheme::CLASSIC)
        return;

    // Always from the registered table, so that earlier loot changes go.
    TMouseBindings bindings = registeredTable(EControlScheme::CLASSIC);
    const qint32 left = Qt::LeftButton;
    const qint32 right = Qt::RightButton;
    const qint32 none = Qt::NoModifier;
    const qint32 shift = Qt::ShiftModifier;
    switch (lootScheme) {
    case ELootScheme::RIGHT_CLICK: {
        const auto plainRight = findBinding(bindings, EMouseInputArea::MAP_WINDOW, right, none);
        if (plainRight != bindings.end()) {
            auto& types = plainRight->gameActionTypes;
            // Quick loot goes right behind Use, so Use still wins when both are offered: A, Use, B
            // becomes A, Use, QuickLoot, B. A list without Use gets it at the end.
            auto use = std::find(types.begin(), types.end(), useType);
            types.insert(use == types.end() ? types.end() : use + 1, quickLootType);
        }
        const auto shiftRight = findBinding(bindings, EMouseInputArea::MAP_WINDOW, right, shift);
        if (shiftRight != bindings.end())
            shiftRight->gameActionTypes = builtinmousebindings::useListWithMessage;
        const auto slotLeft = findBinding(bindings, EMouseInputArea::OBJECT_SLOT, left, none);
        // The insertion can invalidate iterators into bindings, so none found earlier may be used
        // after it. Without a plain left binding for slots, slotLeft is end() and the new binding
        // is appended.
        bindings.insert(slotLeft, {EMouseInputArea::OBJECT_SLOT, right, none, builtinmousebindings::attackOrUseList});
        break;
    }
    case ELootScheme::LEFT_CLICK: {
        const auto plainLeft = findBinding(bindings, EMouseInputArea::MAP_WINDOW, left, none);
        // At the front quick loot outranks the rest of the list, so a plain left click loots
        // whenever a loot action is offered.
        if (plainLeft != bindings.end())
            plainLeft->gameActionTypes.insert(plainLeft->gameActionTypes.begin(), quickLootType);
        const auto shiftRight = findBinding(bindings, EMouseInputArea::MAP_WINDOW, right, shift);
        // With this binding gone, shift and right click falls to whatever else matches, such as a
        // binding for anyKeyboardModifiers, or yields no types.
        if (shiftRight != bindings.end())
            bindings.erase(shiftRight);
        break;
    }
    // Storing the fresh copy is all this scheme needs; it undoes the edits of an earlier one.
    case ELootScheme::SHIFT_RIGHT_CLICK:
    default:
        break;
    }
    // The working copy is replaced only after the editing, so it stays whole if the table lookup
    // above throws.
    m_CurrentBindings = std::move(bindings);
}

TGameActionTypeList TMouseInputToGameActionMapper::gameActionTypesFor(EMouseInputArea area, qint32 mouseButton,
                                                                      qint32 keyboardModifiers) const
{
    const TGameActionTypeList* pTypes = findGameActionTypes(area, mouseButton, keyboardModifiers);
    // An unbound click and a binding with an empty list look the same to the caller.
    return pTypes ? *pTypes : TGameActionTypeList();
}

std::shared_ptr<IGameAction>
TMouseInputToGameActionMapper::gameActionFor(EMouseInputArea area, qint32 mouseButton, qint32 keyboardModifiers,
                                             const std::vector<std::shared_ptr<IGameAction>>& candidates) const
{
    const TGameActionTypeList* pTypes = findGameActionTypes(area, mouseButton, keyboardModifiers);
    if (!pTypes)
        return {};
    // The first type with a candidate wins, which is the first entry of the
    // list of all matches; so the walk stops there.
    for (const qint32 type : *pTypes) {
        for (const auto& pCandidate : candidates) {
            if (pCandidate && pCandidate->type() == type)
                return pCandidate;
        }
    }
    return {};
}

const TGameActionTypeList* TMouseInputToGameActionMapper::findGameActionTypes(EMouseInputArea area, qint32 mouseButton,
                                                                              qint32 keyboardModifiers) const
{
    const TGameActionTypeList* pAnyAreaTypes = nullptr;
    for (const TMouseBinding& binding : m_CurrentBindings) {
        if (binding.mouseButton != mouseButton)
            continue;
        if (binding.keyboardModifiers != keyboardModifiers && binding.keyboardModifiers != anyKeyboardModifiers)
            continue;
        // The first match for the clicked area itself ends the search. MAP_WINDOW is kept out of
        // this because its bindings are the fallback for the other areas as well; among those the
        // last match in table order wins.
        if (binding.area == area && area != EMouseInputArea::MAP_WINDOW)
            return &binding.gameActionTypes;
        if (binding.area == EMouseInputArea::MAP_WINDOW)
            pAnyAreaTypes = &binding.gameActionTypes;
    }
    return pAnyAreaTypes;
}

const TMouseBindings& TMouseInputToGameActionMapper::registeredTable(EControlScheme scheme) const
{
    const auto it = m_RegisteredTables.find(scheme);
    if (it == m_RegisteredTables.end())
        throw std::out_of_range("invalid map<K, T> key");
    return it->second;
}

} // namespace orvan::input
