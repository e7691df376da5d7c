/*
 * A tool window edits one light through controls laid out row by row in a grid. A control's
 * handler writes its value into m_light and then emits changed(), so a receiver finds the new
 * value already in place. Starting values are set before the signals are connected, which means
 * that building the window neither writes to the light nor emits anything. The attenuation lists
 * and the style list accept typed text, and there changed() is held back until the text can be
 * understood.
 */
#include "viewer3d/windows/light6window.h"

#include "platform/messages.h"
#include "viewer3d/windows/colourbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

namespace kvp::viewer3d {

namespace {

// QColor takes the four parts as fractions, the form in which LightColour holds them, so no
// scaling to 255 is needed.
QColor qcolour(const LightColour& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

// The casts are explicit because a braced initialiser does not allow narrowing, which it would be
// where QColor returns double.
LightColour lightColour(const QColor& c) {
    return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())};
}

// Makes an editable list of suggested numbers. They stay text here; setAttenuation() has them read
// when one is picked or typed.
QComboBox* numberList(const char* text, std::initializer_list<const char*> items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // Typed numbers are accepted but do not become new entries in the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items)
        list->addItem(QLatin1String(item));
    // Set after the items, since the first item added to an empty list becomes current and would
    // replace the text.
    list->setEditText(QLatin1String(text));
    return list;
}

} // namespace

Tl6f::Tl6f(LightState& light, QWidget* parent) : QWidget(parent, Qt::Tool), m_light(light) {
    setObjectName(QStringLiteral("Tl6f"));
    setWindowTitle(QStringLiteral("Lys - LightSource 6"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Captures row by reference and so always labels the current row. It does not advance it: the
    // last widget placed in a row does that with row++, and a new control must keep to this.
    auto label = [&](const char* text) {
        auto* l = new QLabel(QLatin1String(text), this);
        grid->addWidget(l, row, 0);
        return l;
    };

    label("ConstAttenuation");
    m_brightness = new QSlider(Qt::Horizontal, this);
    m_brightness->setObjectName(QStringLiteral("brightness"));
    m_brightness->setToolTip(QStringLiteral("Lysstyrke lyskilde 1 (LS1)"));
    m_brightness->setRange(0, 100);
    m_brightness->setValue(1);
    grid->addWidget(m_brightness, row, 1);
    m_brightnessValue = new QLabel(QString::number(double(light.constantAttenuation)), this);
    m_brightnessValue->setObjectName(QStringLiteral("brightnessValue"));
    grid->addWidget(m_brightnessValue, row++, 2);
    // The slider position is not the attenuation itself; AttenuationOfBrightness() converts it,
    // and the label shows the converted number. QString::number gives six significant digits, so a
    // float 0.1, which is 0.100000001 as a double, reads "0.1".
    connect(m_brightness, &QSlider::valueChanged, this, [this](int p) {
        m_light.constantAttenuation = AttenuationOfBrightness(p);
        m_brightnessValue->setText(QString::number(double(m_light.constantAttenuation)));
        emit changed();
    });

    label("LinearAttenuation");
    auto* linear = numberList("0.7",
                              {"0.7", "0.35", "0.22", "0.14", "0.09", "0.07", "0.045", "0.027", "0.022",
                               "0.014", "0.007", "0.0014"},
                              this);
    linear->setObjectName(QStringLiteral("linearAttenuation"));
    grid->addWidget(linear, row++, 1, 1, 2);
    setAttenuation(linear, &LightState::linearAttenuation);

    label("QuadraticAttenuation");
    auto* quadratic = numberList("1.8",
                                 {"1.8", "0.44", "0.20", "0.07", "0.032", "0.017", "0.0075", "0.0028",
                                  "0.0019", "0.0007", "0.0002", "0.000007"},
                                 this);
    quadratic->setObjectName(QStringLiteral("quadraticAttenuation"));
    grid->addWidget(quadratic, row++, 1, 1, 2);
    setAttenuation(quadratic, &LightState::quadraticAttenuation);

    // Pointers to members let one loop serve three colours: light.*field reads the starting colour
    // and m_light.*field takes the chosen one.
    const std::pair<const char*, LightColour LightState::*> colours[] = {{"Diffuse", &LightState::diffuse},
                                                                         {"Ambient", &LightState::ambient},
                                                                         {"Specular", &LightState::specular}};
    for (auto [name, field] : colours) {
        label(name);
        auto* box = new TColourBox(qcolour(light.*field), this);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(QStringLiteral("Lys-farve"));
        grid->addWidget(box, row++, 1);
        // The capture field = field makes a copy under the same name, since a structured binding
        // cannot be captured directly in every language standard. The copy also outlives the loop.
        connect(box, &TColourBox::colourChosen, this, [this, field = field](const QColor& c) {
            m_light.*field = lightColour(c);
            emit changed();
        });
    }

    label("Style");
    auto* style = new QComboBox(this);
    style->setObjectName(QStringLiteral("style"));
    style->setEditable(true);
    style->setInsertPolicy(QComboBox::NoInsert);
    for (LightStyle s : {LightStyle::Omni, LightStyle::Parallel, LightStyle::ParallelSpot, LightStyle::Spot})
        style->addItem(LightStyleName(s));
    // Selected before the connection below, so showing the present style is not taken as a change.
    style->setCurrentText(LightStyleName(light.style));
    grid->addWidget(style, row++, 1, 1, 2);
    // The signal also comes for each letter typed. Half a name is not recognised and emits
    // nothing; changed() follows once the text names a style.
    connect(style, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (LightStyleFromName(text, m_light.style)) emit changed();
    });

    label("Spot cutoff");
    m_cutoff = new QSpinBox(this);
    m_cutoff->setObjectName(QStringLiteral("spotCutoff"));
    m_cutoff->setRange(5, 180);
    m_cutoff->setSingleStep(5);
    m_cutoff->setValue(90);
    m_cutoff->setToolTip(QStringLiteral("Spot bredde"));
    // Cutoff and exponent share one row under a single label, in columns 1 and 2, so row is
    // advanced only with the exponent.
    grid->addWidget(m_cutoff, row, 1);
    // The tooltip follows the value: 45 stores 45.0 in the light and shows "Spot bredde: 45".
    connect(m_cutoff, &QSpinBox::valueChanged, this, [this](int v) {
        m_light.spotCutoff = float(v);
        m_cutoff->setToolTip(QStringLiteral("Spot bredde: %1").arg(v));
        emit changed();
    });
    auto* exponent = new QSlider(Qt::Horizontal, this);
    exponent->setObjectName(QStringLiteral("spotExponent"));
    exponent->setToolTip(QStringLiteral("Lysstyrke lyskilde 1 (LS1)"));
    exponent->setRange(0, 128);
    // The slider holds whole numbers, so 12.7 is shown as 12, and a value beyond the range stops
    // at its end. The light keeps its exact value until the slider is moved.
    exponent->setValue(int(light.spotExponent));
    grid->addWidget(exponent, row++, 2);
    connect(exponent, &QSlider::valueChanged, this, [this](int p) {
        m_light.spotExponent = float(p);
        emit changed();
    });
}

// Ties one list to one float of the light. The lambda captures list and field by value because it
// runs long after this method has returned.
void Tl6f::setAttenuation(QComboBox* list, float LightState::*field) {
    auto take = [this, list, field] {
        const QString text = list->currentText();
        // Text that cannot be read brings up the message and returns before changed(); the text
        // stays in the field for correction.
        if (!ReadAttenuation(text, m_light.*field)) {
            platform::showError(QStringLiteral("Kvp 3D"),
                                QStringLiteral("'%1' is not a valid floating point value").arg(text));
            return;
        }
        emit changed();
    };
    // Two signals are needed: activated covers a pick from the list, editingFinished covers typed
    // text ended by Enter or by leaving the field. Both may come for one entry, which then just
    // stores the same number again.
    connect(list, &QComboBox::activated, this, take);
    connect(list->lineEdit(), &QLineEdit::editingFinished, this, take);
}

} // namespace kvp::viewer3d
