#pragma once
// The project settings the MicroStation export and import windows both show and save: the
// dimension, the UOR scaling, the view rotation, the global origin and yes/no settings.
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kvp::shell {

// The text of a tovr.par entry.
QString SettingText(int entry);
void SetSetting(int entry, const QString& value);

// A yes/no setting into a check box, and back as "JA" or "NEJ".
void ShowYesNo(QCheckBox* box, int entry);
void SaveYesNo(const QCheckBox* box, int entry);

// "UOR skalering": the items "100", "1000", "10000" stand for "100.00", "1000.00" and
// "10000.00"; another setting shows no item, and no item leaves the setting as it was.
void FillUorScaling(QComboBox* box);
void ShowUorScaling(QComboBox* box, int entry);
void SaveUorScaling(const QComboBox* box, int entry);

// "View rotation" ("1 - Top", "2 - Roteret", "3", "4"): the setting is the item number.
void FillViewRotation(QComboBox* box);
void ShowItemNumber(QComboBox* box, int entry);
void SaveItemNumber(const QComboBox* box, int entry);

// A radio group whose setting is its button's position counted from base (0 or 1).
void ShowPosition(QButtonGroup* group, int entry, int base);
void SavePosition(const QButtonGroup* group, int entry, int base);

// "Dimension": "2D" when the setting is "2D", else "3D" (buttons 0 and 1).
void ShowDimension(QButtonGroup* group, int entry);
void SaveDimension(const QButtonGroup* group, int entry);

// A global-origin value: the setting's text, "0.00" when blank.
void ShowOrigin(QLineEdit* edit, int entry);

// "<job>.<first extension of the setting extensionEntry>" completed with kind.
QString JobFileName(int extensionEntry, int kind);

} // namespace kvp::shell
