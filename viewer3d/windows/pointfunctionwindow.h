#pragma once
// The floating window "Punktsky" of the point-cloud functions: it collects their inputs (the
// point group, the region and its size, the height interval, the code and type of the new
// objects) into the main window's inputs and asks for the commands; it computes nothing itself.
// Made once at start-up, shown modeless on top; its place is kept in the registry.
#include "viewer3d/core/cloudselect.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kvp::viewer3d {

class TpntFuncF : public QWidget {
    Q_OBJECT

public:
    TpntFuncF(const Code3DTable& table, CloudFunctionInputs& inputs, QWidget* parent = nullptr);

    QComboBox* groupList() const { return m_group; }
    QComboBox* newCodeList() const { return m_newCode; }
    QCheckBox* areaBox() const { return m_area; }
    QCheckBox* heightBox() const { return m_height; }
    QRadioButton* regionButton(int i) const { return m_region[i]; }
    QRadioButton* dimensionButton(int i) const { return m_dimension[i]; }
    QGroupBox* dimensionGroup() const { return m_dimensionGroup; }
    QDoubleSpinBox* sizeBox() const { return m_size; }
    QDoubleSpinBox* minBox() const { return m_min; }
    QDoubleSpinBox* maxBox() const { return m_max; }
    QPushButton* placeButton() const { return m_place; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* colourButton() const { return m_colour; }
    QToolButton* sizeStepButton() const { return m_sizeStep; }
    QToolButton* heightStepButton() const { return m_heightStep; }
    // The step of the size box or of both height boxes; the button's hint follows.
    void setSizeStep(double step);
    void setHeightStep(double step);

signals:
    void placeRegionRequested(); // "Udpeg valg-område"
    void copyRequested();        // "Kopiér"
    void colourRequested();      // "Farvelæg"
    void closed();               // the selection box and sphere go

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void regionChanged();
    void takeNewCode();
    void takeFlags();
    void chooseStep(QToolButton* button, bool size);

    const Code3DTable& m_table;
    CloudFunctionInputs& m_inputs;
    QComboBox* m_group = nullptr;
    QComboBox* m_newCode = nullptr;
    QCheckBox* m_area = nullptr;
    QCheckBox* m_height = nullptr;
    QGroupBox* m_regionGroup = nullptr;
    QGroupBox* m_dimensionGroup = nullptr;
    QRadioButton* m_region[3] = {};
    QRadioButton* m_dimension[2] = {};
    QDoubleSpinBox* m_size = nullptr;
    QDoubleSpinBox* m_min = nullptr;
    QDoubleSpinBox* m_max = nullptr;
    QWidget* m_heightGroup = nullptr;
    QPushButton* m_place = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_colour = nullptr;
    QToolButton* m_sizeStep = nullptr;
    QToolButton* m_heightStep = nullptr;
};

} // namespace kvp::viewer3d
