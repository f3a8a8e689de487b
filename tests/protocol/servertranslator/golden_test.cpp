// Server messages against the independent writers of their bodies
// (tests/protocol/tools/serverbodies.py for the main road,
// tests/protocol/tools/featurebodies.py for the feature messages): each
// case's wire bytes are read in
// order by one translator, and each message must equal, field for field, the
// envelope the writer encoded by hand, and must consume exactly its bytes.
#include "translatorfixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <map>

using namespace orvan::protocol::test;

namespace {

QJsonObject runWriterOnce(const QString& script)
{
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3), {QStringLiteral(ORVAN_SOURCE_DIR "/tests/protocol/tools/") + script});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << script.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

const QJsonObject& runWriter(const QString& script)
{
    static std::map<QString, QJsonObject> documents;
    auto found = documents.find(script);
    if (found == documents.end())
        found = documents.emplace(script, runWriterOnce(script)).first;
    return found->second;
}

QByteArray wireOf(const QJsonValue& step)
{
    return QByteArray::fromHex(step.toObject().value(QLatin1String("wire")).toString().toLatin1());
}

orvan::appearances::TAppearanceTypeIDSet idSet(const QJsonObject& categories, const char* name)
{
    orvan::appearances::TAppearanceTypeIDSet ids;
    for (const QJsonValue& value : categories.value(QLatin1String(name)).toArray())
        ids.insert(static_cast<quint16>(value.toInt()));
    return ids;
}

orvan::appearances::TObjectTypeCategories categoriesOf(const QJsonObject& c)
{
    return orvan::appearances::TObjectTypeCategories(idSet(c, "cumulative"), idSet(c, "liquid"), idSet(c, "container"),
                                                     idSet(c, "showOffSocket"), idSet(c, "upgradeable"),
                                                     idSet(c, "wearout"), idSet(c, "expire"), idSet(c, "expireStop"),
                                                     idSet(c, "decoItemKit"));
}

class ServerTranslatorGolden : public testing::TestWithParam<const char*>
{
protected:
    const QJsonObject& document() { return runWriter(QLatin1String(GetParam())); }
};

} // namespace

TEST_P(ServerTranslatorGolden, MessagesMatchTheIndependentWriter)
{
    const QJsonObject document = this->document();
    QJsonArray cases = document.value(QLatin1String("cases")).toArray();
    ASSERT_GE(cases.size(), 8);
    // The long cases (full maps, long lists) are read whole only; cutting them
    // at every length, as the test below does, would take minutes.
    for (const QJsonValue& longCase : document.value(QLatin1String("longCases")).toArray())
        cases.append(longCase);
    const auto categories = categoriesOf(document.value(QLatin1String("categories")).toObject());

    int messages = 0;
    for (const QJsonValue& caseValue : cases) {
        const QJsonObject testCase = caseValue.toObject();
        const std::string name = testCase.value(QLatin1String("name")).toString().toStdString();
        SCOPED_TRACE(name);
        const QJsonArray steps = testCase.value(QLatin1String("steps")).toArray();
        QByteArray stream;
        for (const QJsonValue& step : steps)
            stream += QByteArray::fromHex(step.toObject().value(QLatin1String("wire")).toString().toLatin1());

        TTranslatorFixture translator(stream, categories);
        qint64 end = 0;
        for (int i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("message " + std::to_string(i));
            const QJsonObject step = steps[i].toObject();
            end += QByteArray::fromHex(step.value(QLatin1String("wire")).toString().toLatin1()).size();
            const QByteArray expected =
                QByteArray::fromHex(step.value(QLatin1String("expected")).toString().toLatin1());
            std::shared_ptr<pp::GameserverMessage> pMessage;
            try {
                pMessage = translator.translateServerMessage();
            } catch (const std::exception& error) {
                // The rest of this case cannot be read any more; the other
                // cases still are.
                ADD_FAILURE() << "threw: " << error.what();
                break;
            }
            EXPECT_EQ(translator.position(), end) << "bytes consumed";
            const std::string actual = pMessage->SerializeAsString();
            const std::string wanted = expected.toStdString();
            EXPECT_EQ(QByteArray::fromStdString(actual).toHex().toStdString(), expected.toHex().toStdString())
                << "got:\n"
                << dumpWireMessage(actual) << "expected:\n"
                << dumpWireMessage(wanted);
            ++messages;
        }
        EXPECT_EQ(translator.remaining(), 0);
    }
    EXPECT_GE(messages, 100);
}

// Every message cut short, after the same messages before it, fails with the
// typed reader's exception: nothing reads past the data, and nothing takes a
// partial body for a whole one.
TEST_P(ServerTranslatorGolden, EveryMessageCutShortFails)
{
    const QJsonObject& document = this->document();
    const auto categories = categoriesOf(document.value(QLatin1String("categories")).toObject());
    int cuts = 0;
    for (const QJsonValue& caseValue : document.value(QLatin1String("cases")).toArray()) {
        const QJsonObject testCase = caseValue.toObject();
        SCOPED_TRACE(testCase.value(QLatin1String("name")).toString().toStdString());
        const QJsonArray steps = testCase.value(QLatin1String("steps")).toArray();
        QByteArray before;
        for (int i = 0; i < steps.size(); ++i) {
            const QByteArray wire = wireOf(steps[i]);
            for (int length = 0; length < wire.size(); ++length) {
                TTranslatorFixture translator(before + wire.left(length), categories);
                for (int j = 0; j < i; ++j)
                    translator.translateServerMessage();
                EXPECT_THROW(translator.translateServerMessage(), std::runtime_error)
                    << "message " << i << " cut to " << length << " bytes";
                ++cuts;
            }
            before += wire;
        }
    }
    EXPECT_GT(cuts, 1000);
}

INSTANTIATE_TEST_SUITE_P(Writers, ServerTranslatorGolden, testing::Values("serverbodies.py", "featurebodies.py"));
