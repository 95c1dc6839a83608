/*
 * Reads and writes sound files through libsndfile without touching the disk. SoundFile lends the
 * library a string as its file, through callbacks that keep a place in it. Decode pulls samples
 * out of that string into frames; ToOgg pushes them in, closes the file so that the encoder
 * finishes, and then rewrites the page headers so that equal tracks give equal bytes.
 */
#include <sndfile.h>

#include <mutex>

#include "content_builder/sound/track.h"

namespace builder {
namespace {

constexpr double kVorbisQuality = 0.4;
constexpr sf_count_t kFramesAtOnce = 4096;

/// A sound file held in memory.
class SoundFile {
public:
    // Keeps a reference, so the string must outlive this object, and hands the library its own
    // address, which is why copying is ruled out below.
    SoundFile(std::string& bytes, int mode, SF_INFO& info) : bytes(bytes) {
        SF_VIRTUAL_IO io = {Length, Seek, Read, Write, Tell};
        // Opening writes to the library's globals.
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        handle = sf_open_virtual(&io, mode, &info, this);
        if (!handle) throw std::runtime_error(sf_strerror(nullptr));
    }
    SoundFile(const SoundFile&) = delete;
    ~SoundFile() { sf_close(handle); }

    SNDFILE* handle = nullptr;

private:
    static SoundFile& Self(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Length(void* self) { return Self(self).bytes.size(); }
    static sf_count_t Tell(void* self) { return Self(self).place; }
    static sf_count_t Seek(sf_count_t offset, int from, void* self) {
        const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(self) : Length(self);
        // Staying within the string keeps the place valid for copy and replace, which throw for a
        // position past the end.
        return Self(self).place = std::clamp<sf_count_t>(base + offset, 0, Length(self));
    }
    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        count = Self(self).bytes.copy(static_cast<char*>(target), count, Tell(self));
        Self(self).place += count;
        return count;
    }
    static sf_count_t Write(const void* source, sf_count_t count, void* self) {
        // Overwrites what is there and grows the string by the rest, so writing in the middle and
        // at the end both work.
        Self(self).bytes.replace(Tell(self), count, static_cast<const char*>(source), count);
        Self(self).place += count;
        return count;
    }

    std::string& bytes;
    sf_count_t place = 0;
};

// Ogg's checksum takes the highest bit first, starts at 0 and is not inverted at the end, so the
// common CRC-32 of zip files does not fit.
uint32_t PageChecksum(std::string_view page) {
    constexpr uint32_t kPolynomial = 0x04c11db7;
    uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= uint32_t(uint8_t(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? kPolynomial : 0);
    }
    return sum;
}

/// The encoder draws the stream's serial number from the clock; this gives every page a fixed one.
void FixSerialNumber(std::string& ogg) {
    constexpr size_t kSerialAt = 14, kChecksumAt = 22, kSegmentCountAt = 26, kHeaderSize = 27;
    const auto put = [&](size_t at, uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) ogg[at + byte] = char(value >> 8 * byte);
    };
    for (size_t page = 0, size = 0; page < ogg.size(); page += size) {
        // The header ends with a table of segment lengths: two segments of 255 and 10 make a page
        // of 27 + 2 + 265 = 294 bytes.
        const size_t segments = uint8_t(ogg[page + kSegmentCountAt]);
        size = kHeaderSize + segments;
        for (size_t index = 0; index < segments; ++index)
            size += uint8_t(ogg[page + kHeaderSize + index]);
        put(page + kSerialAt, 1);
        // The checksum covers the whole page with its own field at zero, so it comes after the
        // serial number.
        put(page + kChecksumAt, 0);
        put(page + kChecksumAt, PageChecksum(std::string_view(ogg).substr(page, size)));
    }
}

}  // namespace

Track Track::Decode(std::string_view encoded) {
    std::string bytes(encoded);
    SF_INFO info{};
    const SoundFile file(bytes, SFM_READ, info);
    Track track{info.samplerate};
    std::vector<float> samples(kFramesAtOnce * info.channels);
    while (const sf_count_t count = sf_readf_float(file.handle, samples.data(), kFramesAtOnce)) {
        for (sf_count_t at = 0; at < count * info.channels; at += info.channels) {
            // A mono file gives the same sample to both sides; from more channels the first and
            // the last are taken.
            track.frames.emplace_back(samples[at], samples[at + info.channels - 1]);
        }
    }
    return track;
}

std::string Track::ToOgg(bool stereo) const {
    std::vector<float> samples;
    for (const glm::vec2& frame : frames) {
        if (stereo) {
            samples.insert(samples.end(), {frame.x, frame.y});
        } else {
            samples.push_back((frame.x + frame.y) / 2);
        }
    }
    std::string bytes;
    {
        SF_INFO info{.samplerate = rate,
                     .channels = stereo ? 2 : 1,
                     .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        const SoundFile file(bytes, SFM_WRITE, info);
        double quality = kVorbisQuality;
        sf_command(file.handle, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        // In pieces: the encoder keeps each one on its stack.
        for (sf_count_t at = 0; at < std::ssize(samples); at += kFramesAtOnce) {
            // Counts samples, not frames; as 4096 is even, a stereo piece never splits a frame.
            const sf_count_t count = std::min<sf_count_t>(kFramesAtOnce, samples.size() - at);
            if (sf_write_float(file.handle, &samples[at], count) != count) {
                throw std::runtime_error(sf_strerror(file.handle));
            }
        }
    }
    // Closing the file at the end of the scope above writes the last pages, so the headers can
    // only be rewritten here.
    FixSerialNumber(bytes);
    return bytes;
}

}  // namespace builder
