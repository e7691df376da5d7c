/*
 * Asks whether a snapped line segment is accepted and edits the snap options along with it.
 * acceptSnapLin runs the sequence: fill loads the controls and decides which are visible, exec
 * runs the dialog, and store writes the options back after acceptance. fill also records whether
 * the angle takes part, which both accept and store consult. The rotate button writes to the
 * options at once through a pointer kept by fill, so the options must outlive the dialog.
 */
#include "editor/dialogs/snaplinedialog.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/shell/floatingrules.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

namespace {

// lround rounds halves away from zero, so 44.5 shows as 45 and -44.5 as -45. When the angle takes
// part, store saves this whole number and the fraction is lost.
QString wholeDegrees(double degrees) {
    return QString::number(std::lround(degrees));
}

// The angle field takes whole numbers only: leaving it with anything else is refused like a
// non-number.
class WholeNumberCheck : public QObject {
  public:
    // The field is the parent and so owns the check, which is why the dialog can create it without
    // keeping a pointer.
    WholeNumberCheck(QLineEdit* field, QWidget* cancel) : QObject(field), m_field(field), m_cancel(cancel) {
        field->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && watched == m_field) {
            const auto* focus = static_cast<QFocusEvent*>(event);
            // Switching to another window or opening a popup does not count as leaving the field.
            // Qt has already set the new focus widget when this event arrives, so moving to the
            // cancel button is let through and the user can give up with a bad angle. A hidden
            // field is not checked.
            if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason &&
                QApplication::focusWidget() != m_cancel && m_field->isVisible() && !wholeNumberOf(m_field->text()))
                refuse(m_field);
        }
        return QObject::eventFilter(watched, event);
    }

  public:
    static void refuse(QLineEdit* field) {
        ShowError(invalidNumberMessage, false);
        QPointer<QLineEdit> f(field);
        // The focus change is still under way when the filter calls this, so taking the focus back
        // waits for the event loop. The field is the timer's context as well as a guarded pointer,
        // so nothing is done to a field deleted meanwhile.
        QTimer::singleShot(0, field, [f] {
            if (f) f->setFocus(Qt::OtherFocusReason);
        });
    }

  private:
    QLineEdit* m_field;
    QWidget* m_cancel;
};

} // namespace

TaccSLFrm::TaccSLFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Snap Linie"));
    // A tool-window border with a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    splitBox = new QCheckBox(QStringLiteral("Del linie"), this);
    midpointBox = new QCheckBox(QStringLiteral("Snap midtpunkt"), this);
    snapZBox = new QCheckBox(QStringLiteral("Snap kote (interpoleret)"), this);
    angleBox = new QCheckBox(QStringLiteral("Snap vinkel"), this);
    orthoBox = new QCheckBox(QStringLiteral("Ortogonal afstand"), this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("↻"));
    SpeedButton1->setToolTip(QStringLiteral("Drej 90°"));
    yesButton = new QPushButton(QStringLiteral("&Ja"), this);
    noButton = new QPushButton(QStringLiteral("&Nej"), this);
    yesButton->setDefault(true);
    keys = new FieldKeys(this);
    keys->add(Edit3);
    keys->addNumeric(Edit4);
    keys->setCancelButton(noButton);
    // Edit3 was registered without the numeric check of Edit4; this check takes that role and
    // demands a whole number.
    new WholeNumberCheck(Edit3, noButton);
    connect(yesButton, &QPushButton::clicked, this, &TaccSLFrm::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        // There are no options to turn until fill has run. The turn starts from the stored angle,
        // not from the text in the field, and then replaces that text.
        if (!m_options) return;
        m_options->snapLineAngle = rotatedSnapAngle(m_options->snapLineAngle);
        Edit3->setText(wholeDegrees(m_options->snapLineAngle));
    });

    auto* ends = new QHBoxLayout;
    ends->addWidget(Edit1);
    ends->addWidget(new QLabel(QStringLiteral("-"), this));
    ends->addWidget(Edit2);
    auto* grid = new QGridLayout;
    grid->addWidget(splitBox, 0, 0, 1, 3);
    grid->addWidget(midpointBox, 1, 0, 1, 3);
    grid->addWidget(snapZBox, 2, 0, 1, 3);
    grid->addWidget(angleBox, 3, 0);
    grid->addWidget(Edit3, 3, 1);
    grid->addWidget(SpeedButton1, 3, 2);
    grid->addWidget(orthoBox, 4, 0);
    grid->addWidget(Edit4, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ends);
    layout->addLayout(grid);
    layout->addLayout(buttonRow(yesButton, noButton));
}

void TaccSLFrm::fill(const QString& pktnr1, const QString& pktnr2, bool angleCase, SnapLineOptions& options) {
    m_options = &options;
    Edit1->setText(TrimBlanks(pktnr1));
    Edit2->setText(TrimBlanks(pktnr2));
    splitBox->setChecked(options.snapInsert);
    midpointBox->setChecked(options.snapMidpoint);
    snapZBox->setChecked(options.snap3D);
    angleBox->setChecked(options.snapAngle);
    Edit3->setText(wholeDegrees(options.snapLineAngle));
    orthoBox->setChecked(options.snapPerp);
    Edit4->setText(FormatReal9(options.snapPerpDist).trimmed());
    bool plain = false;
    // angleMode goes first: with both flags set the full form appears and questionOnly stays set.
    // If neither is set, the command under way decides through angleCase.
    if (options.angleMode) {
        m_angleShown = true;
    } else if (options.questionOnly) {
        plain = true;
        m_angleShown = false;
        options.questionOnly = false;
        setWindowTitle(QStringLiteral("Acceptér linje"));
    } else {
        m_angleShown = angleCase;
    }
    // The hidden controls were filled above all the same, so store can read them in the plain form
    // too and hand the flags back as they were. The casts give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(splitBox), static_cast<QWidget*>(midpointBox),
                       static_cast<QWidget*>(snapZBox), static_cast<QWidget*>(orthoBox),
                       static_cast<QWidget*>(Edit4)})
        w->setVisible(!plain);
    for (QWidget* w : {static_cast<QWidget*>(angleBox), static_cast<QWidget*>(Edit3),
                       static_cast<QWidget*>(SpeedButton1)})
        w->setVisible(m_angleShown);
}

bool TaccSLFrm::store(SnapLineOptions& options) {
    std::optional<int32_t> angle;
    // The angle is parsed before anything is written, so a refusal leaves the options untouched.
    if (m_angleShown) {
        angle = wholeNumberOf(Edit3->text());
        if (!angle) {
            WholeNumberCheck::refuse(Edit3);
            return false;
        }
    }
    options.snapInsert = splitBox->isChecked();
    options.snapMidpoint = midpointBox->isChecked();
    options.snap3D = snapZBox->isChecked();
    // angle has a value just when its controls take part; otherwise the stored angle and its flag
    // are kept.
    if (angle) {
        options.snapAngle = angleBox->isChecked();
        options.snapLineAngle = *angle;
    }
    options.snapPerp = orthoBox->isChecked();
    options.snapPerpDist = realOf(Edit4->text());
    return true;
}

void TaccSLFrm::accept() {
    // A refused angle keeps the dialog open; the options are stored by the caller after OK.
    if (m_angleShown && !wholeNumberOf(Edit3->text())) {
        WholeNumberCheck::refuse(Edit3);
        return;
    }
    QDialog::accept();
}

bool acceptSnapLin(const QString& pktnr1, const QString& pktnr2, int x1, int y1, bool angleCase,
                   SnapLineOptions& options, const AcceptHost& host) {
    // Declared first and so destroyed last, this clears the flag on each way out. It cannot be
    // cleared earlier, because fill still reads it.
    struct ClearAngleMode {
        SnapLineOptions& o;
        ~ClearAngleMode() { o.angleMode = false; }
    } clearAngleMode{options};
    AcceptMarkerGuard marker(host);
    TaccSLFrm form(host.owner);
    form.fill(pktnr1, pktnr2, angleCase, options);
    // The size depends on which controls fill has hidden, so it is settled after fill and before
    // the dialog is placed.
    form.adjustSize();
    placeAcceptDialog(form, host, QPoint(x1, y1));
    if (form.exec() != QDialog::Accepted) return false;
    return form.store(options);
}

} // namespace kvp
