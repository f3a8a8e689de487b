// Owns the one installed translation of the client: replacing or dropping it
// also takes it out of the application.
#pragma once

#include <memory>

class QTranslator;

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::client {

class TTranslatorHolder
{
public:
    explicit TTranslatorHolder(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper);
    ~TTranslatorHolder();
    TTranslatorHolder(const TTranslatorHolder&) = delete;
    TTranslatorHolder& operator=(const TTranslatorHolder&) = delete;

    // Drops any earlier translation, then loads the client's translation
    // file from its folder and installs it. False (with a warning logged)
    // when it cannot be loaded or installed; the client then shows the
    // translation ids.
    bool loadAndInstall();

    [[nodiscard]] QTranslator* translator() const { return m_pTranslator.get(); }

private:
    void release();

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<QTranslator> m_pTranslator;
};

} // namespace orvan::client
