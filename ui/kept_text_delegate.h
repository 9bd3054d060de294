#pragma once

#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws an item view's one-line texts from lines shaped once and kept:
// shaping is most of a table's paint, and the same texts come back at every
// scroll, every reopening and in many rows at once.
class KeptTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& line(const QString& text, const QFontMetrics& metrics, int width) const;

    // A few screens of cells; a key is the text and the width it fits.
    mutable QCache<QString, QStaticText> lines_{4096};
};
