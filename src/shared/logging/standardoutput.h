// The log's copy on standard output. A pipe or terminal that stops reading
// must never hold the thread that logs (the GUI thread above all): lines go
// into a bounded queue that a thread of its own writes out, and a line the
// queue cannot take at once is left out there (never from the log file),
// with one later line saying how many were left out and where they are. A
// standard output left non-blocking is waited for in that thread as a
// blocking one would be: no line is cut or lost without being counted.
#pragma once

#include <cstddef>
#include <string>

namespace shared {

// Most bytes that wait for standard output; a line beyond them is left out.
constexpr std::size_t standardOutputQueueLimit = 64 * 1024;

// Points descriptors 0, 1 and 2 that the process was started without at
// /dev/null, so that the first file a library opens does not become standard
// output and receive the log. Runs by itself at the start of every program
// that logs, before its static initialisers.
void reserveStandardDescriptors();

// Queues one line (with its line end) for standard output; never waits for
// standard output.
void writeToStandardOutput(const std::string& line);

// Waits until the queued lines are written or the milliseconds have passed;
// true when nothing is left. For the exit and a fatal message.
bool flushStandardOutput(int timeoutMilliseconds);

// Bytes queued or being written: a test seam.
[[nodiscard]] std::size_t standardOutputBacklog();

// The log file and its rolled-over copy, which the note on left-out lines
// names as the place where those lines are.
void setStandardOutputLogFiles(const std::string& logFilePath, const std::string& rolledOverLogFilePath);

} // namespace shared
