// Build-time sound encoder: writes the sound files of a generated asset set
// that Python cannot write (Ogg Vorbis, FLAC) from the tones its manifest
// describes, cuts one Ogg file so that no reader can decode it, and checks
// that SFML reads each file back as the manifest says.
//   orvan-soundencode <asset set folder>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TTone
{
    double frequency = 0;
    double seconds = 0;
};

// The same tone as the Python generator's WAV files: mono, 16 bits,
// 8000 * sin(2 pi f i / rate), truncated toward zero.
std::vector<sf::Int16> toneSamples(const TTone& tone, unsigned rate)
{
    const auto count = static_cast<std::size_t>(std::llround(rate * tone.seconds));
    std::vector<sf::Int16> samples(count);
    constexpr double kTwoPi = 6.283185307179586;
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<sf::Int16>(8000.0 * std::sin(kTwoPi * tone.frequency * double(i) / rate));
    return samples;
}

bool writeFile(const std::string& path, const std::vector<sf::Int16>& samples, unsigned rate)
{
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, rate, 1))
        return false;
    file.write(samples.data(), samples.size());
    return true;
}

bool readsBack(const std::string& path, std::size_t expectedSamples, unsigned rate)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(path))
        return false;
    if (file.getSampleRate() != rate || file.getChannelCount() != 1)
        return false;
    std::vector<sf::Int16> samples(expectedSamples + 1024);
    std::size_t total = 0;
    for (;;) {
        const auto read = file.read(samples.data(), samples.size());
        total += read;
        if (read == 0)
            break;
    }
    return total == expectedSamples;
}

bool cutFile(const std::string& path, int keptBytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(keptBytes);
    file.close();
    if (head.size() != keptBytes || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(head) == head.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset set folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFile manifestFile(folder + "/assets.json");
    if (!manifestFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "soundencode: cannot read %s\n", qPrintable(manifestFile.fileName()));
        return 1;
    }
    const QJsonObject sounds = QJsonDocument::fromJson(manifestFile.readAll()).object().value("sounds").toObject();
    const auto rate = static_cast<unsigned>(sounds.value("tone_rate").toInt());
    const QJsonObject tones = sounds.value("tones").toObject();
    const QJsonObject encoded = sounds.value("encoded").toObject();
    const int cutBytes = sounds.value("cut_bytes").toInt();
    if (rate == 0 || encoded.isEmpty()) {
        std::fprintf(stderr, "soundencode: the manifest names no encoded sounds\n");
        return 1;
    }
    int failures = 0;
    for (auto it = encoded.begin(); it != encoded.end(); ++it) {
        const QJsonObject toneObject = tones.value(it.key()).toObject();
        const TTone tone{toneObject.value("frequency").toDouble(), toneObject.value("seconds").toDouble()};
        const std::string path = (folder + "/sounds/" + it.key()).toStdString();
        const auto samples = toneSamples(tone, rate);
        const QString kind = it.value().toString();
        bool good = !samples.empty() && writeFile(path, samples, rate);
        if (good && kind == "cut") {
            good = cutFile(path, cutBytes);
            // The refusal is the expected outcome: its message is no news.
            std::ostringstream expectedMessage;
            std::streambuf* pPrevious = sf::err().rdbuf(expectedMessage.rdbuf());
            sf::InputSoundFile probe;
            good = good && !probe.openFromFile(path);
            sf::err().rdbuf(pPrevious);
        } else if (good) {
            good = readsBack(path, samples.size(), rate);
        }
        if (!good) {
            std::fprintf(stderr, "soundencode: %s (%s) failed\n", path.c_str(), qPrintable(kind));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
