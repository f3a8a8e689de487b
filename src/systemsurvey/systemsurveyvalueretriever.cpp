#include "systemsurvey/systemsurveyvalueretriever.h"

#include "systemsurvey/surveytexts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QVersionNumber>

#include <array>
#include <cstring>
#include <set>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define ORVAN_HAS_CPUID 1
#endif

Q_LOGGING_CATEGORY(lcSystemSurvey, "systemsurvey")

namespace systemsurvey {

namespace {

struct TCpuidRegisters
{
    quint32 Eax = 0;
    quint32 Ebx = 0;
    quint32 Ecx = 0;
    quint32 Edx = 0;
};

TCpuidRegisters cpuid(quint32 Leaf)
{
    TCpuidRegisters Registers;
#ifdef ORVAN_HAS_CPUID
    __cpuid_count(Leaf, 0, Registers.Eax, Registers.Ebx, Registers.Ecx, Registers.Edx);
#else
    Q_UNUSED(Leaf)
#endif
    return Registers;
}

bool hasCpuid()
{
#ifdef ORVAN_HAS_CPUID
    return true;
#else
    return false;
#endif
}

QByteArray registerBytes(quint32 Value)
{
    QByteArray Bytes(4, '\0');
    std::memcpy(Bytes.data(), &Value, 4);
    return Bytes;
}

QString readText(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(File.readAll()).trimmed();
}

std::optional<quint64> readUnsigned(const QString& Path, int Base = 10)
{
    QString Text = readText(Path);
    if (Base == 16 && Text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        Text = Text.mid(2);
    bool Ok = false;
    const quint64 Value = Text.toULongLong(&Ok, Base);
    if (!Ok)
        return std::nullopt;
    return Value;
}

// Names from the PCI id list (vendor lines unindented, their devices
// indented by one tab), when the machine has one.
QString pciDeviceName(const QString& PciIdsPath, quint32 VendorId, quint32 DeviceId)
{
    QFile File(PciIdsPath);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray VendorKey = QByteArray::number(VendorId, 16).rightJustified(4, '0');
    const QByteArray DeviceKey = '\t' + QByteArray::number(DeviceId, 16).rightJustified(4, '0');
    QString VendorName;
    bool InVendor = false;
    while (!File.atEnd()) {
        QByteArray Line = File.readLine();
        if (Line.endsWith('\n'))
            Line.chop(1);
        if (Line.isEmpty() || Line.startsWith('#'))
            continue;
        if (!Line.startsWith('\t')) {
            if (InVendor)
                break;
            if (Line.startsWith(VendorKey + "  ")) {
                InVendor = true;
                VendorName = QString::fromUtf8(Line.mid(6)).trimmed();
            }
            continue;
        }
        if (InVendor && Line.startsWith(DeviceKey + "  "))
            return VendorName + QLatin1Char(' ') + QString::fromUtf8(Line.mid(7)).trimmed();
    }
    return {};
}

} // namespace

QString processorVendorName(const QByteArray& Identification)
{
    static const std::pair<const char*, const char*> Vendors[] = {
        {"AMDisbetter!", "AMD"},          {"AuthenticAMD", "AMD"},
        {"CentaurHauls", "Centaur"},      {"CyrixInstead", "Cyrix"},
        {"GenuineIntel", "Intel"},        {"TransmetaCPU", "Transmeta"},
        {"GenuineTMx86", "Transmeta"},    {"Geode by NSC", "National Semiconductor"},
        {"NexGenDriven", "NexGen"},       {"RiseRiseRise", "Rise"},
        {"SiS SiS SiS ", "SiS"},          {"UMC UMC UMC ", "UMC"},
        {"VIA VIA VIA ", "VIA"},          {"Vortex86 SoC", " Vortex"},
        {"  Shanghai  ", " Zhaoxin"},     {"HygonGenuine", "Hygon"},
        {"E2K MACHINE", "MCST Elbrus"},   {"MiSTer AO486", "ao486 CPU"},
        {"bhyve bhyve ", "bhyve"},        {" KVMKVMKVM  ", "KVM"},
        {"TCGTCGTCGTCG", "QEMU"},         {"Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC"},
        {" lrpepyh  vr", "Parallels"},    {"VMwareVMware", "VMware"},
        {"XenVMMXenVMM", " Xen HVM"},     {"ACRNACRNACRN", "Project ACRN"},
        {"QNXQVMBSQG", "QNX Hypervisor"},
    };
    // Shorter identifications are padded with zero bytes in the registers.
    const QByteArray Text =
        QByteArray(Identification.constData(),
                   static_cast<int>(qstrnlen(Identification.constData(), static_cast<uint>(Identification.size()))));
    for (const auto& [Id, Vendor] : Vendors) {
        if (Text == Id)
            return QString::fromLatin1(Vendor);
    }
    return QString::fromLatin1(surveyUnknownManufacturer);
}

QString processorBrandFromBytes(const QByteArray& BrandBytes)
{
    const int Length = static_cast<int>(qstrnlen(BrandBytes.constData(), static_cast<uint>(BrandBytes.size())));
    return QString::fromLatin1(BrandBytes.constData(), Length).simplified();
}

QString operatingSystemVersionText(int Major, int Minor, int Micro)
{
    QString Text;
    if (Major >= 0 || Minor >= 0 || Micro >= 0)
        Text += QString::number(Major);
    if (Minor >= 0 || Micro >= 0)
        Text += QLatin1Char('.') + QString::number(Minor);
    if (Micro >= 0)
        Text += QLatin1Char('.') + QString::number(Micro);
    return Text;
}

QString operatingSystemBitness(const QString& Machine)
{
    if (Machine.isEmpty())
        return QStringLiteral("unknown");
    if (Machine == QLatin1String("x86_64") || Machine == QLatin1String("amd64"))
        return QStringLiteral("x86_64");
    static const QRegularExpression X86(QStringLiteral("^i[3-6]86$"));
    if (X86.match(Machine).hasMatch() || Machine == QLatin1String("x86"))
        return QStringLiteral("x86");
    return QStringLiteral("other");
}

std::vector<int> parseCpuList(const QString& Text)
{
    std::vector<int> Processors;
    const QString Trimmed = Text.trimmed();
    if (Trimmed.isEmpty())
        return Processors;
    for (const QString& Item : Trimmed.split(QLatin1Char(','))) {
        const QStringList Bounds = Item.split(QLatin1Char('-'));
        bool FirstOk = false;
        bool LastOk = false;
        const int First = Bounds.value(0).toInt(&FirstOk);
        const int Last = Bounds.size() == 2 ? Bounds.value(1).toInt(&LastOk) : First;
        if (!FirstOk || (Bounds.size() == 2 && !LastOk) || Bounds.size() > 2 || First < 0 || Last < First ||
            Last - First > 65536)
            return {};
        for (int Processor = First; Processor <= Last; ++Processor)
            Processors.push_back(Processor);
    }
    return Processors;
}

TSystemSurveyValueRetriever::TSystemSurveyValueRetriever(QString FileSystemRoot)
    : m_FileSystemRoot(std::move(FileSystemRoot))
{
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

QString TSystemSurveyValueRetriever::path(const QString& RelativePath) const
{
    return QDir(m_FileSystemRoot).filePath(RelativePath);
}

bool TSystemSurveyValueRetriever::isLiveSystem() const
{
    return QDir(m_FileSystemRoot).canonicalPath() == QLatin1String("/");
}

std::vector<TScreenInformation> TSystemSurveyValueRetriever::screenInformation()
{
    std::vector<TScreenInformation> Screens;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return Screens;
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        TScreenInformation Screen;
        Screen.Width = pScreen->geometry().width();
        Screen.Height = pScreen->geometry().height();
        Screen.Primary = pScreen == pPrimary;
        Screen.RefreshRate = static_cast<int>(pScreen->refreshRate());
        Screens.push_back(Screen);
    }
    return Screens;
}

TProcessorInformation TSystemSurveyValueRetriever::processorInformation()
{
    TProcessorInformation Information;
    if (hasCpuid()) {
        const TCpuidRegisters Leaf0 = cpuid(0);
        Information.Vendor =
            processorVendorName(registerBytes(Leaf0.Ebx) + registerBytes(Leaf0.Edx) + registerBytes(Leaf0.Ecx));
        const quint32 HighestExtendedLeaf = cpuid(0x80000000).Eax;
        if (HighestExtendedLeaf < 0x80000004) {
            Information.Brand = QString::fromLatin1(surveyBrandNameNotSupported);
        } else {
            QByteArray BrandBytes;
            for (quint32 Leaf = 0x80000002; Leaf <= 0x80000004; ++Leaf) {
                const TCpuidRegisters Registers = cpuid(Leaf);
                BrandBytes += registerBytes(Registers.Eax) + registerBytes(Registers.Ebx) +
                              registerBytes(Registers.Ecx) + registerBytes(Registers.Edx);
            }
            Information.Brand = processorBrandFromBytes(BrandBytes);
        }
        if (HighestExtendedLeaf >= 0x80000001)
            Information.Is64Bit = (cpuid(0x80000001).Edx >> 29) & 1U;
        const quint32 FeatureFlags = cpuid(1).Edx;
        Information.HasSSE = (FeatureFlags >> 25) & 1U;
        Information.HasSSE2 = (FeatureFlags >> 26) & 1U;
    } else {
        Information.Vendor = QString::fromLatin1(surveyUnknownManufacturer);
        Information.Brand = QString::fromLatin1(surveyBrandNameNotSupported);
    }
    processorCounts(Information.NumaNodeCount, Information.PackageCount, Information.CoreCount,
                    Information.LogicalProcessorCount);
    Information.MaxClockMHz = maxProcessorClockMHz();
    return Information;
}

TOpenGLInformation TSystemSurveyValueRetriever::getOpenGLInformation()
{
    TOpenGLInformation Information;
    const auto fail = [&Information] {
        qCCritical(lcSystemSurvey) << "TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context.";
        return Information;
    };
    // A context needs the GUI application's platform.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return fail();
    QOpenGLContext Context;
    if (!Context.create())
        return fail();
    QOffscreenSurface Surface;
    Surface.setFormat(Context.format());
    Surface.create();
    if (!Context.makeCurrent(&Surface))
        return fail();
    QOpenGLFunctions* pFunctions = Context.functions();
    const auto* pVersion = reinterpret_cast<const char*>(pFunctions->glGetString(GL_VERSION));
    Information.Version = QString::fromLatin1(pVersion != nullptr ? pVersion : "");
    GLint MaxTextureSize = 0;
    pFunctions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &MaxTextureSize);
    Information.MaxTextureSize = MaxTextureSize;
    Context.doneCurrent();
    return Information;
}

TOperatingSystemInformation TSystemSurveyValueRetriever::operatingSystemInformation()
{
    TOperatingSystemInformation Information;
    Information.Type = QSysInfo::kernelType();
    Information.DisplayName = QSysInfo::prettyProductName();
    const QOperatingSystemVersion Current = QOperatingSystemVersion::current();
    if (Current.majorVersion() >= 0 || Current.minorVersion() >= 0 || Current.microVersion() >= 0) {
        Information.Version =
            operatingSystemVersionText(Current.majorVersion(), Current.minorVersion(), Current.microVersion());
    } else {
        // Qt knows no version number of Linux distributions; their release
        // number stands in.
        const QVersionNumber Release = QVersionNumber::fromString(QSysInfo::productVersion());
        const int Segments = Release.segmentCount();
        Information.Version = operatingSystemVersionText(Segments > 0 ? Release.majorVersion() : -1,
                                                         Segments > 1 ? Release.minorVersion() : -1,
                                                         Segments > 2 ? Release.microVersion() : -1);
    }
    Information.ProcessorArchitecture = QSysInfo::currentCpuArchitecture();
    struct utsname Names
    {};
    if (::uname(&Names) == 0)
        Information.Bitness = operatingSystemBitness(QString::fromLatin1(Names.machine));
    return Information;
}

quint64 TSystemSurveyValueRetriever::totalPhysicalMemory()
{
    QFile MemoryInformation(path(QStringLiteral("proc/meminfo")));
    if (MemoryInformation.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression MemTotal(QStringLiteral(R"(^MemTotal:\s+(\d+)\s*kB)"));
        while (!MemoryInformation.atEnd()) {
            const auto Match = MemTotal.match(QString::fromLatin1(MemoryInformation.readLine()));
            if (Match.hasMatch())
                return Match.captured(1).toULongLong() * 1024;
        }
    }
    if (!isLiveSystem())
        return 0;
    struct sysinfo Information
    {};
    if (::sysinfo(&Information) != 0)
        return 0;
    return static_cast<quint64>(Information.totalram) * Information.mem_unit;
}

std::vector<int> TSystemSurveyValueRetriever::onlineProcessors() const
{
    const QString CpuFolder = path(QStringLiteral("sys/devices/system/cpu"));
    std::vector<int> Processors = parseCpuList(readText(CpuFolder + QStringLiteral("/online")));
    if (!Processors.empty())
        return Processors;
    static const QRegularExpression CpuName(QStringLiteral("^cpu(\\d+)$"));
    const QStringList Entries = QDir(CpuFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& Entry : Entries) {
        const auto Match = CpuName.match(Entry);
        if (Match.hasMatch())
            Processors.push_back(Match.captured(1).toInt());
    }
    std::sort(Processors.begin(), Processors.end());
    return Processors;
}

void TSystemSurveyValueRetriever::processorCounts(quint32& NumaNodeCount, quint32& PackageCount, quint32& CoreCount,
                                                  quint32& LogicalProcessorCount)
{
    NumaNodeCount = 0;
    PackageCount = 0;
    CoreCount = 0;
    LogicalProcessorCount = 0;

    std::set<qint64> Packages;
    std::set<std::pair<qint64, qint64>> Cores;
    const QString CpuFolder = path(QStringLiteral("sys/devices/system/cpu"));
    for (const int Processor : onlineProcessors()) {
        const QString Topology = CpuFolder + QStringLiteral("/cpu%1/topology/").arg(Processor);
        const QString PackageText = readText(Topology + QStringLiteral("physical_package_id"));
        const QString CoreText = readText(Topology + QStringLiteral("core_id"));
        bool PackageOk = false;
        bool CoreOk = false;
        const qint64 Package = PackageText.toLongLong(&PackageOk);
        const qint64 Core = CoreText.toLongLong(&CoreOk);
        ++LogicalProcessorCount;
        // Without topology each processor counts as a core of its own.
        Packages.insert(PackageOk ? Package : 0);
        Cores.insert({PackageOk ? Package : 0, CoreOk ? Core : -1 - Processor});
    }
    PackageCount = static_cast<quint32>(Packages.size());
    CoreCount = static_cast<quint32>(Cores.size());

    static const QRegularExpression NodeName(QStringLiteral("^node\\d+$"));
    const QStringList Nodes =
        QDir(path(QStringLiteral("sys/devices/system/node"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& Node : Nodes) {
        if (NodeName.match(Node).hasMatch())
            ++NumaNodeCount;
    }
    // A kernel without NUMA support still has the one node.
    if (NumaNodeCount == 0 && LogicalProcessorCount > 0)
        NumaNodeCount = 1;
}

double TSystemSurveyValueRetriever::maxProcessorClockMHz()
{
    double Maximum = 0.0;
    const QString CpuFolder = path(QStringLiteral("sys/devices/system/cpu"));
    for (const int Processor : onlineProcessors()) {
        const auto KiloHertz =
            readUnsigned(CpuFolder + QStringLiteral("/cpu%1/cpufreq/cpuinfo_max_freq").arg(Processor));
        if (KiloHertz)
            Maximum = std::max(Maximum, static_cast<double>(*KiloHertz) / 1000.0);
    }
    if (Maximum > 0.0)
        return Maximum;
    // Machines without frequency scaling (virtual ones) give only the
    // current clock.
    QFile CpuInformation(path(QStringLiteral("proc/cpuinfo")));
    if (CpuInformation.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression CpuMHz(QStringLiteral(R"(^cpu MHz\s*:\s*([0-9.]+))"));
        while (!CpuInformation.atEnd()) {
            const auto Match = CpuMHz.match(QString::fromLatin1(CpuInformation.readLine()));
            if (Match.hasMatch())
                Maximum = std::max(Maximum, Match.captured(1).toDouble());
        }
    }
    return Maximum;
}

std::vector<TGraphicsAdapterInformation> TSystemSurveyValueRetriever::graphicsAdapters()
{
    std::vector<TGraphicsAdapterInformation> Adapters;
    const QDir DrmFolder(path(QStringLiteral("sys/class/drm")));
    static const QRegularExpression CardName(QStringLiteral("^card(\\d+)$"));
    QStringList Cards;
    for (const QString& Entry : DrmFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (CardName.match(Entry).hasMatch())
            Cards << Entry;
    }
    std::sort(Cards.begin(), Cards.end(), [](const QString& Left, const QString& Right) {
        return Left.midRef(4).toInt() < Right.midRef(4).toInt();
    });
    const QStringList PciIdLists = {path(QStringLiteral("usr/share/misc/pci.ids")),
                                    path(QStringLiteral("usr/share/hwdata/pci.ids"))};
    for (const QString& Card : Cards) {
        const QString Device = DrmFolder.filePath(Card + QStringLiteral("/device/"));
        TGraphicsAdapterInformation Adapter;
        Adapter.VendorId = static_cast<quint32>(readUnsigned(Device + QStringLiteral("vendor"), 16).value_or(0));
        Adapter.DeviceId = static_cast<quint32>(readUnsigned(Device + QStringLiteral("device"), 16).value_or(0));
        Adapter.AdapterMemory = readUnsigned(Device + QStringLiteral("mem_info_vram_total")).value_or(0);
        QString Driver;
        for (const QString& Line : readText(Device + QStringLiteral("uevent")).split(QLatin1Char('\n'))) {
            if (Line.startsWith(QLatin1String("DRIVER=")))
                Driver = Line.mid(7).trimmed();
        }
        if (!Driver.isEmpty() && !Driver.contains(QLatin1Char('/')) && !Driver.contains(QLatin1String("..")))
            Adapter.DriverVersion = readText(path(QStringLiteral("sys/module/%1/version").arg(Driver)));
        for (const QString& PciIds : PciIdLists) {
            Adapter.Name = pciDeviceName(PciIds, Adapter.VendorId, Adapter.DeviceId);
            if (!Adapter.Name.isEmpty())
                break;
        }
        if (Adapter.Name.isEmpty()) {
            Adapter.Name = QStringLiteral("%1 [%2:%3]")
                               .arg(Driver.isEmpty() ? QStringLiteral("Graphics adapter") : Driver)
                               .arg(Adapter.VendorId, 4, 16, QLatin1Char('0'))
                               .arg(Adapter.DeviceId, 4, 16, QLatin1Char('0'));
        }
        Adapters.push_back(Adapter);
    }
    return Adapters;
}

} // namespace systemsurvey
