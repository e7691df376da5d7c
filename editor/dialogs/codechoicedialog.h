#pragma once
// "Vælg kode": the code for a new object, chosen from the main window's codes (label "Kode for
// ny polygon", which a caller may relabel).
#include <QDialog>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kvp {

class TSelKodeFrm : public QDialog {
  public:
    // items: the codes offered; current: the one selected at the start.
    TSelKodeFrm(const QStringList& items, const QString& current, QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton *okButton, *cancelButton;
};

// The position of the chosen code in items after "&OK" (label: the caller's label text, empty
// for the dialog's own); nullopt after "&Afbryd" or Escape.
std::optional<int> chooseCode(const QStringList& items, const QString& current, const QString& label,
                              QWidget* parent = nullptr);

} // namespace kvp
