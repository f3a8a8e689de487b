/*
 * Gathers facts about the machine from CPUID, Qt, uname, sysinfo and text files below a
 * configurable root. The free functions turn raw bytes or text into values and need no hardware,
 * while the class methods fetch the raw input and hand it to them. File lookups of the class go
 * through path(), which puts them below the root; the CPUID, Qt and uname answers describe the
 * running machine whatever the root is. Processor counts and clock both start from the list of
 * online processors. The root is the only state of the class, so its methods can be called in any
 * order.
 */
#include "systemsurvey/systemsurveyvalueretriever.h"

#include "systemsurvey/surveytexts.h"
#include "systemsurvey/systemsurveylogging.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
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
#include <optional>
#include <set>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define ORVAN_HAS_CPUID 1
#endif

namespace systemsurvey {

namespace {

// The four result registers of one CPUID call; all zero when the instruction is not available in
// this build.
struct TCpuidRegisters
{
    quint32 eax = 0;
    quint32 ebx = 0;
    quint32 ecx = 0;
    quint32 edx = 0;
};

// Runs CPUID for one leaf with subleaf 0. The caller has to know that the leaf exists, for
// extended leaves by first asking 0x80000000 for the highest one.
TCpuidRegisters cpuid(quint32 leaf)
{
    TCpuidRegisters registers;
#ifdef ORVAN_HAS_CPUID
    __cpuid_count(leaf, 0, registers.eax, registers.ebx, registers.ecx, registers.edx);
#else
    Q_UNUSED(Leaf)
#endif
    return registers;
}

// Decided at compile time by the target architecture, so that callers can tell real register
// values from the zeros cpuid() gives elsewhere.
bool hasCpuid()
{
#ifdef ORVAN_HAS_CPUID
    return true;
#else
    return false;
#endif
}

// Copies the register in memory order. On x86 the lowest byte comes first, so 0x756E6547 becomes
// "Genu", which is the order CPUID packs its texts in.
QByteArray registerBytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// An unreadable file and an empty one both give empty text. Trimming removes the newline that ends
// most /sys values, which the comparisons and number parsing of the callers rely on.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Nothing is returned for a missing file as well as for text that is not a number, so a real 0
// stays distinct from "unknown". With base 16, "0x1234" gives 4660.
std::optional<quint64> readUnsigned(const QString& path, int base = 10)
{
    QString text = readText(path);
    if (base == 16 && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    return value;
}

// Names from the PCI id list (vendor lines unindented, their devices
// indented by one tab), when the machine has one.
QString pciDeviceName(const QString& pciIdsPath, quint32 vendorId, quint32 deviceId)
{
    QFile file(pciIdsPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The list writes ids as four lower-case hex digits, so they are padded: device 0x1 is looked
    // up as a tab followed by "0001".
    const QByteArray vendorKey = QByteArray::number(vendorId, 16).rightJustified(4, '0');
    const QByteArray deviceKey = '\t' + QByteArray::number(deviceId, 16).rightJustified(4, '0');
    QString vendorName;
    bool inVendor = false;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        // Blank lines and comments are skipped before the indentation is looked at; an unindented
        // comment would otherwise count as the next vendor and end the search.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!line.startsWith('\t')) {
            // The next unindented line ends the vendor's block. Device ids are unique only within
            // a vendor, so reading on could find another vendor's device.
            if (inVendor)
                break;
            if (line.startsWith(vendorKey + "  ")) {
                inVendor = true;
                // The name starts after four digits and two spaces, hence 6; device lines have a
                // leading tab as well, hence 7 below.
                vendorName = QString::fromUtf8(line.mid(6)).trimmed();
            }
            continue;
        }
        // Subsystem lines start with two tabs and so cannot match the key, which has a digit after
        // its first tab. A known vendor with an unknown device ends in empty text, not in the
        // vendor name alone.
        if (inVendor && line.startsWith(deviceKey + "  "))
            return vendorName + QLatin1Char(' ') + QString::fromUtf8(line.mid(7)).trimmed();
    }
    return {};
}

} // namespace

// Compares the whole identification, case and inner spaces included, with a fixed table. Several
// identifications may lead to the same vendor.
QString processorVendorName(const QByteArray& identification)
{
    static const std::pair<const char*, const char*> vendors[] = {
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
    const QByteArray text =
        QByteArray(identification.constData(),
                   static_cast<int>(qstrnlen(identification.constData(), static_cast<uint>(identification.size()))));
    // The text was cut at its first zero byte, so an 11-character entry such as "E2K MACHINE"
    // matches its 12-byte register form.
    for (const auto& [Id, Vendor] : vendors) {
        if (text == Id)
            return QString::fromLatin1(Vendor);
    }
    return QString::fromLatin1(surveyUnknownManufacturer);
}

// The brand may fill all 48 bytes without a closing zero, so the length is bounded by the array
// size. Runs of padding spaces shrink to one and those at the ends vanish.
QString processorBrandFromBytes(const QByteArray& brandBytes)
{
    const int length = static_cast<int>(qstrnlen(brandBytes.constData(), static_cast<uint>(brandBytes.size())));
    return QString::fromLatin1(brandBytes.constData(), length).simplified();
}

// A part is written when it or a later one is known: 22, 4, -1 gives "22.4", and three negative
// parts give empty text.
QString operatingSystemVersionText(int major, int minor, int micro)
{
    QString text;
    if (major >= 0 || minor >= 0 || micro >= 0)
        text += QString::number(major);
    if (minor >= 0 || micro >= 0)
        text += QLatin1Char('.') + QString::number(minor);
    if (micro >= 0)
        text += QLatin1Char('.') + QString::number(micro);
    return text;
}

// Empty text means that uname gave nothing and yields "unknown", while a name outside the x86
// family, such as "aarch64", yields "other".
QString operatingSystemBitness(const QString& machine)
{
    if (machine.isEmpty())
        return QStringLiteral("unknown");
    if (machine == QLatin1String("x86_64") || machine == QLatin1String("amd64"))
        return QStringLiteral("x86_64");
    static const QRegularExpression x86(QStringLiteral("^i[3-6]86$"));
    if (x86.match(machine).hasMatch() || machine == QLatin1String("x86"))
        return QStringLiteral("x86");
    return QStringLiteral("other");
}

// Expands ranges in the order of the text: "0-2,6" gives 0, 1, 2, 6. Duplicates are kept. One
// malformed item discards the whole list, so that a caller never works with half of it.
std::vector<int> parseCpuList(const QString& text)
{
    std::vector<int> processors;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return processors;
    for (const QString& item : trimmed.split(QLatin1Char(','))) {
        const QStringList bounds = item.split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const int first = bounds.value(0).toInt(&firstOk);
        // A single number is a range of one. For "6" the last value equals the first, and lastOk
        // stays false, which is why the check below looks at it only when there are two bounds.
        const int last = bounds.size() == 2 ? bounds.value(1).toInt(&lastOk) : first;
        // Reversed and negative ranges are refused, and the width limit keeps a corrupt line such
        // as "0-2000000000" from filling memory.
        if (!firstOk || (bounds.size() == 2 && !lastOk) || bounds.size() > 2 || first < 0 || last < first ||
            last - first > 65536)
            return {};
        for (int processor = first; processor <= last; ++processor)
            processors.push_back(processor);
    }
    return processors;
}

TSystemSurveyValueRetriever::TSystemSurveyValueRetriever(QString fileSystemRoot)
    : m_FileSystemRoot(std::move(fileSystemRoot))
{
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

// The relative path must not start with a slash: QDir::filePath returns absolute paths unchanged,
// which would bypass the root.
QString TSystemSurveyValueRetriever::path(const QString& relativePath) const
{
    return QDir(m_FileSystemRoot).filePath(relativePath);
}

// The canonical path resolves links and "..", so other spellings of "/" count as live too. A root
// that does not exist has an empty canonical path and is not live.
bool TSystemSurveyValueRetriever::isLiveSystem() const
{
    return QDir(m_FileSystemRoot).canonicalPath() == QLatin1String("/");
}

// Needs a QGuiApplication, since QScreen objects belong to it; a console application or none at
// all gives an empty list.
std::vector<TScreenInformation> TSystemSurveyValueRetriever::screenInformation()
{
    std::vector<TScreenInformation> screens;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return screens;
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        TScreenInformation screen;
        screen.width = pScreen->geometry().width();
        screen.height = pScreen->geometry().height();
        screen.primary = pScreen == pPrimary;
        // The cast cuts off the fraction, so 59.94 Hz is reported as 59.
        screen.refreshRate = static_cast<int>(pScreen->refreshRate());
        screens.push_back(screen);
    }
    return screens;
}

// Combines the CPUID answers with the counts and clock read from files. Under a prepared root the
// former still describe the real processor.
TProcessorInformation TSystemSurveyValueRetriever::processorInformation()
{
    TProcessorInformation information;
    if (hasCpuid()) {
        const TCpuidRegisters leaf0 = cpuid(0);
        // The vendor text is spread over the registers in the order EBX, EDX, ECX. In the usual
        // EBX, ECX, EDX order "GenuineIntel" would read "GenuntelineI" and match nothing.
        information.vendor =
            processorVendorName(registerBytes(leaf0.ebx) + registerBytes(leaf0.edx) + registerBytes(leaf0.ecx));
        // Leaf 0x80000000 returns the highest extended leaf. The brand needs 0x80000002 to
        // 0x80000004, the 64-bit flag only 0x80000001, so each is checked separately.
        const quint32 highestExtendedLeaf = cpuid(0x80000000).eax;
        if (highestExtendedLeaf < 0x80000004) {
            information.brand = QString::fromLatin1(surveyBrandNameNotSupported);
        } else {
            QByteArray brandBytes;
            // Three leaves of 16 bytes each make up the 48 bytes; they must be joined in ascending
            // order, EAX to EDX.
            for (quint32 leaf = 0x80000002; leaf <= 0x80000004; ++leaf) {
                const TCpuidRegisters registers = cpuid(leaf);
                brandBytes += registerBytes(registers.eax) + registerBytes(registers.ebx) +
                              registerBytes(registers.ecx) + registerBytes(registers.edx);
            }
            information.brand = processorBrandFromBytes(brandBytes);
        }
        // Bit 29 of EDX reports long mode, that is 64-bit capability of the processor, not of the
        // running system. Without the leaf the flag stays false.
        if (highestExtendedLeaf >= 0x80000001)
            information.is64Bit = (cpuid(0x80000001).edx >> 29) & 1U;
        // EDX of leaf 1 holds SSE in bit 25 and SSE2 in bit 26.
        const quint32 featureFlags = cpuid(1).edx;
        information.hasSSE = (featureFlags >> 25) & 1U;
        information.hasSSE2 = (featureFlags >> 26) & 1U;
    } else {
        information.vendor = QString::fromLatin1(surveyUnknownManufacturer);
        information.brand = QString::fromLatin1(surveyBrandNameNotSupported);
    }
    // These are virtual calls, so an override of the counts or the clock also changes this answer.
    processorCounts(information.numaNodeCount, information.packageCount, information.coreCount,
                    information.logicalProcessorCount);
    information.maxClockMHz = maxProcessorClockMHz();
    return information;
}

// Creates a temporary context on an offscreen surface, asks it two questions and drops both. It
// has to run on the GUI thread, because QOffscreenSurface::create() requires that on some
// platforms.
TOpenGLInformation TSystemSurveyValueRetriever::getOpenGLInformation()
{
    TOpenGLInformation information;
    // On each failure path nothing has been filled in yet, so the caller gets an empty version and
    // a texture size of 0.
    const auto fail = [&information] {
        qCCritical(lcSystemSurvey) << "TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context.";
        return information;
    };
    // A context needs the GUI application's platform.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return fail();
    QOpenGLContext context;
    if (!context.create())
        return fail();
    QOffscreenSurface surface;
    // The surface takes the format the context really got, not the one requested, since
    // makeCurrent needs the two to be compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return fail();
    QOpenGLFunctions* pFunctions = context.functions();
    // GL calls are valid only while the context is current, so the queries stand between
    // makeCurrent and doneCurrent. glGetString may return null, which becomes empty text.
    const auto* pVersion = reinterpret_cast<const char*>(pFunctions->glGetString(GL_VERSION));
    information.version = QString::fromLatin1(pVersion != nullptr ? pVersion : "");
    GLint maxTextureSize = 0;
    pFunctions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    information.maxTextureSize = maxTextureSize;
    // Released before the locals go away: the surface is destroyed before the context, which would
    // otherwise still be current on it.
    context.doneCurrent();
    return information;
}

TOperatingSystemInformation TSystemSurveyValueRetriever::operatingSystemInformation()
{
    TOperatingSystemInformation information;
    information.type = QSysInfo::kernelType();
    information.displayName = QSysInfo::prettyProductName();
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    if (current.majorVersion() >= 0 || current.minorVersion() >= 0 || current.microVersion() >= 0) {
        information.version =
            operatingSystemVersionText(current.majorVersion(), current.minorVersion(), current.microVersion());
    } else {
        // Qt knows no version number of Linux distributions; their release
        // number stands in.
        const QVersionNumber release = QVersionNumber::fromString(QSysInfo::productVersion());
        // The segment count tells a missing part from a real 0. "22.04" has two segments, so 22,
        // 4, -1 are passed and the text is "22.4"; a release without a number gives empty text.
        const int segments = release.segmentCount();
        information.version = operatingSystemVersionText(segments > 0 ? release.majorVersion() : -1,
                                                         segments > 1 ? release.minorVersion() : -1,
                                                         segments > 2 ? release.microVersion() : -1);
    }
    information.processorArchitecture = QSysInfo::currentCpuArchitecture();
    struct utsname names
    {};
    // If uname fails, the bitness keeps its default "unknown".
    if (::uname(&names) == 0)
        information.bitness = operatingSystemBitness(QString::fromLatin1(names.machine));
    return information;
}

// Prefers the meminfo file below the root and falls back to sysinfo.
quint64 TSystemSurveyValueRetriever::totalPhysicalMemory()
{
    QFile memoryInformation(path(QStringLiteral("proc/meminfo")));
    if (memoryInformation.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression memTotal(QStringLiteral(R"(^MemTotal:\s+(\d+)\s*kB)"));
        while (!memoryInformation.atEnd()) {
            const auto match = memTotal.match(QString::fromLatin1(memoryInformation.readLine()));
            // The kernel's kB are units of 1024 bytes: "MemTotal: 16384 kB" gives 16777216.
            if (match.hasMatch())
                return match.captured(1).toULongLong() * 1024;
        }
    }
    // sysinfo asks the running kernel and knows nothing of the root. For a prepared tree the
    // answer is therefore 0 rather than the memory of the host.
    if (!isLiveSystem())
        return 0;
    struct sysinfo information
    {};
    if (::sysinfo(&information) != 0)
        return 0;
    // totalram counts blocks of mem_unit bytes. It is widened before the multiplication so that
    // large memory does not overflow where unsigned long has 32 bits.
    return static_cast<quint64>(information.totalram) * information.mem_unit;
}

// Uses the kernel's "online" list and, when that is missing or malformed, the cpuN folders. The
// fallback cannot tell whether a processor is switched off.
std::vector<int> TSystemSurveyValueRetriever::onlineProcessors() const
{
    const QString cpuFolder = path(QStringLiteral("sys/devices/system/cpu"));
    std::vector<int> processors = parseCpuList(readText(cpuFolder + QStringLiteral("/online")));
    if (!processors.empty())
        return processors;
    // Anchored at both ends so that neighbours such as "cpufreq" and "cpuidle" are left out.
    static const QRegularExpression cpuName(QStringLiteral("^cpu(\\d+)$"));
    const QStringList entries = QDir(cpuFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const auto match = cpuName.match(entry);
        if (match.hasMatch())
            processors.push_back(match.captured(1).toInt());
    }
    // Sorted as numbers, because by name cpu10 would come before cpu2.
    std::sort(processors.begin(), processors.end());
    return processors;
}

// Counts distinct ids over the online processors. The outputs are reset first, so a machine
// without readable files gives zeros and not the caller's old values.
void TSystemSurveyValueRetriever::processorCounts(quint32& numaNodeCount, quint32& packageCount, quint32& coreCount,
                                                  quint32& logicalProcessorCount)
{
    numaNodeCount = 0;
    packageCount = 0;
    coreCount = 0;
    logicalProcessorCount = 0;

    std::set<qint64> packages;
    // Core ids repeat from package to package, so a core is identified by the pair. Four
    // processors with the pairs (0,0), (0,0), (0,1), (0,1) are two cores with two threads each.
    std::set<std::pair<qint64, qint64>> cores;
    const QString cpuFolder = path(QStringLiteral("sys/devices/system/cpu"));
    for (const int processor : onlineProcessors()) {
        const QString topology = cpuFolder + QStringLiteral("/cpu%1/topology/").arg(processor);
        const QString packageText = readText(topology + QStringLiteral("physical_package_id"));
        const QString coreText = readText(topology + QStringLiteral("core_id"));
        bool packageOk = false;
        bool coreOk = false;
        const qint64 package = packageText.toLongLong(&packageOk);
        const qint64 core = coreText.toLongLong(&coreOk);
        ++logicalProcessorCount;
        // Without topology each processor counts as a core of its own.
        packages.insert(packageOk ? package : 0);
        cores.insert({packageOk ? package : 0, coreOk ? core : -1 - processor});
    }
    packageCount = static_cast<quint32>(packages.size());
    coreCount = static_cast<quint32>(cores.size());

    static const QRegularExpression nodeName(QStringLiteral("^node\\d+$"));
    const QStringList nodes =
        QDir(path(QStringLiteral("sys/devices/system/node"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& node : nodes) {
        if (nodeName.match(node).hasMatch())
            ++numaNodeCount;
    }
    // A kernel without NUMA support still has the one node.
    if (numaNodeCount == 0 && logicalProcessorCount > 0)
        numaNodeCount = 1;
}

// Takes the highest clock of all online processors, since cores of one machine may differ.
double TSystemSurveyValueRetriever::maxProcessorClockMHz()
{
    double maximum = 0.0;
    const QString cpuFolder = path(QStringLiteral("sys/devices/system/cpu"));
    for (const int processor : onlineProcessors()) {
        // The file holds kHz, so 3600000 becomes 3600.0 MHz. A processor without the file is
        // skipped and does not stop the search.
        const auto kiloHertz =
            readUnsigned(cpuFolder + QStringLiteral("/cpu%1/cpufreq/cpuinfo_max_freq").arg(processor));
        if (kiloHertz)
            maximum = std::max(maximum, static_cast<double>(*kiloHertz) / 1000.0);
    }
    if (maximum > 0.0)
        return maximum;
    // Machines without frequency scaling (virtual ones) give only the
    // current clock.
    QFile cpuInformation(path(QStringLiteral("proc/cpuinfo")));
    if (cpuInformation.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression cpuMHz(QStringLiteral(R"(^cpu MHz\s*:\s*([0-9.]+))"));
        while (!cpuInformation.atEnd()) {
            const auto match = cpuMHz.match(QString::fromLatin1(cpuInformation.readLine()));
            if (match.hasMatch())
                maximum = std::max(maximum, match.captured(1).toDouble());
        }
    }
    // Stays 0.0 when neither source gave a value.
    return maximum;
}

// Lists the cardN entries of the DRM class in numeric order. Each card yields an adapter even if
// its attributes cannot be read; ids and memory are then 0.
std::vector<TGraphicsAdapterInformation> TSystemSurveyValueRetriever::graphicsAdapters()
{
    std::vector<TGraphicsAdapterInformation> adapters;
    const QDir drmFolder(path(QStringLiteral("sys/class/drm")));
    // Connectors such as "card0-DP-1" share the folder; without the anchors they would appear as
    // adapters of their own.
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    QStringList cards;
    for (const QString& entry : drmFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (cardName.match(entry).hasMatch())
            cards << entry;
    }
    // Skips the four letters of "card" and compares numbers, so card2 comes before card10.
    std::sort(cards.begin(), cards.end(), [](const QString& left, const QString& right) {
        return left.midRef(4).toInt() < right.midRef(4).toInt();
    });
    const QStringList pciIdLists = {path(QStringLiteral("usr/share/misc/pci.ids")),
                                    path(QStringLiteral("usr/share/hwdata/pci.ids"))};
    for (const QString& card : cards) {
        const QString device = drmFolder.filePath(card + QStringLiteral("/device/"));
        TGraphicsAdapterInformation adapter;
        adapter.vendorId = static_cast<quint32>(readUnsigned(device + QStringLiteral("vendor"), 16).value_or(0));
        adapter.deviceId = static_cast<quint32>(readUnsigned(device + QStringLiteral("device"), 16).value_or(0));
        adapter.adapterMemory = readUnsigned(device + QStringLiteral("mem_info_vram_total")).value_or(0);
        QString driver;
        for (const QString& line : readText(device + QStringLiteral("uevent")).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("DRIVER=")))
                driver = line.mid(7).trimmed();
        }
        // The driver name becomes a folder in the path, so a name with a slash or ".." is not
        // used: it would lead out of sys/module. Drivers without a version file leave the version
        // empty.
        if (!driver.isEmpty() && !driver.contains(QLatin1Char('/')) && !driver.contains(QLatin1String("..")))
            adapter.driverVersion = readText(path(QStringLiteral("sys/module/%1/version").arg(driver)));
        // The first list that knows the device wins. A missing list gives empty text and simply
        // passes the search on.
        for (const QString& pciIds : pciIdLists) {
            adapter.name = pciDeviceName(pciIds, adapter.vendorId, adapter.deviceId);
            if (!adapter.name.isEmpty())
                break;
        }
        if (adapter.name.isEmpty()) {
            // Keeps the name from being empty. Without a driver, the ids 0x1234 and 0x1 give
            // "Graphics adapter [1234:0001]".
            adapter.name = QStringLiteral("%1 [%2:%3]")
                               .arg(driver.isEmpty() ? QStringLiteral("Graphics adapter") : driver,
                                    QStringLiteral("%1").arg(adapter.vendorId, 4, 16, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(adapter.deviceId, 4, 16, QLatin1Char('0')));
        }
        adapters.push_back(adapter);
    }
    return adapters;
}

} // namespace systemsurvey
