#include "ui/status_bar.h"

#include <QAccessible>

#include "ui/accessible_text.h"
#include "ui/announcer.h"

namespace {

// Read whole ("Символов: 12"), as its name and as its text; an empty panel
// by what it is for.
class StatusPanelAccessible : public AccessibleText {
public:
    explicit StatusPanelAccessible(QWidget* panel)
        : AccessibleText(panel, QAccessible::StaticText) {}

    QString shownText() const override { return static_cast<const QLabel*>(widget())->text(); }

    QString text(QAccessible::Text t) const override {
        const QString shown = shownText();
        if (t == QAccessible::Value || (t == QAccessible::Name && !shown.isEmpty())) {
            return shown;
        }
        return QAccessibleWidget::text(t);
    }
    using AccessibleText::text;
};

// Null leaves the object to Qt's other factories. The key is the class name that Q_OBJECT records,
// so renaming StatusPanel means changing this string too.
QAccessibleInterface* statusPanelFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("StatusPanel") && object->isWidgetType()) {
        return new StatusPanelAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

StatusPanel::StatusPanel(const QString& name, QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(statusPanelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(name);
    // A server's words reach the panels: never markup.
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setContentsMargins(2, 0, 2, 0);
}

StatusBar::StatusBar(const std::vector<int>& widths, const QStringList& names, QWidget* parent)
    : QStatusBar(parent), announcer_(new Announcer(parent)) {
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i <= widths.size(); ++i) {
        auto* panel = new StatusPanel(names.value(static_cast<qsizetype>(i)), this);
        if (i < widths.size()) {
            panel->setFixedWidth(widths[i]);
            addWidget(panel);
        } else {
            addWidget(panel, 1);
        }
        panels_.push_back(panel);
    }
}

void StatusBar::setPanelText(int index, const QString& text) {
    StatusPanel* panel = panels_.at(static_cast<std::size_t>(index));
    panel->setText(text);
    // The text is the panel's name.
    QAccessibleEvent named(panel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (panel == panels_.back()) {
        // Also when it reads as the last one did: each is news.
        announcer_->announce(text);
    }
}
