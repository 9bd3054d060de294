#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QStringList>
#include <vector>

class Announcer;

// One panel of a status bar: to a screen reader its whole text is its name
// and its text; while empty it is named for what it shows.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(const QString& name, QWidget* parent);
};

// A status bar of fixed-width text panels; the last takes the rest, and a
// screen reader speaks each text written there.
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
    Announcer* announcer_;
    std::vector<StatusPanel*> panels_;
};
