// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window repaints once a tile is uncovered, against a repaint of the
// whole window: the time, and the pixels every control is asked to paint. Both
// go the way the game goes: a change marks an area for repainting, and Qt's
// update request paints it.

#include "form/tform1.h"
#include "game/penaltycount.h"
#include "qt/formwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

// Adds up the area of every paint event of every widget.
class PaintedArea : public QObject {
public:
    PaintedArea() { qApp->installEventFilter(this); }
    ~PaintedArea() override { qApp->removeEventFilter(this); }

    double pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += double(rect.width()) * rect.height();
        }
        return false;
    }
};

// Paints what is marked for repainting, as the event loop would next.
void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// The game window shown and painted once, so that the picture is decoded.
struct ShownGame {
    ShownGame()
    {
        form.show();
        while (!form.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }

    game::PenaltyCount penaltyCount;
    TForm1 Form1 {penaltyCount};
    qt::FormWindow form {Form1};
};

// Times painting what mark() marks for repainting; undo() puts the window back
// between iterations, neither timed nor counted.
template<class Mark, class Undo> void timeRepaint(benchmark::State &state, Mark mark, Undo undo)
{
    ShownGame game;
    PaintedArea area;
    double painted = 0;
    for (auto _ : state) {
        const double before = area.pixels;
        QElapsedTimer timer;
        timer.start();
        mark(game);
        paintPending();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        painted += area.pixels - before;
        undo(game);
        paintPending();
    }
    state.counters["painted_px"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
}

// The tile hidden as its click hides it, without the rest of the click.
void setLabel9Visible(ShownGame &game, bool visible)
{
    game.Form1.setVisible(game.Form1.indexOf("Label9"), visible);
}

void afterUncover(benchmark::State &state)
{
    timeRepaint(
        state, [](ShownGame &game) { setLabel9Visible(game, false); },
        [](ShownGame &game) { setLabel9Visible(game, true); });
}

// Everything marked, as when the whole window is exposed: the painted surface
// and Qt's entry and button above it.
void wholeWindow(benchmark::State &state)
{
    timeRepaint(
        state,
        [](ShownGame &game) {
            game.form.update();
            for (QWidget *control : game.form.findChildren<QWidget *>())
                control->update();
        },
        [](ShownGame &) {});
}

} // namespace

BENCHMARK(afterUncover)
    ->Name("repaint/after one tile uncovered")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeWindow)->Name("repaint/whole window")->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
