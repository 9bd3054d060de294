#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Hands every key release in a widget to a handler, once per press: the
// releases that auto-repeat sends while a key is held are left out.
class KeyReleaseFilter : public QObject {
public:
    KeyReleaseFilter(QWidget* watched, std::function<void(int key)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int key)> handler_;
};
