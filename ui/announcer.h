#pragma once

#include <QWidget>

// Speaks a word to screen readers as it happens: an unpainted object of the
// notification role that shows with the word as its name, which Orca reads
// out at once. Qt 6.4 has no announcement event, and its bridge to the
// desktop drops alerts. Only while its window shows: a window shown again
// later does not repeat an old word.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
