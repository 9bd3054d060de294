#include "ui/status_bar.h"

StatusBar::StatusBar(const std::vector<int>& widths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i <= widths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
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
    panels_.at(static_cast<std::size_t>(index))->setText(text);
}
