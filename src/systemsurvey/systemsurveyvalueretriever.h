// Answers questions about the machine the client runs on: screens,
// processor, OpenGL, operating system, memory, processor topology and clock,
// graphics adapters. Every answer is computed afresh; failures are logged and
// give partial or empty answers, never an exception.
//
// On Linux the answers come from CPUID, sysinfo and the files below /proc and
// /sys, read under a file-system root that tests replace with a prepared
// tree.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace systemsurvey {

struct TScreenInformation
{
    int width = 0;
    int height = 0;
    bool primary = false;
    int refreshRate = 0; // Hz
};

struct TProcessorInformation
{
    QString vendor;
    QString brand;
    bool is64Bit = false;
    bool hasSSE = false;
    bool hasSSE2 = false;
    quint32 numaNodeCount = 0;
    quint32 packageCount = 0;
    quint32 coreCount = 0;
    quint32 logicalProcessorCount = 0;
    double maxClockMHz = 0.0;
};

struct TOpenGLInformation
{
    QString version;
    int maxTextureSize = 0;
};

struct TOperatingSystemInformation
{
    QString type;
    QString displayName;
    QString version;
    QString processorArchitecture;
    QString bitness = QStringLiteral("unknown");
};

struct TGraphicsAdapterInformation
{
    QString name;
    quint64 adapterMemory = 0; // bytes
    quint32 vendorId = 0;
    quint32 deviceId = 0;
    QString driverVersion;
};

class TSystemSurveyValueRetriever
{
public:
    explicit TSystemSurveyValueRetriever(QString fileSystemRoot = QStringLiteral("/"));
    virtual ~TSystemSurveyValueRetriever();

    virtual std::vector<TScreenInformation> screenInformation();
    virtual TProcessorInformation processorInformation();
    virtual TOpenGLInformation getOpenGLInformation();
    virtual TOperatingSystemInformation operatingSystemInformation();
    // Bytes; 0 when unknown.
    virtual quint64 totalPhysicalMemory();
    virtual void processorCounts(quint32& numaNodeCount, quint32& packageCount, quint32& coreCount,
                                 quint32& logicalProcessorCount);
    virtual double maxProcessorClockMHz();
    virtual std::vector<TGraphicsAdapterInformation> graphicsAdapters();

private:
    [[nodiscard]] QString path(const QString& relativePath) const;
    [[nodiscard]] bool isLiveSystem() const;
    [[nodiscard]] std::vector<int> onlineProcessors() const;

    QString m_FileSystemRoot;
};

// The vendor behind a 12-character CPUID identification; "Unknown
// Manufacturer" for one not known.
[[nodiscard]] QString processorVendorName(const QByteArray& identification);
// The brand text held by the 48 bytes of the extended brand leaves.
[[nodiscard]] QString processorBrandFromBytes(const QByteArray& brandBytes);
// "major[.minor[.micro]]" from the parts known (not negative).
[[nodiscard]] QString operatingSystemVersionText(int major, int minor, int micro);
// The machine's bitness from uname's machine text; a 32-bit process on an
// x86_64 kernel is reported as "x86_64".
[[nodiscard]] QString operatingSystemBitness(const QString& machine);
// A list such as "0-3,6,8-9" from /sys; empty for text that is not one.
[[nodiscard]] std::vector<int> parseCpuList(const QString& text);

} // namespace systemsurvey
