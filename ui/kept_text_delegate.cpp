#include "ui/kept_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void KeptTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The panel, the selection and the focus as the style draws them; the text ourselves.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (text.isEmpty()) {
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect box = item.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, role));
    painter->setClipRect(box);
    const QFontMetrics& metrics = item.fontMetrics;
    const int top = box.top() + (box.height() - metrics.height()) / 2;
    painter->drawStaticText(QPointF(box.left(), top), line(text, metrics, box.width()));
    painter->restore();
}

const QStaticText& KeptTextDelegate::line(const QString& text, const QFontMetrics& metrics,
                                          int width) const {
    const QString key = QString::number(width) + QLatin1Char(':') + text;
    if (QStaticText* kept = lines_.object(key)) {
        return *kept;
    }
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto* made = new QStaticText(metrics.elidedText(oneLine, Qt::ElideRight, width));
    // A record's text is the user's: never read as markup.
    made->setTextFormat(Qt::PlainText);
    made->setPerformanceHint(QStaticText::AggressiveCaching);
    lines_.insert(key, made);
    return *made;
}
