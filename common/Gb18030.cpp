#include "common/Gb18030.h"

#include "common/Failure.h"
#include "common/Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <iconv.h>

namespace common {

namespace {

// GB18030 bytes of U+FFFD, written for every malformed UTF-8 byte.
constexpr std::string_view kReplacementGb = "\x84\x31\xA4\x37";
// UTF-8 bytes of U+FFFD, shown for every GB18030 byte that does not decode.
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Code point of a well-formed sequence of length 2 or 3.
char32_t bmpCodePoint(const unsigned char* p, std::size_t length)
{
    if (length == 2)
        return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
}

iconv_t openDescriptor(const char* to, const char* from)
{
    const iconv_t cd = iconv_open(to, from);
    if (cd == kNoDescriptor)
        throw Failure("GB18030 conversion is not available");
    return cd;
}

// Opening a descriptor loads a conversion module and costs far more than a short
// conversion, and the cells convert on every paint; a descriptor is not safe to
// share between threads, so each thread keeps its own pair.
class Descriptors {
public:
    ~Descriptors()
    {
        if (toGb_ != kNoDescriptor)
            iconv_close(toGb_);
        if (toUtf8_ != kNoDescriptor)
            iconv_close(toUtf8_);
    }
    iconv_t toGb()
    {
        if (toGb_ == kNoDescriptor)
            toGb_ = openDescriptor("GB18030", "UTF-8");
        return reset(toGb_);
    }
    iconv_t toUtf8()
    {
        if (toUtf8_ == kNoDescriptor)
            toUtf8_ = openDescriptor("UTF-8", "GB18030");
        return reset(toUtf8_);
    }

private:
    static iconv_t reset(iconv_t cd)
    {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return cd;
    }
    iconv_t toGb_ = kNoDescriptor;
    iconv_t toUtf8_ = kNoDescriptor;
};

Descriptors& descriptors()
{
    thread_local Descriptors d;
    return d;
}

// Converts in[0, left) into out from byte `used` on and moves `used` past what it
// wrote. Stops at the first byte iconv rejects; returns 0 when everything was
// consumed, otherwise iconv's errno (EILSEQ or EINVAL) with in/left at the rejected
// byte. out only grows, by half its size at least: a file of many undecodable bytes
// resumes here after each, and must not pay for the whole rest of its room each time.
int convert(iconv_t cd, const char*& in, std::size_t& left, std::string& out, std::size_t& used)
{
    while (left > 0) {
        // Twice the input is enough in both directions for the common case; the
        // E2BIG branch covers whatever is not.
        const std::size_t wanted = used + 2 * left + 16;
        if (out.size() < wanted)
            out.resize(std::max(wanted, out.size() + out.size() / 2));
        char* o = out.data() + used;
        std::size_t room = out.size() - used;
        const std::size_t r = iconv(cd, const_cast<char**>(&in), &left, &o, &room);
        const int error = errno;
        used = static_cast<std::size_t>(o - out.data());
        if (r != static_cast<std::size_t>(-1))
            break;
        if (error != E2BIG)
            return error;
        out.resize(out.size() + out.size() / 2 + 16);
    }
    return 0;
}

// Writes bytes into out at `used`, as convert does.
void put(std::string& out, std::size_t& used, std::string_view bytes)
{
    if (out.size() < used + bytes.size())
        out.resize(std::max(used + bytes.size(), out.size() + out.size() / 2));
    out.replace(used, bytes.size(), bytes);
    used += bytes.size();
}

// Bit c is set when BMP code point c has a 2-byte GB18030 code. Asked of iconv
// itself, so the measure always agrees with the bytes the writer produces.
class TwoByteTable {
public:
    TwoByteTable()
    {
        const iconv_t cd = openDescriptor("GB18030", "UTF-8");
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            char utf8[3];
            std::size_t n;
            if (c < 0x800) {
                utf8[0] = static_cast<char>(0xC0 | (c >> 6));
                utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
                n = 2;
            } else {
                utf8[0] = static_cast<char>(0xE0 | (c >> 12));
                utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
                n = 3;
            }
            char gb[8];
            char* in = utf8;
            char* out = gb;
            std::size_t inLeft = n;
            std::size_t outLeft = sizeof gb;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const std::size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
            if (r != static_cast<std::size_t>(-1) && inLeft == 0 && out - gb == 2)
                bits_[c >> 6] |= std::uint64_t{1} << (c & 63);
        }
        iconv_close(cd);
    }
    bool twoBytes(char32_t c) const { return (bits_[c >> 6] >> (c & 63)) & 1; }

private:
    std::array<std::uint64_t, 65536 / 64> bits_{};
};

const TwoByteTable& twoByteTable()
{
    static const TwoByteTable table; // built once, on first use, thread-safe
    return table;
}

// The UTF-8 of every two-byte GB18030 code, asked of iconv once: a table of rhyme
// words is mostly ASCII and two-byte characters, and one iconv call per character
// would cost more than the whole rest of the reading. Everything else (four-byte
// codes, bytes that do not decode) still goes to iconv.
class TwoByteDecoder {
public:
    TwoByteDecoder()
    {
        const iconv_t cd = openDescriptor("UTF-8", "GB18030");
        for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
            for (unsigned trail = kFirstTrail; trail <= 0xFF; ++trail) {
                char gb[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char utf8[8];
                char* in = gb;
                char* out = utf8;
                std::size_t inLeft = sizeof gb;
                std::size_t outLeft = sizeof utf8;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                const std::size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
                const std::size_t length = static_cast<std::size_t>(out - utf8);
                if (r == static_cast<std::size_t>(-1) || inLeft != 0 || length == 0 || length > 3)
                    continue;
                std::uint32_t entry = static_cast<std::uint32_t>(length) << 24;
                for (std::size_t k = 0; k < length; ++k)
                    entry |= static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[k])) << (8 * k);
                table_[index(lead, trail)] = entry;
            }
        }
        iconv_close(cd);
    }
    // The UTF-8 bytes (lowest byte first) and, in the top byte, their number; 0 when
    // the two bytes are no two-byte code.
    std::uint32_t entry(unsigned char lead, unsigned char trail) const
    {
        if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail)
            return 0;
        return table_[index(lead, trail)];
    }

private:
    static constexpr unsigned kFirstLead = 0x81;
    static constexpr unsigned kLastLead = 0xFE;
    static constexpr unsigned kFirstTrail = 0x40;
    static std::size_t index(unsigned lead, unsigned trail) { return (lead - kFirstLead) * 192 + (trail - kFirstTrail); }
    std::vector<std::uint32_t> table_ = std::vector<std::uint32_t>(126 * 192, 0);
};

const TwoByteDecoder& twoByteDecoder()
{
    static const TwoByteDecoder decoder;
    return decoder;
}

} // namespace

std::string utf8ToGb18030(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);

    const iconv_t cd = descriptors().toGb();
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::string out;
    std::size_t used = 0;

    std::size_t pos = 0;
    while (pos < size) {
        // The longest well-formed run goes to iconv in one call; malformed bytes
        // are replaced here, one U+FFFD each, so that gb18030Length can count them
        // the same way without converting.
        std::size_t runEnd = pos;
        std::size_t length = 0;
        while (runEnd < size && (length = utf8SequenceLength(bytes + runEnd, size - runEnd)) != 0)
            runEnd += length;

        const char* in = utf8.data() + pos;
        std::size_t left = runEnd - pos;
        while (left > 0) {
            if (convert(cd, in, left, out, used) == 0)
                break;
            // A well-formed character iconv has no code for: shown as U+FFFD.
            const auto* p = reinterpret_cast<const unsigned char*>(in);
            const std::size_t skip = utf8SequenceLength(p, left);
            put(out, used, kReplacementGb);
            in += skip;
            left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        pos = runEnd;
        if (pos < size) {
            put(out, used, kReplacementGb);
            ++pos;
        }
    }
    out.resize(used);
    return out;
}

std::string gb18030ToUtf8(std::string_view gb)
{
    if (isAscii(gb))
        return std::string(gb);

    // Left to right, one character at a time, exactly as iconv would go: GB18030 has
    // no state, so a character decodes the same whether iconv sees it alone or in a
    // long run. ASCII and two-byte codes by table, the rest by iconv, with an
    // undecodable byte replaced and skipped, and an incomplete code at the very end
    // replaced once.
    const TwoByteDecoder& table = twoByteDecoder();
    const iconv_t cd = descriptors().toUtf8();
    const auto* bytes = reinterpret_cast<const unsigned char*>(gb.data());
    const std::size_t size = gb.size();
    std::string out(size + size / 2 + 16, '\0');
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < size) {
        // Room for the longest a step below writes (eight bytes of ASCII).
        if (out.size() < used + 8)
            out.resize(out.size() + out.size() / 2 + 8);
        if (pos + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + pos, 8);
            if ((word & 0x8080808080808080u) == 0) {
                std::memcpy(out.data() + used, bytes + pos, 8);
                used += 8;
                pos += 8;
                continue;
            }
        }
        if (bytes[pos] < 0x80) {
            out[used++] = static_cast<char>(bytes[pos++]);
            continue;
        }
        if (pos + 1 < size) {
            if (const std::uint32_t entry = table.entry(bytes[pos], bytes[pos + 1])) {
                const std::size_t length = entry >> 24;
                for (std::size_t k = 0; k < length; ++k)
                    out[used + k] = static_cast<char>((entry >> (8 * k)) & 0xFF);
                used += length;
                pos += 2;
                continue;
            }
        }
        // No character is longer than four bytes, so iconv decides on the next four
        // (fewer only at the very end) as it would on the whole rest.
        const char* in = gb.data() + pos;
        std::size_t left = std::min<std::size_t>(4, size - pos);
        int error = convert(cd, in, left, out, used);
        if (error == EINVAL && in == gb.data() + pos && size - pos > 4) {
            // Never for GB18030, whose codes are four bytes at most; should a
            // converter want more, it gets the whole rest.
            left = size - pos;
            error = convert(cd, in, left, out, used);
        }
        const std::size_t stop = static_cast<std::size_t>(in - gb.data());
        if (error == 0 || stop > pos) {
            // Decoded; whatever follows is looked at afresh.
            pos = stop;
            continue;
        }
        put(out, used, kReplacementUtf8);
        if (error == EINVAL)
            break; // an incomplete sequence at the very end: one U+FFFD for it
        // An invalid byte: replaced, and decoding goes on from the next byte, so
        // a stray lead byte costs no more than itself.
        ++pos;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

std::size_t gb18030Length(std::string_view utf8)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t total = 0;
    std::size_t pos = 0;
    while (pos < size) {
        if (bytes[pos] < 0x80) {
            ++total;
            ++pos;
            continue;
        }
        const std::size_t length = utf8SequenceLength(bytes + pos, size - pos);
        if (length == 0) {
            total += kReplacementGb.size();
            ++pos;
            continue;
        }
        if (length == 4)
            total += 4;
        else
            total += twoByteTable().twoBytes(bmpCodePoint(bytes + pos, length)) ? 2 : 4;
        pos += length;
    }
    return total;
}

} // namespace common
