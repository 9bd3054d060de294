/*
 * Paints a view's cell as one line of text and keeps the laid-out line for the next repaint. paint
 * fills a selected row, draws the text and then the focus frame on top, while line supplies the
 * text already shortened to the width. Only the display text is drawn: no icon, check box or
 * alignment of the item.
 */
#include "ui/kept_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void KeptTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Disabled is tested first, so a disabled row looks so even in the active window.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    // The view has drawn the base; a selected row is filled as the style fills it.
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // With a margin of 3, a cell 100 wide leaves 94 for the text.
        const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(box);
        const QFontMetrics& metrics = option.fontMetrics;
        // Centres the line: a height of 14 in a row of 20 starts 3 pixels down.
        const int top = box.top() + (box.height() - metrics.height()) / 2;
        painter->drawStaticText(QPointF(box.left(), top), line(text, metrics, box.width()));
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Some styles leave the focus frame out unless the state says that the keyboard moved the
        // focus.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

const QStaticText& KeptTextDelegate::line(const QString& text, const QFontMetrics& metrics,
                                          int width) const {
    // The colon keeps width and text apart: width 1 with "2x" gives "1:2x", width 12 with "x"
    // gives "12:x".
    const QString key = QString::number(width) + QLatin1Char(':') + text;
    if (QStaticText* kept = lines_.object(key)) {
        return *kept;
    }
    // Breaks become spaces to keep the record on one line; the key holds the text as it came.
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto* made = new QStaticText(metrics.elidedText(oneLine, Qt::ElideRight, width));
    // A record's text is the user's: never read as markup.
    made->setTextFormat(Qt::PlainText);
    // Trades memory for speed, which pays off as the same line is drawn many times.
    made->setPerformanceHint(QStaticText::AggressiveCaching);
    lines_.insert(key, made);
    return *made;
}
