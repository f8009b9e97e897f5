#pragma once

// The one main body every benchmark program runs: a Qt application object
// (the code under measurement expects one), then Google Benchmark.
namespace davevo::bench {

enum class Application {
    Widgets, // QApplication; the window system is "offscreen" unless QT_QPA_PLATFORM says otherwise
    Core,    // QCoreApplication, for programs that draw nothing
};

int runBenchmarks(int argc, char** argv, Application application = Application::Widgets);

} // namespace davevo::bench
