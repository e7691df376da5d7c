/*
 * Puts a browser pane above a read-only text pane in one top-level window. The browser is fed by
 * address or from HTML in memory, each call replacing its page, while the text pane is fed from
 * files only. The two panes do not affect each other.
 */
#include "editor/dialogs/textwindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kvp {

TTxtForm::TTxtForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("WMS Info"));
    Splitter1 = new QSplitter(Qt::Vertical, this);
    browser = new QTextBrowser(Splitter1);
    browser->setOpenExternalLinks(false);
    Memo1 = new QPlainTextEdit(Splitter1);
    Memo1->setReadOnly(true);
    Memo1->hide();
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter1, 1);
    layout->addLayout(row);
    resize(600, 450);
}

void TTxtForm::navigate(const QUrl& address) {
    browser->setSource(address);
}

void TTxtForm::showHtml(const QString& html) {
    browser->setHtml(html);
}

bool TTxtForm::loadTextFile(const QString& fileName) {
    // Shown and, on failure, cleared, so a file that cannot be opened leaves an empty pane, not
    // the text of the file loaded before it.
    Memo1->show();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        Memo1->clear();
        return false;
    }
    Memo1->setPlainText(QString::fromUtf8(f.readAll()));
    return true;
}

} // namespace kvp
