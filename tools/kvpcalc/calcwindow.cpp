/*
 * Builds the calculator's window and connects its buttons, menus and keyboard to one Calculator,
 * which holds the numbers. Button clicks and translated keys meet in press(), which calls the
 * matching Calculator method; refresh() then copies the display text and the tape back to the
 * widgets. Menu entries that change the display or the tape call the calculator themselves and
 * also end in refresh(). Decimals and angle unit are read when the window is built and written
 * back when it closes.
 */
#include "tools/kvpcalc/calcwindow.h"

#include "platform/messages.h"
#include "platform/textfile.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::tools {

CalculatorWindow::CalculatorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kvp Regnemaskine"));
    const CalculatorSettings settings = ReadCalculatorSettings();
    m_calc.setDecimals(settings.decimals);
    m_calc.setAngleUnit(settings.angleUnit);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    m_display = new QLineEdit(central);
    m_display->setObjectName(QStringLiteral("Resultat"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    // setText() cuts its text to this length too, not only typed input.
    m_display->setMaxLength(15);
    m_display->setPlaceholderText(QStringLiteral("0.00"));
    m_display->setFocusPolicy(Qt::NoFocus);
    m_display->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont big = m_display->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_display->setFont(big);
    column->addWidget(m_display);

    // Rows of buttons: (text, hint, key passed to press()).
    struct Key {
        // The label is also what button() searches for.
        const char* text;
        // An empty hint means no tooltip.
        const char* hint;
        // This may differ from the label: the "," button sends "." and "√" sends "sqrt".
        const char* key;
    };
    // The place in the table is the place in the grid. An entry with a null text leaves its cell
    // empty, as at the end of the last two rows.
    const Key rows[6][5] = {
        {{"sin", "", "sin"}, {"cos", "", "cos"}, {"tan", "", "tan"}, {"atan", "", "atan"}, {"PI", "", "PI"}},
        {{"√", "Kvadratrod", "sqrt"}, {"x²", "Kvadratet", "x2"}, {"1/x", "Reciprok", "x1"}, {"%", "Procent", "%"},
         {"<", "Slet", "<"}},
        {{"7", "", "7"}, {"8", "", "8"}, {"9", "", "9"}, {"/", "", "/"}, {"C", "Slet alt", "C"}},
        {{"4", "", "4"}, {"5", "", "5"}, {"6", "", "6"}, {"*", "", "*"}, {"+/-", "", "+/-"}},
        {{"1", "", "1"}, {"2", "", "2"}, {"3", "", "3"}, {"-", "", "-"}, {nullptr, nullptr, nullptr}},
        {{"0", "", "0"}, {",", "", "."}, {"=", "", "="}, {"+", "", "+"}, {nullptr, nullptr, nullptr}},
    };
    auto* grid = new QGridLayout;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) {
            const Key& k = rows[r][c];
            if (!k.text) continue;
            auto* b = new QPushButton(QString::fromUtf8(k.text), central);
            // A focused button would take Space as a click. Without focus, clicking one also
            // leaves the keyboard focus where it was.
            b->setFocusPolicy(Qt::NoFocus);
            if (*k.hint) b->setToolTip(QString::fromUtf8(k.hint));
            // The lambda needs its own copy, since k refers to a local table that is gone when the
            // button is clicked.
            const QString key = QString::fromUtf8(k.key);
            connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(b, r, c);
        }
    column->addLayout(grid);

    m_tape = new QPlainTextEdit(central);
    m_tape->setObjectName(QStringLiteral("strimmel"));
    m_tape->setReadOnly(true);
    m_tape->setPlaceholderText(QStringLiteral("Højreklik for menu"));
    // Tab does not stop here, but a click gives the tape focus so that its text can be selected
    // and copied.
    m_tape->setFocusPolicy(Qt::ClickFocus);
    m_tape->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont mono(QStringLiteral("Monospace"));
    // The tape lines are aligned with spaces, so the columns only line up in a fixed-width font.
    // The hint asks for one when "Monospace" is not installed.
    mono.setStyleHint(QFont::TypeWriter);
    m_tape->setFont(mono);
    column->addWidget(m_tape, 1);
    setCentralWidget(central);

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Filer"));
    file->addAction(QStringLiteral("&Gem strimmel"), this, &CalculatorWindow::saveTapeAs);
    file->addAction(QStringLiteral("&Tøm strimmel"), this, [this] {
        m_calc.clearTape();
        refresh();
    });
    file->addAction(QStringLiteral("&Sæt ind"), this, [this] {
        const QString text = QGuiApplication::clipboard()->text();
        QString kept;
        // An empty clipboard is ignored without a message. When paste() fails the calculator is
        // unchanged, and kept holds what was left of the text: nothing at all for "abc".
        if (!text.isEmpty() && !m_calc.paste(text, &kept))
            platform::showError(windowTitle(), QStringLiteral("'%1' er ikke et gyldigt tal").arg(kept));
        refresh();
    });
    file->addAction(QStringLiteral("&Kopiér"), this, [this] { QGuiApplication::clipboard()->setText(m_calc.displayText()); });
    file->addAction(QStringLiteral("&Afslut"), this, &QWidget::close);

    QMenu* functions = menuBar()->addMenu(QStringLiteral("Fu&nktioner"));
    QMenu* storeMenu = functions->addMenu(QStringLiteral("&Gem tal"));
    QMenu* recallMenu = functions->addMenu(QStringLiteral("&Hent tal"));
    // Memories count from 1 but the action arrays from 0, hence n - 1 in the index and plain n in
    // the calls.
    for (int n = 1; n <= 10; ++n) {
        m_storeActions[n - 1] = storeMenu->addAction(QStringLiteral("&%1").arg(n), this, [this, n] { storeInMenu(n); });
        m_recallActions[n - 1] = recallMenu->addAction(QStringLiteral("&%1").arg(n), this, [this, n] {
            m_calc.recall(n);
            refresh();
        });
    }
    addConversionActions(functions->addMenu(QStringLiteral("&Konverter")), true);
    QMenu* decimalsMenu = functions->addMenu(QStringLiteral("&Decimaler"));
    for (int n = 0; n <= 9; ++n) {
        // Clicking an entry that is already checked first unchecks it; chooseDecimals() then sets
        // the mark again, in both menus.
        m_decimalActions[n] = decimalsMenu->addAction(QString::number(n), this, [this, n] { chooseDecimals(n); });
        m_decimalActions[n]->setCheckable(true);
    }
    QMenu* unitMenu = functions->addMenu(QStringLiteral("Grad&system"));
    // The group is exclusive, so checking one unit unchecks the one before it.
    auto* units = new QActionGroup(this);
    // The order must follow the values of AngleUnit, because the index is cast to the enum: 0
    // radians, 1 degrees, 2 gon.
    const char* unitTexts[3] = {"&Rad", "&Grad", "G&on"};
    for (int u = 0; u < 3; ++u) {
        m_unitActions[u] = unitMenu->addAction(QString::fromUtf8(unitTexts[u]), this,
                                               [this, u] { chooseUnit(static_cast<AngleUnit>(u)); });
        m_unitActions[u]->setCheckable(true);
        units->addAction(m_unitActions[u]);
    }

    // Pop-up menu of the display.
    auto* displayMenu = new QMenu(this);
    QMenu* popStore = displayMenu->addMenu(QStringLiteral("Gem"));
    QMenu* popRecall = displayMenu->addMenu(QStringLiteral("Hent"));
    for (int n = 1; n <= 10; ++n) {
        popStore->addAction(QString::number(n), this, [this, n] { m_calc.store(n); refresh(); });
        popRecall->addAction(QString::number(n), this, [this, n] {
            m_calc.recall(n);
            refresh();
        });
    }
    addConversionActions(displayMenu->addMenu(QStringLiteral("Konverter")), false);
    QMenu* popDecimals = displayMenu->addMenu(QStringLiteral("Decimaler"));
    for (int n = 0; n <= 9; ++n) {
        m_popupDecimalActions[n] = popDecimals->addAction(QString::number(n), this, [this, n] { chooseDecimals(n); });
        m_popupDecimalActions[n]->setCheckable(true);
    }
    // The signal gives the point in the widget's own coordinates, while popup() wants screen
    // coordinates.
    connect(m_display, &QWidget::customContextMenuRequested, this,
            [this, displayMenu](const QPoint& p) { displayMenu->popup(m_display->mapToGlobal(p)); });

    // Pop-up menu of the tape.
    auto* tapeMenu = new QMenu(this);
    tapeMenu->addAction(QStringLiteral("Vælg alt"), m_tape, &QPlainTextEdit::selectAll);
    tapeMenu->addAction(QStringLiteral("Kopier"), m_tape, &QPlainTextEdit::copy);
    tapeMenu->addAction(QStringLiteral("&Skrifttype"), this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, m_tape->font(), this);
        // Cancelling the dialog leaves ok false and the font as it was.
        if (ok) m_tape->setFont(f);
    });
    tapeMenu->addAction(QStringLiteral("Gem som..."), this, &CalculatorWindow::saveTapeAs);
    connect(m_tape, &QWidget::customContextMenuRequested, this,
            [this, tapeMenu](const QPoint& p) { tapeMenu->popup(m_tape->mapToGlobal(p)); });

    // Installed on the application, the filter sees keys whichever child has the focus;
    // eventFilter() narrows them down to this window.
    qApp->installEventFilter(this);
    resize(330, 520);
    // This must come after both decimals menus are built, since it sets the marks in each of them
    // and refreshes the widgets.
    chooseDecimals(m_calc.decimals());
    m_unitActions[static_cast<int>(m_calc.angleUnit())]->setChecked(true);
    refresh();
}

CalculatorWindow::~CalculatorWindow() {
    // Runs before the members and child widgets are destroyed, so eventFilter() is not called
    // while they go.
    qApp->removeEventFilter(this);
}

// Adds the four conversions to a menu. mainMenu selects the texts with shortcut letters and puts
// radians before degrees; the pop-up menu has degrees first.
void CalculatorWindow::addConversionActions(QMenu* menu, bool mainMenu) {
    // The actions keep copies of this lambda, which hold only the window pointer. A conversion
    // also changes the calculator's unit, so the mark in the unit menu has to move with it.
    auto convert = [this](AngleUnit unit) {
        m_calc.convertTo(unit);
        m_unitActions[static_cast<int>(unit)]->setChecked(true);
        refresh();
    };
    const QString r = mainMenu ? QStringLiteral("Til &Radianer") : QStringLiteral("Til Radianer");
    const QString g = mainMenu ? QStringLiteral("Til &Grader") : QStringLiteral("Til Grader");
    const QString o = mainMenu ? QStringLiteral("Til &Gon") : QStringLiteral("Til Gon");
    const QString d = mainMenu ? QStringLiteral("Til Grader &min sek") : QStringLiteral("Til Grader min sek");
    if (mainMenu) {
        menu->addAction(r, this, [convert] { convert(AngleUnit::Radians); });
        menu->addAction(g, this, [convert] { convert(AngleUnit::Degrees); });
    } else {
        menu->addAction(g, this, [convert] { convert(AngleUnit::Degrees); });
        menu->addAction(r, this, [convert] { convert(AngleUnit::Radians); });
    }
    menu->addAction(o, this, [convert] { convert(AngleUnit::Gon); });
    menu->addAction(d, this, [this] {
        m_calc.convertToDegreesMinutesSeconds();
        refresh();
    });
}

// Compares the whole label, so "," finds the decimal button and "." finds nothing. The window
// keeps ownership of the button.
QPushButton* CalculatorWindow::button(const QString& text) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// Keys that are not named here go to operation() unchanged, so a new operator or function needs no
// branch of its own. A digit must be a single character.
void CalculatorWindow::press(const QString& key) {
    if (key.size() == 1 && key[0].isDigit())
        m_calc.digit(key);
    else if (key == QLatin1String("."))
        m_calc.decimalPoint();
    else if (key == QLatin1String("C"))
        m_calc.clear();
    else if (key == QLatin1String("<"))
        m_calc.backspace();
    else if (key == QLatin1String("+/-"))
        m_calc.changeSign();
    else if (key == QLatin1String("PI"))
        m_calc.pi();
    else
        m_calc.operation(key);
    refresh();
}

// True means that the key has an action, even if the calculator then changes nothing;
// eventFilter() uses the answer to decide whether to swallow the key.
bool CalculatorWindow::pressKey(int qtKey, bool keypad) {
    const QString action = CalculatorKeyAction(qtKey, keypad);
    if (action.isEmpty()) return false;
    press(action);
    return true;
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Dialogs are windows of their own, so typing in the font dialog does not reach the
        // calculator.
        if (w && w->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Leaves shortcuts alone, such as Ctrl+C in the tape and Alt with a menu letter.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            // The keypad flag matters: "/" divides from the keypad but is left alone on the main
            // keys. Returning true keeps the key from the focused widget.
            if (pressKey(key->key(), key->modifiers() & Qt::KeypadModifier)) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::refresh() {
    m_display->setText(m_calc.displayText());
    const QString text = m_calc.tape().join(QLatin1Char('\n'));
    // Setting the text again would drop the selection and the scroll position, so it is done only
    // when the tape has changed. The cursor then moves to the end to show the newest line.
    if (m_tape->toPlainText() != text) {
        m_tape->setPlainText(text);
        m_tape->moveCursor(QTextCursor::End);
    }
}

void CalculatorWindow::storeInMenu(int n) {
    m_calc.store(n);
    // Storing 12.5 in memory 3 gives "&3 : 12.5". The caption uses the shortest text of the value,
    // so it does not depend on the decimals chosen.
    const QString caption = QStringLiteral("&%1 : %2").arg(n).arg(Calculator::shortest(m_calc.memory(n)));
    m_storeActions[n - 1]->setText(caption);
    m_recallActions[n - 1]->setText(caption);
    refresh();
}

// Expects n in 0..9, the range of the marks. The calculator formats its display anew, so a refresh
// is needed.
void CalculatorWindow::chooseDecimals(int n) {
    m_calc.setDecimals(n);
    for (int i = 0; i <= 9; ++i) {
        m_decimalActions[i]->setChecked(i == n);
        m_popupDecimalActions[i]->setChecked(i == n);
    }
    refresh();
}

// Changes only how later angles are read and leaves the number alone, unlike convertTo(); hence no
// refresh.
void CalculatorWindow::chooseUnit(AngleUnit unit) {
    m_calc.setAngleUnit(unit);
    m_unitActions[static_cast<int>(unit)]->setChecked(true);
}

// On failure the user has already seen the message when false is returned. The tape is kept either
// way.
bool CalculatorWindow::saveTape(const QString& fileName) {
    const platform::FileError error = platform::writeTextFile(fileName, m_calc.tape());
    if (error != platform::FileError::None) {
        platform::showError(windowTitle(), platform::fileErrorMessage(error, fileName));
        return false;
    }
    return true;
}

void CalculatorWindow::saveTapeAs() {
    platform::FileRequest request;
    request.caption = QStringLiteral("Gem strimmel");
    request.filter = QStringLiteral("Text filer|*.txt|Alle filer|*.*");
    request.defaultSuffix = QStringLiteral("txt");
    request.mode = platform::FileRequest::Mode::Save;
    request.confirmOverwrite = true;
    // A cancelled dialog gives no choice or no file, and nothing is written.
    if (const auto choice = platform::chooseFile(request); choice && !choice->files.isEmpty()) saveTape(choice->files.first());
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // Both values are written at each close, whether changed or not.
    WriteCalculatorSettings({m_calc.decimals(), m_calc.angleUnit()});
    QMainWindow::closeEvent(event);
}

} // namespace kvp::tools
