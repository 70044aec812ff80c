// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program again and again, timing each from its start to the line it
// writes at its first painted frame, and averages the peak memory it reports.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

void firstFrame(benchmark::State &state, const char *program)
{
    double peakKiB = 0;
    for (auto _ : state) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(QString::fromLocal8Bit(program), {});
        if (!process.waitForReadyRead(10000)) {
            state.SkipWithError("the program painted no frame");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
        peakKiB += words.last().toDouble();
        process.waitForFinished();
    }
    state.counters["peak_KiB"] = benchmark::Counter(peakKiB, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(firstFrame, game, GAME_PROGRAM)
    ->Name("first frame/game")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, minimal, MINIMAL_PROGRAM)
    ->Name("first frame/minimal window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
