#pragma once
// The calculator's window "Kvp Regnemaskine": buttons, menus and keys passed on to a
// Calculator, whose display and tape it shows.
#include "tools/kvpcalc/calculator.h"

#include <QMainWindow>

#include <array>

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kvp::tools {

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    Calculator& calculator() { return m_calc; }
    QLineEdit* display() const { return m_display; }
    QPlainTextEdit* tape() const { return m_tape; }
    // The button with the text (nullptr when none has it).
    QPushButton* button(const QString& text) const;
    QAction* decimalsAction(int n) const { return m_decimalActions[n]; }
    QAction* storeAction(int n) const { return m_storeActions[n - 1]; }
    QAction* recallAction(int n) const { return m_recallActions[n - 1]; }

    // Passes one key to the calculator as the window's keys do; false for keys it leaves.
    bool pressKey(int qtKey, bool keypad);
    // Saves the tape to a file (the "Gem strimmel" dialog's work once a name is chosen).
    bool saveTape(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void press(const QString& key);
    void refresh();
    void storeInMenu(int n);
    void chooseDecimals(int n);
    void chooseUnit(AngleUnit unit);
    void saveTapeAs();
    void addConversionActions(QMenu* menu, bool mainMenu);

    Calculator m_calc;
    QLineEdit* m_display = nullptr;
    QPlainTextEdit* m_tape = nullptr;
    std::array<QAction*, 10> m_decimalActions{};
    std::array<QAction*, 10> m_popupDecimalActions{};
    std::array<QAction*, 10> m_storeActions{};
    std::array<QAction*, 10> m_recallActions{};
    std::array<QAction*, 3> m_unitActions{};
};

} // namespace kvp::tools
