/*
 * Supplies a ready-made main function, as a macro, to benchmark programs that need a running Qt
 * application.
 */
#pragma once
// The main function of a benchmark that draws: fonts need a GUI application, and offscreen is
// enough.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

// The platform must be set before the QGuiApplication is constructed, since Qt reads the variable
// then. The application exists before the first benchmark runs and until the last has ended. Use
// the macro once per program.
#define KVP_GUI_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QGuiApplication app(argc, argv);                                                           \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
