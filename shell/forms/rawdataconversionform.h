#pragma once
// The raw-data conversion window: one form for every format number. Geodimeter, Leica,
// Sokkia and Zeiss raw data go to the conversion modules (GEO2KVP, LEICA2KVP, SOKKIA2KVP,
// ZEISS2KVP); Trimble DC, DINI and text exports, LandXML and HeXML are read by the shell's
// own readers, and the same window writes a catalogue out as LandXML. The format number
// chooses the caption, the two file labels, the parameter page shown and what Start does.
// Leica SKI (6 and 7) has its page but converts nothing: Start stays off for it.
#include "shell/moduleform.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kvp::shell {

// A conversion module call as Start makes it: the export, its numbers and texts in argument
// order (the text lengths follow from the texts).
struct RawModuleCall {
    QString module; // "GEO2KVP", ...; empty for the shell's own readers and for Leica SKI
    std::vector<int32_t> numbers;
    QStringList texts;
};

class Tkvp3aForm : public TModuleForm {
    Q_OBJECT
  public:
    // format: the shell's raw-data format number (2 to 12); caption as the menu sets it
    // (empty: the format's own).
    explicit Tkvp3aForm(int format, const QString& caption = QString(), QWidget* owner = nullptr);

    int format() const { return m_format; }
    void Change() override;
    // Coordinates are chosen on any of the data-type groups.
    bool coordinatesChosen() const;
    // The module call of the format number with the form's values (module empty when the
    // format is not one of the modules').
    RawModuleCall moduleCall() const;

    void nykvpfilClick();    // the catalogue's chooser: kind 8 for coordinates, else 7
    void RadioGroup5Click(); // the default catalogue name of the data type

    TFileField* RaaFil;
    TFileField* kvpfil;
    QCheckBox* appendKvpFil; // "Tilføj"
    // The parameter pages; only the format's own is among the pages shown.
    QWidget* TabSheet2; // Geodimeter
    QWidget* TabSheet3; // Sokkia
    QWidget* TabSheet4; // Zeiss
    QWidget* TabSheet5; // Leica
    QWidget* TabSheet6; // Leica SKI output
    QWidget* TabSheet7; // Trimble DC
    QWidget* TabSheet8; // LandXML
    QWidget* TabSheet9; // Trimble text
    TFileField* LabelFil;
    QCheckBox* CheckBox1; // "Fjern kommentarlinier (type 8)"
    QCheckBox* CheckBox2; // "Header med administrative oplysninger"
    QButtonGroup* RadioGroup1; // Zeiss "Datatype": 0 "Observationer", 1 "Koordinater"
    TFileField* labedit;
    QSpinBox* SpinEdit14; // "Max. specialkode i konv."
    QSpinBox* SpinEdit15; // "INFO kodesystem"
    QButtonGroup* SkiCoordinateType;
    QButtonGroup* SkiEllipsoid;
    QLineEdit* SkiProjection;
    QButtonGroup* RadioGroup4; // Trimble DC "Datatype"
    QCheckBox* CheckBox5;      // "Midling af gentagne obs."
    QButtonGroup* RadioGroup5; // LandXML "Datatype"
    QCheckBox* CheckBox3;      // "Geometrikodning"
    QCheckBox* CheckBox4;      // "HeXML data"
    QComboBox* ComboBox2;      // "Skilletegn"
    QComboBox* ComboBox1;      // "Decimaltegn"
    QButtonGroup* RadioGroup6; // Trimble text "Datatype"
    QLineEdit* Edit2;          // "ID for Opstilling"
    QLineEdit* Edit3;          // "ID for Observation"
    QLineEdit* Edit4;          // "ID for Kommentar"
    QLineEdit* Edit5;          // "IDX for Opstilling"
    QLineEdit* Edit6;          // "IDX for Observation"

  protected:
    void run() override;

  private:
    QString catalogue() const; // kvpfil completed with kind 7
    void runModule(const RawModuleCall& call);

    int m_format;
    bool m_built = false;
};

// The format numbers that convert nothing (Leica SKI in and out).
bool RawFormatConverts(int format);

void RegisterRawDataConversionForm();

} // namespace kvp::shell
