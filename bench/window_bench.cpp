// The cost of one keystroke in each calculator tab, measured through the real window: the key
// event is handed to the window as the platform hands it, goes to the focus widget (for the
// supply field the list, which passes it to its line edit), through the key rule, the field, the
// change signal and the handler; the labels are rewritten, and the posted events (the repaint of
// what changed) are processed, offscreen.
// Each iteration types a character and takes it back (two keystrokes), so the window ends every
// iteration as it began; the "keystroke" counter is the time of one of them.
#include "main_form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// One shown main window for all benchmarks, built as the window tests build it.
MainFormFixture& TheWindow()
{
    static MainFormFixture window;
    return window;
}

void Key(QWindow* window, Qt::Key key, char text = 0)
{
    if (text)
        QTest::keyClick(window, text);
    else
        QTest::keyClick(window, key);
    QCoreApplication::processEvents();
}

// Types `start` into the field, then per iteration one more digit and Backspace. Fails the
// benchmark unless the watched text changes with the digit, so the handler really ran.
void TypeDigitAndBack(benchmark::State& state, QWidget* field, const QString& start, QWidget* shows)
{
    MainFormFixture& w = TheWindow();
    QWindow* window = w.form->windowHandle();
    TypeInto(field, start);
    QCoreApplication::processEvents();

    auto shown = [shows] {
        if (auto* label = qobject_cast<QLabel*>(shows))
            return label->text();
        return static_cast<QLineEdit*>(shows)->text();
    };
    const QString before = shown();
    Key(window, Qt::Key_unknown, '7');
    const QString after = shown();
    Key(window, Qt::Key_Backspace);
    if (QApplication::focusWidget() != field || before == after || shown() != before ||
        !w.reporter.messages.isEmpty()) {
        state.SkipWithError("the window did not update its result with the keystroke");
        return;
    }

    for (auto _ : state) {
        Key(window, Qt::Key_unknown, '7');
        Key(window, Qt::Key_Backspace);
    }
    state.counters["keystroke"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ScaleTab_RealEdit(benchmark::State& state)
{
    MainFormFixture& w = TheWindow();
    TypeDigitAndBack(state, w.control<QLineEdit>("RealEdit"), QStringLiteral("12.5"),
                     w.control<QLineEdit>("ReduceEdit"));
}

void BM_LedTab_SupplyField(benchmark::State& state)
{
    MainFormFixture& w = TheWindow();
    TypeDigitAndBack(state, w.control<QComboBox>("LedVoltageComboBox"), QStringLiteral("1"),
                     w.control<QLabel>("LedResistorUnitLabel"));
}

void BM_RegulatorTab_VoltageRegulEdit(benchmark::State& state)
{
    MainFormFixture& w = TheWindow();
    TypeDigitAndBack(state, w.control<QLineEdit>("VoltageRegulEdit"), QStringLiteral("1"),
                     w.control<QLabel>("VoltageRegulResistorUnitLabel"));
}

void BM_RegulatorTab_CurrentRegulEdit(benchmark::State& state)
{
    MainFormFixture& w = TheWindow();
    TypeDigitAndBack(state, w.control<QLineEdit>("CurrentRegulEdit"), QStringLiteral("0.0"),
                     w.control<QLabel>("CurrentRegulResistorUnitLabel"));
}

// The rail-code tab has no field: a keystroke there picks the next code in the list (Down),
// and Up picks the previous one again.
void BM_RailTab_PickCode(benchmark::State& state)
{
    MainFormFixture& w = TheWindow();
    auto* codes = w.control<QComboBox>("CodeComboBox");
    auto* height = w.control<QLabel>("HighUnitLabel");
    QWindow* window = w.form->windowHandle();
    // Picking an item leaves the focus on the closed list, where Up and Down pick again.
    PickItem(codes, 0);
    QCoreApplication::processEvents();
    const QString first = height->text();
    Key(window, Qt::Key_Down);
    const QString second = height->text();
    Key(window, Qt::Key_Up);
    if (QApplication::focusWidget() != codes || first == second || height->text() != first) {
        state.SkipWithError("the rail height did not follow the picked code");
        return;
    }
    for (auto _ : state) {
        Key(window, Qt::Key_Down);
        Key(window, Qt::Key_Up);
    }
    state.counters["keystroke"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A long paste: "1." and state.range(0) digits pasted into a field with Ctrl+V, then a digit typed
// and taken back at its end, then the same in another field of the same tab or page while the long
// text stays. Each counter is the worst single event seen, in milliseconds of real time.
void PasteLong(benchmark::State& state, const char* pasted, const char* other, int tool)
{
    MainFormFixture& w = TheWindow();
    w.reporter.messages.clear();
    if (tool >= 0)
        PickItem(w.combo("ToolComboBox"), tool);
    QWindow* window = w.form->windowHandle();
    const QString text =
        QStringLiteral("1.") + QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('3'));
    double paste = 0, ownKey = 0, otherKey = 0;
    const auto timed = [](double& worst, auto&& act) {
        QElapsedTimer clock;
        clock.start();
        act();
        QCoreApplication::processEvents();
        worst = std::max(worst, clock.nsecsElapsed() / 1e6);
    };
    for (auto _ : state) {
        QWidget* field = w.control<QWidget>(pasted);
        // The text is on the clipboard before the user pastes it: only the paste is timed.
        ClickInto(field);
        QApplication::clipboard()->setText(text);
        timed(paste, [&] {
            PressKey(field, Qt::Key_A, Qt::ControlModifier);
            PressKey(field, Qt::Key_V, Qt::ControlModifier);
        });
        timed(ownKey, [&] { Key(window, Qt::Key_unknown, '7'); });
        timed(ownKey, [&] { Key(window, Qt::Key_Backspace); });
        ClickInto(w.control<QWidget>(other));
        timed(otherKey, [&] { Key(window, Qt::Key_unknown, '7'); });
        timed(otherKey, [&] { Key(window, Qt::Key_Backspace); });
        TypeInto(field, QStringLiteral("1"));
    }
    if (!w.reporter.messages.isEmpty())
        state.SkipWithError("the long paste was reported as an error");
    state.counters["paste_ms"] = paste;
    state.counters["key_in_field_ms"] = ownKey;
    state.counters["key_elsewhere_ms"] = otherKey;
}

void BM_LongPaste_ScaleTab(benchmark::State& state) { PasteLong(state, "RealEdit", "DistanceEdit", -1); }
void BM_LongPaste_RegulatorTab(benchmark::State& state)
{
    PasteLong(state, "VoltageRegulEdit", "CurrentRegulEdit", -1);
}
void BM_LongPaste_RampPage(benchmark::State& state)
{
    PasteLong(state, "RampHeightEdit", "RampLengthEdit", 0);
}
void BM_LongPaste_HelixPage(benchmark::State& state)
{
    PasteLong(state, "HelixRadiusEdit", "HelixRisePerTurnEdit", 1);
}

BENCHMARK(BM_LongPaste_ScaleTab)
    ->Arg(10000)
    ->Arg(32767)
    ->Arg(100000)
    ->Arg(1'000'000)
    ->Arg(2'000'000)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_LongPaste_RegulatorTab)->Arg(1'000'000)->Arg(2'000'000)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LongPaste_RampPage)->Arg(1'000'000)->Arg(2'000'000)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LongPaste_HelixPage)->Arg(1'000'000)->Arg(2'000'000)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScaleTab_RealEdit)->UseRealTime();
BENCHMARK(BM_RailTab_PickCode)->UseRealTime();
BENCHMARK(BM_LedTab_SupplyField)->UseRealTime();
BENCHMARK(BM_RegulatorTab_VoltageRegulEdit)->UseRealTime();
BENCHMARK(BM_RegulatorTab_CurrentRegulEdit)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The window is drawn into memory; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
