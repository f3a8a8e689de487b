#include "client/translatorholder.h"

#include "client/clientlogging.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvan::client {

TTranslatorHolder::TTranslatorHolder(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TTranslatorHolder::~TTranslatorHolder()
{
    release();
}

void TTranslatorHolder::release()
{
    if (m_pTranslator == nullptr)
        return;
    QCoreApplication::removeTranslator(m_pTranslator);
    delete m_pTranslator;
    m_pTranslator = nullptr;
}

bool TTranslatorHolder::loadAndInstall()
{
    release();
    m_pTranslator = new QTranslator();
    // Empty delimiters and suffix: Qt's own search for the file applies.
    const bool loaded = m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
                                            m_pFileSystemHelper->getTranslationFolder(), QString(), QString());
    if (!loaded || !QCoreApplication::installTranslator(m_pTranslator)) {
        qCWarning(lcTranslatorHolder) << "Loading of translations failed!";
        return false;
    }
    return true;
}

} // namespace orvan::client
