#include "common/Gb18030.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <iconv.h>

namespace {

using common::gb18030Length;
using common::gb18030ToUtf8;
using common::utf8ToGb18030;

// U+FFFD in both encodings.
const std::string kGbReplacement = "\x84\x31\xA4\x37";
const std::string kUtf8Replacement = "\xEF\xBF\xBD";

std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

std::string utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

struct RoundTrip {
    const char* name;
    std::string utf8;
    std::string gb;
};

// Byte values as glibc's converter gives them (GBK characters keep their GBK
// codes; the rest take four bytes).
TEST(Gb18030, RoundTripsKnownBytes)
{
    const std::vector<RoundTrip> cases = {
        {"empty", "", ""},
        {"ascii", "Rhyme 42\t~\x7F", "Rhyme 42\t~\x7F"},
        {"GBK dong dong zhong", "东冬钟", "\xB6\xAB\xB6\xAC\xD6\xD3"},
        {"ideographic full stop", "。", "\xA1\xA3"},
        {"U+3400 outside GBK", "\xE3\x90\x80", "\x81\x39\xEE\x39"},
        {"U+9FE6 outside GBK", "\xE9\xBF\xA6", "\x82\x35\x95\x37"},
        {"U+20000 supplementary", "\xF0\xA0\x80\x80", "\x95\x32\x82\x36"},
        {"U+0080 C1 control", "\xC2\x80", "\x81\x30\x81\x30"},
        {"euro sign", "€", "\xA2\xE3"},
        {"U+FFFD itself", kUtf8Replacement, kGbReplacement},
        {"mixed", "a东\r\n\xF0\xA0\x80\x80z\xE3\x90\x80", "a\xB6\xAB\r\n\x95\x32\x82\x36z\x81\x39\xEE\x39"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(utf8ToGb18030(c.utf8)), hex(c.gb));
        EXPECT_EQ(gb18030ToUtf8(c.gb), c.utf8);
        EXPECT_EQ(gb18030Length(c.utf8), c.gb.size());
    }
}

TEST(Gb18030, MalformedUtf8BecomesReplacementPerByte)
{
    const std::string R = kGbReplacement;
    const std::vector<RoundTrip> cases = {
        {"invalid byte between letters", "a\xFF" "b", "a" + R + "b"},
        {"stray continuation byte", "\x80" "x", R + "x"},
        {"overlong slash", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\xAF", R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"truncated at end", "东\xE4\xB8", "\xB6\xAB" + R + R},
        {"truncated before ascii", "\xE4\xB8x东", R + R + "x\xB6\xAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(utf8ToGb18030(c.utf8)), hex(c.gb));
        EXPECT_EQ(gb18030Length(c.utf8), c.gb.size());
    }
}

TEST(Gb18030, UndecodableBytesBecomeReplacementAndDecodingContinues)
{
    const std::string R = kUtf8Replacement;
    const std::vector<RoundTrip> cases = {
        // utf8 holds the expected decoding, gb the input.
        {"lone lead byte", R, "\x81"},
        {"lone 0x80", R, "\x80"},
        {"0xFF between characters", "东" + R + "冬", "\xB6\xAB\xFF\xB6\xAC"},
        {"lead byte before a space", R + " a", "\x81\x20" "a"},
        {"lead byte before DEL", R + "\x7F" "东", "\x81\x7F\xB6\xAB"},
        {"two bad bytes", "a" + R + R + "b", "a\xFF\xFF" "b"},
        {"truncated four-byte at end", "x" + R, "x\x81\x30\x81"},
        {"truncated two-byte at end", "东" + R, "\xB6\xAB\xB6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gb18030ToUtf8(c.gb), c.utf8);
    }
}

// The measure comes from a table, the bytes from the converter: they must agree
// for every character, including those the converter has no code for.
TEST(Gb18030, LengthMatchesConversionForEveryBmpCharacter)
{
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string text = utf8Of(c);
        const std::size_t expected = utf8ToGb18030(text).size();
        ASSERT_EQ(gb18030Length(text), expected) << "U+" << std::hex << static_cast<unsigned>(c);
        ASSERT_TRUE(expected == (c < 0x80 ? 1u : 2u) || (c >= 0x80 && expected == 4u));
    }
}

TEST(Gb18030, LengthOfTexts)
{
    const struct {
        const char* name;
        std::string utf8;
        std::size_t length;
    } cases[] = {
        {"empty", "", 0},
        {"ascii", "abc", 3},
        {"GBK", "东冬钟", 6},
        {"outside GBK BMP", "\xE3\x90\x80\xE9\xBF\xA6", 8},
        {"supplementary", "\xF0\xA0\x80\x80\xF0\x9F\x98\x80", 8},
        {"mixed with malformed", "a东\xF0\xA0\x80\x80\xFF\xE3\x90\x80", 1 + 2 + 4 + 4 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gb18030Length(c.utf8), c.length);
        EXPECT_EQ(utf8ToGb18030(c.utf8).size(), c.length);
    }
}

// The converter's own decoding of the whole text in one call after another, by the
// rule the decoding promises: a byte that starts no code is one U+FFFD and decoding
// goes on after it; an incomplete code at the very end is one U+FFFD.
std::string iconvDecoding(const std::string& gb)
{
    const iconv_t cd = iconv_open("UTF-8", "GB18030");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out;
    char* in = const_cast<char*>(gb.data());
    std::size_t left = gb.size();
    while (left > 0) {
        char buffer[4096];
        char* o = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t r = iconv(cd, &in, &left, &o, &room);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        if (r != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        out += kUtf8Replacement;
        if (error == EINVAL)
            break;
        ++in;
        --left;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

// The decoding reads ASCII and two-byte codes from a table of its own: it must give
// what the converter gives, for every pair of bytes (codes, and lead bytes before
// every byte that makes no code, at the end and before more text), for every
// four-byte code of the BMP and beyond, and for byte soup of every kind.
TEST(Gb18030, DecodesAsTheConverterDoesWhateverTheBytes)
{
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead)
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            for (const std::string& text : {pair, "a" + pair + "\xB6\xAB" "b", pair + "0"}) {
                ASSERT_EQ(hex(gb18030ToUtf8(text)), hex(iconvDecoding(text)))
                    << std::hex << lead << " " << trail;
            }
        }

    std::string everyCharacter;
    for (char32_t c = 0x20; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97)
        if (c < 0xD800 || c > 0xDFFF)
            everyCharacter += utf8Of(c) + (c % 7 == 0 ? "x" : "");
    const std::string encoded = utf8ToGb18030(everyCharacter);
    EXPECT_EQ(gb18030ToUtf8(encoded), iconvDecoding(encoded));
    EXPECT_EQ(gb18030ToUtf8(encoded).size(), everyCharacter.size());

    // Mostly lead bytes, digits and trail bytes, so that four-byte codes, broken ones
    // and every kind of ending come up; cut at many lengths for the ends.
    std::uint32_t state = 2024;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFF;
    };
    const unsigned char kinds[][2] = {{0x81, 0xFE}, {0x30, 0x39}, {0x40, 0xFF}, {0x00, 0x7F}, {0x80, 0x80}};
    std::string soup;
    for (int i = 0; i < 200000; ++i) {
        const auto& kind = kinds[next() % 5];
        soup += static_cast<char>(kind[0] + next() % (kind[1] - kind[0] + 1));
    }
    EXPECT_EQ(hex(gb18030ToUtf8(soup)), hex(iconvDecoding(soup)));
    for (std::size_t length = 1; length < 400; ++length) {
        const std::string cut = soup.substr(1000, length);
        ASSERT_EQ(hex(gb18030ToUtf8(cut)), hex(iconvDecoding(cut))) << length;
    }
}

// Each thread must have its own converter state: a shared one would mix up
// conversions running at the same time.
TEST(Gb18030, ConvertsConcurrentlyFromSeveralThreads)
{
    const std::string utf8 = "东冬钟\xF0\xA0\x80\x80\xE3\x90\x80 abc";
    const std::string gb = utf8ToGb18030(utf8);
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 3000; ++i) {
                const std::string text = utf8 + std::to_string(i + t);
                const std::string encoded = utf8ToGb18030(text);
                if (encoded != gb + std::to_string(i + t) || gb18030ToUtf8(encoded) != text
                    || gb18030Length(text) != encoded.size())
                    ++failures[t];
            }
        });
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
}

} // namespace
