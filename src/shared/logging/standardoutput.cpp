#include "shared/logging/standardoutput.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace shared {

namespace {

class TStandardOutputQueue
{
public:
    // Never destroyed: at exit its thread may still be stuck in a write to a
    // pipe nobody reads, and a destructor would have to wait for it.
    static TStandardOutputQueue& instance()
    {
        static auto* pQueue = new TStandardOutputQueue;
        return *pQueue;
    }

    void push(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        startWriterOnce();
        const std::string note = m_LeftOut > 0 ? leftOutNote(m_LeftOut) : std::string();
        if (m_Queued.size() + m_InFlight + note.size() + line.size() > standardOutputQueueLimit) {
            ++m_LeftOut;
            return;
        }
        m_Queued += note;
        m_Queued += line;
        m_LeftOut = 0;
        m_QueuedChanged.notify_one();
    }

    bool flush(int timeoutMilliseconds)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Drained.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                                  [this] { return m_Queued.empty() && m_InFlight == 0; });
    }

    std::size_t backlog()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Queued.size() + m_InFlight;
    }

    void setLogFiles(const std::string& logFilePath, const std::string& rolledOverLogFilePath)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_LogFilePath = logFilePath;
        m_RolledOverLogFilePath = rolledOverLogFilePath;
    }

private:
    void startWriterOnce()
    {
        if (m_bStarted)
            return;
        m_bStarted = true;
        std::thread([this] { run(); }).detach();
        // What is still queued at a normal exit gets a short while to go out.
        std::atexit([] { TStandardOutputQueue::instance().flush(500); });
    }

    void run()
    {
        // A reader that closed the pipe must not end the process: the write
        // fails with EPIPE instead, and the bytes are dropped.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            m_QueuedChanged.wait(lock, [this] { return !m_Queued.empty(); });
            std::string batch;
            batch.swap(m_Queued);
            m_InFlight = batch.size();
            lock.unlock();
            writeAll(batch);
            lock.lock();
            m_InFlight = 0;
            if (m_Queued.empty())
                m_Drained.notify_all();
        }
    }

    std::string leftOutNote(std::size_t count) const
    {
        std::string note = "... " + std::to_string(count) + (count == 1 ? " log line was" : " log lines were") +
                           " left out of standard output here; ";
        if (m_LogFilePath.empty())
            return note + "the log file has every line\n";
        // The file rolls over: by the time someone reads this, the lines
        // may have moved to the previous file.
        return note + (count == 1 ? "it is" : "they are") + " in the log file " + m_LogFilePath + " (or " +
               m_RolledOverLogFilePath + " once it rolled over)\n";
    }

    // This thread may wait: a standard output left non-blocking by the
    // parent is waited for as a blocking one would be, so that what does not
    // fit meanwhile is counted in the queue and no line is cut.
    static void writeAll(const std::string& bytes)
    {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
            if (count > 0) {
                written += static_cast<std::size_t>(count);
            } else if (count < 0 && errno == EINTR) {
                continue;
            } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd writable{STDOUT_FILENO, POLLOUT, 0};
                if (::poll(&writable, 1, -1) < 0 && errno != EINTR)
                    return;
            } else {
                return; // closed, or not writable at all: nothing more goes there
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_QueuedChanged;
    std::condition_variable m_Drained;
    std::string m_Queued;
    std::size_t m_InFlight = 0;
    std::size_t m_LeftOut = 0;
    bool m_bStarted = false;
    std::string m_LogFilePath;
    std::string m_RolledOverLogFilePath;
};

} // namespace

void reserveStandardDescriptors()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int nullDescriptor = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (nullDescriptor >= 0 && nullDescriptor != descriptor) {
            ::dup2(nullDescriptor, descriptor);
            ::close(nullDescriptor);
        }
    }
}

// Before the static initialisers of the program and its static libraries
// (the logging library opens its default file among them), so that no file
// of theirs depends on which descriptors the process was started with.
__attribute__((constructor(101))) static void reserveStandardDescriptorsAtStart()
{
    reserveStandardDescriptors();
}

void writeToStandardOutput(const std::string& line)
{
    TStandardOutputQueue::instance().push(line);
}

bool flushStandardOutput(int timeoutMilliseconds)
{
    return TStandardOutputQueue::instance().flush(timeoutMilliseconds);
}

std::size_t standardOutputBacklog()
{
    return TStandardOutputQueue::instance().backlog();
}

void setStandardOutputLogFiles(const std::string& logFilePath, const std::string& rolledOverLogFilePath)
{
    TStandardOutputQueue::instance().setLogFiles(logFilePath, rolledOverLogFilePath);
}

} // namespace shared
