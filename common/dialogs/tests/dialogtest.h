#pragma once
// Shared set-up of the dialog tests: one QApplication per test executable (offscreen, set by
// the test main), a helper that acts on the next modal window once its exec() runs, and
// screenshots into $KVP_SCREENSHOT_DIR (else a temporary folder of the run).
#include "platform/testmain/appenvironment.h"
#include <gtest/gtest.h>

#include "platform/tests/qtprint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <QImage>

#include <functional>
#include <memory>
#include <ostream>

using QtAppEnvironment = kvp::AppEnvironment<QApplication>;

inline testing::Environment* const kvpQtEnvironment = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

// Calls act with the modal window that opens next (other than the one active now), once it
// is shown. Gives up quietly when none opens within a few seconds.
inline void whenModal(std::function<void(QWidget*)> act) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, before, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// The button of window whose text (without "&") is text; null when none.
inline QAbstractButton* buttonWithText(QWidget* window, const QString& text) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == QString(text).remove(QLatin1Char('&'))) return b;
    return nullptr;
}

inline QStringList buttonTexts(QWidget* window) {
    QStringList texts;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible()) texts << b->text();
    return texts;
}

inline QString screenshotFolder() {
    const QByteArray given = qgetenv("KVP_SCREENSHOT_DIR");
    if (!given.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(given));
        return QString::fromLocal8Bit(given);
    }
    static QTemporaryDir own;
    return own.path();
}

// Shows widget, lets it lay out and writes "<name>.png"; gives the file name.
inline QString saveScreenshot(QWidget* widget, const QString& name) {
    widget->show();
    QApplication::processEvents();
    const QString file = screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(file);
    return file;
}

// Where widget lies in top's picture (top->grab()).
inline QRect rectIn(const QWidget* widget, const QWidget* top) {
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

// How many pixels of area in picture are of the colour that is tells.
inline int countPixels(const QImage& picture, const QRect& area, const std::function<bool(const QColor&)>& is) {
    int n = 0;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (is(picture.pixelColor(x, y))) ++n;
    return n;
}
inline bool isRed(const QColor& c) {
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
inline bool isBlue(const QColor& c) {
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}
inline bool isGreen(const QColor& c) {
    return c.green() > 90 && c.red() < 60 && c.blue() < 60;
}
inline bool isDark(const QColor& c) {
    return c.lightness() < 100;
}
