#pragma once
// The font table editor ("Redigér skrift-typer") and the colour table editor ("Redigér
// farver"), also used as pickers by the code-table row editor.
#include <QColor>
#include <QDialog>
#include <QFont>

#include <array>
#include <functional>
#include <optional>

class QPushButton;
class QTabBar;
class QTableWidget;
class QLabel;

namespace kvp {

class TColourSwatch;

// The font dialog of the editors (tests put their own in place): the chosen font, or nullopt
// when the user cancelled.
using FontChooser = std::function<std::optional<QFont>(const QFont& start, QWidget* owner)>;
// The colour dialog likewise.
using ColourChooser = std::function<std::optional<QColor>(const QColor& start, QWidget* owner)>;
FontChooser& fontChooser();
ColourChooser& colourChooser();
void resetChoosers();

class TedtFntF : public QDialog {
    Q_OBJECT
  public:
    explicit TedtFntF(QWidget* owner = nullptr);

    // Fills rows 1.. from the font list (at most 20 entries) and sets the row count.
    void loadFontList();
    // Copies rows 1..20 back into the font list, trimmed, and writes it.
    bool storeFontList();
    // The editing buttons hidden: the grid is a picker.
    void setPickerMode(bool on);
    // The selected row (1..), 0 when the header or nothing is selected.
    int selectedRow() const;

    void editRow();   // "&Ret"
    void newRow();    // "&Ny"
    void removeRow(); // "&Fjern"

    QTableWidget* FontGrid; // row 0 the header "Nr.", "Font"
    QPushButton* NewButton;
    QPushButton* EditButton;
    QPushButton* RemoveButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
};

class TedtcolF : public QDialog {
    Q_OBJECT
  public:
    explicit TedtcolF(QWidget* owner = nullptr);

    bool edt = false; // edit mode; otherwise a click picks a colour number
    int selCol = -1;  // the picked colour number

    // Shows tab (0..8): swatch colours and labels from the colour table.
    void showTab(int tab);
    // Writes the swatches' colours back into the table entries of the current tab.
    void storeTab();
    void swatchClicked(TColourSwatch* swatch);

    QTabBar* TabControl1;
    std::array<TColourSwatch*, 30> Shapes{};
    std::array<QLabel*, 30> NumberLabels{};
    QPushButton* OKButton;
    QPushButton* CancelButton;

  public slots:
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int m_tab = 0;
};

inline constexpr int colourTableLastEntry = 256;

} // namespace kvp
