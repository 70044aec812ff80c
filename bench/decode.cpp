// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the embedded picture, header included: our holder against Qt's own
// JPEG reader on the same bytes.

#include "picture/tjpegimage.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <benchmark/benchmark.h>

namespace {

QByteArray embeddedPicture()
{
    QFile file(QStringLiteral(":/picture/tropka.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the picture is not among the resources");
    return file.readAll();
}

void setPixelRate(benchmark::State &state, const QImage &image)
{
    state.counters["pixels"] = benchmark::Counter(
        double(image.width()) * image.height() * state.iterations(), benchmark::Counter::kIsRate);
}

void ours(benchmark::State &state)
{
    const QByteArray jpeg = embeddedPicture();
    QImage image;
    for (auto _ : state) {
        TJPEGImage picture(jpeg);
        image = picture.bitmap();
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

BENCHMARK(ours)->Name("decode/TJPEGImage")->Unit(benchmark::kMillisecond);
BENCHMARK(qtReader)->Name("decode/QImageReader")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Qt's reader finds its JPEG plugin through the application.
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
