#pragma once

#include <QObject>
#include <functional>

namespace gates {

// Where a send job's worker knocks: a queued call by name, so that nothing of
// ours crosses threads in it.
class SendJobRelay : public QObject {
    Q_OBJECT
public:
    explicit SendJobRelay(std::function<void()> knocked) : knocked_(std::move(knocked)) {}

    Q_INVOKABLE void deliver() { knocked_(); }

private:
    std::function<void()> knocked_;
};

}  // namespace gates
