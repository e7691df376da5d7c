#pragma once
// "Hovedoplysninger": the job administration data of the project (tovr.adm): the job, the
// initials and the journal number on the page "Administration", the five text lines on the
// page "Tekstlinier". The dialog edits copies; OK stores them into the suite's tables (the
// job also as the current job), Cancel leaves them. Saving the file is the caller's.
#include "common/data/suitestate.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace kvp {

// Administration lines: 1..5 the text lines, 6 the job, 7 the journal number, 8 the initials.
inline constexpr int admJobLine = 6, admJournalLine = 7, admInitialsLine = 8;

class Thdrform1 : public QDialog {
    Q_OBJECT
  public:
    explicit Thdrform1(QWidget* owner = nullptr, SuiteTables& s = suite());

    QLineEdit* JobEdit = nullptr;      // "Opgave"
    QLineEdit* InitialsEdit = nullptr; // "Initialer"
    QLineEdit* JournalEdit = nullptr;  // "Journalnr."
    std::array<QLineEdit*, 5> LineEdits{};

    // "&OK": the edits into the tables, then the dialog closes accepted.
    void OKButtonClick();

  private:
    SuiteTables& m_s;
};

} // namespace kvp
