/*
 * Keeps at most one translator and ties its installation to its lifetime, since replacing and
 * destroying both go through release.
 */
#include "client/translatorholder.h"

#include "client/clientlogging.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvan::client {

TTranslatorHolder::TTranslatorHolder(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // The helper must not be null, because loadAndInstall dereferences it without a check.
    Q_ASSERT(m_pFileSystemHelper);
}

TTranslatorHolder::~TTranslatorHolder()
{
    release();
}

void TTranslatorHolder::release()
{
    if (!m_pTranslator)
        return;
    // Removal comes before the reset, while the pointer is still valid for the application.
    QCoreApplication::removeTranslator(m_pTranslator.get());
    m_pTranslator.reset();
}

bool TTranslatorHolder::loadAndInstall()
{
    release();
    m_pTranslator = std::make_unique<QTranslator>();
    // Empty delimiters and suffix: Qt's own search for the file applies.
    const bool loaded = m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
                                            m_pFileSystemHelper->getTranslationFolder(), QString(), QString());
    // After a failure the translator object is still held, so translator() is not null then; the
    // next release drops it.
    if (!loaded || !QCoreApplication::installTranslator(m_pTranslator.get())) {
        qCWarning(lcTranslatorHolder) << "Loading of translations failed!";
        return false;
    }
    return true;
}

} // namespace orvan::client
