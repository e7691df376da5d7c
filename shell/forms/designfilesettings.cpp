/*
 * Moves project settings between the suite's in-memory tovrPar table and the widgets of a dialog.
 * Show functions read an entry through SettingText and Save functions write it back through
 * SetSetting, so nothing here touches a file. A combo box has to be filled once before its Show
 * function runs, because items are selected by index and the index carries the meaning.
 */
#include "shell/forms/designfilesettings.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kvp::shell {

namespace {
// Indexed by combo box position, so the order must match the items added in FillUorScaling.
const char* const uorSettings[] = {"100.00", "1000.00", "10000.00"};
}

// The entry is used directly as an index, with no range check here. Trimming lets the exact
// comparisons below work on padded text.
QString SettingText(int entry) {
    return suite().tovrPar[std::size_t(entry)].value.trimmed();
}

void SetSetting(int entry, const QString& value) {
    suite().tovrPar[std::size_t(entry)].value = value;
}

void ShowYesNo(QCheckBox* box, int entry) {
    box->setChecked(TextIsYes(SettingText(entry)));
}

void SaveYesNo(const QCheckBox* box, int entry) {
    SetSetting(entry, box->isChecked() ? QStringLiteral("JA") : QStringLiteral("NEJ"));
}

void FillUorScaling(QComboBox* box) {
    box->addItems({QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("10000")});
}

void ShowUorScaling(QComboBox* box, int entry) {
    const QString v = SettingText(entry);
    int index = -1;
    // The match is exact: "1000.00" selects index 1, while "1000" or a blank setting leaves -1 and
    // clears the selection.
    for (int i = 0; i < 3; ++i)
        if (v == QLatin1String(uorSettings[i])) index = i;
    box->setCurrentIndex(index);
}

void SaveUorScaling(const QComboBox* box, int entry) {
    const int i = box->currentIndex();
    if (i >= 0 && i < 3) SetSetting(entry, QString::fromLatin1(uorSettings[i]));
}

void FillViewRotation(QComboBox* box) {
    box->addItems(
        {QStringLiteral("1 - Top"), QStringLiteral("2 - Roteret"), QStringLiteral("3"), QStringLiteral("4")});
}

void ShowItemNumber(QComboBox* box, int entry) {
    // Blank or non-numeric text converts to 0 and so selects nothing. With the four rotation
    // items, "2" selects index 1 and "5" is out of range.
    const int n = SettingText(entry).toInt();
    box->setCurrentIndex(n >= 1 && n <= box->count() ? n - 1 : -1);
}

void SaveItemNumber(const QComboBox* box, int entry) {
    SetSetting(entry, QString::number(box->currentIndex() + 1));
}

void ShowPosition(QButtonGroup* group, int entry, int base) {
    // Button ids count from 0. With base 1 the setting "3" checks button 2, and a blank setting
    // looks for id -1, finds no button and leaves the group as it is.
    if (QAbstractButton* b = group->button(SettingText(entry).toInt() - base)) b->setChecked(true);
}

void SavePosition(const QButtonGroup* group, int entry, int base) {
    // checkedId is -1 when no button is checked; the old setting is then kept.
    if (group->checkedId() >= 0) SetSetting(entry, QString::number(group->checkedId() + base));
}

void ShowDimension(QButtonGroup* group, int entry) {
    // The group must hold buttons with the ids 0 and 1, since the button found is used without a
    // null test.
    group->button(SettingText(entry).compare(QLatin1String("2D"), Qt::CaseInsensitive) == 0 ? 0 : 1)
        ->setChecked(true);
}

void SaveDimension(const QButtonGroup* group, int entry) {
    SetSetting(entry, group->checkedId() == 0 ? QStringLiteral("2D") : QStringLiteral("3D"));
}

void ShowOrigin(QLineEdit* edit, int entry) {
    const QString v = SettingText(entry);
    // The "0.00" goes into the edit only; a blank setting stays blank in the table.
    edit->setText(v.isEmpty() ? QStringLiteral("0.00") : v);
}

QString JobFileName(int extensionEntry, int kind) {
    // With the job "vej" and a first field "dgn", the name to be completed is "vej.dgn".
    return ExpandSuiteFileName(suite().currentJob.trimmed() + u'.' + FirstField(SettingText(extensionEntry)),
                               kind);
}

} // namespace kvp::shell
