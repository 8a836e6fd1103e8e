// The entry point of the window benchmarks: one application object on the
// offscreen platform, made and destroyed around the benchmark runs. A static
// application object would be destroyed after Qt's own globals at exit, and
// crash there.
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
