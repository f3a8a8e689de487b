// The border of every slot that the message queue, a socket, a timer or the
// QML engine calls: an exception ends the work at hand only. It is logged
// critically under the caller's category with what was being handled, and
// whatever was done before stays done; the caller goes on.
#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

#include <exception>

namespace shared {

// Runs work; whatever it throws is logged as "Failed to handle <what> -
// <reason>" and goes no further. `what` is anything QDebug can print, so a
// caller may pass a small record that is only formatted on failure.
template <class TWhat, class TWork>
void runLoggingExceptions(const QLoggingCategory& (*category)(), const TWhat& what, TWork&& work) noexcept
{
    try {
        work();
    } catch (const std::exception& exception) {
        qCCritical(category).noquote() << "Failed to handle" << what << "-" << QString::fromUtf8(exception.what());
    } catch (...) {
        qCCritical(category).noquote() << "Failed to handle" << what << "- an unknown exception";
    }
}

} // namespace shared
