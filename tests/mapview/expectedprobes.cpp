/*
 * Runs a Python helper to learn which pixels of a view should show which colours, then checks a
 * picture against that list. The first function turns the view and the world into command line
 * arguments and the helper's JSON into blocks; the second reports the pixels that do not fit. A
 * failed helper adds a test failure and gives no blocks, and no blocks give no mismatches, so a
 * caller has to check that the list is not empty.
 */
#include "mapview/expectedprobes.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace orvan::testsupport {

std::vector<TExpectedBlock> expectedBlocks(const QString& assetSet, const TStandinWorld& world, const QRect& view,
                                           const worldmap::TWorldMapSubfieldCoordinate& topLeft,
                                           const std::vector<worldmap::TWorldMapCoordinate>& fields,
                                           const TOwnCharacter* pWalked)
{
    QProcess process;
    QStringList arguments{QStringLiteral(ORVAN_SOURCE_DIR "/tools/expectedpixels.py"), assetSet,
                          QStringLiteral("--view")};
    // The helper gets seven bare numbers, so their order carries the meaning: the rectangle first,
    // then x, y and z of its corner.
    for (int value :
         {view.left(), view.top(), view.width(), view.height(), topLeft.getX(), topLeft.getY(), topLeft.getZ()})
        arguments << QString::number(value);
    arguments << QStringLiteral("--scenario") << world.m_Scenario << QStringLiteral("--character")
              << QString::number(world.m_Character);
    if (pWalked) {
        arguments << QStringLiteral("--player");
        for (int value :
             {pWalked->m_Position.getX(), pWalked->m_Position.getY(), pWalked->m_Position.getZ(), pWalked->m_Direction})
            arguments << QString::number(value);
        if (pWalked->m_Look != 0)
            arguments << QStringLiteral("--look") << QString::number(pWalked->m_Look);
    }
    for (const worldmap::TWorldMapCoordinate& field : fields)
        arguments << QStringLiteral("--field") << QString::number(field.getX()) << QString::number(field.getY())
                  << QString::number(field.getZ());
    process.start(QStringLiteral(ORVAN_PYTHON3), arguments);
    // The caller's events go on meanwhile: an end-to-end client runs in this
    // thread, and a blocking wait would hold its frames and sound still.
    QElapsedTimer clock;
    clock.start();
    // waitForFinished also returns false for a process that has already ended, which processEvents
    // may have noticed first, so the state check ends the loop in that case. After 120 seconds the
    // loop gives up.
    while (!process.waitForFinished(10) && process.state() != QProcess::NotRunning && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (process.state() != QProcess::NotRunning) {
        // The short wait lets the kill take effect; a killed process has no normal exit, so the
        // check below reports it.
        process.kill();
        process.waitForFinished(5000);
    }
    // Only FailedToStart is tested for, because a wait above that ran out sets the error to
    // Timedout even when the helper later succeeds.
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "expectedpixels.py failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    std::vector<TExpectedBlock> blocks;
    for (const QJsonValue& value : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        const QJsonObject object = value.toObject();
        TExpectedBlock block;
        const QJsonArray field = object.value(QLatin1String("field")).toArray();
        block.m_Field =
            QStringLiteral("(%1, %2, %3)").arg(field.at(0).toInt()).arg(field.at(1).toInt()).arg(field.at(2).toInt());
        block.m_Thing = object.value(QLatin1String("thing")).toString();
        for (const QJsonValue& pixel : object.value(QLatin1String("pixels")).toArray())
            block.m_Pixels.emplace_back(pixel.toArray().at(0).toInt(), pixel.toArray().at(1).toInt());
        // rgb() gives an opaque alpha of 0xff, the form that mismatches compares with.
        for (const QJsonValue& colour : object.value(QLatin1String("colours")).toArray())
            block.m_Colours.push_back(QColor(colour.toString()).rgb());
        block.m_Floor = field.at(2).toInt();
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<std::string> mismatches(const QImage& image, const std::vector<TExpectedBlock>& blocks)
{
    std::vector<std::string> found;
    for (const TExpectedBlock& block : blocks) {
        for (const QPoint& pixel : block.m_Pixels) {
            // Alpha is forced to 0xff to match the expected colours. A pixel outside the image
            // becomes 0, with alpha 0, so it equals none of them and is reported with #000000 as
            // the colour found.
            const QRgb shown = image.valid(pixel) ? image.pixel(pixel) | 0xff000000u : 0;
            if (std::find(block.m_Colours.begin(), block.m_Colours.end(), shown) != block.m_Colours.end())
                continue;
            std::ostringstream line;
            line << block.m_Thing.toStdString() << " on " << block.m_Field.toStdString() << ": pixel (" << pixel.x()
                 << ", " << pixel.y() << ") expected";
            for (QRgb colour : block.m_Colours)
                line << ' ' << QColor(colour).name().toStdString();
            line << ", found " << QColor(shown).name().toStdString();
            found.push_back(line.str());
        }
    }
    return found;
}

} // namespace orvan::testsupport
