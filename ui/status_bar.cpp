#include "ui/status_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(QWidget* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // The bridge to the desktop carries no value for a label: the
        // description holds it too.
        if (t == QAccessible::Value || t == QAccessible::Description) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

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
    : QStatusBar(parent) {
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
    if (panel == panels_.back()) {
        // What screen readers speak of a new status, also when it reads as the last one did.
        QAccessibleEvent named(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent described(panel, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}
