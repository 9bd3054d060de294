#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "about/logic/flame.h"

// The animated fire as a control: a timer that ticks the plain flame and a
// paint that shows its image through the palette, a picture drawn over it
// with its black pixels transparent.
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
    void SetInterval(std::uint16_t milliseconds) { model_.setInterval(milliseconds); }
    // The animation's own switch; clicks still arrive while it is off.
    bool Enabled() const { return model_.enabled(); }
    void SetEnabled(bool enabled) { model_.setEnabled(enabled); }
    bool FadeOut() const { return model_.fadeOut(); }
    void SetFadeOut(bool fadeOut) { model_.setFadeOut(fadeOut); }
    bool SolidFlame() const { return model_.solidFlame(); }
    void SetSolidFlame(bool solid) { model_.setSolidFlame(solid); }
    int BottomRange() const { return model_.bottomRange(); }
    void SetBottomRange(int lines) { model_.setBottomRange(lines); }
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& picture);
    const FlameHandler& OnFlame() const { return onFlame_; }
    void SetOnFlame(FlameHandler handler) { onFlame_ = std::move(handler); }
    std::uint8_t FadeLevel() const { return model_.fadeLevel(); }

    // One animation step: seed, burn, then OnFlame.
    virtual void Tick();

    flame::FlameModel& model() { return model_; }
    const flame::FlameModel& model() const { return model_; }
    bool timerActive() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {flame::kImageWidth, flame::kImageHeight}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Host : public flame::FlameHost {
    public:
        explicit Host(TFlame& flame) : flame_(flame) {}
        void stopTimer() override { flame_.timer_.stop(); }
        bool startTimer(unsigned milliseconds) override;
        void paint() override;

    private:
        TFlame& flame_;
    };

    void timerFired();

    QTimer timer_;
    Host host_{*this};
    flame::FlameModel model_{host_};
    QImage frame_;
    QImage image_;
    // image_ with its pure black made transparent, ready to draw.
    QImage overlay_;
    FlameHandler onFlame_;
    bool pressed_ = false;
};
