#pragma once
// "Indtast Linie": a line built from existing points by typing or picking their numbers in the
// wanted order. Not modal, on top of the main window; each time it becomes active both lists
// start again from the drawing as it is then, so they never hold points deleted meanwhile.
#include "editor/procedures/drawingstate.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace kvp {

class TIndtastLinieF : public QWidget {
  public:
    TIndtastLinieF(DrawingState& d, QWidget* owner);

    QListWidget* ListBox1; // the points that can be taken
    QListWidget* ListBox2; // the line in order ("Højreklik for menu")
    QLineEdit* Edit1;      // "Punktnr"
    QCheckBox* sletOprindelige;
    QCheckBox* sammePunktkode;
    QPushButton* addButton;    // "&>>"
    QPushButton* createButton; // "&Opret liniefølge"
    QPushButton* closeButton;  // "&Luk"
    QMenu* lineMenu;           // "&Fjern punkt", "Flyt &op", "Flyt &ned", "&Tøm liste"

    // Both lists from the drawing (what activation does).
    void rebuild();
    // "&>>": the selected point appended to the line.
    void addSelected();
    void removeSelected();
    void moveUp();
    void moveDown();
    void clearLine();
    // "&Opret liniefølge".
    void createLine();
    // The points behind the line list, in order.
    const std::vector<punkttype*>& linePoints() const { return m_line; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void numberEdited(const QString& text);
    void swapLineEntries(int a, int b);

    DrawingState& m_d;
    std::vector<punkttype*> m_points; // behind ListBox1
    std::vector<punkttype*> m_line;   // behind ListBox2
    bool m_centred = false;
    const punkttype* m_reportedHead = nullptr; // the drawing last reported as too large
    int32_t m_reportedCount = -1;
};

} // namespace kvp
