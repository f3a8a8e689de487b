// The client's compiled English texts for the whole run, so that the models'
// texts read as the player reads them.
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class TCatalogueEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_Catalogue.load(QStringLiteral(ORVAN_TRANSLATION_FILE))) << ORVAN_TRANSLATION_FILE;
        QCoreApplication::installTranslator(&m_Catalogue);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Catalogue); }

private:
    QTranslator m_Catalogue;
};

[[maybe_unused]] ::testing::Environment* const catalogue =
    ::testing::AddGlobalTestEnvironment(new TCatalogueEnvironment);

} // namespace
