#pragma once

#include <QKeySequence>
#include <QList>
#include <QToolButton>

// A flat button that a keyboard user reaches by Tab: a focus ring shows where
// the focus is, and Space or Enter presses it. A click leaves the focus where
// it was, in the editor say. Keys bound to it press it from
// anywhere in its window and are named in its hint.
class FlatButton : public QToolButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent);

    // The keys press the button only while it is enabled and shown.
    void bindKeys(const QList<QKeySequence>& keys);
    // A new caption, and the hint that names it with its key.
    void setCaption(const QString& caption);
    // The button Enter presses in its dialog, as a screen reader tells.
    void setDefaultButton(bool isDefault) { default_ = isDefault; }
    bool isDefaultButton() const { return default_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateHint();

    QList<QKeySequence> keys_;
    bool default_ = false;
};
