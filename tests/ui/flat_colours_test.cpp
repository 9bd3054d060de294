#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <set>

#include "app/program.h"
#include "app/smsmain.h"
#include "phonebook/phonbook.h"
#include "support/program_fixture.h"
#include "ui/look.h"

namespace {

// Every colour of the rendered control within area, as "r,g,b".
std::set<std::string> coloursIn(QWidget* control, const QRect& area) {
    const QImage image = control->grab().toImage();
    std::set<std::string> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            colours.insert(std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
                           std::to_string(c.blue()));
        }
    }
    return colours;
}

std::string rgb(const QColor& c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
}

// The colours the windows set are the colours they show, without a gradient
// of the style's own over them.
TEST(FlatColours, TheOperatorBoxAndTheBooksHeaderShowTheirColourPlain) {
    ProgramFixture fixture;
    fixture.start();
    TfmMain* main = fixture.program->fmMain();
    main->show();
    QComboBox* box = main->cbProvide;
    box->setCurrentIndex(-1);
    // Inside the frame, left of the arrow, where no caption is drawn.
    EXPECT_EQ(coloursIn(box, QRect(4, 4, box->width() / 2, box->height() - 8)),
              std::set<std::string>{rgb(look::silver())});

    TfmPBook* book = fixture.program->fmPBook();
    book->show();
    QHeaderView* header = book->sgTable->horizontalHeader();
    // The left end of the first section, short of its caption, inside its edges.
    EXPECT_EQ(coloursIn(header, QRect(2, 2, 20, header->height() - 5)),
              std::set<std::string>{rgb(look::background())});
    book->hide();
}

}  // namespace
