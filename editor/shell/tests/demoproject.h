#pragma once
// The demo project of the main window's tests: its folder in the source tree, loading its
// parameter files and code table into fresh suite and drawing states, a copy in a temporary
// folder for tests that save, and acting on the next modal window.
#include "common/data/codetable.h"
#include "common/data/settingsfiles.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "editor/procedures/drawingstate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kvp {

inline const QString demoFolder = QStringLiteral(KVP_SOURCE_DIR "/demo");

inline void loadProject(const QString& folder) {
    resetSuite();
    resetDrawing();
    SuiteTables& s = suite();
    s.settingsFolder = folder;
    QDir::setCurrent(folder); // the project's folders are relative to it ("./")
    int error = 0;
    ReadTovrPar(error, s);
    ReadTovrAdm(error, s);
    read_mav_par_file(error, s);
    ReadCodeTable(s.tovrPar[87].value.trimmed(), s);
}

// A copy of the demo project in a temporary folder, so that saves do not touch the tree.
inline QString copyDemo(const QTemporaryDir& tmp) {
    for (const char* f : {"tovr.par", "tovr.adm", "mav.par", "demo.pkt", "SDI.KOD"})
        if (QFile::exists(demoFolder + u'/' + QLatin1String(f)))
            QFile::copy(demoFolder + u'/' + QLatin1String(f), tmp.path() + u'/' + QLatin1String(f));
    return tmp.path();
}

// Acts on the next modal window once it is shown (then it is closed), within a few seconds.
inline void onNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            act(modal);
            modal->close();
        } else if (++*tries < 300) {
            return;
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace kvp
