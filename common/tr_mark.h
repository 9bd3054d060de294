#pragma once

// Marks a text of the plain layer for lupdate (an alias of QT_TRANSLATE_NOOP)
// without bringing in Qt: the text stays the Russian source, and the window
// that shows it looks it up in the context given.
#define PARLINO_TR_NOOP(context, text) text
