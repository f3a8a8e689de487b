// A session is built as ordered lists of labelled rows: each row makes one
// component, one connection or one per-frame step. The lists are the
// session's table of contents; a session records the labels of the rows it
// made, so a test (or a log) can read what a session is made of and in
// which order, and an area adds its rows at its place in a list.
#pragma once

#include <cstddef>

namespace orvan::game {

enum class ESessionRowList : std::size_t {
    Constructor,
    Storages,
    ProtocolMessageHandlers,
    RenderProviders,
    SoundProviders,
    GameActionHandlers,
    SignalConnections,
    GameActionRouting,
    Frame,
};

constexpr std::size_t sessionRowListCount = static_cast<std::size_t>(ESessionRowList::Frame) + 1;

// The name of a list, for logs and test output.
const char* sessionRowListName(ESessionRowList list);

} // namespace orvan::game
