#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyleOptionGroupBox>

#include "app/smsmain.h"
#include "support/in_language.h"
#include "support/program_fixture.h"
#include "ui/look.h"

namespace {

// Names a control for a failure message as window/control, falling back on the class name for a
// control without an object name.
QString where(const QWidget* w) {
    return w->window()->objectName() + "/" +
           (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                      : w->objectName());
}

// A caption fitted by the narrow face of its font, which stands out beside the others.
bool isNarrowed(const QWidget* w) {
    const QString family = w->font().family();
    return family.contains(QLatin1String("Narrow")) || family.contains(QLatin1String("Condensed"));
}

struct Captions {
    QStringList cut;
    QStringList narrowed;  // the controls, by window and name
};

// Each caption against the room its control gives it: the control's own size
// hint holds the text in its font plus the style's indicator, icon and margins.
Captions captionsOf(QWidget* window) {
    // Hidden controls too, shown as the layout of another gate shows them: each
    // is fitted when it is first shown.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A table's row numbers stay hidden: no layout shows them.
        if (w->window() == window && w->isHidden() && !qobject_cast<QHeaderView*>(w)) {
            w->show();
        }
    }
    if (window->layout()) {
        window->layout()->activate();
    }
    for (auto* layout : window->findChildren<QLayout*>()) {
        layout->activate();
    }
    Captions captions;
    QStringList& cut = captions.cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) {
            continue;
        }
        QString text;
        QSize needed;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            text = label->text();
            needed = label->sizeHint();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty()) {
            text = button->text();
            // One line of the caption, however tall the style's indicator is.
            needed = QSize(button->sizeHint().width(), button->fontMetrics().height());
        } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            text = group->title();
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            needed = QSize(group->fontMetrics().horizontalAdvance(text) + 2 * label.left(),
                           label.height());
        } else {
            continue;
        }
        if (isNarrowed(w)) {
            captions.narrowed << where(w);
        }
        if (needed.width() > w->width() || needed.height() > w->height()) {
            cut << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(where(w), text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(w->width())
                       .arg(w->height());
        }
    }
    for (auto* header : window->findChildren<QHeaderView*>()) {
        if (header->window() != window || header->orientation() != Qt::Horizontal ||
            !header->model()) {
            continue;
        }
        for (int i = 0; i < header->count(); ++i) {
            // A section that runs past the header's right edge shows only its part.
            const int shown =
                std::min(header->sectionSize(i),
                         header->viewport()->width() - header->sectionViewportPosition(i));
            const int needed = header->sectionSizeHint(i);
            if (!header->isSectionHidden(i) && needed > shown) {
                cut << QStringLiteral("%1 \"%2\": needs %3, has %4")
                           .arg(where(header),
                                header->model()->headerData(i, header->orientation()).toString())
                           .arg(needed)
                           .arg(shown);
            }
        }
    }
    return captions;
}

// Every window of the program as it shows in the language.
Captions captionsIn(const char* languageName) {
    InLanguage language(languageName);
    ProgramFixture fixture;
    fixture.start();
    QList<QWidget*> windows{fixture.program->fmMain()};
    for (QWidget* w : fixture.program->fmMain()->findChildren<QWidget*>()) {
        if (w->isWindow()) {
            windows << w;
        }
    }
    Captions all;
    for (QWidget* window : windows) {
        // Each looked at as it shows: a dialog fits its captions when it is first shown.
        window->show();
        Captions captions = captionsOf(window);
        window->hide();
        all.cut << captions.cut;
        all.narrowed << captions.narrowed;
    }
    return all;
}

}  // namespace

// The parameter is the language code, which also becomes the suffix of the test's name.
class CaptionsIn : public ::testing::TestWithParam<const char*> {};

// A translation is held to the Russian windows: shown whole, and in the control's own
// font wherever the Russian caption is.
TEST_P(CaptionsIn, EveryCaptionOfEveryWindowShowsWholeInItsFont) {
    const Captions russian = captionsIn("ru");
    const Captions captions = captionsIn(GetParam());
    EXPECT_TRUE(captions.cut.isEmpty()) << captions.cut.join('\n').toStdString();
    QStringList shrunk;
    for (const QString& control : captions.narrowed) {
        if (!russian.narrowed.contains(control)) {
            shrunk << control;
        }
    }
    EXPECT_TRUE(shrunk.isEmpty()) << "narrowed, unlike the Russian caption:\n"
                                  << shrunk.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsIn, ::testing::Values("ru", "en", "uk"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Captions, ADisabledControlLooksDisabled) {
    ProgramFixture fixture;
    fixture.start();
    TfmMain* main = fixture.program->fmMain();
    QList<QWidget*> disabled;
    for (QWidget* w : main->findChildren<QWidget*>()) {
        if (!w->isEnabled() && qobject_cast<QAbstractButton*>(w)) {
            disabled << w;
        }
    }
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(disabled.isEmpty()) << "\"Помощь\" and the numbering switch start disabled";
    for (QWidget* w : disabled) {
        const QPalette& p = w->palette();
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
            EXPECT_NE(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role))
                << where(w).toStdString() << " draws its caption as when enabled";
        }
    }
}

// The caption is far too long for a button 120 wide, so fitting has to change its font. The family
// serves as the sign: it must stay the same through fitCaptions() and the window's showing while
// the button is hidden, and differ once the button itself is shown.
TEST(Captions, AHiddenControlIsFittedWhenFirstShown) {
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Отправлять кирилицу транслитом"), &window);
    button->setGeometry(10, 10, 120, 24);
    button->hide();
    const QString family = button->font().family();
    look::fitCaptions(&window);
    window.show();
    EXPECT_EQ(button->font().family(), family) << "measured while hidden";
    button->show();
    EXPECT_NE(button->font().family(), family) << "not fitted when shown";
}
