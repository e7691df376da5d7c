#pragma once
// The choosers a service editor opens over a capabilities reading: "Vælg Temaer" (tick the
// layers, feature types or coverages, and for map layers a style each), the style chooser
// with the legend of the chosen style, and the one-choice list ("Vælg CRS", "Vælg Format").
#include "editor/web/core/layerchoice.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kvp::web {

class HttpRun;

class TWMSSelFeaF : public QDialog {
  public:
    // capabilities: the map layers' styles ("<i>"); null for feature types and coverages.
    TWMSSelFeaF(const std::vector<ChoiceRow>& rows, const Capabilities* capabilities, QWidget* owner = nullptr);

    // The rows in their present order with their ticks.
    std::vector<ChoiceRow> rows() const;
    void tickAll(bool ticked);
    void sortRows();
    // "Gem liste": the row texts, one a line, to a file the user chooses.
    void saveRows();
    // "<i>": the style chooser for the selected row's layer.
    void chooseStyle();

    // The styles chosen so far, by layer name.
    QMap<QString, QString> chosenStyles;
    // The name "Gem liste" offers.
    QString offeredFileName = QStringLiteral("temaer.txt");

    QListWidget* CheckListBox1;
    QPushButton *Button1, *Button3, *Button5, *Button4, *Button6, *OKButton, *Button2;

  private:
    void rowClicked();
    const Capabilities* capabilities_;
};

class TWMSSelStyle : public QDialog {
  public:
    explicit TWMSSelStyle(const CapabilityLayer& layer, QWidget* owner = nullptr);
    QString chosenStyle() const;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* legend;

  private:
    void showLegend(int style);
    const CapabilityLayer& layer_;
    HttpRun* run_ = nullptr;
};

class TSelCRSF : public QDialog {
  public:
    explicit TSelCRSF(const QStringList& items, const QString& ticked = QString(), QWidget* owner = nullptr,
                      const QString& caption = QStringLiteral("Vælg CRS"));
    // The ticked item (the last one in list order), or empty.
    QString ticked() const;
    // A click on an item leaves only that item ticked.
    void itemClicked(QListWidgetItem* item);

    QListWidget* CheckListBox1;
};

} // namespace kvp::web
