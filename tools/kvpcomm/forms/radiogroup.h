#pragma once
// A titled group of radio buttons whose choice is an index, as the option dialogs use them.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace kvp::comm {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr, int columns = 1);
    int itemIndex() const;
    void setItemIndex(int index);
    QString itemText() const;
    // Chooses the item whose text is text; false (choice unchanged) when there is none.
    bool setItemText(const QString& text);
    QStringList items() const { return m_items; }

  signals:
    void clicked(int index);

  private:
    QButtonGroup* m_group;
    QStringList m_items;
};

} // namespace kvp::comm
