#pragma once
// "Aktiv Gruppe": a group number typed or chosen from the groups in use.
#include <QDialog>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kvp {

class TselGrpF : public QDialog {
  public:
    explicit TselGrpF(QWidget* parent = nullptr);
    QComboBox* ComboBox1 = nullptr; // typed entry allowed
    QLabel* Label2 = nullptr;       // "Antal" until the caller sets it
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

// The dialog with the items listed, shown showing in the box and the label text: the box's
// text after "&OK", nullopt when cancelled.
std::optional<QString> askGroup(const QStringList& items, const QString& shown, const QString& label,
                                QWidget* parent = nullptr);

} // namespace kvp
