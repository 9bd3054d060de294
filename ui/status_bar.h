#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QStringList>
#include <vector>

// One panel of a status bar: to a screen reader it is named for what it
// shows, and its text is the value.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(const QString& name, QWidget* parent);
};

// A status bar of fixed-width text panels; the last takes the rest and is the
// one a screen reader speaks when its text changes.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // One name more than widths: the last panel's.
    StatusBar(const std::vector<int>& widths, const QStringList& names, QWidget* parent);

    QString panelText(int index) const {
        return panels_.at(static_cast<std::size_t>(index))->text();
    }
    void setPanelText(int index, const QString& text);

private:
    std::vector<StatusPanel*> panels_;
};
