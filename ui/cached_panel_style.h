#pragma once

#include <vector>

#include <QPixmap>
#include <QProxyStyle>

// Draws an edit box's panel from a picture made once for each size, state and
// colours, over the one plain colour that shows behind the box.
//
// The cursor's blink repaints a strip across the box's frame twice a second,
// and the frame's antialiased strokes cost more than all the rest of that
// repaint. Where anything but one plain colour may lie behind the box, or the
// painter is turned or scaled, the panel is drawn as the base style draws it.
class CachedPanelStyle : public QProxyStyle {
public:
    // Takes ownership of base; without one, a new instance of the application's style.
    explicit CachedPanelStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The instance the program's boxes share. It lives as long as the process:
    // a widget does not own its style, and boxes die as late as the application.
    static CachedPanelStyle* shared();

private:
    struct PictureKey {
        QSize size;
        unsigned state;
        Qt::LayoutDirection direction;
        qint64 palette;
        QRgb behind;
        qreal ratio;
        int lineWidth;
        unsigned features;
        bool operator==(const PictureKey&) const = default;
    };
    struct Picture {
        PictureKey key;
        QPixmap pixmap;
    };
    // A few boxes in a few states each; a palette changed many times ages out.
    static constexpr std::size_t kPicturesKept = 32;

    const QPixmap& picture(const PictureKey& key, const QColor& behind, const QStyleOption* option,
                           const QWidget* widget) const;

    mutable std::vector<Picture> pictures_;
};
