/*
 * Runs and shows the fire. Each timeout of the timer reaches Tick, which steps the model; the
 * model asks Host for a repaint, and paintEvent copies its palette indexes into frame_ and lays
 * the picture on top. Host also turns the model's start and stop requests into running_, period_
 * and the real timer. Setters that change how the fire ticks call catchUp first, so owed ticks run
 * under the old settings.
 */
#include "about/flame_widget.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QPainter>

void TFlame::Host::stopTimer() {
    flame_.timer_.stop();
    flame_.running_ = false;
}

bool TFlame::Host::startTimer(unsigned milliseconds) {
    flame_.period_ = std::chrono::milliseconds(milliseconds);
    if (flame_.seen()) {
        flame_.timer_.start(static_cast<int>(milliseconds));
        // Without an event dispatcher Qt refuses the timer and only warns.
        flame_.running_ = flame_.timer_.isActive();
        return flame_.running_;
    }
    // Running with an idle timer is what asleep() tests for; ticks are owed from this moment.
    flame_.running_ = true;
    flame_.sleptSince_ = Clock::now();
    // What the timer will need when it wakes.
    return QAbstractEventDispatcher::instance(flame_.thread()) != nullptr;
}

void TFlame::Host::paint() {
    // A hidden control ignores update().
    flame_.update();
}

// model_ starts the fire before this body runs. With shown_ still false and no handler, startTimer
// only notes the time, so the timer itself first runs once the control is shown or gets a handler.
TFlame::TFlame(QWidget* parent)
    : QWidget(parent), frame_(flame::kImageWidth, flame::kImageHeight, QImage::Format_Indexed8) {
    frame_.fill(0);
    const flame::Palette& palette = model_.palette();
    frame_.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TFlame::timerFired);
    resize(flame::kImageWidth, flame::kImageHeight);
}

// model_ is declared after host_ and timer_ and so is destroyed before them: its destructor can
// still call stopTimer.
TFlame::~TFlame() = default;

void TFlame::SetFireColor(TFireColor colour) {
    model_.setFireColor(colour);
    const flame::Palette& palette = model_.palette();
    frame_.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
}

void TFlame::SetInterval(std::uint16_t milliseconds) {
    // A changed interval restarts the timer and resets sleptSince_, which would lose the ticks
    // still owed.
    catchUp();
    model_.setInterval(milliseconds);
}

void TFlame::SetEnabled(bool enabled) {
    catchUp();
    model_.setEnabled(enabled);
}

void TFlame::SetFadeOut(bool fadeOut) {
    catchUp();
    model_.setFadeOut(fadeOut);
}

void TFlame::SetSolidFlame(bool solid) {
    catchUp();
    model_.setSolidFlame(solid);
}

void TFlame::SetOnFlame(FlameHandler handler) {
    catchUp();
    onFlame_ = std::move(handler);
    followSight();
}

void TFlame::SetImage(const QImage& picture) {
    image_ = picture.copy();
    overlay_ = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < overlay_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(overlay_.scanLine(y));
        for (int x = 0; x < overlay_.width(); ++x) {
            // The mask ignores alpha: 0xff000000 becomes 0, fully transparent, while 0xff010000
            // stays opaque.
            if ((line[x] & 0xffffffu) == 0) {
                line[x] = 0;
            }
        }
    }
    update();
}

void TFlame::Tick() {
    model_.tick();
    if (onFlame_) {
        onFlame_(*this);
    }
}

void TFlame::timerFired() {
    try {
        Tick();
    } catch (...) {
        // A failed step is dropped; the next tick starts afresh.
    }
}

void TFlame::catchUp() {
    if (!asleep()) {
        return;
    }
    const auto missed = (Clock::now() - sleptSince_) / period_;
    // Only whole periods are settled: after 1010 ms asleep at 20 ms a tick, 50 ticks are due and
    // 10 ms stay owed. After 10 s, 500 are due, but a plain burn runs just 196.
    sleptSince_ += missed * period_;
    // A fade that ends among these ticks stops the flame, and so the loop.
    for (auto n = model_.ticksToCatchUp(static_cast<std::uint64_t>(missed)); n > 0 && running_;
         --n) {
        timerFired();
    }
}

void TFlame::followSight() {
    if (!running_) {
        return;
    }
    if (seen() && !timer_.isActive()) {
        catchUp();
        // Catching up may have ended a fade and so stopped the flame.
        if (running_) {
            timer_.start(period_);
        }
    } else if (!seen() && timer_.isActive()) {
        timer_.stop();
        sleptSince_ = Clock::now();
    }
}

void TFlame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
    followSight();
}

void TFlame::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    shown_ = false;
    followSight();
}

void TFlame::paintEvent(QPaintEvent*) {
    const flame::Area area = flame::paintedArea(width(), height(), model_.bottomRange());
    if (area.width == 0 || area.height == 0) {
        return;
    }
    model_.composeIndices(width(), height(), frame_.bits(),
                          static_cast<std::size_t>(frame_.bytesPerLine()));
    QPainter painter(this);
    // The bottom range and anything beyond the frame show the parent's background.
    painter.setClipRect(0, 0, area.width, area.height);
    painter.drawImage(QPoint(0, 0), frame_, QRect(0, 0, area.width, area.height));
    if (!overlay_.isNull()) {
        // A 315 x 195 picture on a 314 x 196 control lands at (0, 1), and the clip cuts off its
        // last column.
        const flame::Point origin =
            flame::pictureOrigin(width(), height(), overlay_.width(), overlay_.height());
        painter.drawImage(QPoint(origin.x, origin.y), overlay_);
    }
}

void TFlame::mousePressEvent(QMouseEvent* event) {
    // Pressing another button before the left one is released cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void TFlame::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}
