#include "about/about.h"

#include <QAccessibleWidget>
#include <QScreen>

#include "about/flame_widget.h"
#include "about/title_picture.h"
#include "ui/look.h"

namespace {

constexpr int kBorderWidth = 2;
constexpr int kClientWidth = 314;
constexpr int kClientHeight = 196;

// The fire carries the title picture's lines, read as a label's text.
QAccessibleInterface* flameAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("TFlame")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

TfmAbout::TfmAbout(Session&, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(tr("О программе"));
    look::paintWindow(this);
    QFont font = look::applicationFont();
    font.setBold(true);
    setFont(font);
    // The border is a frame of background colour around the client area.
    setFixedSize(kClientWidth + 2 * kBorderWidth, kClientHeight + 2 * kBorderWidth);

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(flameAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    Flame1 = new TFlame(this);
    Flame1->setObjectName(QStringLiteral("Flame1"));
    Flame1->setGeometry(kBorderWidth, kBorderWidth, kClientWidth, kClientHeight);
    Flame1->SetFireColor(TFireColor::FireBlue);
    Flame1->SetInterval(20);
    Flame1->SetBottomRange(0);
    Flame1->SetSolidFlame(false);
    Flame1->SetFadeOut(false);
    Flame1->SetEnabled(true);
    const QStringList texts = titleTexts();
    Flame1->setAccessibleName(texts.join(QStringLiteral(". ")));
    connect(Flame1, &TFlame::clicked, this, &TfmAbout::Flame1Click);
}

void TfmAbout::Flame1Click() {
    close();
}

void TfmAbout::showEvent(QShowEvent* event) {
    // The picture is drawn when first shown, not at start-up: its large
    // type costs more than the rest of the box.
    if (Flame1->Image().isNull()) {
        Flame1->SetImage(titlePicture());
    }
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
