// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the picture with the game's holder, the same source built natively
// and for WebAssembly (run under Node), so that the two can be set side by
// side: the first decode of a fresh program, then the median of many, each
// of the part the window shows. Prints one line per figure; asserts nothing.
// Usage: decode PICTURE.jpg [REPEATS]

#include "picture/tjpegimage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

double decodeMilliseconds(const std::vector<unsigned char> &jpeg)
{
    const auto start = std::chrono::steady_clock::now();
    TJPEGImage picture(jpeg.data(), jpeg.size());
    // Picture columns 40 to 640 and rows 0 to 472, all that the window shows.
    const Bitmap &bitmap = picture.bitmap({40, 0, 601, 473});
    const auto end = std::chrono::steady_clock::now();
    if (bitmap.isNull()) {
        std::fprintf(stderr, "%s\n", picture.errorString().c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: decode PICTURE.jpg [REPEATS]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> jpeg {std::istreambuf_iterator<char>(file), {}};
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 50;

    std::printf("first decode: %.2f ms\n", decodeMilliseconds(jpeg));
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i)
        times.push_back(decodeMilliseconds(jpeg));
    std::sort(times.begin(), times.end());
    std::printf(
        "median of %d more: %.2f ms (fastest %.2f ms)\n", repeats, times[times.size() / 2], times.front());
    return 0;
}
