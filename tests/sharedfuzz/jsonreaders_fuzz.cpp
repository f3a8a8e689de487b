// Runs the JSON validators and readers over every member of any document.
#include "shared/json/jsonvalidator.h"

#include "../common/fuzzsupport.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = orvan::fuzz::parseJson(orvan::fuzz::bytesOf(data, size));
    const QJsonObject object = document.object();
    shared::TJsonObjectValidator sticky(object);
    for (const QString& key : object.keys()) {
        shared::TJsonObjectValidator validator(object);
        auto value = validator.member(key);
        // Presence is the library's answer (keys with odd characters may not
        // be found again); the validator must agree with it.
        if (value.isValid() != object.contains(key) || validator.isValid() != object.contains(key))
            std::abort();
        value.isInt();
        value.member(key).member(QStringLiteral("x")).isType(QJsonValue::Double);
        validator.arrayMember(key).first().isInt();
        sticky.member(key);
        const int number = shared::readJsonInt(object, key, -5, 5, 0);
        if (number < -5 || number > 5)
            std::abort();
        const double real = shared::readJsonDouble(object, key, -1.0, 1.0, 0.0);
        if (!(real >= -1.0 && real <= 1.0))
            std::abort();
        shared::readJsonBool(object, key, false);
        shared::readJsonString(object, key);
        shared::readJsonObject(object, key);
        shared::readJsonArray(object, key);
    }
    // Once anything was missing, the object validator stays invalid.
    const bool wasValid = sticky.isValid();
    if (!sticky.member(QStringLiteral("\x01missing")).isValid() && sticky.isValid())
        std::abort();
    if (!wasValid && sticky.member(object.keys().value(0)).isValid())
        std::abort();
    return 0;
}
