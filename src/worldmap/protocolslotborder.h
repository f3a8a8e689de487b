// The border of every slot the protocol message queue calls: an exception
// ends that message only, logged critically with the message kind; what was
// done before stays done and the session goes on.
#pragma once

#include <QLoggingCategory>

#include <exception>

namespace orvan::worldmap {

template <class TWork>
void runAtSlotBorder(const QLoggingCategory& (*category)(), const char* messageKind, TWork&& work) noexcept
{
    try {
        work();
    } catch (const std::exception& exception) {
        qCCritical(category).noquote() << "Failed to handle" << QLatin1String(messageKind) << "-"
                                       << QString::fromUtf8(exception.what());
    } catch (...) {
        qCCritical(category).noquote() << "Failed to handle" << QLatin1String(messageKind) << "- an unknown exception";
    }
}

} // namespace orvan::worldmap
