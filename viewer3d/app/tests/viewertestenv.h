#pragma once
// What the main window's tests share: the scene's surface format set and one application made
// before any test of a program runs, the demo project's folder, and a project folder given the
// demo project's two parameter files.
#include "platform/testmain/appenvironment.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace {

const bool surfaceFormat = (kvp::viewer3d::setSceneSurfaceFormat(), true);
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
const QString demoFolder = QStringLiteral(KVP_SOURCE_DIR "/demo");

// Copies tovr.par and tovr.adm of the demo project into folder; false when one cannot be copied.
[[maybe_unused]] bool CopyDemoParameters(const QString& folder) {
    bool copied = true;
    for (const char* f : {"tovr.par", "tovr.adm"})
        copied = QFile::copy(demoFolder + u'/' + QLatin1String(f), QDir(folder).filePath(QLatin1String(f))) && copied;
    return copied;
}

} // namespace
