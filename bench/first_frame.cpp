// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts each program again and again, timing each from its start to the line
// it writes at its first painted frame, with the peak memory and the processor
// time (all threads, less disturbed by other work on the machine) it reports. One
// start is one repetition, so --benchmark_enable_random_interleaving mixes the
// programs' starts, and the medians are set against the game's targets.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Each pass starts the program with no arguments and times it until its first output, the
// first-frame report. A report "first frame 51234 84000" splits on spaces into words 2 and 3:
// 51234 KiB of peak memory and 84000 µs, which becomes 84 ms. A missing word reads as 0.
void firstFrame(benchmark::State &state, const char *program)
{
    double peakKiB = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(QString::fromLocal8Bit(program), {});
        // Any output ends the wait, so the report must be the program's first output. Ten seconds
        // without output skips the run and leaves the loop.
        if (!process.waitForReadyRead(10000)) {
            state.SkipWithError("the program painted no frame");
            break;
        }
        // The time is set before the output is parsed, so the parsing is not counted.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
        peakKiB += words.value(2).toDouble();
        cpuMs += words.value(3).toDouble() / 1000;
        // The program quits on its own after reporting. Waiting lets it finish instead of having
        // QProcess's destructor kill it, and keeps it from overlapping the next start.
        process.waitForFinished();
    }
    // The sums are divided by the iteration count. With Iterations(1) that gives the one start's
    // values.
    state.counters["peak_KiB"] = benchmark::Counter(peakKiB, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

const std::string Game = "first frame/game";
const std::string Bare = "first frame/bare window";
const std::string TextPicture = "first frame/text and picture";

// The console's report, then the game's medians against the others'.
class TargetsReporter : public benchmark::ConsoleReporter {
public:
    // Only median aggregates are kept, keyed by the name given at registration. They exist only
    // when repetitions are requested. The times are in the benchmarks' unit, milliseconds.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                    run.counters.at("peak_KiB").value, run.counters.at("cpu_ms").value};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // count() is used so that a missing program is not inserted by operator[].
        if (!m_medians.count(Game) || !m_medians.count(Bare) || !m_medians.count(TextPicture)) {
            std::printf("Medians of all three programs are needed: run with --benchmark_repetitions\n");
            return;
        }
        const Median &game = m_medians[Game];
        const Median &bare = m_medians[Bare];
        const Median &textPicture = m_medians[TextPicture];
        std::printf("\nMedians       game %.1f ms, bare window %.1f ms, text and picture %.1f ms\n", game.ms,
            bare.ms, textPicture.ms);
        std::printf("Processor     game %.1f ms, bare window %.1f ms, text and picture %.1f ms\n", game.cpuMs,
            bare.cpuMs, textPicture.cpuMs);
        // For example, game 120 ms against text and picture 150 ms prints 0.80, within the 0.85
        // target. Peak memory 56320 KiB against 51200 KiB prints 5.00 MiB.
        std::printf(
            "First frame   game / text and picture  %.2f  (target <= 0.85)\n", game.ms / textPicture.ms);
        std::printf("First frame   game / bare window       %.2f  (target <= 1.20)\n", game.ms / bare.ms);
        std::printf("Peak memory   game - bare window       %.2f MiB  (target <= 6)\n",
            (game.peakKiB - bare.peakKiB) / 1024);
        std::printf(
            "Peak memory   game - text and picture  %.2f MiB\n", (game.peakKiB - textPicture.peakKiB) / 1024);
    }

private:
    struct Median {
        double ms;
        double peakKiB;
        double cpuMs;
    };
    std::map<std::string, Median> m_medians;
};

} // namespace

// One iteration per repetition makes each repetition a single start, so the repetition count sets
// how many starts are measured.
BENCHMARK_CAPTURE(firstFrame, game, GAME_PROGRAM)
    ->Name(Game)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, bare, MINIMAL_PROGRAM)
    ->Name(Bare)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, textPicture, TEXT_PICTURE_PROGRAM)
    ->Name(TextPicture)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Initialize removes the benchmark flags it recognises from argc and argv before Qt's
    // application sees them.
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    TargetsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
