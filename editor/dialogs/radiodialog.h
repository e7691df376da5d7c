#pragma once
// "Valg": a one-of-n chooser that the calling command fills with its choices; one button,
// "&OK". Closing the window gives another result, and the caller then reads nothing.
#include <QDialog>
#include <QStringList>

#include <optional>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace kvp {

class TradioFrm : public QDialog {
  public:
    explicit TradioFrm(QWidget* parent = nullptr);

    // The radio group's items, replacing those there are.
    void setItems(const QStringList& items);
    // The selected item (-1 none) and selecting one.
    int itemIndex() const;
    void setItemIndex(int index);

    QGroupBox* RadioGroup1; // "Valg"
    QButtonGroup* buttons;
    QPushButton* okButton;
};

// Runs the chooser modally with items, index start selected; the chosen index after "&OK",
// nullopt when the window was closed.
std::optional<int> chooseFromRadio(const QStringList& items, int start, QWidget* parent = nullptr);

} // namespace kvp
