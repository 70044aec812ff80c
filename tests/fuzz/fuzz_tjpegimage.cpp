// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes handed to the picture holder must end either as a picture that
// covers the part asked for, inside the size its header gave, or as "JPEG error #" with one of libjpeg's
// message codes (or the holder's own for too many scans): never a crash, an exit(), a hang, a leak or a huge
// allocation. The sanitizers and libFuzzer's limits catch the rest; this checks the outcome.

#include "picture/tjpegimage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const TJPEGImage &picture)
{
    std::fprintf(stderr, "fuzz_tjpegimage: %s (header %dx%d, error \"%s\")\n", what, picture.size().width,
        picture.size().height, picture.errorString().c_str());
    std::abort();
}

bool isMessageCode(int code)
{
    return (code > 0 && code < JMSG_LASTMSGCODE) || code == TJPEGImage::TooManyScansCode;
}

// libjpeg comes from Debian uninstrumented, so libFuzzer sees none of its
// branches. These counters stand in for them: an input counts as new when it
// meets an outcome (success or libjpeg's message code) with a coding (frame
// marker, number of scans, components) not met before, so the fuzzer keeps
// inputs that get somewhere new inside libjpeg.
constexpr int Outcomes = JMSG_LASTMSGCODE + 1; // the last one for too many scans
constexpr int Frames = 17; // SOF0 to SOF15, and none
constexpr int ScanCounts = 6; // 0, 1, 2, 3 to 5, 6 to 10, more
constexpr int ComponentCounts = 6; // 0 to 4, more

} // namespace

// Outside the anonymous namespace, so that no store to it is optimised away.
__attribute__((section("__libfuzzer_extra_counters")))
std::uint8_t reached[Outcomes * Frames * ScanCounts * ComponentCounts];

namespace {

// What the bytes ask of the decoder, read with a plain scan for markers: good
// enough to tell codings apart, and blind to libjpeg's own reading on purpose.
struct Coding {
    int frame = 16;
    int scans = 0;
    int components = 0;
};

Coding codingOf(const std::uint8_t *data, std::size_t size)
{
    Coding coding;
    for (std::size_t i = 0; i + 9 < size; ++i) {
        if (data[i] != 0xFF)
            continue;
        const int marker = data[i + 1];
        const bool frame
            = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            coding.frame = marker & 15;
            coding.components = data[i + 9];
        } else if (marker == 0xDA) {
            ++coding.scans;
        }
    }
    return coding;
}

void count(int code, const Coding &coding)
{
    const int outcome = code == TJPEGImage::TooManyScansCode ? JMSG_LASTMSGCODE : code;
    const int scans = coding.scans < 3 ? coding.scans : coding.scans < 6 ? 3 : coding.scans < 11 ? 4 : 5;
    const int components = coding.components < 5 ? coding.components : 5;
    ++reached[((outcome * Frames + coding.frame) * ScanCounts + scans) * ComponentCounts + components];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TJPEGImage picture(data, size);
    const form::Size header = picture.size();
    // The part the game's window shows, as the window asks for it.
    const form::Rect part {40, 0, 601, 473};
    const Bitmap &bitmap = picture.bitmap(part);
    const std::string error = picture.errorString();

    int code = 0;
    if (bitmap.isNull()) {
        const std::string prefix = "JPEG error #";
        char *end = nullptr;
        code = error.size() > prefix.size() ? int(std::strtol(error.c_str() + prefix.size(), &end, 10)) : 0;
        if (error.compare(0, prefix.size(), prefix) != 0 || !end || *end || !isMessageCode(code))
            fail("no picture, and not libjpeg's failure", picture);
    } else {
        if (!error.empty())
            fail("a picture and a failure", picture);
        const form::Rect whole {0, 0, header.width, header.height};
        form::Rect wanted = part.intersected(whole);
        if (wanted.isEmpty())
            wanted = whole;
        const form::Rect kept {bitmap.left, 0, bitmap.width, bitmap.height};
        const bool keepsWanted = kept.intersected(wanted) == wanted;
        const bool insideWhole = whole.intersected(kept) == kept;
        const bool rows = bitmap.stride >= 3 * bitmap.width && bitmap.stride % 4 == 0
            && bitmap.pixels.size() == std::size_t(bitmap.stride) * std::size_t(bitmap.height);
        if (!keepsWanted || !insideWhole || !rows)
            fail("a picture unlike its header", picture);
        if (header.width > TJPEGImage::MaxDimension || header.height > TJPEGImage::MaxDimension)
            fail("a picture beyond the limits", picture);
    }
    if (&picture.bitmap() != &bitmap || picture.decodeCount() > 1)
        fail("decoded twice", picture);
    count(code, codingOf(data, size));
    return 0;
}
