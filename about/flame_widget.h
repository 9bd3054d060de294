#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>

#include "about/logic/flame.h"

// The animated fire as a control: a timer that ticks the plain flame and a
// paint that shows its image through the palette, a picture drawn over it
// with its black pixels transparent. While nobody can see it (hidden, and
// no OnFlame handler to tell) its timer sleeps, and the ticks it missed run
// when it is shown, before its first frame: enough of them to leave the fire
// exactly as fed as if it had burnt all along.
class TFlame : public QWidget {
    Q_OBJECT
public:
    using FlameHandler = std::function<void(TFlame& sender)>;

    // Starts ticking at once; throws std::runtime_error("No timers") when no
    // timer can be had.
    explicit TFlame(QWidget* parent = nullptr);
    ~TFlame() override;

    TFireColor FireColor() const { return model_.fireColor(); }
    void SetFireColor(TFireColor colour);
    unsigned Interval() const { return model_.interval(); }
    void SetInterval(std::uint16_t milliseconds);
    // The animation's own switch; clicks still arrive while it is off.
    bool Enabled() const { return model_.enabled(); }
    void SetEnabled(bool enabled);
    bool FadeOut() const { return model_.fadeOut(); }
    void SetFadeOut(bool fadeOut);
    bool SolidFlame() const { return model_.solidFlame(); }
    void SetSolidFlame(bool solid);
    int BottomRange() const { return model_.bottomRange(); }
    void SetBottomRange(int lines) { model_.setBottomRange(lines); }
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& picture);
    const FlameHandler& OnFlame() const { return onFlame_; }
    void SetOnFlame(FlameHandler handler);
    std::uint8_t FadeLevel() const { return model_.fadeLevel(); }

    // One animation step: seed, burn, then OnFlame.
    virtual void Tick();

    flame::FlameModel& model() { return model_; }
    const flame::FlameModel& model() const { return model_; }
    // False also while the flame runs but its timer sleeps.
    bool timerActive() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {flame::kImageWidth, flame::kImageHeight}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    class Host : public flame::FlameHost {
    public:
        explicit Host(TFlame& flame) : flame_(flame) {}
        void stopTimer() override;
        bool startTimer(unsigned milliseconds) override;
        void paint() override;

    private:
        TFlame& flame_;
    };

    void timerFired();
    bool seen() const { return shown_ || onFlame_; }
    bool asleep() const { return running_ && !timer_.isActive(); }
    // Runs the ticks missed while asleep, before anything that changes how
    // the fire ticks.
    void catchUp();
    // Wakes or puts to sleep the timer of a running flame as seen() says.
    void followSight();

    QTimer timer_;
    // The flame ticks every period_; while asleep, ticks are owed since sleptSince_.
    bool running_ = false;
    std::chrono::milliseconds period_{0};
    Clock::time_point sleptSince_;
    bool shown_ = false;
    FlameHandler onFlame_;
    // After all that the timer reads: creating the model starts it.
    Host host_{*this};
    flame::FlameModel model_{host_};
    QImage frame_;
    QImage image_;
    // image_ with its pure black made transparent, ready to draw.
    QImage overlay_;
    bool pressed_ = false;
};
