// What the client object's suites build a client over and clear after it:
// the files of a throw-away folder, the generated small set where the
// client looks for its assets, and the process-wide parts a client sets.
#pragma once

#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>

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

// A client object of the suite's own kind over two throw-away folders, the
// user's files and the default base folder, with a QML engine and a
// placeholder item. SetUp reads the options and the configuration from the
// user's folder and makes no client: the suite makes it when its set-up is
// complete. TearDown drops it and what it set for the process.
template <class TClient>
class TClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
        ASSERT_TRUE(m_UserFolder.isValid());
        ASSERT_TRUE(m_DefaultBaseFolder.isValid());
        readUserFiles();
    }

    void TearDown() override { releaseClient(m_pClient); }

    // The options and the configuration as the user's folder holds them now.
    void readUserFiles()
    {
        m_pFileSystemHelper = clientFilesIn(m_UserFolder.path());
        m_pClientOptions = std::make_shared<orvan::config::TClientOptions>(m_pFileSystemHelper);
        m_pConfig = std::make_shared<orvan::config::TOrvanConfig>(*m_pFileSystemHelper);
    }

    // A fresh client over the fixture's files, options and configuration; the
    // previous one goes first.
    void makeClient()
    {
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pClient = std::make_unique<TClient>(&m_Engine, m_pPlaceholder.get(), m_pFileSystemHelper, m_pClientOptions,
                                              m_pConfig, nullptr);
        m_pClient->setDefaultBaseDirectory(QDir(m_DefaultBaseFolder.path()));
    }

    QTemporaryDir m_UserFolder;
    QTemporaryDir m_DefaultBaseFolder;
    QQmlEngine m_Engine;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::config::TOrvanConfig> m_pConfig;
    std::unique_ptr<QQuickItem> m_pPlaceholder = std::make_unique<QQuickItem>();
    std::unique_ptr<TClient> m_pClient;
};

} // namespace orvan::test
