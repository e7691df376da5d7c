#pragma once
// "Projicér valgte": the settings of projecting the selected points onto a picked line.
#include "editor/procedures/selectionrework.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvp {

class TprojSelF : public QDialog {
  public:
    explicit TprojSelF(QWidget* parent = nullptr);

    // The form shows these settings.
    void setOptions(const ProjectionOptions& options);
    // The settings shown, or nullopt when a distance does not read as a number.
    std::optional<ProjectionOptions> options() const;

    QLineEdit* maxDistanceEdit;  // "Max. proj. afstand:"
    QLineEdit* snapDistanceEdit; // "Snap til pkt afstand:"
    QRadioButton* moveButton;    // "Flyt valgte"
    QRadioButton* createButton;  // "Opret nye"
    QRadioButton* onLineButton;  // "Nye på linje"
    QRadioButton* offLineButton; // "Ikke nye på linje"
    QRadioButton* plane2DButton; // "2D"
    QRadioButton* space3DButton; // "3D"
    QCheckBox* connectBox;       // "Forbind med linjer"
    QPushButton* okButton;
    QPushButton* cancelButton;
};

// The form with the defaults (100, 0.1, "Opret nye", "Ikke nye på linje", "2D", no lines):
// the settings after "&OK", nullopt after "&Afbryd" or when a distance is no number.
std::optional<ProjectionOptions> askProjectionOptions(QWidget* parent = nullptr);

} // namespace kvp
