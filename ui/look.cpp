#include "ui/look.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QWidget>

namespace look {

QString installedFamily(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return wanted.value(0);
}

QString arialFamily() {
    // Liberation Sans is made to Arial's metrics.
    static const QString family =
        installedFamily({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return family;
}

QFont applicationFont() {
    // Where the classic font is missing, Arial's metrics come closest to it.
    static const QString family =
        installedFamily({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                         QStringLiteral("Liberation Sans")});
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QColor focusMarkOn(const QColor& face) {
    // Black stands out more where the face is lighter than the middle grey of
    // relative luminance, about 0.18.
    auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * channel(face.redF()) + 0.7152 * channel(face.greenF()) +
                             0.0722 * channel(face.blueF());
    return (luminance + 0.05) / 0.05 > 1.05 / (luminance + 0.05) ? QColor(Qt::black)
                                                                 : QColor(Qt::white);
}

void paintWindow(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void paintBox(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

void makeFlatButton(QAbstractButton* button, const QColor& captionColour, const QString& family) {
    QFont font = button->font();
    if (!family.isEmpty()) {
        font.setFamily(family == QLatin1String("Arial") ? arialFamily() : family);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, captionColour);
    palette.setColor(QPalette::WindowText, captionColour);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText());
    palette.setColor(QPalette::Button, background());
    button->setPalette(palette);
    button->setCursor(Qt::PointingHandCursor);
}

void whiteText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText());
    widget->setPalette(palette);
}

namespace {

// The condensed face of the families the program asks for or installs, named as
// installed: a missing family sends each new size and weight through a search.
QFont narrowFace(QFont font) {
    static const QString family =
        installedFamily({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                         QStringLiteral("DejaVu Sans Condensed")});
    font.setFamily(family);
    return font;
}

void fitCaption(QLabel* label) {
    if (label->text().isEmpty() || label->wordWrap()) {
        return;
    }
    const QSize needed = label->sizeHint();
    label->resize(std::max(label->width(), needed.width()),
                  std::max(label->height(), needed.height()));
}

void fitCaption(QAbstractButton* button) {
    if (button->text().isEmpty() || button->sizeHint().width() <= button->width()) {
        return;
    }
    button->setFont(narrowFace(button->font()));
}

// Fits a hidden control's captions when it is first shown: measuring those of a
// layout the run may never show costs start-up time for nothing.
class FitWhenShown : public QObject {
public:
    explicit FitWhenShown(QWidget* control) : QObject(control) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            fitCaptions(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

// The controls that show with root, itself first, not those of the windows it
// holds; each one hidden on purpose waits for its own showing.
QList<QWidget*> shownControls(QWidget* root) {
    QList<QWidget*> shown{root};
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (QObject* child : shown[i]->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isWindow()) {
                continue;
            }
            if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                new FitWhenShown(control);
            } else {
                shown << control;
            }
        }
    }
    return shown;
}

}  // namespace

void fitCaptions(QWidget* window) {
    const QList<QWidget*> shown = shownControls(window);
    for (QWidget* control : shown) {
        if (QLayout* layout = control->layout()) {
            layout->activate();
        }
    }
    for (QWidget* control : shown) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            fitCaption(label);
        }
    }
    for (QWidget* control : shown) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            fitCaption(button);
        }
    }
}

}  // namespace look
