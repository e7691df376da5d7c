#pragma once
// The two code-table windows: "Konvertér koder" (old and new code per row) and "Info for
// koder" (a code and its info text per row). Each shows a table that "&Åbn" reads from a file
// (at most 256 rows); the grid only shows it. On "&OK" the calling command applies the table
// (suiteLists() holds it).
#include <QDialog>

class QPushButton;
class QTableWidget;

namespace kvp {

class CodeTableDialog : public QDialog {
  public:
    // info: the code-info table, else the code-conversion table.
    explicit CodeTableDialog(bool info, QWidget* parent = nullptr);

    // The rows from the table now held in suiteLists().
    void showTable();
    // "&Åbn": asks for the file and reads it into suiteLists(); false when cancelled or the
    // file could not be read (the reader has said so; the grid is then empty).
    bool openTable();
    // Reads a table file into suiteLists() and shows it.
    bool readTable(const QString& fileName);

    QTableWidget* StringGrid1;
    QPushButton *openButton, *saveButton, *okButton, *cancelButton;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool m_info;
};

// "Konvertér koder" ("Gl.", "Ny").
class TedtConCodesF : public CodeTableDialog {
  public:
    explicit TedtConCodesF(QWidget* parent = nullptr) : CodeTableDialog(false, parent) {}
};

// "Info for koder" ("Kode", "Info").
class TedtCodeInfoF : public CodeTableDialog {
  public:
    explicit TedtCodeInfoF(QWidget* parent = nullptr) : CodeTableDialog(true, parent) {}
};

} // namespace kvp
