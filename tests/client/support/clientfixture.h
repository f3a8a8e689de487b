// What the client object's suites build a client over and clear after it:
// the files of a throw-away folder, the generated small set where the
// client looks for its assets, and the process-wide parts a client sets.
#pragma once

#include "gamewindow/dialogcontrollerbase.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::test {

// The client's files in the folder.
inline std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> clientFilesIn(const QString& folder)
{
    return std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(folder),
                                                                   std::make_shared<::shared::TFileSystemHelper>());
}

// Drops the client, then what it set for the whole process (the dialog
// stack, the cursor and text-copy controllers), and lets what it handed to
// the event loop (the asset loader) go.
template <class TClient>
void releaseClient(std::unique_ptr<TClient>& pClient)
{
    pClient.reset();
    orvan::gamewindow::setGlobalDialogStack(nullptr);
    orvan::gamewindow::TMouseCursorController::setInstance(nullptr);
    orvan::gamewindow::TTextCopyController::setInstance(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#ifdef ORVAN_ASSETS_SMALL_DIR
// The generated small set's assets and sounds in the base folder, where the
// client looks for them.
inline void copyGeneratedAssets(const QString& baseFolder)
{
    const QDir source(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
    const QDir target(baseFolder);
    for (const QString& folder : {QStringLiteral("assets"), QStringLiteral("sounds")}) {
        ASSERT_TRUE(target.mkpath(folder));
        for (const QString& name : QDir(source.filePath(folder)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(folder + QLatin1Char('/') + name),
                                    target.filePath(folder + QLatin1Char('/') + name)));
    }
    ASSERT_TRUE(QFile::copy(source.filePath(QStringLiteral("assets.json.sha256")),
                            target.filePath(QStringLiteral("assets.json.sha256"))));
}
#endif

} // namespace orvan::test
