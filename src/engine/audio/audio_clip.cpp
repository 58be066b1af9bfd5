#include <fmt/core.h>

#include <fstream>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/base/assets.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

struct KnownLengths {
    std::map<std::string, float> byName;
};

/// The little-endian number at `offset` from where a marker was found, or 0 when the file doesn't reach there.
double NumberAt(std::string_view bytes, std::size_t marker, std::size_t offset) {
    if (marker == std::string_view::npos || marker + offset + 4 > bytes.size()) return 0;
    double value = 0;
    for (int i = 3; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[marker + offset + i]);
    return value;
}

/// Both kinds of file give their rate in a header at the start: a wave file its bytes a second, an Ogg file its
/// samples a second. None is damage.
double ReadRate(const std::string& file, std::string_view bytes) {
    const double rate =
        IsMusicFile(file) ? NumberAt(bytes, bytes.find("vorbis"), 11) : NumberAt(bytes, bytes.find("fmt "), 16);
    if (rate <= 0) throw FatalError(Assets::Path(file) + " is damaged");
    return rate;
}

/// Up to `count` bytes of the file from `offset`, or from that far before its end when `offset` is negative.
std::string ReadPart(const std::string& file, std::streamoff offset, std::streamsize count) {
    std::ifstream in(Assets::Path(file), std::ios::binary);
    if (offset < 0) {
        in.seekg(0, std::ios::end);
        offset = std::max<std::streamoff>(0, static_cast<std::streamoff>(in.tellg()) + offset);
    }
    in.seekg(offset);
    std::string part(static_cast<std::size_t>(count), '\0');
    in.read(part.data(), count);
    part.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return part;
}

/// What a clip needs before it can be measured, read from the header alone so that checking every sound stays cheap.
std::string ReadHeader(const std::string& file) {
    constexpr std::streamsize kHeader = 4096;
    return ReadPart(file, 0, kHeader);
}

/// A wave file gives its bytes of sound, and an Ogg file its samples in the last page's header. A sound is first
/// measured as it starts, in the middle of play, so only the header and the last page are read, not the whole file.
float ReadLength(const std::string& file) {
    // No Ogg page is longer than this, so the last one starts within it.
    constexpr std::streamsize kLastPage = 65536;
    const std::string header = ReadHeader(file);
    const double rate = ReadRate(file, header);
    if (IsMusicFile(file)) {
        const std::string end = ReadPart(file, -kLastPage, kLastPage);
        return static_cast<float>(NumberAt(end, end.rfind("OggS"), 6) / rate);
    }
    const std::size_t data = header.find("data");
    // A header too long for the first part of the file is read whole.
    if (data == std::string_view::npos || data + 8 > header.size()) {
        const std::string bytes = Assets::Read(file);
        return static_cast<float>(NumberAt(bytes, bytes.find("data"), 4) / rate);
    }
    return static_cast<float>(NumberAt(header, data, 4) / rate);
}

void CheckHeader(const std::string& file) {
    ReadRate(file, ReadHeader(file));
}

}  // namespace

std::string FindSoundFile(std::string_view name) {
    for (const char* extension : {"wav", "ogg"}) {
        std::string file = fmt::format("sound/{}.{}", name, extension);
        if (Assets::Exists(file)) return file;
    }
    return {};
}

AudioClip::AudioClip(std::string_view name) : m_Name(name) {
    if (FindSoundFile(name).empty()) Fail(fmt::format("There is no sound named '{}'", name));
}

float AudioClip::Length() const {
    if (!*this) return 0;
    auto& lengths = RunLocal<KnownLengths>().byName;
    if (!lengths.contains(m_Name)) lengths.emplace(m_Name, ReadLength(FindSoundFile(m_Name)));
    return lengths.at(m_Name);
}

void Codec<AudioClip>::Write(JsonWriter& out, const AudioClip& value) {
    value ? out.Text(value.Name()) : out.Null();
}

void Codec<AudioClip>::Read(const JsonReader& in, AudioClip& value) {
    if (!in.IsNull() && FindSoundFile(in.Text()).empty()) {
        in.Refuse(fmt::format("there is no sound named '{}'", in.Text()));
    }
    value = in.IsNull() ? AudioClip() : AudioClip(in.Text());
    // So that configuration naming a damaged sound is refused when it loads, at start, and not when the sound plays.
    if (value && in.IsStrict()) CheckHeader(FindSoundFile(value.Name()));
}

}  // namespace engine
