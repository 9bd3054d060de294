#pragma once

#include <functional>
#include <utility>

// A control that is built when it is first used, and then kept: a window that
// a run may never open costs nothing for it at start. It reads like the
// pointer it stands for.
template <class Control>
class BuiltOnUse {
public:
    explicit BuiltOnUse(std::function<Control*()> build) : build_(std::move(build)) {}
    BuiltOnUse(const BuiltOnUse&) = delete;
    BuiltOnUse& operator=(const BuiltOnUse&) = delete;

    Control* get() const {
        if (!control_) {
            control_ = build_();
        }
        return control_;
    }
    Control* operator->() const { return get(); }
    operator Control*() const { return get(); }
    bool built() const { return control_ != nullptr; }

private:
    std::function<Control*()> build_;
    mutable Control* control_ = nullptr;
};
