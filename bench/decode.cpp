// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the embedded picture, header included: our holder, of the whole
// picture and of the part the window shows, against Qt's own JPEG reader on
// the same bytes.

#include "jpegfile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <benchmark/benchmark.h>

namespace {

void setPixelRate(benchmark::State &state, const QImage &image)
{
    state.counters["pixels"] = benchmark::Counter(
        double(image.width()) * image.height() * state.iterations(), benchmark::Counter::kIsRate);
}

void ours(benchmark::State &state, QRect part)
{
    const QByteArray jpeg = embeddedPicture();
    QImage image;
    for (auto _ : state) {
        HeldPicture picture(jpeg);
        image = picture.bitmap(part);
        benchmark::DoNotOptimize(image.constBits());
    }
    setPixelRate(state, image);
}

void qtReader(benchmark::State &state)
{
    QByteArray jpeg = embeddedPicture();
    QImage image;
    for (auto _ : state) {
        QBuffer buffer(&jpeg);
        QImageReader reader(&buffer, "jpeg");
        image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
    if (image.isNull())
        state.SkipWithError("Qt's JPEG plugin is missing");
    setPixelRate(state, image);
}

} // namespace

BENCHMARK_CAPTURE(ours, whole, QRect(0, 0, 1024, 768))
    ->Name("decode/TJPEGImage")
    ->Unit(benchmark::kMillisecond);
// Picture columns 40 to 640 and rows 0 to 472, all that the window ever shows.
BENCHMARK_CAPTURE(ours, window, QRect(40, 0, 601, 473))
    ->Name("decode/TJPEGImage, the window's part")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(qtReader)->Name("decode/QImageReader")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Qt's reader finds its JPEG plugin through the application.
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
