/*
 * Builds the find, replace and page set-up dialogs in code. The find and replace dialogs hold no
 * search logic: a click reads the fields at that moment and passes them to the editor form, which
 * does the work. The page set-up dialog calls nothing; it only ends as accepted or rejected, and
 * its opener reads the fields.
 */
#include "common/dialogs/texteditor/finddialogs.h"

#include "common/dialogs/texteditor/editform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

// The form is both the target of the clicks and the Qt parent, so the dialog is deleted with it
// and the captured pointer stays valid for as long as the dialog can be clicked.
TFindDialog::TFindDialog(TEditForm* form) : QDialog(form) {
    setWindowTitle(QStringLiteral("Søg"));
    FindText = new QLineEdit(this);
    RegularExpression = new QCheckBox(QStringLiteral("Regulært udtryk"), this);
    FindNextButton = new QPushButton(QStringLiteral("Find &næste"), this);
    // Enter presses the default button, so Enter in the find field searches.
    FindNextButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("&Luk"), this);
    connect(FindNextButton, &QPushButton::clicked, this,
            [this, form] { form->FindNext(FindText->text(), RegularExpression->isChecked()); });
    // Closing only hides the dialog unless its opener sets delete-on-close, so a dialog that is
    // shown again still has its last text.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Søg efter:"), FindText);
    fields->addRow(RegularExpression);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(FindNextButton);
    buttons->addWidget(CloseButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

TReplaceDialog::TReplaceDialog(TEditForm* form) : QDialog(form) {
    setWindowTitle(QStringLiteral("Erstat"));
    FindText = new QLineEdit(this);
    ReplaceText = new QLineEdit(this);
    RegularExpression = new QCheckBox(QStringLiteral("Regulært udtryk"), this);
    FindNextButton = new QPushButton(QStringLiteral("Find &næste"), this);
    FindNextButton->setDefault(true);
    ReplaceButton = new QPushButton(QStringLiteral("&Erstat"), this);
    ReplaceAllButton = new QPushButton(QStringLiteral("Erstat &alle"), this);
    CloseButton = new QPushButton(QStringLiteral("&Luk"), this);
    connect(FindNextButton, &QPushButton::clicked, this,
            [this, form] { form->ReplaceFindNext(FindText->text(), RegularExpression->isChecked()); });
    connect(ReplaceButton, &QPushButton::clicked, this, [this, form] {
        form->ReplaceOne(FindText->text(), ReplaceText->text(), RegularExpression->isChecked());
    });
    connect(ReplaceAllButton, &QPushButton::clicked, this, [this, form] {
        form->ReplaceAll(FindText->text(), ReplaceText->text(), RegularExpression->isChecked());
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Søg efter:"), FindText);
    fields->addRow(QStringLiteral("Erstat med:"), ReplaceText);
    fields->addRow(RegularExpression);
    auto* buttons = new QVBoxLayout;
    // The order in this list is the order on screen, top to bottom; the stretch after it keeps the
    // buttons at the top when the dialog grows.
    for (QPushButton* b : {FindNextButton, ReplaceButton, ReplaceAllButton, CloseButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

TprnFrm1::TprnFrm1(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Udskriv"));
    setModal(true);
    HeaderCheck = new QCheckBox(QStringLiteral("Udskriv Header/Footer"), this);
    LineNumbersCheck = new QCheckBox(QStringLiteral("Linje numre"), this);
    auto* fields = new QFormLayout;
    fields->addRow(HeaderCheck);
    // The position in this list is the index into Margins that callers use, 0 for the left margin
    // and 2 for the top one, so the labels cannot be reordered alone. The fields are plain text;
    // nothing here checks that they hold numbers.
    const char* labels[] = {"Venstre:", "Højre:", "Top:", "Bund:", "Header:", "Footer:"};
    for (int i = 0; i < 6; ++i) {
        Margins[size_t(i)] = new QLineEdit(this);
        fields->addRow(QString::fromUtf8(labels[i]), Margins[size_t(i)]);
    }
    fields->addRow(LineNumbersCheck);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

} // namespace kvp
