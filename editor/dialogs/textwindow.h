#pragma once
// "WMS Info": the window of server answers and error documents. A browser pane above (HTML
// or plain text, or a page by address), a splitter, and a text pane that stays hidden until a
// caller loads a file into it; "&Luk" closes.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QUrl;

namespace kvp {

class TTxtForm : public QWidget {
  public:
    explicit TTxtForm(QWidget* owner = nullptr);

    // The browser pane on an address (a local file or the resource given to it).
    void navigate(const QUrl& address);
    // The browser pane on an HTML document held in memory.
    void showHtml(const QString& html);
    // The text pane shown with a file's contents; false when the file cannot be read (the
    // pane then shows nothing).
    bool loadTextFile(const QString& fileName);

    QTextBrowser* browser;
    QSplitter* Splitter1;
    QPlainTextEdit* Memo1;
    QPushButton* closeButton; // "&Luk"
};

} // namespace kvp
