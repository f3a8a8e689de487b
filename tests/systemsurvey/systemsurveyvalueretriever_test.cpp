#include "systemsurvey/systemsurveyvalueretriever.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

using systemsurvey::TSystemSurveyValueRetriever;

// A file-system tree with the /proc and /sys files the survey reads.
class TSurveyTree : public ::testing::Test
{
protected:
    void write(const QString& RelativePath, const QByteArray& Content)
    {
        const QString Path = m_Root.filePath(RelativePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).path()));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }

    void mkdir(const QString& RelativePath) { ASSERT_TRUE(QDir().mkpath(m_Root.filePath(RelativePath))); }

    // Two packages of two cores with two threads each; cpu7 is offline.
    void writeTwoSocketMachine()
    {
        write(QStringLiteral("sys/devices/system/cpu/online"), "0-6\n");
        const int Package[] = {0, 0, 0, 0, 1, 1, 1, 1};
        const int Core[] = {0, 0, 1, 1, 0, 0, 1, 1};
        for (int Cpu = 0; Cpu < 8; ++Cpu) {
            const QString Base = QStringLiteral("sys/devices/system/cpu/cpu%1/").arg(Cpu);
            write(Base + QStringLiteral("topology/physical_package_id"), QByteArray::number(Package[Cpu]) + "\n");
            write(Base + QStringLiteral("topology/core_id"), QByteArray::number(Core[Cpu]) + "\n");
            write(Base + QStringLiteral("cpufreq/cpuinfo_max_freq"), QByteArray::number(3000000 + Cpu * 100000) + "\n");
        }
        mkdir(QStringLiteral("sys/devices/system/node/node0"));
        mkdir(QStringLiteral("sys/devices/system/node/node1"));
        mkdir(QStringLiteral("sys/devices/system/node/power"));
    }

    QTemporaryDir m_Root;
};

TEST_F(TSurveyTree, TotalMemoryComesFromMeminfo)
{
    write(QStringLiteral("proc/meminfo"), "MemFree:  1000 kB\nMemTotal:       16307956 kB\nBuffers: 5 kB\n");
    TSystemSurveyValueRetriever Survey(m_Root.path());
    EXPECT_EQ(Survey.totalPhysicalMemory(), 16307956ULL * 1024);
}

TEST_F(TSurveyTree, UnreadableMemoryIsZero)
{
    for (const QByteArray& Content : {QByteArray(), QByteArray("MemTotal: lots\n")}) {
        if (!Content.isNull())
            write(QStringLiteral("proc/meminfo"), Content);
        EXPECT_EQ(TSystemSurveyValueRetriever(m_Root.path()).totalPhysicalMemory(), 0U);
    }
}

TEST_F(TSurveyTree, CountsFollowTheOnlineTopology)
{
    writeTwoSocketMachine();
    quint32 Nodes = 99, Packages = 99, Cores = 99, Logical = 99;
    TSystemSurveyValueRetriever(m_Root.path()).processorCounts(Nodes, Packages, Cores, Logical);
    EXPECT_EQ(Nodes, 2U);
    EXPECT_EQ(Packages, 2U);
    EXPECT_EQ(Cores, 4U);
    EXPECT_EQ(Logical, 7U);
    // cpu7 is offline: its 3.7 GHz does not count.
    EXPECT_DOUBLE_EQ(TSystemSurveyValueRetriever(m_Root.path()).maxProcessorClockMHz(), 3600.0);
}

TEST_F(TSurveyTree, WithoutTopologyEveryProcessorIsACoreOfOnePackage)
{
    mkdir(QStringLiteral("sys/devices/system/cpu/cpu0"));
    mkdir(QStringLiteral("sys/devices/system/cpu/cpu1"));
    mkdir(QStringLiteral("sys/devices/system/cpu/cpufreq"));
    write(QStringLiteral("proc/cpuinfo"),
          "processor\t: 0\ncpu MHz\t\t: 2400.125\n\nprocessor\t: 1\ncpu MHz\t\t: 2800.5\n");
    quint32 Nodes = 0, Packages = 0, Cores = 0, Logical = 0;
    TSystemSurveyValueRetriever Survey(m_Root.path());
    Survey.processorCounts(Nodes, Packages, Cores, Logical);
    EXPECT_EQ(Nodes, 1U);
    EXPECT_EQ(Packages, 1U);
    EXPECT_EQ(Cores, 2U);
    EXPECT_EQ(Logical, 2U);
    EXPECT_DOUBLE_EQ(Survey.maxProcessorClockMHz(), 2800.5);
}

TEST_F(TSurveyTree, NothingToReadGivesZeroes)
{
    quint32 Nodes = 9, Packages = 9, Cores = 9, Logical = 9;
    TSystemSurveyValueRetriever Survey(m_Root.path());
    Survey.processorCounts(Nodes, Packages, Cores, Logical);
    EXPECT_EQ(Nodes + Packages + Cores + Logical, 0U);
    EXPECT_EQ(Survey.maxProcessorClockMHz(), 0.0);
    EXPECT_TRUE(Survey.graphicsAdapters().empty());
}

TEST_F(TSurveyTree, GraphicsAdaptersFromDrmCards)
{
    write(QStringLiteral("sys/class/drm/card0/device/vendor"), "0x1002\n");
    write(QStringLiteral("sys/class/drm/card0/device/device"), "0x73bf\n");
    write(QStringLiteral("sys/class/drm/card0/device/uevent"), "DRIVER=amdgpu\nPCI_ID=1002:73BF\n");
    write(QStringLiteral("sys/class/drm/card0/device/mem_info_vram_total"), "17163091968\n");
    write(QStringLiteral("sys/module/amdgpu/version"), "5.11.32\n");
    write(QStringLiteral("sys/class/drm/card0-DP-1/status"), "connected\n");
    mkdir(QStringLiteral("sys/class/drm/renderD128"));
    write(QStringLiteral("sys/class/drm/card1/device/vendor"), "0x8086\n");
    write(QStringLiteral("sys/class/drm/card1/device/device"), "0x3e92\n");
    write(QStringLiteral("sys/class/drm/card1/device/uevent"), "DRIVER=../../evil\n");
    write(QStringLiteral("usr/share/misc/pci.ids"),
          "# comment\n1002  Advanced Micro Devices, Inc. [AMD/ATI]\n\t73a0  Other\n\t73bf  Navi 21 [Radeon RX 6800]\n"
          "\t\t1002 0e3a  Subsystem\n8086  Intel Corporation\n");

    const auto Adapters = TSystemSurveyValueRetriever(m_Root.path()).graphicsAdapters();
    ASSERT_EQ(Adapters.size(), 2U);
    EXPECT_EQ(Adapters[0].name, QStringLiteral("Advanced Micro Devices, Inc. [AMD/ATI] Navi 21 [Radeon RX 6800]"));
    EXPECT_EQ(Adapters[0].vendorId, 0x1002U);
    EXPECT_EQ(Adapters[0].deviceId, 0x73bfU);
    EXPECT_EQ(Adapters[0].adapterMemory, 17163091968ULL);
    EXPECT_EQ(Adapters[0].driverVersion, QStringLiteral("5.11.32"));
    // Unknown device, and a driver name that tries to leave /sys/module.
    EXPECT_EQ(Adapters[1].name, QStringLiteral("../../evil [8086:3e92]"));
    EXPECT_EQ(Adapters[1].adapterMemory, 0U);
    EXPECT_TRUE(Adapters[1].driverVersion.isEmpty());
}

TEST(SystemSurveyRules, VendorTable)
{
    const std::pair<QByteArray, const char*> Cases[] = {
        {"GenuineIntel", "Intel"},
        {"AuthenticAMD", "AMD"},
        {"  Shanghai  ", " Zhaoxin"},
        {QByteArray("E2K MACHINE\0", 12), "MCST Elbrus"},
        {QByteArray("QNXQVMBSQG\0\0", 12), "QNX Hypervisor"},
        {" KVMKVMKVM  ", "KVM"},
        // Vendor names that begin with a blank of their own, and the older
        // of the two AMD identifications.
        {"Vortex86 SoC", " Vortex"},
        {"XenVMMXenVMM", " Xen HVM"},
        {"AMDisbetter!", "AMD"},
        {"CentaurHauls", "Centaur"},
        {"CyrixInstead", "Cyrix"},
        {"TransmetaCPU", "Transmeta"},
        {"GenuineTMx86", "Transmeta"},
        {"Geode by NSC", "National Semiconductor"},
        {"NexGenDriven", "NexGen"},
        {"RiseRiseRise", "Rise"},
        {"SiS SiS SiS ", "SiS"},
        {"UMC UMC UMC ", "UMC"},
        {"VIA VIA VIA ", "VIA"},
        {"HygonGenuine", "Hygon"},
        {"MiSTer AO486", "ao486 CPU"},
        {"bhyve bhyve ", "bhyve"},
        {"TCGTCGTCGTCG", "QEMU"},
        {"Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC"},
        {" lrpepyh  vr", "Parallels"},
        {"VMwareVMware", "VMware"},
        {"ACRNACRNACRN", "Project ACRN"},
        {"GenuineIntex", "Unknown Manufacturer"},
        {"", "Unknown Manufacturer"},
    };
    for (const auto& [Identification, Vendor] : Cases)
        EXPECT_EQ(systemsurvey::processorVendorName(Identification), QString::fromLatin1(Vendor))
            << Identification.toStdString();
}

TEST(SystemSurveyRules, BrandIsSimplifiedUpToTheZero)
{
    QByteArray Bytes("  Intel(R)  Core(TM) i7 CPU   @ 2.80GHz");
    Bytes.append('\0');
    Bytes.append("garbage");
    Bytes = Bytes.leftJustified(48, '\0');
    EXPECT_EQ(systemsurvey::processorBrandFromBytes(Bytes), QStringLiteral("Intel(R) Core(TM) i7 CPU @ 2.80GHz"));
}

TEST(SystemSurveyRules, VersionTextNamesTheKnownParts)
{
    const struct
    {
        int Major, Minor, Micro;
        const char* Text;
    } Cases[] = {
        {10, 0, 19045, "10.0.19045"}, {12, -1, -1, "12"}, {12, 4, -1, "12.4"}, {-1, -1, -1, ""}, {-1, -1, 3, "-1.-1.3"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(systemsurvey::operatingSystemVersionText(Case.Major, Case.Minor, Case.Micro),
                  QString::fromLatin1(Case.Text));
}

TEST(SystemSurveyRules, BitnessFromMachine)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"x86_64", "x86_64"}, {"amd64", "x86_64"},  {"i686", "x86"},
        {"i386", "x86"},      {"aarch64", "other"}, {"", "unknown"},
    };
    for (const auto& [Machine, Bitness] : Cases)
        EXPECT_EQ(systemsurvey::operatingSystemBitness(QString::fromLatin1(Machine)), QString::fromLatin1(Bitness));
}

TEST(SystemSurveyRules, CpuLists)
{
    EXPECT_EQ(systemsurvey::parseCpuList(QStringLiteral("0-3,6,8-9\n")), (std::vector<int>{0, 1, 2, 3, 6, 8, 9}));
    EXPECT_EQ(systemsurvey::parseCpuList(QStringLiteral("5")), (std::vector<int>{5}));
    for (const char* Bad : {"", "3-1", "a", "1-2-3", "-1", "0-99999999"})
        EXPECT_TRUE(systemsurvey::parseCpuList(QString::fromLatin1(Bad)).empty()) << Bad;
}

// The live machine: the survey answers without failing and plausibly.
TEST(SystemSurveyLive, AnswersForThisMachine)
{
    TSystemSurveyValueRetriever Survey;
    EXPECT_GT(Survey.totalPhysicalMemory(), 64ULL * 1024 * 1024);
    const auto Processor = Survey.processorInformation();
    EXPECT_FALSE(Processor.vendor.isEmpty());
    EXPECT_FALSE(Processor.brand.isEmpty());
    EXPECT_GE(Processor.logicalProcessorCount, 1U);
    EXPECT_LE(Processor.coreCount, Processor.logicalProcessorCount);
#if defined(__x86_64__)
    EXPECT_TRUE(Processor.is64Bit);
    EXPECT_TRUE(Processor.hasSSE2);
#endif
    const auto System = Survey.operatingSystemInformation();
    EXPECT_EQ(System.type, QStringLiteral("linux"));
    EXPECT_FALSE(System.displayName.isEmpty());
    EXPECT_NE(System.bitness, QStringLiteral("unknown"));
    EXPECT_FALSE(Survey.screenInformation().empty());
    Survey.getOpenGLInformation(); // may fail on a headless machine, never throws
    Survey.graphicsAdapters();
}

} // namespace
