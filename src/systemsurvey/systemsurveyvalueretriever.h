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
    int Width = 0;
    int Height = 0;
    bool Primary = false;
    int RefreshRate = 0; // Hz
};

struct TProcessorInformation
{
    QString Vendor;
    QString Brand;
    bool Is64Bit = false;
    bool HasSSE = false;
    bool HasSSE2 = false;
    quint32 NumaNodeCount = 0;
    quint32 PackageCount = 0;
    quint32 CoreCount = 0;
    quint32 LogicalProcessorCount = 0;
    double MaxClockMHz = 0.0;
};

struct TOpenGLInformation
{
    QString Version;
    int MaxTextureSize = 0;
};

struct TOperatingSystemInformation
{
    QString Type;
    QString DisplayName;
    QString Version;
    QString ProcessorArchitecture;
    QString Bitness = QStringLiteral("unknown");
};

struct TGraphicsAdapterInformation
{
    QString Name;
    quint64 AdapterMemory = 0; // bytes
    quint32 VendorId = 0;
    quint32 DeviceId = 0;
    QString DriverVersion;
};

class TSystemSurveyValueRetriever
{
public:
    explicit TSystemSurveyValueRetriever(QString FileSystemRoot = QStringLiteral("/"));
    virtual ~TSystemSurveyValueRetriever();

    virtual std::vector<TScreenInformation> screenInformation();
    virtual TProcessorInformation processorInformation();
    virtual TOpenGLInformation getOpenGLInformation();
    virtual TOperatingSystemInformation operatingSystemInformation();
    // Bytes; 0 when unknown.
    virtual quint64 totalPhysicalMemory();
    virtual void processorCounts(quint32& NumaNodeCount, quint32& PackageCount, quint32& CoreCount,
                                 quint32& LogicalProcessorCount);
    virtual double maxProcessorClockMHz();
    virtual std::vector<TGraphicsAdapterInformation> graphicsAdapters();

private:
    [[nodiscard]] QString path(const QString& RelativePath) const;
    [[nodiscard]] bool isLiveSystem() const;
    [[nodiscard]] std::vector<int> onlineProcessors() const;

    QString m_FileSystemRoot;
};

// The vendor behind a 12-character CPUID identification; "Unknown
// Manufacturer" for one not known.
[[nodiscard]] QString processorVendorName(const QByteArray& Identification);
// The brand text held by the 48 bytes of the extended brand leaves.
[[nodiscard]] QString processorBrandFromBytes(const QByteArray& BrandBytes);
// "major[.minor[.micro]]" from the parts known (not negative).
[[nodiscard]] QString operatingSystemVersionText(int Major, int Minor, int Micro);
// The machine's bitness from uname's machine text; a 32-bit process on an
// x86_64 kernel is reported as "x86_64".
[[nodiscard]] QString operatingSystemBitness(const QString& Machine);
// A list such as "0-3,6,8-9" from /sys; empty for text that is not one.
[[nodiscard]] std::vector<int> parseCpuList(const QString& Text);

} // namespace systemsurvey
