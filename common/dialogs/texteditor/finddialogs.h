#pragma once
// The find and replace dialogs of the text editor window (modeless) and its page set-up
// dialog "Udskriv".
#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kvp {

class TEditForm;

// Find: the find text, "Regulært udtryk", "Find &næste" and "&Luk". Searches go down and
// match case.
class TFindDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TFindDialog(TEditForm* form);
    QLineEdit* FindText;
    QCheckBox* RegularExpression;
    QPushButton* FindNextButton;
    QPushButton* CloseButton;
};

// Find and replace: find and replace texts, "Regulært udtryk", "Find &næste", "&Erstat",
// "Erstat &alle" and "&Luk". Find next and replace ignore case; replace-all matches case.
class TReplaceDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TReplaceDialog(TEditForm* form);
    QLineEdit* FindText;
    QLineEdit* ReplaceText;
    QCheckBox* RegularExpression;
    QPushButton* FindNextButton;
    QPushButton* ReplaceButton;
    QPushButton* ReplaceAllButton;
    QPushButton* CloseButton;
};

// "Udskriv": "Udskriv Header/Footer", the six margins and "Linje numre".
class TprnFrm1 : public QDialog {
    Q_OBJECT
  public:
    explicit TprnFrm1(QWidget* owner = nullptr);
    QCheckBox* HeaderCheck;
    // "Venstre:", "Højre:", "Top:", "Bund:", "Header:", "Footer:"
    std::array<QLineEdit*, 6> Margins{};
    QCheckBox* LineNumbersCheck;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

} // namespace kvp
