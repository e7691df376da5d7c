#pragma once
// "Filter": a check list of lines (several may be selected) that the extraction form fills,
// shows modally and reads back after "&OK". It stays on top and opens centred on its owner.
#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace kvp::shell {

class TsetFilterF : public QDialog {
    Q_OBJECT
  public:
    explicit TsetFilterF(QWidget* owner = nullptr);

    // The lines with their checks (a missing check counts as unchecked).
    void setLines(const QStringList& lines, const QList<bool>& checked = {});
    QList<bool> checks() const;

    void CheckAllClick();   // "<+>"
    void UncheckAllClick(); // "<->"

    QListWidget* CheckListBox1;
    QPushButton* CheckAllButton;
    QPushButton* UncheckAllButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void setAll(bool on);
};

} // namespace kvp::shell
