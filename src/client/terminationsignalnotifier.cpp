#include "client/terminationsignalnotifier.h"

#include "client/clientlogging.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <unistd.h>

namespace orvan::client {

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t handledSignalCount = sizeof(handledSignals) / sizeof(handledSignals[0]);

// What the handler may touch: plain file descriptors and flags, set before
// the handlers go in and cleared after they are gone.
int SignalPipe[2] = {-1, -1};
bool Handled[handledSignalCount] = {};
struct sigaction PreviousActions[handledSignalCount];
std::atomic<bool> NotifierExists{false};

extern "C" void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    // From now on the default action: a second signal ends the process,
    // also when the event loop is stuck and never reads the first.
    struct sigaction defaultAction
    {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    for (std::size_t i = 0; i < handledSignalCount; ++i) {
        if (Handled[i])
            ::sigaction(handledSignals[i], &defaultAction, nullptr);
    }
    const auto byte = static_cast<unsigned char>(signalNumber);
    // The pipe does not block; a full one already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TTerminationSignalNotifier::TTerminationSignalNotifier(QObject* pParent)
    : QObject(pParent)
{
    if (NotifierExists.exchange(true)) {
        qCWarning(lcGameApplication) << "A second termination signal notifier installs nothing.";
        return;
    }
    if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcGameApplication) << "No pipe for the termination signals:" << std::strerror(errno)
                                     << "- SIGTERM, SIGINT and SIGHUP end the client without its close.";
        SignalPipe[0] = SignalPipe[1] = -1;
        NotifierExists = false;
        return;
    }
    m_pNotifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TTerminationSignalNotifier::onSignalByteReadable);

    struct sigaction action
    {};
    action.sa_handler = &onTerminationSignal;
    // SA_RESTART: the threads' interrupted system calls go on as before.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : handledSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (std::size_t i = 0; i < handledSignalCount; ++i) {
        struct sigaction current
        {};
        ::sigaction(handledSignals[i], nullptr, &current);
        PreviousActions[i] = current;
        Handled[i] = current.sa_handler != SIG_IGN;
    }
    for (std::size_t i = 0; i < handledSignalCount; ++i) {
        if (Handled[i])
            ::sigaction(handledSignals[i], &action, nullptr);
        else
            qCInfo(lcGameApplication) << signalName(handledSignals[i]) << "was ignored at the start and stays so.";
    }
    m_bInstalled = true;
}

TTerminationSignalNotifier::~TTerminationSignalNotifier()
{
    if (!m_bInstalled)
        return;
    for (std::size_t i = 0; i < handledSignalCount; ++i) {
        if (Handled[i])
            ::sigaction(handledSignals[i], &PreviousActions[i], nullptr);
        Handled[i] = false;
    }
    delete m_pNotifier;
    m_pNotifier = nullptr;
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
    NotifierExists = false;
}

QString TTerminationSignalNotifier::signalName(int SignalNumber)
{
    switch (SignalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QString::number(SignalNumber);
    }
}

void TTerminationSignalNotifier::onSignalByteReadable()
{
    try {
        unsigned char bytes[16];
        ssize_t count = 0;
        int first = 0;
        while ((count = ::read(SignalPipe[0], bytes, sizeof(bytes))) > 0) {
            if (first == 0)
                first = bytes[0];
        }
        if (first == 0)
            return;
        // One request is all: the handlers are gone after the first signal.
        m_pNotifier->setEnabled(false);
        emit terminationRequested(first);
    } catch (const std::exception& error) {
        qCCritical(lcGameApplication) << "Answering a termination signal failed:" << error.what();
    }
}

} // namespace orvan::client
