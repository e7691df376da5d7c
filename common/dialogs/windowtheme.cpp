/*
 * Keeps a table of colour themes and applies one to the running QApplication. A name from
 * ReadWindowTheme goes to ApplyWindowTheme, which looks it up, stores the table's name for
 * ActiveWindowTheme, and sets style and palette. The first table row stands for the plain desktop
 * look and is the fallback for unknown names.
 */
#include "common/dialogs/windowtheme.h"

#include "common/data/projectfolder.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace kvp {

namespace {

struct Theme {
    const char* name;
    // Colours are 0xRRGGBB; QColor ignores the missing alpha and makes them opaque. A single 0 is
    // plain black, as in the text colour of "Luna".
    QRgb window, base, text, button, highlight; // 0: the desktop's own look
};

const Theme themes[] = {
    {"Windows", 0, 0, 0, 0, 0},
    {"Windows10", 0xf0f0f0, 0xffffff, 0x000000, 0xe1e1e1, 0x0078d7},
    {"Windows10 SlateGray", 0x6d7b8d, 0xe8ecf0, 0x101820, 0x8896a8, 0x2f4f6f},
    {"Windows11 Impressive Light", 0xf3f3f3, 0xffffff, 0x1b1b1b, 0xfbfbfb, 0x005fb8},
    {"Windows11 Polar Light", 0xeef2f6, 0xffffff, 0x1c2430, 0xf7f9fb, 0x3a78c4},
    {"Windows11 Polar Dark", 0x202428, 0x2b3036, 0xe8ecf0, 0x32383f, 0x4c8fdc},
    {"Aqua Light Slate", 0xe6eaef, 0xffffff, 0x202830, 0xd5dde6, 0x3c7fb1},
    {"Iceberg Classico", 0xdfe8ef, 0xf7fafc, 0x1a2a36, 0xcad7e2, 0x4a86b0},
    {"Lavender Classico", 0xe4e0ee, 0xfaf8fd, 0x2a2438, 0xd4cde3, 0x7a64a8},
    {"Luna", 0xece9d8, 0xffffff, 0x000000, 0xf2f1ea, 0x316ac5},
    {"Sapphire Kamri", 0x243a5e, 0x2e4a74, 0xf0f4fa, 0x35557f, 0x5a9be0},
    {"Silver", 0xe0e0e4, 0xfafafa, 0x202020, 0xd0d0d6, 0x6a7a90},
    {"Sky", 0xdcebf7, 0xffffff, 0x10283c, 0xc6dff2, 0x2f86cc},
};

QString& active() {
    static QString name = QStringLiteral("Windows");
    return name;
}

} // namespace

QStringList WindowThemeNames() {
    QStringList names;
    for (const Theme& t : themes)
        names << QString::fromLatin1(t.name);
    return names;
}

QString ReadWindowTheme(platform::Registry& registry) {
    const QString name = registry.readText(KvpRegistryKey(), QStringLiteral("WinTheme")).value_or(QString());
    // Trimming serves only the test for blank; the name is returned as stored and not checked
    // against the table.
    return name.trimmed().isEmpty() ? QStringLiteral("Windows") : name;
}

void ApplyWindowTheme(const QString& name) {
    const Theme* theme = &themes[0];
    for (const Theme& t : themes)
        if (name == QLatin1String(t.name)) theme = &t;
    // Stored before the application check, so the name is kept even in a program without a
    // QApplication.
    active() = QString::fromLatin1(theme->name);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    // The plain look is recognised by its row, not by zero colours, so it must stay first in the
    // table.
    if (theme == &themes[0]) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    // QApplication takes ownership of the style. If Fusion can't be created, the current style
    // stays and only the palette changes.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QPalette p;
    p.setColor(QPalette::Window, QColor(theme->window));
    p.setColor(QPalette::Base, QColor(theme->base));
    p.setColor(QPalette::AlternateBase, QColor(theme->window));
    p.setColor(QPalette::WindowText, QColor(theme->text));
    p.setColor(QPalette::Text, QColor(theme->text));
    p.setColor(QPalette::ButtonText, QColor(theme->text));
    p.setColor(QPalette::Button, QColor(theme->button));
    p.setColor(QPalette::Highlight, QColor(theme->highlight));
    // White in all coloured themes, so a new highlight colour has to be dark enough for white
    // text.
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
}

QString ActiveWindowTheme() {
    return active();
}

} // namespace kvp
