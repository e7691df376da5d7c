#pragma once
// The filter dialog ("Filter"): loads a filter file into the point-number and code interval
// lists of suite() and saves the lists shown in its two memos as a filter file. OK and
// Cancel only close it; the memos do not change the active filter.
#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kvp {

class TFiltFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TFiltFrm(QWidget* owner = nullptr);

    // "&Hent" and "&Gem": choose a file ("Indlæs filter" / "Gem filter"), then load or save.
    void loadFilter();
    void saveFilter();
    // Loads file: both lists emptied, the file's intervals added, the memos and Label3 filled.
    // A read failure shows "Fejl ved filter-fil :<file>" (the lists keep what was read).
    bool loadFilterFile(const QString& file);
    // Writes the memos' non-blank lines (kinds 47 and 48); a failure shows the same message.
    bool saveFilterFile(const QString& file);

    // The filter is on after the last load: either list holds an interval.
    bool filterOn = false;

    QLabel* Label3;        // the last filter file loaded
    QPlainTextEdit* Memo1; // "Punktnr filter"
    QPlainTextEdit* Memo2; // "Punktkode filter"
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* LoadButton; // "&Hent"
    QPushButton* SaveButton; // "&Gem"
};

} // namespace kvp
